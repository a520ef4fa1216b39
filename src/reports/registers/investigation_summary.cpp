#include "investigation_summary.h"

#include "day_counter.h"

#include <core/registry/editions.h>
#include <core/text/money.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
namespace db = platform::db;
using namespace platform::reportengine;

namespace reports {

namespace {

// One investigation line as it becomes a row.
struct SummaryLine
{
    QString categoryCode;
    QStringList texts; // Col1 to Col10
    core::Money amount;
};

QString summaryDay(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

core::Money moneyOf(const QVariant &value)
{
    return core::Money::fromUnits(fixedUnits(value).value_or(0));
}

// What a fill reads and how it heads its rows.
struct LineSelection
{
    SummarySource source = SummarySource::OutdoorAndIndoor;
    StatementItem item = StatementItem::Investigations;
    std::optional<QStringList> ticked; // the categories (or vaccines) listed; none: every one
    bool datedCategory = false;        // Col2 of every row: the category, 17 blanks, the date
    bool count = false;                // 1 for every line instead of its amount
};

// " AND <code> IN (...)" for the ticked codes, or nothing; the codes follow in the values.
QString tickedCondition(const LineSelection &selection, const QString &code, QVariantList &values)
{
    if (!selection.ticked)
        return {};
    QStringList marks;
    for (const QString &ticked : std::as_const(*selection.ticked)) {
        marks << u"?"_s;
        values << ticked;
    }
    return u" AND %1 IN (%2)"_s.arg(code, marks.isEmpty() ? u"NULL"_s : marks.join(u", "_s));
}

// How Col2 heads a line: by its category; by its category and the receipt mode of its bill
// (the column ReceiptMode); or by its category, 17 blanks and its date (the columns Day, Month and
// Year).
enum class LineHeading { Category, CategoryAndReceiptMode, DatedCategory };

// The lines of a query over the columns GroupCode (the category's or vaccine's code), Category,
// DiagCode, Reference (the visit's code or the bill number), Name, Age, AgePeriod, Sex,
// Investigation, DayKey and Amount, as rows of the kind ("O" outdoor, "I" indoor) with their
// category text. The columns are looked up by name once: a result builds its record afresh on
// each asking.
QList<SummaryLine> readLines(QSqlQuery &rows, const QString &kind, bool count, LineHeading heading)
{
    const QSqlRecord record = rows.record();
    const auto at = [&record](const QString &name) { return record.indexOf(name); };
    const int categoryAt = at(u"Category"_s), centreAt = at(u"DiagCode"_s),
              referenceAt = at(u"Reference"_s), nameAt = at(u"Name"_s), ageAt = at(u"Age"_s),
              periodAt = at(u"AgePeriod"_s), sexAt = at(u"Sex"_s),
              investigationAt = at(u"Investigation"_s), dayKeyAt = at(u"DayKey"_s),
              amountAt = at(u"Amount"_s), receiptModeAt = at(u"ReceiptMode"_s),
              dayAt = at(u"Day"_s), monthAt = at(u"Month"_s), yearAt = at(u"Year"_s);
    const auto headingOf = [&](const QSqlQuery &row) {
        const QString category = db::text(row, categoryAt);
        switch (heading) {
        case LineHeading::CategoryAndReceiptMode:
            return category + u"    "_s + db::text(row, receiptModeAt);
        case LineHeading::DatedCategory:
            return category + QString(17, u' ') + db::text(row, dayAt) + u'/'
                   + db::text(row, monthAt) + u'/' + db::text(row, yearAt);
        case LineHeading::Category:
            break;
        }
        return category;
    };
    QList<SummaryLine> found;
    while (rows.next()) {
        found << SummaryLine{db::text(rows, 0),
                             {QString(),
                              headingOf(rows),
                              db::text(rows, centreAt),
                              kind + u' ' + db::text(rows, referenceAt),
                              db::text(rows, nameAt),
                              db::text(rows, ageAt) + u' ' + db::text(rows, periodAt),
                              db::text(rows, sexAt),
                              db::text(rows, investigationAt),
                              db::text(rows, dayKeyAt),
                              kind},
                             count ? core::Money::whole(1) : moneyOf(rows.value(amountAt))};
    }
    return found;
}

// The outdoor (or lab) lines of the period, in the order of their bill header's date and serial:
// investigation lines by their investigation's category, or vaccination lines by their vaccine.
QList<SummaryLine> outdoorLines(const QSqlDatabase &db,
                                const LineSelection &selection,
                                const QDate &from,
                                const QDate &to)
{
    const bool lab = selection.source == SummarySource::Lab;
    const QString header = lab ? u"OutDoorProcInvestigationOnly"_s : u"OutDoorProc"_s;
    const QString lines = lab ? u"OutDoorProcBillInvestigationOnly"_s : u"OutDoorProcBill"_s;
    const QString visits = lab ? u"OutDoorInvestigationOnly"_s : u"OutDoor"_s;
    const bool vaccines = selection.item == StatementItem::Vaccinations;
    const QString group = vaccines ? u"i.Code"_s : u"i.InvestigationCategoryCode"_s;
    const QString items = vaccines ? u"JOIN Vaccination i ON i.Code = b.ProcCode"_s
                                   : u"JOIN Investigation i ON i.Code = b.ProcCode"
                                     " JOIN InvestigationCategory c"
                                     " ON c.Code = i.InvestigationCategoryCode"_s;
    QVariantList values{vaccines ? 10 : 4, summaryDay(from), summaryDay(to)};
    const QString ticked = tickedCondition(selection, group, values);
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
    auto rows = db::run(db, sql, values);
    const LineHeading heading = selection.datedCategory ? LineHeading::DatedCategory
                                : selection.source == SummarySource::ReceiptMode
                                    ? LineHeading::CategoryAndReceiptMode
                                    : LineHeading::Category;
    return readLines(rows, u"O"_s, selection.count, heading);
}

// The indoor bill lines of the period, of every financial year, each joined to its own bill
// (number and year), in the order of the bill's date and number.
QList<SummaryLine> indoorLines(const QSqlDatabase &db,
                               const LineSelection &selection,
                               const QDate &from,
                               const QDate &to)
{
    QVariantList values{summaryDay(from), summaryDay(to)};
    const QString ticked = tickedCondition(selection, u"i.InvestigationCategoryCode"_s, values);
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
        " WHERE d.TypeCode = 4 AND ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay"
        " BETWEEN ? AND ?%1 ORDER BY VAL(ib.BillDateYear), VAL(ib.BillDateMonth),"
        " VAL(ib.BillDateDay), VAL(ib.BillNo), d.SlNo"_s.arg(ticked);
    auto rows = db::run(db, sql, values);
    return readLines(rows, u"I"_s, selection.count, LineHeading::DatedCategory);
}

// Numbers the lines of one pass within each day, in the order they come.
void numberPass(QList<SummaryLine> &lines)
{
    DayCounter counter;
    for (SummaryLine &line : lines)
        line.texts[0] = counter.next(line.texts.at(8));
}

// The rows category by category (in the order of the category's name): its outdoor lines,
// then its indoor lines, each pass numbered on its own.
QList<SummaryLine> byCategory(const QSqlDatabase &db,
                              StatementItem item,
                              const QList<SummaryLine> &outdoor,
                              const QList<SummaryLine> &indoor)
{
    QHash<QString, QList<SummaryLine>> outdoorOf;
    QHash<QString, QList<SummaryLine>> indoorOf;
    for (const SummaryLine &line : outdoor)
        outdoorOf[line.categoryCode] << line;
    for (const SummaryLine &line : indoor)
        indoorOf[line.categoryCode] << line;
    QList<SummaryLine> rows;
    const QString master =
        item == StatementItem::Vaccinations ? u"Vaccination"_s : u"InvestigationCategory"_s;
    auto categories = db::run(db, u"SELECT Code FROM %1 ORDER BY Name, Code"_s.arg(master));
    QSet<QString> done; // a code listed twice is one category
    while (categories.next()) {
        const QString code = db::text(categories, 0);
        if (done.contains(code))
            continue;
        done.insert(code);
        for (auto *pass : {&outdoorOf, &indoorOf}) {
            QList<SummaryLine> lines = pass->value(code);
            numberPass(lines);
            rows += lines;
        }
    }
    return rows;
}

// The selection's rows, category by category.
QList<SummaryLine> selectedLines(const QSqlDatabase &db,
                                 const LineSelection &selection,
                                 const QDate &from,
                                 const QDate &to)
{
    const bool indoor =
        selection.source != SummarySource::Lab && selection.item == StatementItem::Investigations;
    return byCategory(db,
                      selection.item,
                      outdoorLines(db, selection, from, to),
                      indoor ? indoorLines(db, selection, from, to) : QList<SummaryLine>());
}

QList<ScratchLine> scratchLines(const QList<SummaryLine> &rows)
{
    QList<ScratchLine> lines;
    lines.reserve(rows.size());
    for (const SummaryLine &row : rows)
        lines << ScratchLine{row.texts, row.amount.toDouble()};
    return lines;
}

// Each outdoor bill's discount of the period, in the order of the bills, taken off its visit's
// rows (in the order of their category text): the first row that covers it takes it whole;
// else the rows are emptied in turn until one covers the rest, and a rest left after the last
// row is dropped.
void spreadDiscounts(const QSqlDatabase &db,
                     SummarySource source,
                     const QDate &from,
                     const QDate &to,
                     QList<SummaryLine> &rows)
{
    const QString header =
        source == SummarySource::Lab ? u"OutDoorProcInvestigationOnly"_s : u"OutDoorProc"_s;
    auto bills = db::run(db,
                         u"SELECT PatientCode, Discount FROM %1 WHERE Discount > 0"
                         " AND Year||Month||Day BETWEEN ? AND ?"
                         " ORDER BY VAL(Year), VAL(Month), VAL(Day), VAL(SnoYear)"_s.arg(header),
                         {summaryDay(from), summaryDay(to)});
    QHash<QString, QList<qsizetype>> rowsOfVisit;
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowsOfVisit[rows.at(i).texts.at(3)] << i;
    for (auto &indexes : rowsOfVisit) {
        std::stable_sort(indexes.begin(), indexes.end(), [&rows](qsizetype a, qsizetype b) {
            return rows.at(a).texts.at(1) < rows.at(b).texts.at(1);
        });
    }
    while (bills.next()) {
        const core::Money discount = moneyOf(bills.value(1));
        const QList<qsizetype> visit = rowsOfVisit.value(u"O "_s + db::text(bills, 0));
        const auto whole = std::find_if(
            visit.begin(), visit.end(), [&](qsizetype i) { return rows.at(i).amount >= discount; });
        if (whole != visit.end()) {
            rows[*whole].amount -= discount;
            continue;
        }
        core::Money rest = discount;
        for (const qsizetype i : visit) {
            if (!rest.isPositive())
                break;
            core::Money &amount = rows[i].amount;
            if (amount >= rest) {
                amount -= rest;
                rest = {};
            } else {
                rest -= amount;
                amount = {};
            }
        }
    }
}

} // namespace

void fillInvestigationSummary(
    const QSqlDatabase &db, SummarySource source, const QDate &from, const QDate &to, bool count)
{
    db::Transaction transaction(db);
    emptyScratch(db, ScratchTable::Fields2);
    LineSelection selection;
    selection.source = source;
    selection.count = count;
    QList<SummaryLine> rows = selectedLines(db, selection, from, to);
    const bool discounts =
        core::currentEdition().registers.outdoor == core::RegisterLayouts::Outdoor::Investigations;
    if (discounts && !count)
        spreadDiscounts(db, source, from, to, rows);
    appendScratch(db, ScratchTable::Fields2, scratchLines(rows));
    renumberScratch(db, ScratchTable::Fields2, u"Col8, VAL(Col9), Col10, VAL(Col1)", u"Col9"_s);
    transaction.commit();
}

void fillCategoryStatement(const QSqlDatabase &db,
                           StatementItem item,
                           const QStringList &ticked,
                           const QDate &from,
                           const QDate &to)
{
    db::Transaction transaction(db);
    emptyScratch(db, ScratchTable::Fields);
    LineSelection selection;
    selection.item = item;
    selection.ticked = ticked;
    selection.datedCategory = true;
    appendScratch(db, ScratchTable::Fields, scratchLines(selectedLines(db, selection, from, to)));
    transaction.commit();
}

} // namespace reports
