/*
 * Reads the day's money from two kinds of tables: visits, whose bill lines are joined to a header,
 * and dated tables, which hold date and amount in one row. The arrays visitTables and datedTables
 * describe them, and visitSql and datedSql turn an entry into a select of source, line type and
 * sum. calculateDayTotals joins all these selects into one statement, while the single totals run
 * one entry; both pass through collect and so sort amounts alike. dayAmountsSql builds its
 * statement for a period from the same two arrays.
 */
#include "day_totals_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// Where each total comes from. Every query is served by the table's date index, an expression
// index on its three date parts joined.
enum class Source {
    Outdoor,
    Lab,
    Indoor,
    OtherIncome,
    Medicine,
    Expense,
    OutdoorRefund,
    IndoorRefund
};

struct VisitTables
{
    Source source;
    const char16_t *header;
    const char16_t *lines;
};

const VisitTables visitTables[] = {
    {Source::Outdoor, u"OutDoorProc", u"OutDoorProcBill"},
    {Source::Lab, u"OutDoorProcInvestigationOnly", u"OutDoorProcBillInvestigationOnly"},
};

struct DatedTable
{
    Source source;
    const char16_t *table;
    const char16_t *date; // the joined date parts, as the table's date index writes them
    const char16_t *amount;
    bool positiveOnly; // only amounts above 0 count
};

// IndoorRefund is the one entry without the limit to amounts above 0, so a negative amount there
// lowers the refund, while in the other tables it is left out.
const DatedTable datedTables[] = {
    {Source::Indoor,
     u"IndoorReceipt",
     u"ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay",
     u"ReceiptAmount",
     true},
    {Source::OtherIncome, u"Income", u"Year||Month||Day", u"Amount", true},
    {Source::Medicine, u"MedicineDueReceipt", u"Year||Month||Day", u"Amount", true},
    {Source::Expense, u"Expense", u"Year||Month||Day", u"Amount", true},
    {Source::OutdoorRefund, u"OutDoorRefund", u"DateYear||DateMonth||DateDay", u"Amount", true},
    {Source::IndoorRefund, u"IndoorRefund", u"DateYear||DateMonth||DateDay", u"Amount", false},
};

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The charge lines of the day's visits of the current year (header and lines), by line type.
QString visitSql(const VisitTables &tables)
{
    // Gives one row for each line type, with the lines of an empty type as a group of their own.
    // The year is tested on the header only; the join on FYear carries it over to the lines. The
    // day key is bound first, then the year.
    return u"SELECT %1, b.TypeCode, %2 FROM %3 h JOIN %4 b"
           " ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"
           " WHERE h.Year||h.Month||h.Day = ? AND h.FYear = ? GROUP BY b.TypeCode"_s
               .arg(int(tables.source))
               .arg(moneySum(u"b.ProcFees"_s), str(tables.header), str(tables.lines));
}

QString datedSql(const DatedTable &table)
{
    // NULL holds the place of the line type, because the parts of a UNION ALL need the same number
    // of columns and collect reads them by position.
    QString sql = u"SELECT %1, NULL, %2 FROM %3 WHERE %4 = ?"_s.arg(int(table.source))
                      .arg(moneySum(str(table.amount)), str(table.table), str(table.date));
    if (table.positiveOnly)
        sql += u" AND "_s + str(table.amount) + u" > 0"_s;
    return sql;
}

// Adds the rows of a query made of visitSql and datedSql parts (source, line type, sum).
void collect(QSqlQuery &query, DayTotals &totals)
{
    while (query.next()) {
        // The first column is the number of the enumerator, written into the select as a literal;
        // it is what tells the rows of the joined statement apart.
        const auto source = Source(query.value(0).toInt());
        const Money amount = summedMoney(query, 2);
        const QVariant type = query.value(1);
        // toInt would turn a null into 0, which outdoorTotalOf counts nowhere. Kept as nothing, an
        // empty type counts as a procedure.
        const std::optional<int> typeCode =
            type.isNull() ? std::nullopt : std::optional(type.toInt());
        switch (source) {
        case Source::Outdoor:
            switch (outdoorTotalOf(typeCode)) {
            case OutdoorTotal::DrVisit:
                // Added and not assigned, since several rows can belong to one total: types 3 and
                // 7 come as separate rows, so sums of 200 and 50 make a drVisit of 250.
                totals.drVisit += amount;
                break;
            case OutdoorTotal::Procedure:
                totals.procedure += amount;
                break;
            case OutdoorTotal::Investigation:
                totals.investigation += amount;
                break;
            case OutdoorTotal::None:
                break;
            }
            break;
        case Source::Lab:
            // Only investigation lines, type 4, count for the lab; lines of another type or of
            // none are read and dropped.
            if (outdoorTotalOf(typeCode) == OutdoorTotal::Investigation)
                totals.lab += amount;
            break;
        case Source::Indoor:
            totals.indoor += amount;
            break;
        case Source::OtherIncome:
            totals.otherIncome += amount;
            break;
        case Source::Medicine:
            totals.medicine += amount;
            break;
        case Source::Expense:
            totals.expense += amount;
            break;
        case Source::OutdoorRefund:
            totals.outdoorRefund += amount;
            break;
        case Source::IndoorRefund:
            totals.indoorRefund += amount;
            break;
        }
    }
}

// Runs the select of the one matching entry. For Outdoor this fills the visit, procedure and
// investigation totals together, and the caller picks one; a source that is not in visitTables
// leaves the totals at their defaults.
DayTotals visitTotals(const QSqlDatabase &db, Source source, const QDate &day, const QString &year)
{
    DayTotals totals;
    for (const auto &tables : visitTables) {
        if (tables.source == source) {
            auto query = db::run(db, visitSql(tables), {dayKey(day), year});
            collect(query, totals);
        }
    }
    return totals;
}

