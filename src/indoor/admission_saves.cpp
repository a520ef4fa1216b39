/*
 * Carries an admission window's saves to the store and tells the user how they ended. Admission
 * and modification share one entry point whose result is turned into a message separately. A
 * discharge runs in a fixed sequence: an optional booking of the due, the settlement checks, the
 * write, the bed notice and the offer to print. A failure up to and including the write ends the
 * sequence with false.
 */
#include "admission_saves.h"

#include "settlement.h"

#include <core/calc/bed_events.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QCoreApplication>

#include <kit/save.h>
#include <kit/window_opening.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// Free functions have no tr() of their own, so texts are looked up under the window class's
// context; another context string would miss those translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("indoor::frmIndoorPatient", text);
}

} // namespace

SavedBy savedByLogin()
{
    const auto &globals = core::globals();
    return {
        globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear, globals.gintCoCode};
}

// A stored stay uses only the bed it had when the modification began; the desk code, typed number
// and scope matter to a new admission alone.
AdmitResult writeAdmission(Admission &admission,
                           bool stored,
                           const QString &bedAtModify,
                           bool deskCode,
                           bool ipdNoTyped,
                           IpdScope scope)
{
    const auto cn = db::connection();
    return stored ? modifyAdmission(cn, admission, bedAtModify, savedByLogin())
                  : admitPatient(cn, admission, deskCode, ipdNoTyped, savedByLogin(), scope);
}

void tellAdmitResult(AdmitResult result, const QString &bedName, const QString &ipdNo)
{
    switch (result) {
    case AdmitResult::Admitted:
        break;
    case AdmitResult::BedTaken:
        ui::messages().notify(tr("Bed %1 was taken at another workstation meanwhile; nothing was "
                                 "saved. Choose another bed.")
                                  .arg(bedName));
        break;
    case AdmitResult::IpdNoTaken:
        ui::messages().notify(tr("I.P.D. No. %1 is already given to another patient of the year; "
                                 "nothing was saved.")
                                  .arg(ipdNo));
        break;
    case AdmitResult::NotFound:
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        break;
    }
}

// The notice goes out before the receipt window opens, because that call waits until the window is
// closed.
void afterAdmission(const Admission &admission)
{
    core::notifyBedsChanged();
    core::OpenFor receipt;
    receipt.mode = core::OpenMode::Receipt;
    receipt.direct = true;
    receipt.closeAfterSave = true;
    receipt.bedCode = admission.bed;
    receipt.patientCode = admission.code;
    receipt.date = admission.admDate;
    receipt.right = core::OpeningRight::Add; // the advance receipt is taken
    kit::openWindowAndWait(u"frmMIndoorReceipt"_s, receipt);
}

void openForPatient(const QString &window, const QString &patientCode)
{
    core::OpenFor openFor;
    openFor.patientCode = patientCode;
    core::openWindow(window, openFor);
}

// The settlement object lives for the whole call, so a refusal it has already told is not repeated
// by a later check.
bool dischargeStay(const Admission &admission, QWidget *window)
{
    const auto &globals = core::globals();
    DischargeSettlement settlement(
        admission.code, admission.bed, {admission.discDate, admission.discTime});
    bool dueBooked = false;
    if (globals.gblnDischargeWithoutClearingAccount) {
        const auto owed = settlement.balance();
        if (!owed)
            return false;
        // A balance of 1200 brings the question, while zero or a credit skips it. Answering No
        // leaves dueBooked false, so the settlement below runs its full set of checks.
        if (owed->isPositive()
            && ui::messages().confirm(tr("Discharge Patient without clearing account"),
                                      ui::Answer::No)) {
            // The balance is read again because the account may have changed while the question
            // stood open; the amount booked is this later one.
            const auto due = settlement.balance();
            if (!due || !kit::saveWith(u"cmdSave_Click"_s, [&] {
                    bookDueAfterDischarge(db::connection(), admission.code, *due, savedByLogin());
                }))
                return false;
            dueBooked = true;
        }
    }
    // With the due booked, cleared medicine dues are enough to pass; otherwise the bill and any
    // excess must be settled too.
    if (!settlement.settle(dueBooked))
        return false;
    const auto &edition = core::currentEdition();
    auto result = DischargeResult::NotFound;
    // Two kinds of failure are told apart: saveWith returns false when the save itself fails,
    // while a save that ran can still report through result that the stay was missing or invalid.
    if (!kit::saveWith(u"SaveIndoor"_s, [&] {
            result = dischargePatient(
                db::connection(),
                admission,
                {globals.gblnPrepareFinalBillOnDischarge, edition.writesIncentiveAtDischarge},
                savedByLogin());
        }))
        return false;
    if (result == DischargeResult::NotFound) {
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        return false;
    }
    if (result == DischargeResult::InvalidStay) {
        ui::messages().notify(tr("The patient's stay in his bed has no valid date or time of "
                                 "coming in. Nothing was saved."));
        return false;
    }
    core::notifyBedsChanged();
    // The discharge is already written here, so declining the print still returns true. Editions
    // that write no incentive at discharge are not asked.
    if (edition.writesIncentiveAtDischarge
        && ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintDocument(
            edition.finalBillReport, {admission.code, admission.ipdNo, admission.year}, window);
    return true;
}

} // namespace indoor
