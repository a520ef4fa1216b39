#include "outdoor_store.h"

#include <platform/db/schema.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

// The line types the bills carry: the ones the desks write, and none.
constexpr int highestType = 12;

// The tables of a desk's visits, bill headers and lines.
struct BillTableNames
{
    QString visit;
    QString header;
    QString lines;
};

BillTableNames tableNames(BillTables tables)
{
    switch (tables) {
    case BillTables::Consultation:
        return {u"OutDoorC"_s, u"OutDoorProcC"_s, u"OutDoorProcBillC"_s};
    case BillTables::Dental:
        return {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s};
    case BillTables::Lab:
        return {u"OutDoorInvestigationOnly"_s,
                u"OutDoorProcInvestigationOnly"_s,
                u"OutDoorProcBillInvestigationOnly"_s};
    case BillTables::Outdoor:
        break;
    }
    return {u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s};
}

// The SQL condition on the TypeCode of the lines of the classes (alias: the lines' table);
// empty for none. A statement reads typed lines only: a line without a type is of no class here,
// though the day panel and the procedure summary count it as a procedure.
QString lineTypeCondition(const QList<core::OutdoorTotal> &classes,
                          const QString &alias = QStringLiteral("b"))
{
    if (classes.isEmpty())
        return {};
    QStringList codes;
    for (int type = 0; type <= highestType; ++type) {
        if (classes.contains(core::outdoorTotalOf(type)))
            codes << QString::number(type);
    }
    QStringList alternatives;
    if (!codes.isEmpty())
        alternatives << alias + u".TypeCode IN ("_s + codes.join(u", "_s) + u')';
    if (classes.contains(core::OutdoorTotal::None)) // a type no desk writes
        alternatives << alias + u".TypeCode > "_s + QString::number(highestType);
    return u'(' + alternatives.join(u" OR "_s) + u')';
}

} // namespace

FeederQuery outdoorBillLinesQuery(const BillLineQuery &query, const CollectionPeriod &period)
{
    const QString types = lineTypeCondition(query.classes);
    const BillTableNames names = tableNames(query.tables);
    // The bill's first line of those read: none of them comes before it in the line index. So
    // the rows come in the order of the headers' serial index as they are read, and a long
    // period reports its progress from the start, with nothing sorted ahead of the first row.
    const QString firstTypes =
        types.isEmpty() ? QString() : u" AND "_s + lineTypeCondition(query.classes, u"f"_s);
    const QString firstLine =
        u"NOT EXISTS (SELECT 1 FROM %1 f WHERE f.SnoYear = b.SnoYear AND f.FYear = b.FYear"
        " AND f.SlNo < b.SlNo%2)"_s.arg(names.lines, firstTypes);
    const QString sql =
        u"SELECT VAL(h.SnoYear) AS BillSerial, h.SnoYear, %1 AS DayKey, %2 AS DateText,"
        " b.SlNo, b.TypeCode, b.ProcCode, b.ProcFees,"
        " CASE WHEN h.Discount > 0 AND %9 THEN h.Discount ELSE 0 END AS BillDiscount,"
        " CASE WHEN %9 THEN 1 ELSE 0 END AS FirstLine, h.BillFees,"
        " CASE WHEN b.TypeCode = 3 THEN b.ProcFees ELSE 0 END AS ConsultFee,"
        " CASE WHEN b.TypeCode = 7 THEN b.ProcFees ELSE 0 END AS RegistrationFee,"
        " v.Salutation, v.Name AS PatientName, v.Sex, v.Age, v.AgePeriod, v.Add1, v.Add2,"
        " v.Add3,"
        " CASE WHEN b.TypeCode IS NULL OR b.TypeCode = 1 THEN p.Name"
        " WHEN b.TypeCode = 4 THEN i.Name WHEN b.TypeCode = 3 THEN d.Name"
        " WHEN b.TypeCode = 7 THEN 'REGISTRATION FEES' WHEN b.TypeCode = 10 THEN vc.Name"
        " END AS LineName,"
        " p.Name AS ProcName, i.Lab, i.ECG, i.Sonography, u.UserName, rd.Name AS RefDoctor"
        " FROM %6 h"
        " JOIN %7 b ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"
        " LEFT JOIN %8 v ON v.PatientCode = %3"
        " LEFT JOIN HProc p ON p.Code = b.ProcCode"
        " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
        " LEFT JOIN Doctor d ON d.Code = b.ProcCode"
        " LEFT JOIN Vaccination vc ON vc.Code = b.ProcCode"
        " LEFT JOIN %4 u ON u.Code = h.UserCode"
        " LEFT JOIN Doctor rd ON rd.Code = v.RefDr"
        " WHERE h.FYear = ? AND %1 BETWEEN ? AND ?%5"
        " ORDER BY VAL(h.SnoYear), b.SlNo"_s.arg(
            plainDate.key(u"h"_s),
            plainDate.text(u"h"_s),
            pairedVisitCode(u"h"_s, u"SnoOldYear"_s, plainDate, names.visit),
            platform::db::quoted(u"User"_s),
            types.isEmpty() ? QString() : u" AND "_s + types,
            names.header,
            names.lines,
            names.visit,
            firstLine);
    return FeederQuery{sql, QVariantList{period.year} + periodValues(period), true};
}

