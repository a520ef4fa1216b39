/*
 * Builds the SQL and bound values for listings of indoor stays and their bills. The date and
 * address expressions are put into the text by arg, while the period goes in through question
 * marks, so each value list must keep their order: three pairs for the register's three BETWEENs,
 * and the year ahead of the dates for the bills.
 */
#include "indoor_store.h"

#include <reports/engine/definition.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

// Each part needs its COALESCE: in SQL, joining NULL with || gives NULL, so one missing part would
// empty the whole address.
const QString stayAddress =
    u"COALESCE(i.Add1, '')||' '||COALESCE(i.Add2, '')||' '||COALESCE(i.Add3, '')"_s;

} // namespace

FeederQuery indoorRegisterQuery(const CollectionPeriod &period)
{
    const QString key = admissionDate.key(u"i"_s);
    // Receipts and refunds are grouped to one row per patient code before the join; joined raw,
    // two receipts and two refunds would make four rows. Receipts of 500, 300 and -50 with a
    // refund of 100 give 800 - 100 = 700.
    const QString sql =
        u"SELECT VAL(i.IPDNo) AS Serial, i.Name, %1 AS DayKey, %2 AS DateText,"
        " i.Age, i.AgePeriod,"
        " SUBSTR(%3, 1, 30) AS Address, i.FinalDiag AS DiseaseName,"
        " COALESCE(rc.Paid, 0) - COALESCE(rf.Refunded, 0) AS Fee"
        " FROM Indoor i"
        " LEFT JOIN (SELECT r.PatientCode,"
        " SUM(CASE WHEN r.ReceiptAmount > 0 THEN r.ReceiptAmount ELSE 0 END) AS Paid"
        " FROM IndoorReceipt r"
        " JOIN Indoor s ON s.Code = r.PatientCode WHERE %4 BETWEEN ? AND ?"
        " GROUP BY r.PatientCode) rc ON rc.PatientCode = i.Code"
        " LEFT JOIN (SELECT f.PatientCode, SUM(f.Amount) AS Refunded FROM IndoorRefund f"
        " JOIN Indoor s ON s.Code = f.PatientCode WHERE %4 BETWEEN ? AND ?"
        " GROUP BY f.PatientCode) rf ON rf.PatientCode = i.Code"
        " WHERE %1 BETWEEN ? AND ? ORDER BY DayKey, VAL(i.IPDNo), i.Year"_s.arg(
            key, admissionDate.text(u"i"_s), stayAddress, admissionDate.key(u"s"_s));
    const QVariantList values = periodValues(period);
    return FeederQuery{sql, values + values + values};
}

FeederQuery indoorRegisterByUnitQuery(const CollectionPeriod &period)
{
    const QString sql =
        u"SELECT i.IPDNo, i.RegNo, rm.Name AS Ward, i.Name, i.FHName, %3 AS Address, i.Sex,"
        " %2 AS DateText, i.AdmTimeHr, i.AdmTimeMin FROM Indoor i"
        " LEFT JOIN Room rm ON rm.Code = i.Room"
        " WHERE %1 BETWEEN ? AND ? ORDER BY %1, VAL(i.IPDNo), i.Year"_s.arg(
            admissionDate.key(u"i"_s), admissionDate.text(u"i"_s), stayAddress);
    return FeederQuery{sql, periodValues(period)};
}

FeederQuery indoorBillDetailQuery(const CollectionPeriod &period)
{
    const QString key = u"b.BillDateYear||b.BillDateMonth||b.BillDateDay"_s;
    // A line whose type is not 6 to 9 counts in no column, nor in BillTotal. A bill without lines
    // still appears, with zeros.
    const QString sql =
        u"SELECT b.BillNo, %1 AS DayKey,"
        " b.BillDateDay||'/'||b.BillDateMonth||'/'||b.BillDateYear AS DateText,"
        " MIN(COALESCE(i.Salutation, '')||' '||COALESCE(i.Name, '')) AS Patient,"
        " SUM(CASE WHEN d.TypeCode = 7 THEN d.Amount ELSE 0 END) AS Registration,"
        " SUM(CASE WHEN d.TypeCode = 9 THEN d.Amount ELSE 0 END) AS Bed,"
        " SUM(CASE WHEN d.TypeCode = 8 THEN d.Amount ELSE 0 END) AS Theatre,"
        " SUM(CASE WHEN d.TypeCode = 6 THEN d.Amount ELSE 0 END) AS Other,"
        " SUM(CASE WHEN d.TypeCode IN (6, 7, 8, 9) THEN d.Amount ELSE 0 END) AS BillTotal"
        " FROM IndoorBill b"
        " LEFT JOIN IndoorBillDetail d ON d.BillNo = b.BillNo AND d.Year = b.Year"
        " LEFT JOIN Indoor i ON i.Code = b.PatientCode"
        " WHERE b.Year = ? AND %1 BETWEEN ? AND ?"
        " GROUP BY b.BillNo, b.Year, b.BillDateYear, b.BillDateMonth, b.BillDateDay"
        " ORDER BY VAL(b.BillNo)"_s.arg(key);
    return FeederQuery{sql, QVariantList{period.year} + periodValues(period)};
}

} // namespace reports::collections
