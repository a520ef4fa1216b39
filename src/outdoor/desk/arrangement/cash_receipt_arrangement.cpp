// The lab's cash receipt desk (core::DeskArrangement::CashReceipt): the registration number above
// the serials, where its Tab order starts; the F/H name under the age and the sex, where Tab
// takes it; no phone, disease or receipt mode, the monthly serial kept and saved but never shown,
// no print interval (printing is never delayed here); the discount and the grand total under the
// total; an age of three digits at most.
#include "outdoor_arrangement.h"

#include <kit/entry/patient_block.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <outdoor/desk/desk_host.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

class CashReceiptArrangement final : public OutdoorArrangement
{
public:
    // The investigations' fees are typed next: the grid entered after the button opens the fee
    // box of the cell it stands on, whatever the line.
    void build(DeskHost &desk) override
    {
        kit::EntryGrid *entry = desk.controls().entry;
        desk.whenEntered(desk.controls().cmdInvestigation,
                         [entry] { entry->enterCellOnNextFocus(); });
    }

    void placeSerials(QFormLayout *top, QLayout *serials) const override { top->addRow(serials); }

    void laidOut(DeskHost &desk) const override
    {
        if (QFormLayout *detail = desk.deskFrameLayout(u"fraDetail"_s)) {
            for (const char16_t *name : {u"txtPhone", u"cboDisease"}) {
                if (QWidget *row = desk.deskFieldRow(QString::fromUtf16(name)))
                    detail->setRowVisible(row, false);
            }
            placeFHNameAfterAge(desk, detail);
        }
        desk.deskFrame(u"fraReceipt"_s)->hide();
        desk.deskFrame(u"fraMonthlySlNo"_s)->hide();
        const DeskControls &c = desk.controls();
        c.txtPrintInterval->hide();
        desk.deskFrame(u"fraDiscount"_s)->show();
        desk.deskFrame(u"fraTotal"_s)->show();
        c.block->txtAge->setMaxLength(3);
    }

    // The F/H name's row moved under the age's.
    static void placeFHNameAfterAge(const DeskHost &desk, QFormLayout *detail)
    {
        QWidget *fhName = desk.deskFieldRow(u"txtFHName"_s);
        QWidget *age = desk.deskFieldRow(u"txtAge"_s);
        if (!fhName || !age)
            return;
        const QFormLayout::TakeRowResult taken = detail->takeRow(fhName);
        QWidget *label = taken.labelItem ? taken.labelItem->widget() : nullptr;
        delete taken.labelItem;
        delete taken.fieldItem;
        int row = -1;
        QFormLayout::ItemRole role;
        detail->getWidgetPosition(age, &row, &role);
        detail->insertRow(row + 1, label, fhName);
    }

    void tabOrder(DeskHost &desk) const override
    {
        OutdoorArrangement::tabOrder(desk);
        const DeskControls &c = desk.controls();
        kit::chainTabOrder(QList<QWidget *>{c.txtNewSnoYear,
                                            c.block->txtRegistrationNo,
                                            c.txtOldYear,
                                            c.txtYear,
                                            c.dtpDate,
                                            c.mskTime}
                           + c.block->entryOrder() + QList<QWidget *>{c.block->txtRef}
                           + fromTheRemark(c, c.cmdInvestigation)
                           + QList<QWidget *>{desk.deskCommand(u"cmdFirst"_s),
                                              desk.deskCommand(u"cmdPrevious"_s),
                                              desk.deskCommand(u"cmdNext"_s),
                                              c.cmdLast,
                                              c.cmdPrint,
                                              c.cmdRemove});
    }
};

} // namespace

std::unique_ptr<WindowArrangement> cashReceiptArrangement()
{
    return std::make_unique<CashReceiptArrangement>();
}

} // namespace outdoor
