/*
 * Reads charged investigation and vaccine lines of a period from the outdoor, lab or indoor tables
 * into one common shape, and supplies the category codes, bill discounts and row renumbering that
 * go with them. Each line reader builds its own SQL, but both finish in chargedLines, which finds
 * the columns by their aliases, so an alias changed in one place must be changed in the other.
 * Bound values follow the order of the question marks: the fixed ones first, then the ticked
 * codes. Days are compared as joined year, month and day text.
 */
#include "investigation_store.h"

#include <platform/db/query.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

// 5 March 2026 gives "20260305", the form of the stored Year||Month||Day, so that BETWEEN on text
// follows the calendar.
QString chargedDay(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

// Where fixedUnits yields no number the amount counts as 0, so the line is still listed.
core::Money storedUnits(const QVariant &value)
{
    return core::Money::fromUnits(platform::reportengine::fixedUnits(value).value_or(0));
}

// " AND <code> IN (...)" for the ticked codes, or nothing; the codes follow in the values.
QString tickedCondition(const ChargedLineQuery &query, const QString &code, QVariantList &values)
{
    // An unset list means no restriction, which differs from a list that is set but empty.
    if (!query.ticked)
        return {};
    QStringList marks;
    for (const QString &ticked : std::as_const(*query.ticked)) {
        marks << u"?"_s;
        values << ticked;
    }
    // Two ticked codes give "IN (?, ?)". An empty list gives "IN (NULL)", which is true for no
    // row, so nothing ticked finds nothing and the SQL stays valid.
    return u" AND %1 IN (%2)"_s.arg(code, marks.isEmpty() ? u"NULL"_s : marks.join(u", "_s));
}

// The lines of a query over the columns GroupCode, Category, DiagCode, Reference, Name, Age,
// AgePeriod, Sex, Investigation, Day, Month, Year, DayKey, Amount and, where it has it,
// ReceiptMode. The columns are looked up by name once: a result builds its record afresh on each
// asking.
QList<ChargedLine> chargedLines(QSqlQuery &rows)
{
    const QSqlRecord record = rows.record();
    const auto at = [&record](const QString &name) { return record.indexOf(name); };
    const int categoryAt = at(u"Category"_s), centreAt = at(u"DiagCode"_s),
              referenceAt = at(u"Reference"_s), nameAt = at(u"Name"_s), ageAt = at(u"Age"_s),
              periodAt = at(u"AgePeriod"_s), sexAt = at(u"Sex"_s),
              investigationAt = at(u"Investigation"_s), dayAt = at(u"Day"_s),
              monthAt = at(u"Month"_s), yearAt = at(u"Year"_s), dayKeyAt = at(u"DayKey"_s),
              amountAt = at(u"Amount"_s), receiptModeAt = at(u"ReceiptMode"_s);
    // indexOf gives -1 for a column the query lacks, and such a field stays empty; the indoor
    // query has no ReceiptMode.
    const auto text = [&rows](int column) {
        return column < 0 ? QString() : db::text(rows, column);
    };
    QList<ChargedLine> found;
    while (rows.next()) {
        // The group code is read by position, as the indoor query does not name it GroupCode, so
        // it must stay the first selected column. The values fill ChargedLine in field order;
        // since nearly all are strings, a swapped pair would still compile.
        found << ChargedLine{db::text(rows, 0),
                             text(categoryAt),
                             text(centreAt),
                             text(referenceAt),
                             text(nameAt),
                             text(ageAt),
                             text(periodAt),
                             text(sexAt),
                             text(investigationAt),
                             text(dayAt),
                             text(monthAt),
                             text(yearAt),
                             text(dayKeyAt),
                             storedUnits(rows.value(amountAt)),
                             text(receiptModeAt)};
    }
    return found;
}

} // namespace

