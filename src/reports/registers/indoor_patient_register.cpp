#include "indoor_patient_register.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>
#include <reports/document_names.h>
#include <reports/layouts/report_steps.h>
#include <reports/patient/patient_windows.h>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::reportengine::Report;
using platform::reportengine::Rows;

namespace reports {

namespace {

const QString title = u"Indoor Patient Register"_s;

// The admissions of the period by their admission day (the date index), and by minutes where
// asked; the values follow in order.
QString admittedIn(const QString &alias,
                   const IndoorRegisterMembers &m,
                   bool byMinutes,
                   QVariantList &values)
{
    const QString day = u"%1DateAdmYear||%1DateAdmMonth||%1DateAdmDate"_s.arg(alias);
    QString condition = day + u" BETWEEN ? AND ?"_s;
    values << m.firstDay() << m.lastDay();
    if (byMinutes) {
        condition += u" AND VAL(%1) * 10000 + COALESCE(%2AdmTimeHr, 0) * 100"
                     " + COALESCE(%2AdmTimeMin, 0) BETWEEN ? AND ?"_s.arg(day, alias);
        values << m.firstMinute() << m.lastMinute();
    }
    return condition;
}

// The rows of the listed admissions' stays in a table keyed by PatientCode.
QString ofListedStays(const IndoorRegisterMembers &m, QVariantList &values)
{
    return u"PatientCode IN (SELECT Code FROM Indoor WHERE %1)"_s.arg(
        admittedIn({}, m, false, values));
}

Rows rowsOf(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto query = db::run(db, sql, values);
    return Rows::fromQuery(query);
}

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

QString IndoorRegisterMembers::firstDay() const
{
    return strAdmYear1 + strAdmMonth1 + strAdmDate1;
}

QString IndoorRegisterMembers::lastDay() const
{
    return strAdmYear2 + strAdmMonth2 + strAdmDate2;
}

qint64 IndoorRegisterMembers::firstMinute() const
{
    return (firstDay() + strTimeFromHr + strTimeFromMin).toLongLong();
}

qint64 IndoorRegisterMembers::lastMinute() const
{
    return (lastDay() + strTimeToHr + strTimeToMin).toLongLong();
}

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

Rows indoorRegisterAdmissions(const QSqlDatabase &db,
                              const IndoorRegisterMembers &m,
                              bool byMinutes)
{
    QVariantList values;
    const QString period = admittedIn(u"a."_s, m, byMinutes, values);
    // The admission and discharge days as printed, beside the stored parts.
    const QString days = u", a.DateAdmDate||'/'||a.DateAdmMonth||'/'||a.DateAdmYear AS AdmittedOn,"
                         " CASE WHEN a.DateDiscYear = '' THEN '' ELSE"
                         " a.DateDiscDate||'/'||a.DateDiscMonth||'/'||a.DateDiscYear END"
                         " AS DischargedOn"_s;
    if (!byMinutes) {
        return rowsOf(db,
                      u"SELECT VAL(a.IPDNo) AS INo, a.*%1 FROM Indoor a WHERE %2"
                      " ORDER BY VAL(a.IPDNo), a.Year"_s.arg(days, period),
                      values);
    }
    return rowsOf(db,
                  u"SELECT VAL(a.IPDNo) AS INo, a.*, COALESCE(u.Name, '') AS UnitName,"
                  " COALESCE(r.Name, '') AS WardName%1"
                  " FROM Indoor a LEFT JOIN DrUnit u ON u.Code = a.UnitCode"
                  " LEFT JOIN Room r ON r.Code = a.Room WHERE %2"
                  " ORDER BY VAL(a.IPDNo), a.Year"_s.arg(days, period),
                  values);
}

Rows indoorRegisterBeds(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    QVariantList values;
    const QString listed = admittedIn({}, m, false, values);
    return rowsOf(db,
                  u"SELECT * FROM Bed WHERE Code IN (SELECT Bed FROM Indoor WHERE %1)"
                  " ORDER BY Code"_s.arg(listed),
                  values);
}

Rows indoorRegisterReceipts(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    QVariantList values;
    const QString listed = ofListedStays(m, values);
    return rowsOf(db,
                  u"SELECT * FROM IndoorReceipt WHERE ReceiptAmount > 0 AND %1"
                  " ORDER BY ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay, Year,"
                  " VAL(ReceiptNo)"_s.arg(listed),
                  values);
}

Rows indoorRegisterBills(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    // Every bill, and every discount as a bill of its receipt's number taken off; two equal
    // bills of two years are both listed.
    QVariantList values;
    const QString billsListed = ofListedStays(m, values);
    const QString discountsListed = ofListedStays(m, values);
    return rowsOf(db,
                  u"SELECT BillNo, PatientCode, TotalAmount FROM IndoorBill WHERE %1"
                  " UNION ALL"
                  " SELECT ReceiptNo||' Disc.', PatientCode, DiscountAmount * -1"
                  " FROM IndoorReceipt WHERE DiscountAmount > 0 AND %2"
                  " ORDER BY 2, 1"_s.arg(billsListed, discountsListed),
                  values);
}

Rows indoorRegisterRefunds(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    QVariantList values;
    const QString listed = ofListedStays(m, values);
    return rowsOf(db,
                  u"SELECT * FROM IndoorRefund WHERE %1"
                  " ORDER BY DateYear||DateMonth||DateDay, Year, VAL(Code)"_s.arg(listed),
                  values);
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
