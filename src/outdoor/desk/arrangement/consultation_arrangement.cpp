// The doctor's consultation desk (core::DeskArrangement::Consultation): its own header (the time
// among the particulars, the date alone in its frame, open where the edition says), the
// Emergency tick beside the serial, the registration number above the serials, the remark with
// the patient before the charges, and its own Tab order. On a new visit the consultant list opens
// by itself the first time the focus comes to Consult; Cancel Receipt voids the fees of the
// stored visit shown; Print Letter shows its patient-record letter.
#include "outdoor_arrangement.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/consult_store.h>
#include <outdoor/desk/charge_passes.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_layout.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

QString consultText(const char *text)
{
    return QCoreApplication::translate("outdoor::frmOutDoorAll", text);
}

class ConsultationArrangement final : public OutdoorArrangement
{
public:
    kit::DocumentDescription description(const core::OutdoorRules &) const override
    {
        return consultationDeskDescription();
    }

    void build(DeskHost &desk) override
    {
        DeskControls &c = desk.controls();
        c.chkEmergency = ui::named(new QCheckBox(consultText("Emergency"), desk.deskWindow()),
                                   u"chkEmergency"_s);
        c.cmdCancelReceipt = desk.deskCommand(u"cmdCancelReceipt"_s);
        c.cmdPrintLetter = desk.deskCommand(u"cmdPrintLetter"_s);
        desk.whenLeft(c.block->cboSalutation,
                      [&c] { kit::sexFromSalutation(c.block->cboSalutation, c.block->cboSex); });
        desk.whenEntered(c.cmdConsult, [this, &desk] { consultEntered(desk); });
        QObject::connect(c.cmdCancelReceipt, &QPushButton::clicked, c.cmdCancelReceipt, [&desk] {
            cancelReceipt(desk);
        });
        QObject::connect(c.cmdPrintLetter, &QPushButton::clicked, c.cmdPrintLetter, [&desk] {
            if (!desk.controls().txtNewSnoYear->text().trimmed().isEmpty())
                desk.printLetter();
        });
    }

    void placeSerials(QFormLayout *top, QLayout *serials) const override { top->addRow(serials); }
    bool remarkWithPatient() const override { return true; }

    void laidOut(DeskHost &desk) const override
    {
        desk.deskFrame(u"fraDiscount"_s)->show();
        desk.deskFrame(u"fraTotal"_s)->show();
        for (const char16_t *name : {u"fraReceipt", u"fraMonthlySlNo"})
            desk.deskFrame(QString::fromUtf16(name))->hide();
        const DeskControls &c = desk.controls();
        c.txtPrintInterval->hide(); // the consultation desk prints at once
        for (QWidget *unused : {static_cast<QWidget *>(c.block->txtNationality),
                                static_cast<QWidget *>(c.block->cboDisease)})
            unused->hide();
    }

    void tabOrder(DeskHost &desk) const override
    {
        // The serials, the patient from top to bottom, the remark, then the charges.
        const DeskControls &c = desk.controls();
        kit::chainTabOrder(
            QList<QWidget *>{c.block->txtRegistrationNo,
                             c.txtNewSnoYear,
                             c.txtOldYear,
                             c.txtYear,
                             c.chkEmergency,
                             c.dtpDate,
                             c.mskTime}
            + c.block->entryOrder() + QList<QWidget *>{c.block->txtPhone, c.block->txtRef}
            + fromTheRemark(c, c.cmdConsult)
            + QList<QWidget *>{c.cmdRemove, c.cmdCancelReceipt, c.cmdPrint, c.cmdPrintLetter});
    }

    void loaded(DeskHost &desk) const override
    {
        desk.deskFrame(u"fraDate"_s)->setEnabled(core::currentEdition().consultation.dateOpen);
    }

    bool enterPicksReferringDoctor() const override { return false; }
    void entryCancelled() override { m_autoConsult = true; }

private:
    // On a new visit the consultant list opens by itself the first time the focus comes here.
    void consultEntered(DeskHost &desk)
    {
        if (!m_autoConsult || desk.formMode() == kit::DocumentWindow::View)
            return;
        m_autoConsult = false;
        desk.controls().passes->setDrVisitBill();
    }

    static void cancelReceipt(DeskHost &desk)
    {
        // Voiding a receipt loses its fees: Enter alone answers No.
        if (!ui::messages().confirm(consultText("Are you sure to cancel the receipt"),
                                    ui::Answer::No))
            return;
        if (desk.controls().txtPatientCode->text().trimmed().isEmpty())
            return;
        const QString year = core::globals().gstrCurrentYear;
        // Only the stored visit the desk shows: with none loaded, the patient code box holds the
        // code the next visit expects, whose fees are not this receipt's.
        const auto loaded = desk.loadedVisit();
        if (!loaded)
            return;
        ui::guard(u"cmdCancelReceipt_Click"_s, [&desk, &loaded] {
            outdoor::cancelReceipt(db::connection(), desk.tables(), *loaded);
        });
        desk.FindPatientNo(year);
    }

    bool m_autoConsult = true;
};

} // namespace

std::unique_ptr<WindowArrangement> consultationArrangement()
{
    return std::make_unique<ConsultationArrangement>();
}

} // namespace outdoor