// The lab flag swaps the header, line and visit tables together, while the vaccines flag changes
// the type, the item table and the grouping. For vaccines each item is its own group, so its name
// also serves as the category.
QList<ChargedLine> outdoorChargedLines(const QSqlDatabase &conn, const ChargedLineQuery &query)
{
    const bool lab = query.lab;
    const QString header = lab ? u"OutDoorProcInvestigationOnly"_s : u"OutDoorProc"_s;
    const QString lines = lab ? u"OutDoorProcBillInvestigationOnly"_s : u"OutDoorProcBill"_s;
    const QString visits = lab ? u"OutDoorInvestigationOnly"_s : u"OutDoor"_s;
    const bool vaccines = query.vaccines;
    const QString group = vaccines ? u"i.Code"_s : u"i.InvestigationCategoryCode"_s;
    // These are inner joins: a charged line whose code has no item row, or whose investigation has
    // no category row, drops out of the result.
    const QString items = vaccines ? u"JOIN Vaccination i ON i.Code = b.ProcCode"_s
                                   : u"JOIN Investigation i ON i.Code = b.ProcCode"
                                     " JOIN InvestigationCategory c"
                                     " ON c.Code = i.InvestigationCategoryCode"_s;
    // The type, first day and last day match the first three question marks. tickedCondition
    // appends its codes after them, which is why its text stands last in the WHERE clause.
    QVariantList values{vaccines ? 10 : 4, chargedDay(query.from), chargedDay(query.to)};
    const QString ticked = tickedCondition(query, group, values);
    // The visit and the bank are left joins, so a line without either is kept, and a blank
    // ReceiptByCode is never matched to a bank. VAL sorts the serials as numbers, placing 10 after
    // 9.
    const QString sql =
        u"SELECT %5 AS GroupCode, %6 AS Category, b.DiagCode,"
        " h.PatientCode AS Reference, o.Name, o.Age, o.AgePeriod, o.Sex,"
        " i.Name AS Investigation, h.Day, h.Month, h.Year, h.Year||h.Month||h.Day AS DayKey,"
        " b.ProcFees AS Amount, bk.Name AS ReceiptMode"
        " FROM %1 h JOIN %2 b ON b.PatientCode = h.PatientCode %4"
        " LEFT JOIN %3 o ON o.PatientCode = h.PatientCode"
        " LEFT JOIN Bank bk ON bk.Code = h.ReceiptByCode AND TRIM(h.ReceiptByCode) <> ''"
        " WHERE b.TypeCode = ? AND h.Year||h.Month||h.Day BETWEEN ? AND ?%7"
        " ORDER BY VAL(h.Year), VAL(h.Month), VAL(h.Day), VAL(h.SnoYear), b.SlNo"_s.arg(
            header, lines, visits, items, group, vaccines ? u"i.Name"_s : u"c.Name"_s, ticked);
    auto rows = db::run(conn, sql, values);
    return chargedLines(rows);
}

// Only bills whose Year is currentYear are read, even if the dates reach into another year.
// Details are joined on number and Year together, so equal bill numbers of two years don't mix.
// The type is fixed at 4, and the lab and vaccines flags are not looked at.
QList<ChargedLine> indoorChargedLines(const QSqlDatabase &conn, const ChargedLineQuery &query)
{
    QVariantList values{query.currentYear, chargedDay(query.from), chargedDay(query.to)};
    const QString ticked = tickedCondition(query, u"i.InvestigationCategoryCode"_s, values);
    const QString sql =
        u"SELECT i.InvestigationCategoryCode, c.Name AS Category, d.DiagCode,"
        " ib.BillNo AS Reference,"
        " a.Name, a.Age, a.AgePeriod, a.Sex, i.Name AS Investigation, ib.BillDateDay AS Day,"
        " ib.BillDateMonth AS Month, ib.BillDateYear AS Year,"
        " ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay AS DayKey, d.Amount"
        " FROM IndoorBill ib JOIN IndoorBillDetail d ON d.BillNo = ib.BillNo AND d.Year = ib.Year"
        " JOIN Investigation i ON i.Code = d.InvCode"
        " JOIN InvestigationCategory c ON c.Code = i.InvestigationCategoryCode"
        " LEFT JOIN Indoor a ON a.Code = ib.PatientCode"
        " WHERE d.TypeCode = 4 AND ib.Year = ?"
        " AND ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay"
        " BETWEEN ? AND ?%1 ORDER BY VAL(ib.BillDateYear), VAL(ib.BillDateMonth),"
        " VAL(ib.BillDateDay), VAL(ib.BillNo), d.SlNo"_s.arg(ticked);
    auto rows = db::run(conn, sql, values);
    return chargedLines(rows);
}

// Gives the codes in the order of their names, equal names by code. They are the same codes
// outdoorChargedLines returns as its group for the same vaccines flag, so the two can be matched.
QStringList summaryCategoryCodes(const QSqlDatabase &conn, bool vaccines)
{
    const QString master = vaccines ? u"Vaccination"_s : u"InvestigationCategory"_s;
    auto categories = db::run(conn, u"SELECT Code FROM %1 ORDER BY Name, Code"_s.arg(master));
    QStringList codes;
    while (categories.next())
        codes << db::text(categories, 0);
    return codes;
}

// The discount belongs to the whole bill, not to a line, so it is read from the header, once per
// header row. The code returned is the one outdoorChargedLines gives as Reference, and the order
// of bills is the same.
QList<BillDiscount> outdoorBillDiscounts(const QSqlDatabase &conn, bool lab, QDate from, QDate to)
{
    const QString header = lab ? u"OutDoorProcInvestigationOnly"_s : u"OutDoorProc"_s;
    auto bills = db::run(conn,
                         u"SELECT PatientCode, Discount FROM %1 WHERE Discount > 0"
                         " AND Year||Month||Day BETWEEN ? AND ?"
                         " ORDER BY VAL(Year), VAL(Month), VAL(Day), VAL(SnoYear)"_s.arg(header),
                         {chargedDay(from), chargedDay(to)});
    QList<BillDiscount> discounts;
    while (bills.next())
        discounts << BillDiscount{db::text(bills, 0), storedUnits(bills.value(1))};
    return discounts;
}

// VAL makes Col9 and Col1 sort by number, where plain text would put "10" before "9"; Col8 and
// Col10 sort as stored.
void renumberSummaryRows(const QSqlDatabase &conn, platform::reportengine::ScratchTable table)
{
    platform::reportengine::renumberScratch(
        conn, table, u"Col8, VAL(Col9), Col10, VAL(Col1)", u"Col9"_s);
}

} // namespace reports
