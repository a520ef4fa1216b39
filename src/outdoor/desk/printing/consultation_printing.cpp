// The doctor's consultation desk (core::BillPrinting::Consultation): Print prints the receipt of
// the visit shown at once; after a save "Print Bill" prints the receipt, or in the editions whose
// consultation desk prints the patient-record letter, shows the letter; then the desk is cleared.
#include "asked_printing.h"

#include <core/registry/editions.h>
#include <outdoor/desk/desk_host.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QLineEdit>

using namespace platform;

namespace outdoor {

namespace {

class ConsultationPrinting final : public AskedPrinting
{
public:
    void print(DeskHost &desk) override
    {
        if (!desk.controls().txtNewSnoYear->text().trimmed().isEmpty())
            desk.printReceipt();
    }
    void afterMode(DeskHost &, int) const override {}
    void afterSave(DeskHost &desk, const VisitIdentity &, bool) override
    {
        if (ui::messages().confirm(
                QCoreApplication::translate("outdoor::frmOutDoorAll", "Print Bill"),
                ui::Answer::No)) {
            if (!core::currentEdition().consultation.printsLetter)
                desk.printReceipt();
            else if (!desk.controls().txtNewSnoYear->text().trimmed().isEmpty())
                desk.printLetter(); // the desk still shows the visit saved
        }
        desk.cancelEntry();
    }
};

} // namespace

std::unique_ptr<DeskPrinting> consultationPrinting()
{
    return std::make_unique<ConsultationPrinting>();
}

} // namespace outdoor