FeederQuery consultationReceiptsQuery(const CollectionPeriod &period)
{
    return FeederQuery{
        u"SELECT %1 AS DayKey, %2 AS DateText, c.RegFees, c.ConFees"
        " FROM OutDoorConsult c WHERE %1 BETWEEN ? AND ?"
        " ORDER BY VAL(c.SnoYear), c.FYear"_s.arg(plainDate.key(u"c"_s), plainDate.text(u"c"_s)),
        periodValues(period)};
}

FeederQuery billHeadersByDayQuery(BillTables tables, const CollectionPeriod &period)
{
    const QString sql = u"SELECT %1 AS DayKey, %2 AS DateText, h.BillFees FROM %3 h"
                        " WHERE h.FYear = ? AND %1 BETWEEN ? AND ?"
                        " ORDER BY DayKey, h.SnoYear"_s.arg(plainDate.key(u"h"_s),
                                                            plainDate.text(u"h"_s),
                                                            tableNames(tables).header);
    return FeederQuery{sql, QVariantList{period.year} + periodValues(period)};
}

FeederQuery visitRegisterQuery(BillTables tables, const CollectionPeriod &period)
{
    const bool lab = tables == BillTables::Lab;
    const BillTableNames names = tableNames(tables);
    const QString fee =
        lab ? u"COALESCE((SELECT MIN(h.BillFees) FROM %1 h WHERE h.PatientCode = v.PatientCode"
              " AND h.Year = v.Year AND h.Month = v.Month AND h.Day = v.Day), 0)"_s.arg(
                  names.header)
            : u"COALESCE((SELECT MIN(h.BillFees) FROM %1 h WHERE h.PatientCode = v.PatientCode),"
              " (SELECT MIN(h.BillFees) FROM %1 h WHERE NULLIF(h.PatientCode, '') IS NULL"
              " AND VAL(h.SnoYear) = VAL(v.SnoYear) AND h.FYear = v.FYear), 0)"_s.arg(names.header);
    const QString sql =
        u"SELECT VAL(v.SnoYear) AS Serial, v.Name, %1 AS DayKey, %2 AS DateText,"
        " v.Age, v.AgePeriod,"
        " SUBSTR(COALESCE(v.Add1, '')||' '||COALESCE(v.Add2, '')||' '||COALESCE(v.Add3, ''),"
        " 1, 30) AS Address, %3 AS Fee%4 FROM %5 v%6"
        " WHERE %1 BETWEEN ? AND ? ORDER BY DayKey, VAL(v.SnoYear), v.FYear"_s.arg(
            plainDate.key(u"v"_s),
            plainDate.text(u"v"_s),
            fee,
            lab ? QString() : u", d.Name AS DiseaseName"_s,
            names.visit,
            lab ? QString() : u" LEFT JOIN Disease d ON d.Code = v.DiseaseCode"_s);
    return FeederQuery{sql, periodValues(period), true};
}

} // namespace reports::collections
