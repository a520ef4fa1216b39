#include "investigation_summary.h"

#include "day_counter.h"
#include "investigation_store.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/money.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>

#include <QHash>
#include <QSet>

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

// What a fill reads and how it heads its rows.
struct LineSelection
{
    SummarySource source = SummarySource::OutdoorAndIndoor;
    StatementItem item = StatementItem::Investigations;
    std::optional<QStringList> ticked; // the categories (or vaccines) listed; none: every one
    bool datedCategory = false;        // Col2 of every row: the category, 17 blanks, the date
    bool count = false;                // 1 for every line instead of its amount
};

// How Col2 heads a line: by its category; by its category and the receipt mode of its bill
// (the column ReceiptMode); or by its category, 17 blanks and its date (the columns Day, Month and
// Year).
enum class LineHeading { Category, CategoryAndReceiptMode, DatedCategory };

// The charged lines as rows of the kind ("O" outdoor, "I" indoor) with their category text.
QList<SummaryLine> summaryLines(const QList<ChargedLine> &charged,
                                const QString &kind,
                                bool count,
                                LineHeading heading)
{
    const auto headingOf = [heading](const ChargedLine &line) {
        switch (heading) {
        case LineHeading::CategoryAndReceiptMode:
            return line.category + u"    "_s + line.receiptMode;
        case LineHeading::DatedCategory:
            return line.category + QString(17, u' ') + line.day + u'/' + line.month + u'/'
                   + line.year;
        case LineHeading::Category:
            break;
        }
        return line.category;
    };
    QList<SummaryLine> found;
    found.reserve(charged.size());
    for (const ChargedLine &line : charged) {
        found << SummaryLine{line.groupCode,
                             {QString(),
                              headingOf(line),
                              line.diagCode,
                              kind + u' ' + line.reference,
                              line.name,
                              line.age + u' ' + line.agePeriod,
                              line.sex,
                              line.investigation,
                              line.dayKey,
                              kind},
                             count ? core::Money::whole(1) : line.amount};
    }
    return found;
}

ChargedLineQuery
chargedLineQuery(const LineSelection &selection, const QDate &from, const QDate &to)
{
    return {selection.source == SummarySource::Lab,
            selection.item == StatementItem::Vaccinations,
            selection.ticked,
            from,
            to,
            core::globals().gstrCurrentYear};
}

// The outdoor (or lab) lines of the period, in the order of their bill header's date and serial:
// investigation lines by their investigation's category, or vaccination lines by their vaccine.
QList<SummaryLine> outdoorLines(const QSqlDatabase &db,
                                const LineSelection &selection,
                                const QDate &from,
                                const QDate &to)
{
    const LineHeading heading = selection.datedCategory ? LineHeading::DatedCategory
                                : selection.source == SummarySource::ReceiptMode
                                    ? LineHeading::CategoryAndReceiptMode
                                    : LineHeading::Category;
    return summaryLines(outdoorChargedLines(db, chargedLineQuery(selection, from, to)),
                        u"O"_s,
                        selection.count,
                        heading);
}

// The indoor bill lines of the period, in the order of the bill's date and number.
QList<SummaryLine> indoorLines(const QSqlDatabase &db,
                               const LineSelection &selection,
                               const QDate &from,
                               const QDate &to)
{
    return summaryLines(indoorChargedLines(db, chargedLineQuery(selection, from, to)),
                        u"I"_s,
                        selection.count,
                        LineHeading::DatedCategory);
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
    QSet<QString> done; // a code listed twice is one category
    for (const QString &code : summaryCategoryCodes(db, item == StatementItem::Vaccinations)) {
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
    QHash<QString, QList<qsizetype>> rowsOfVisit;
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowsOfVisit[rows.at(i).texts.at(3)] << i;
    for (auto &indexes : rowsOfVisit) {
        std::stable_sort(indexes.begin(), indexes.end(), [&rows](qsizetype a, qsizetype b) {
            return rows.at(a).texts.at(1) < rows.at(b).texts.at(1);
        });
    }
    for (const BillDiscount &bill :
         outdoorBillDiscounts(db, source == SummarySource::Lab, from, to)) {
        const core::Money discount = bill.discount;
        const QList<qsizetype> visit = rowsOfVisit.value(u"O "_s + bill.patientCode);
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
    renumberSummaryRows(db, ScratchTable::Fields2);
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
    renumberSummaryRows(db, ScratchTable::Fields);
    transaction.commit();
}

} // namespace reports
