// The lab's cash receipt desk (core::BillPrinting::AtOnce): Print shows only on a stored visit the
// user may modify, and prints its receipt without asking.
#include "asked_printing.h"

#include <kit/DocumentWindow.h>
#include <kit/entry/patient_block.h>
#include <outdoor/desk/desk_host.h>

#include <QLineEdit>
#include <QPushButton>

namespace outdoor {

namespace {

class AtOncePrinting final : public AskedPrinting
{
public:
    void print(DeskHost &desk) override
    {
        const DeskControls &c = desk.controls();
        if (!c.txtNewSnoYear->text().trimmed().isEmpty()
            && !c.block->txtName->text().trimmed().isEmpty())
            desk.printReceipt();
    }
    void afterMode(DeskHost &desk, int mode) const override
    {
        desk.controls().cmdPrint->setVisible(mode == kit::DocumentWindow::View
                                             && desk.mayModifyShown());
    }
};

} // namespace

std::unique_ptr<DeskPrinting> atOncePrinting()
{
    return std::make_unique<AtOncePrinting>();
}

} // namespace outdoor
