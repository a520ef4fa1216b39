/*
 * Turns a register period into two printable windows for the indoor patients. The period is split
 * once into zero-padded strings; the day and minute functions join them again into the keys that
 * the store's queries compare, and the title and document name come from the same strings. Each
 * window function hands a PatientDocument a lambda that fills the headings and binds the store's
 * rows. The first window selects by day and also binds beds, receipts, bills and refunds; the
 * second selects by minute and binds admissions alone.
 */
#include "indoor_patient_register.h"

#include "indoor_register_store.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <reports/document_names.h>
#include <reports/layouts/report_steps.h>
#include <reports/patient/patient_windows.h>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::reportengine::Report;

namespace reports {

namespace {

const QString title = u"Indoor Patient Register"_s;

// Pads with a leading zero, so 9 gives "09". The minute keys rely on this fixed width: "9" would
// shorten the joined number by a digit.
QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

void setHeading(Report &report, const QString &heading)
{
    report.object(u"txtCompanyName"_s).setText(core::globals().gstrCName);
    report.object(u"txtAddress"_s).setText(core::globals().gstrAddress1);
    report.object(u"txtReportHeading"_s).setText(heading);
}

} // namespace

// 5 January 2005 at 09:00 is stored as "05", "01", "2005", "09" and "00". The times must be valid,
// since QTime answers -1 for the hour of an invalid one and the minute key would no longer parse.
IndoorRegisterMembers IndoorRegisterMembers::fromPeriod(const RegisterPeriod &period)
{
    IndoorRegisterMembers m;
    m.strAdmDate1 = period.from.toString(u"dd"_s);
    m.strAdmMonth1 = period.from.toString(u"MM"_s);
    m.strAdmYear1 = period.from.toString(u"yyyy"_s);
    m.strAdmDate2 = period.to.toString(u"dd"_s);
    m.strAdmMonth2 = period.to.toString(u"MM"_s);
    m.strAdmYear2 = period.to.toString(u"yyyy"_s);
    m.strTimeFromHr = twoDigits(period.timeFrom.hour());
    m.strTimeFromMin = twoDigits(period.timeFrom.minute());
    m.strTimeToHr = twoDigits(period.timeTo.hour());
    m.strTimeToMin = twoDigits(period.timeTo.minute());
    return m;
}

// The year goes first so that text order is date order: "20050131" sorts before "20050201", as the
// store's BETWEEN on joined text needs.
QString IndoorRegisterMembers::firstDay() const
{
    return strAdmYear1 + strAdmMonth1 + strAdmDate1;
}

QString IndoorRegisterMembers::lastDay() const
{
    return strAdmYear2 + strAdmMonth2 + strAdmDate2;
}

// "20050105", "09" and "00" become 200501050900, the same number the store computes as day * 10000
// + hour * 100 + minute. It is too large for 32 bits.
qint64 IndoorRegisterMembers::firstMinute() const
{
    return (firstDay() + strTimeFromHr + strTimeFromMin).toLongLong();
}

qint64 IndoorRegisterMembers::lastMinute() const
{
    return (lastDay() + strTimeToHr + strTimeToMin).toLongLong();
}

// All eleven texts go into one arg call, which replaces the markers in a single pass, so %10 and
// %11 are read as two-digit markers and inserted text is not searched again.
QString IndoorRegisterMembers::titleWithRange() const
{
    return u"%1 (%2/%3/%4 %5:%6 To %7/%8/%9 %10:%11)"_s.arg(title,
                                                            strAdmDate1,
                                                            strAdmMonth1,
                                                            strAdmYear1,
                                                            strTimeFromHr,
                                                            strTimeFromMin,
                                                            strAdmDate2,
                                                            strAdmMonth2,
                                                            strAdmYear2,
                                                            strTimeToHr,
                                                            strTimeToMin);
}

namespace {

QString documentNameOf(const IndoorRegisterMembers &members)
{
    return periodName(u"Indoor Patient Register"_s,
                      QDate::fromString(members.firstDay(), u"yyyyMMdd"_s),
                      QDate::fromString(members.lastDay(), u"yyyyMMdd"_s));
}

} // namespace

ReportWindow *frmRptIndoorPatientRegister(const IndoorRegisterMembers &members)
{
    // The lambda captures the members by value, because it may run after the caller's copy is
    // gone.
    return new PatientDocument(
        u"frmRptIndoorPatientRegister"_s,
        u"crptIndoorPatientRegister"_s,
        title,
        [members](Report &report) {
            const auto db = db::connection();
            // The heading names no dates; the editions that print a logo show it.
            setReportHeading(
                report, core::globals().gstrAddress1, core::currentEdition().reportLayouts);
            report.object(u"txtReportHeading"_s).setText(title);
            report.setDocumentName(documentNameOf(members));
            // With false the hours of the period play no part: an admission at 08:00 on the first
            // day is listed even when the period starts at 09:00.
            report.bind(1, indoorRegisterAdmissions(db, members, false));
            report.bind(2, indoorRegisterBeds(db, members));
            report.subreport(u"Subreport1"_s).bind(1, indoorRegisterReceipts(db, members));
            report.subreport(u"Subreport2"_s).bind(1, indoorRegisterBills(db, members));
            report.subreport(u"Subreport3"_s).bind(1, indoorRegisterRefunds(db, members));
        });
}

ReportWindow *frmRptIndoorPatientRegisterBrisvane(const IndoorRegisterMembers &members)
{
    return new PatientDocument(
        u"frmRptIndoorPatientRegisterBrisvane"_s,
        u"crptIndoorPatientRegisterBrisvane"_s,
        title,
        [members](Report &report) {
            setHeading(report, members.titleWithRange());
            report.setDocumentName(documentNameOf(members));
            report.bind(1, indoorRegisterAdmissions(db::connection(), members, true));
        });
}

} // namespace reports
