/*
 * Prints a visit's bill on request or after a save, each time only once the clerk confirms. A
 * request either prints at once or stores the visit's identity and starts the desk's timer, whose
 * handler takes that identity back and prints it. The save path never uses the timer: it prints
 * while the saved visit is still on the desk, then clears it.
 */
#include "asked_printing.h"

#include "receipt_routes.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/DocumentWindow.h>
#include <outdoor/desk/desk_host.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/messages.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace platform;

namespace outdoor {

namespace {

QString deskText(const char *text)
{
    return QCoreApplication::translate("outdoor::frmOutDoorAll", text);
}

} // namespace

void AskedPrinting::print(DeskHost &desk)
{
    const DeskControls &c = desk.controls();
    if (c.txtNewSnoYear->text().trimmed().isEmpty()) {
        ui::messages().notify(deskText("Select Patient for bill"));
        return;
    }
    if (!ui::messages().confirm(deskText("Print Bill"), ui::Answer::No))
        return;
    const ui::BusyCursor busy;
    const double seconds = core::Val(c.txtPrintInterval->text());
    if (desk.receiptRoute() == core::ReceiptRoute::LabBill
        || core::globals().gblnReceiptOnDOSPrinter || seconds <= 0) {
        desk.printReceipt();
        return;
    }
    // The visit on the desk now is what prints, whatever the desk shows when the time is up.
    m_printing = desk.visitOnDesk();
    // The box holds seconds: 2.5 starts a wait of 2500 ms. Another confirmed Print during the wait
    // replaces the stored visit and restarts the time, so only the later one prints.
    c.timerPrint->start(int(seconds * 1000));
}

void AskedPrinting::timerElapsed(DeskHost &desk)
{
    const DeskControls &c = desk.controls();
    c.timerPrint->stop();
    // Emptied before the checks, so a request dropped because the interval was meanwhile blanked
    // or set to zero cannot print on a later tick.
    const std::optional<VisitIdentity> visit = std::exchange(m_printing, std::nullopt);
    if (core::Val(c.txtPrintInterval->text()) <= 0 || !visit)
        return;
    const auto shown = desk.visitOnDesk();
    // A visit being modified fails the View test, so its unsaved changes stay off the bill.
    if (desk.formMode() == kit::DocumentWindow::View && shown && shown->snoYear == visit->snoYear
        && shown->fYear == visit->fYear) {
        desk.printReceipt();
        return;
    }
    // Another visit, or none, stands on the desk now: the bill is the stored visit's.
    desk.printVisitReceipt(*visit, false);
}

void AskedPrinting::afterMode(DeskHost &desk, int) const
{
    const DeskControls &c = desk.controls();
    // isHidden reads the button's own flag; isVisible would also be false while the window itself
    // is not shown.
    c.cmdPrint->setVisible(c.cmdSave->isHidden());
}

void AskedPrinting::printSavedBill(DeskHost &desk, const VisitIdentity &saved)
{
    if (!ui::messages().confirm(deskText("Print Bill"), ui::Answer::No))
        return;
    desk.printReceipt();
    printAfterSavedReceipt(desk.receiptRoute(), desk.tables(), saved);
}

void AskedPrinting::afterSave(DeskHost &desk, const VisitIdentity &saved, bool newVisit)
{
    // A new visit saved with "Prescription" ticked goes to the pad before its bill.
    if (desk.controls().chkPrescription->isChecked()
        && desk.formMode() == kit::DocumentWindow::NewEntry && newVisit)
        desk.openForVisit(desk.rules().prescriptionForm);
    printSavedBill(desk, saved);
    desk.cancelEntry();
}

std::unique_ptr<DeskPrinting> askedPrinting()
{
    return std::make_unique<AskedPrinting>();
}

} // namespace outdoor