DayTotals datedTotal(const QSqlDatabase &db, Source source, const QDate &day)
{
    DayTotals totals;
    for (const auto &table : datedTables) {
        if (table.source == source) {
            auto query = db::run(db, datedSql(table), {dayKey(day)});
            collect(query, totals);
        }
    }
    return totals;
}

Source sourceOf(TakingsSource source)
{
    switch (source) {
    case TakingsSource::Outdoor:
        return Source::Outdoor;
    case TakingsSource::Indoor:
        return Source::Indoor;
    case TakingsSource::OtherIncome:
        return Source::OtherIncome;
    case TakingsSource::Expense:
        return Source::Expense;
    case TakingsSource::IndoorRefund:
        return Source::IndoorRefund;
    // Leaves the switch for the return below, which gives this source and also ends the function
    // with a value on every path.
    case TakingsSource::OutdoorRefund:
        break;
    }
    return Source::OutdoorRefund;
}

QString amountCounted(const QString &amount, bool positiveOnly)
{
    // An amount not above 0 is turned into 0 instead of being filtered out, so its row stays in
    // the result: -50 reads as 0. A null amount fails the comparison and reads as 0 as well.
    return positiveOnly ? u"CASE WHEN %1 > 0 THEN %1 ELSE 0 END"_s.arg(amount) : amount;
}

} // namespace

QString dayAmountsSql(TakingsSource source, bool positiveOnly)
{
    const Source wanted = sourceOf(source);
    for (const auto &tables : visitTables) {
        if (tables.source == wanted) {
            // BETWEEN compares the joined date parts as text, which follows the calendar because
            // the year comes first and the key has a fixed width: "20240131" sorts before
            // "20240201". ORDER BY 1 sorts by that same key.
            return u"SELECT h.Year||h.Month||h.Day AS DayKey, %1 AS Units FROM %2 h JOIN %3 b"
                   " ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"
                   " WHERE h.Year||h.Month||h.Day BETWEEN ? AND ? AND h.FYear = ?"
                   " ORDER BY 1"_s.arg(moneyUnits(amountCounted(u"b.ProcFees"_s, positiveOnly)),
                                       str(tables.header),
                                       str(tables.lines));
        }
    }
    for (const auto &table : datedTables) {
        if (table.source == wanted) {
            return u"SELECT %1 AS DayKey, %2 AS Units FROM %3 WHERE %1 BETWEEN ? AND ?"
                   " ORDER BY 1"_s.arg(str(table.date),
                                       moneyUnits(amountCounted(str(table.amount), positiveOnly)),
                                       str(table.table));
        }
    }
    return {};
}

DayTotals calculateDayTotals(const QSqlDatabase &db, const QDate &day, const QString &currentYear)
{
    // One statement for all ten: the panel refreshes every few seconds on every workstation.
    QStringList parts;
    QVariantList values;
    // Values are bound by position, so each part must add its own in the order of its
    // placeholders: two visit parts with day and year, then six dated parts with the day, ten
    // values in all.
    for (const auto &tables : visitTables) {
        parts << visitSql(tables);
        values << dayKey(day) << currentYear;
    }
    for (const auto &table : datedTables) {
        parts << datedSql(table);
        values << dayKey(day);
    }
    auto query = db::run(db, parts.join(u" UNION ALL "_s), values);
    DayTotals totals;
    collect(query, totals);
    return totals;
}

Money calculateTodayDrVisitColl(const QSqlDatabase &db,
                                const QDate &day,
                                const QString &currentYear)
{
    // Reads all line types of the day and keeps one total, so asking for visit, procedure and
    // investigation in turn runs the same query three times; calculateDayTotals gets them in one.
    return visitTotals(db, Source::Outdoor, day, currentYear).drVisit;
}

Money calculateTodayProcedureColl(const QSqlDatabase &db,
                                  const QDate &day,
                                  const QString &currentYear)
{
    return visitTotals(db, Source::Outdoor, day, currentYear).procedure;
}

Money calculateTodayInvestigationColl(const QSqlDatabase &db,
                                      const QDate &day,
                                      const QString &currentYear)
{
    return visitTotals(db, Source::Outdoor, day, currentYear).investigation;
}

Money calculateTodayLabColl(const QSqlDatabase &db, const QDate &day, const QString &currentYear)
{
    return visitTotals(db, Source::Lab, day, currentYear).lab;
}

Money calculateTodayIndoorColl(const QSqlDatabase &db, const QDate &day)
{
    // The dated tables are selected by day alone, so this total and those below take no financial
    // year.
    return datedTotal(db, Source::Indoor, day).indoor;
}

Money calculateTodayOutdoorRefund(const QSqlDatabase &db, const QDate &day)
{
    return datedTotal(db, Source::OutdoorRefund, day).outdoorRefund;
}

Money calculateTodayIndoorRefund(const QSqlDatabase &db, const QDate &day)
{
    return datedTotal(db, Source::IndoorRefund, day).indoorRefund;
}

Money calculateTodayExpense(const QSqlDatabase &db, const QDate &day)
{
    return datedTotal(db, Source::Expense, day).expense;
}

Money calculateTodayOtherIncome(const QSqlDatabase &db, const QDate &day)
{
    return datedTotal(db, Source::OtherIncome, day).otherIncome;
}

Money calculateTodayMedicine(const QSqlDatabase &db, const QDate &day)
{
    return datedTotal(db, Source::Medicine, day).medicine;
}

} // namespace core
