/*
 * Stands between the admission windows and the store: it adds the login's stamp and the connection
 * to a save, and turns the store's result into a message for the user. An admission goes through
 * writeAdmission, whose result the caller hands to tellAdmitResult. A discharge goes through
 * writeDischarge, which saves, reports a refusal, tells the bed maps and offers the bill in one
 * call. The remaining functions prepare values for these steps, for the ticket and for other
 * windows.
 */
#include "admission_saves.h"

#include <core/calc/bed_events.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/DocumentWindow.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

QString tr(const char *text)
{
    return admissionText(text);
}

} // namespace

// The context is fixed, so texts asked for from any source file share one set of translations. A
// text without a translation comes back unchanged.
QString admissionText(const char *text)
{
    return QCoreApplication::translate("indoor::frmIndoorPatient", text);
}

// Read from the globals at each call, so a save carries the user, year and shift in force at that
// moment. The values are positional and must keep the order of SavedBy's members.
SavedBy savedByLogin()
{
    const auto &globals = core::globals();
    return {globals.gstrUserCode,
            globals.gstrUserName,
            globals.gstrCurrentYear,
            globals.gintCoCode,
            globals.gintShift,
            globals.gstrUnitCode};
}

// For a stored stay deskCode and ipdNoTyped play no part; for a new one bedAtModify does not. Only
// a new admission is changed by the call, since modifyAdmission takes it as const.
AdmitResult writeAdmission(Admission &admission,
                           bool stored,
                           const QString &bedAtModify,
                           bool deskCode,
                           bool ipdNoTyped,
                           const StayWriting &writing)
{
    const auto cn = db::connection();
    return stored ? modifyAdmission(cn, admission, bedAtModify, savedByLogin(), writing)
                  : admitPatient(cn, admission, deskCode, ipdNoTyped, savedByLogin(), writing);
}

void tellAdmitResult(AdmitResult result,
                     const QString &bedName,
                     const QString &ipdNo,
                     IpdScope numbers)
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
        ui::messages().notify(
            (numbers == IpdScope::Year
                 ? tr("I.P.D. No. %1 is already given to another patient of the year; nothing was "
                      "saved.")
                 : tr("I.P.D. No. %1 is already given to another patient; nothing was saved."))
                .arg(ipdNo));
        break;
    case AdmitResult::NotFound:
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        break;
    }
}

reports::IndoorTicketValues admissionTicket(const Admission &admission, const QString &category)
{
    reports::IndoorTicketValues values;
    values.code = admission.code;
    values.ipdNo = admission.ipdNo;
    values.regNo = admission.regNo;
    values.category = category;
    values.admTime = admission.admTime.toString(u"HH:mm"_s);
    values.admDate = admission.admDate;
    // A copy, so wording the sex for print leaves the stay itself unchanged. A sex other than M or
    // F is printed as stored.
    values.patient = admission.patient;
    // The sex as its list shows it.
    if (admission.patient.sex == u"M")
        values.patient.sex = u"Male"_s;
    else if (admission.patient.sex == u"F")
        values.patient.sex = u"Female"_s;
    values.provisionalDiagnosis = admission.provDiag;
    values.result = admission.resultCondition;
    return values;
}

void openForPatient(const QString &window, const QString &patientCode)
{
    core::OpenFor openFor;
    openFor.patientCode = patientCode;
    core::openWindow(window, openFor);
}

// Options not set here, such as the due left or the incentive's base, keep their defaults for the
// caller to fill in. Turning writeIncentive on also makes writeDischarge offer the final bill.
DischargeOptions dischargeWithIncentive(DischargeSave save, const StayWriting &writing)
{
    DischargeOptions options;
    options.save = save;
    options.prepareFinalBill = false;
    options.writeIncentive = true;
    options.writing = writing;
    return options;
}

DischargeSettlement dischargeSettlement(const Admission &admission, DischargeSave save)
{
    return {admission.code,
            save == DischargeSave::Again ? QString() : admission.bed,
            {admission.discDate, admission.discTime}};
}

bool writeDischarge(const Admission &admission,
                    const DischargeOptions &options,
                    int finalBillReport,
                    QWidget *window)
{
    // Overwritten once the store has run. Starting from NotFound means a save that never reached
    // the store cannot pass for a discharge.
    auto result = DischargeResult::NotFound;
    const auto write = [&] {
        result = dischargePatient(db::connection(), admission, options, savedByLogin());
    };
    // The discharge writes over the stay its window loaded, as any save there does.
    auto *stayWindow = qobject_cast<kit::DocumentWindow *>(window);
    // A failed save ends here with false and no further message. A window that is null or not a
    // DocumentWindow makes the cast null, and the discharge is then written directly.
    if (!kit::saveWith(u"SaveIndoor"_s, [&] {
            if (stayWindow)
                stayWindow->writeOverLoaded(write);
            else
                write();
        }))
        return false;
    if (result == DischargeResult::NotFound) {
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        return false;
    }
    if (result == DischargeResult::AlreadyDischarged) {
        ui::messages().notify(
            tr("The patient was discharged at another workstation meanwhile; nothing was saved."));
        return false;
    }
    if (result == DischargeResult::InvalidStay) {
        ui::messages().notify(tr("The patient's stay in his bed has no valid date or time of "
                                 "coming in. Nothing was saved."));
        return false;
    }
    core::notifyBedsChanged();
    // The answer decides only the printing: the discharge is already stored, and true is returned
    // either way.
    if (options.writeIncentive
        && ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintDocument(
            finalBillReport, {admission.code, admission.ipdNo, admission.year}, window);
    return true;
}

} // namespace indoor
