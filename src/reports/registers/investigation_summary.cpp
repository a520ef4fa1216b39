#include "investigation_summary.h"

#include <core/registry/editions.h>
#include <core/text/money.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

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

// The lines of a query over the columns InvestigationCategoryCode, DiagCode, Reference (the
// visit's code or the bill number), Name, Age, AgePeriod, Sex, Investigation, DayKey and Amount,
// as rows of the kind ("O" outdoor, "I" indoor) with their category text.
QList<SummaryLine> readLines(QSqlQuery &rows,
                             const QString &kind,
                             bool count,
                             const std::function<QString(const QSqlQuery &)> &category)
{
    QList<SummaryLine> found;
    while (rows.next()) {
        found << SummaryLine{db::text(rows, 0),
                             {QString(),
                              category(rows),
                              db::text(rows, u"DiagCode"_s),
                              kind + u' ' + db::text(rows, u"Reference"_s),
                              db::text(rows, u"Name"_s),
                              db::text(rows, u"Age"_s) + u' ' + db::text(rows, u"AgePeriod"_s),
                              db::text(rows, u"Sex"_s),
                              db::text(rows, u"Investigation"_s),
                              db::text(rows, u"DayKey"_s),
                              kind},
                             count ? core::Money::whole(1) : moneyOf(db::value(rows, u"Amount"_s))};
    }
    return found;
}

// The outdoor (or lab) lines of the period, in the order of their bill header's date and serial.
QList<SummaryLine> outdoorLines(
    const QSqlDatabase &db, SummarySource source, const QDate &from, const QDate &to, bool count)
{
    const bool lab = source == SummarySource::Lab;
    const QString header = lab ? u"OutDoorProcInvestigationOnly"_s : u"OutDoorProc"_s;
    const QString lines = lab ? u"OutDoorProcBillInvestigationOnly"_s : u"OutDoorProcBill"_s;
    const QString visits = lab ? u"OutDoorInvestigationOnly"_s : u"OutDoor"_s;
    const QString sql =
        u"SELECT i.InvestigationCategoryCode, c.Name AS Category, b.DiagCode,"
        " h.PatientCode AS Reference, o.Name, o.Age, o.AgePeriod, o.Sex,"
        " i.Name AS Investigation, h.Year||h.Month||h.Day AS DayKey, b.ProcFees AS Amount,"
        " bk.Name AS ReceiptMode"
        " FROM %1 h JOIN %2 b ON b.PatientCode = h.PatientCode"
        " JOIN Investigation i ON i.Code = b.ProcCode"
        " JOIN InvestigationCategory c ON c.Code = i.InvestigationCategoryCode"
        " LEFT JOIN %3 o ON o.PatientCode = h.PatientCode"
        " LEFT JOIN Bank bk ON bk.Code = h.ReceiptByCode AND TRIM(h.ReceiptByCode) <> ''"
        " WHERE b.TypeCode = 4 AND h.Year||h.Month||h.Day BETWEEN ? AND ?"
        " ORDER BY VAL(h.Year), VAL(h.Month), VAL(h.Day), VAL(h.SnoYear), b.SlNo"_s.arg(
            header, lines, visits);
    auto rows = db::run(db, sql, {summaryDay(from), summaryDay(to)});
    const bool receiptMode = source == SummarySource::ReceiptMode;
    return readLines(rows, u"O"_s, count, [receiptMode](const QSqlQuery &row) {
        const QString category = db::text(row, u"Category"_s);
        return receiptMode ? category + u"    "_s + db::text(row, u"ReceiptMode"_s) : category;
    });
}

// The indoor bill lines of the period, of every financial year, each joined to its own bill
// (number and year), in the order of the bill's date and number.
QList<SummaryLine>
indoorLines(const QSqlDatabase &db, const QDate &from, const QDate &to, bool count)
{
    const QString sql =
        u"SELECT i.InvestigationCategoryCode, c.Name AS Category, d.DiagCode,"
        " ib.BillNo AS Reference,"
        " a.Name, a.Age, a.AgePeriod, a.Sex, i.Name AS Investigation, ib.BillDateDay,"
        " ib.BillDateMonth, ib.BillDateYear,"
        " ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay AS DayKey, d.Amount"
        " FROM IndoorBill ib JOIN IndoorBillDetail d ON d.BillNo = ib.BillNo AND d.Year = ib.Year"
        " JOIN Investigation i ON i.Code = d.InvCode"
        " JOIN InvestigationCategory c ON c.Code = i.InvestigationCategoryCode"
        " LEFT JOIN Indoor a ON a.Code = ib.PatientCode"
        " WHERE d.TypeCode = 4 AND ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay"
        " BETWEEN ? AND ? ORDER BY VAL(ib.BillDateYear), VAL(ib.BillDateMonth),"
        " VAL(ib.BillDateDay), VAL(ib.BillNo), d.SlNo"_s;
    auto rows = db::run(db, sql, {summaryDay(from), summaryDay(to)});
    return readLines(rows, u"I"_s, count, [](const QSqlQuery &row) {
        return db::text(row, u"Category"_s) + QString(17, u' ') + db::text(row, u"BillDateDay"_s)
               + u'/' + db::text(row, u"BillDateMonth"_s) + u'/' + db::text(row, u"BillDateYear"_s);
    });
}

// Numbers the lines of one pass within each day, in the order they come.
void numberPass(QList<SummaryLine> &lines)
{
    int number = 0;
    QString previous;
    for (SummaryLine &line : lines) {
        const QString day = line.texts.at(8);
        if (!previous.isEmpty() && day != previous)
            number = 0;
        line.texts[0] = QString::number(++number);
        previous = day;
    }
}

// The rows category by category (in the order of the category's name): its outdoor lines,
// then its indoor lines, each pass numbered on its own.
QList<SummaryLine> byCategory(const QSqlDatabase &db,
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
    auto categories = db::run(db, u"SELECT Code FROM InvestigationCategory ORDER BY Name, Code"_s);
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
    const QList<SummaryLine> indoor =
        source == SummarySource::Lab ? QList<SummaryLine>() : indoorLines(db, from, to, count);
    QList<SummaryLine> rows = byCategory(db, outdoorLines(db, source, from, to, count), indoor);
    const bool discounts =
        core::currentEdition().registers.outdoor == core::RegisterLayouts::Outdoor::Investigations;
    if (discounts && !count)
        spreadDiscounts(db, source, from, to, rows);
    QList<ScratchLine> lines;
    lines.reserve(rows.size());
    for (const SummaryLine &row : std::as_const(rows))
        lines << ScratchLine{row.texts, row.amount.toDouble()};
    appendScratch(db, ScratchTable::Fields2, lines);
    renumberScratch(db, ScratchTable::Fields2, u"Col8, VAL(Col9), Col10, VAL(Col1)", u"Col9"_s);
    transaction.commit();
}

} // namespace reports
