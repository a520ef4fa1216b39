// The desk that prints the registration card after a save (core::BillPrinting::CardAfterSave):
// the desk is cleared first, then "Print Bill" (Yes by default) prints the saved visit's card
// instead of its bill. Print prints the bill as at the general desk.
#include "asked_printing.h"

#include <kit/DocumentWindow.h>
#include <outdoor/desk/desk_host.h>
#include <platform/ui/messages.h>
#include <reports/patient/frmRptPatientRecord1.h>

#include <QCheckBox>
#include <QCoreApplication>

using namespace platform;

namespace outdoor {

namespace {

class CardAfterSavePrinting final : public AskedPrinting
{
public:
    void afterSave(DeskHost &desk, const VisitIdentity &saved, bool newVisit) override
    {
        if (desk.controls().chkPrescription->isChecked()
            && desk.formMode() == kit::DocumentWindow::NewEntry && newVisit)
            desk.openForVisit(desk.rules().prescriptionForm);
        desk.cancelEntry();
        if (ui::messages().confirm(
                QCoreApplication::translate("outdoor::frmOutDoorAll", "Print Bill"),
                ui::Answer::Yes))
            reports::printRegistrationCard(saved.snoYear, saved.fYear);
    }
};

} // namespace

std::unique_ptr<DeskPrinting> cardAfterSavePrinting()
{
    return std::make_unique<CardAfterSavePrinting>();
}

} // namespace outdoor
