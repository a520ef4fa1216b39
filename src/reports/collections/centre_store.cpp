/*
 * Builds one statement that pairs each diagnostic centre with its investigation lines, the outdoor
 * and indoor halves stacked by UNION ALL, and returns it with its bound values. It runs nothing
 * itself; the date and visit expressions come from the helpers shared by the collection
 * statements.
 */
#include "centre_store.h"

#include <reports/engine/definition.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

FeederQuery centreLinesQuery(const CollectionPeriod &period)
{
    // The period conditions stand inside the joined subquery, so the LEFT JOIN still keeps a
    // centre without lines. UPPER on both sides lets codes that differ only in case meet.
    const QString sql =
        u"SELECT c.Code AS CentreCode, c.Name AS CentreName, r.* FROM Diagnostic c"
        " LEFT JOIN ("
        "SELECT UPPER(b.DiagCode) AS CentreKey, 1 AS Section, VAL(h.SnoYear) AS K1,"
        " h.FYear AS K2, b.SlNo AS K3, TRIM(b.SnoYear) AS BillText, %1 AS DateText,"
        " COALESCE(v.Name, '') AS Patient, COALESCE(i.Name, '') AS Investigation,"
        " b.ProcFees AS Amount"
        " FROM OutDoorProcBill b JOIN OutDoorProc h ON h.SnoYear = b.SnoYear AND h.FYear = b.FYear"
        " LEFT JOIN OutDoor v ON v.PatientCode = COALESCE(NULLIF(b.PatientCode, ''), %2)"
        " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
        " WHERE %3 BETWEEN ? AND ?"
        " UNION ALL "
        "SELECT UPPER(d.DiagCode), 2, VAL(h.BillNo), h.Year, d.SlNo, TRIM(d.BillNo), %4,"
        " COALESCE(p.Name, ''), COALESCE(i.Name, ''), d.Amount"
        " FROM IndoorBillDetail d JOIN IndoorBill h ON h.BillNo = d.BillNo AND h.Year = d.Year"
        " LEFT JOIN Indoor p ON p.Code = h.PatientCode"
        " LEFT JOIN Investigation i ON i.Code = d.InvCode"
        " WHERE d.TypeCode = 4 AND %5 BETWEEN ? AND ? AND h.Year = ?"
        ") r ON r.CentreKey = UPPER(c.Code)"
        " ORDER BY c.Name, c.Code, r.Section, r.K1, r.K2, r.K3"_s.arg(
            plainDate.text(u"h"_s),
            pairedVisitCode(u"h"_s, u"SnoOldYear"_s, plainDate),
            plainDate.key(u"h"_s),
            indoorBillDate.text(u"h"_s),
            indoorBillDate.key(u"h"_s));
    // The values follow the question marks in text order: from and to for the outdoor half, the
    // same again for the indoor half, then the year, which only the indoor half tests.
    return FeederQuery{sql,
                       periodValues(period) + periodValues(period) + QVariantList{period.year}};
}

} // namespace reports::collections
