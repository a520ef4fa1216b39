#include "indoor_register_store.h"

#include "indoor_patient_register.h"

#include <core/text/patient_texts.h>
#include <platform/db/query.h>
#include <platform/reportengine/rows.h>

using namespace Qt::StringLiterals;
using platform::reportengine::Rows;

namespace reports {

namespace {

namespace db = platform::db;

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

Rows registerRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto query = db::run(db, sql, values);
    return Rows::fromQuery(query);
}

// The rows a statement finds among the listed stays' rows, its %1 the condition.
Rows listedStayRows(const QSqlDatabase &db, const IndoorRegisterMembers &m, const QString &sql)
{
    QVariantList values;
    const QString listed = ofListedStays(m, values);
    return registerRows(db, sql.arg(listed), values);
}

// The admission's time as the other printouts write it, the hour and the minute in two digits
// ("09:05"), beside the stored parts; blank where none was stored.
Rows withAdmissionTimes(Rows rows)
{
    const int hour = rows.column(u"AdmTimeHr"_s);
    const int minute = rows.column(u"AdmTimeMin"_s);
    rows.columns << u"AdmittedAt"_s;
    for (QVariantList &row : rows.values) {
        const QVariant h = row.at(hour);
        const QVariant m = row.at(minute);
        row << (h.isNull() && m.isNull()
                    ? QString()
                    : core::timeText((u"00"_s + h.toString()).right(2), m.toString()));
    }
    return rows;
}

} // namespace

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
        return registerRows(db,
                            u"SELECT VAL(a.IPDNo) AS INo, a.*%1 FROM Indoor a WHERE %2"
                            " ORDER BY VAL(a.IPDNo), a.Year"_s.arg(days, period),
                            values);
    }
    return withAdmissionTimes(
        registerRows(db,
                     u"SELECT VAL(a.IPDNo) AS INo, a.*, COALESCE(u.Name, '') AS UnitName,"
                     " COALESCE(r.Name, '') AS WardName%1"
                     " FROM Indoor a LEFT JOIN DrUnit u ON u.Code = a.UnitCode"
                     " LEFT JOIN Room r ON r.Code = a.Room WHERE %2"
                     " ORDER BY VAL(a.IPDNo), a.Year"_s.arg(days, period),
                     values));
}

Rows indoorRegisterBeds(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    QVariantList values;
    const QString listed = admittedIn({}, m, false, values);
    return registerRows(db,
                        u"SELECT * FROM Bed WHERE Code IN (SELECT Bed FROM Indoor WHERE %1)"
                        " ORDER BY Code"_s.arg(listed),
                        values);
}

Rows indoorRegisterReceipts(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    return listedStayRows(db,
                          m,
                          u"SELECT * FROM IndoorReceipt WHERE ReceiptAmount > 0 AND %1"
                          " ORDER BY ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay, Year,"
                          " VAL(ReceiptNo)"_s);
}

Rows indoorRegisterBills(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    // Every bill, and every discount as a bill of its receipt's number taken off; two equal
    // bills of two years are both listed.
    QVariantList values;
    const QString billsListed = ofListedStays(m, values);
    const QString discountsListed = ofListedStays(m, values);
    return registerRows(db,
                        u"SELECT BillNo, PatientCode, TotalAmount FROM IndoorBill WHERE %1"
                        " UNION ALL"
                        " SELECT ReceiptNo||' Disc.', PatientCode, DiscountAmount * -1"
                        " FROM IndoorReceipt WHERE DiscountAmount > 0 AND %2"
                        " ORDER BY 2, 1"_s.arg(billsListed, discountsListed),
                        values);
}

Rows indoorRegisterRefunds(const QSqlDatabase &db, const IndoorRegisterMembers &m)
{
    return listedStayRows(db,
                          m,
                          u"SELECT * FROM IndoorRefund WHERE %1"
                          " ORDER BY DateYear||DateMonth||DateDay, Year, VAL(Code)"_s);
}

} // namespace reports
