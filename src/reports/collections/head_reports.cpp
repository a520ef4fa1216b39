/*
 * Defines four statements of the voucher lines under chosen heads, and joins the report lists of
 * the whole collections area into one. The four share one feeder: a request's ticked heads and
 * period become a query whose rows come head by head. The definitions then either print each line
 * with a total per head, or keep only the sums and print one line per head. Which book is read is
 * fixed when a definition is built, not by the request.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "takings_store.h"

#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

const QString headsDialog = u"frmRptIncomeExpense"_s;

// The voucher lines of the period under the heads ticked in the dialog that are heads of the
// book's kind, head by head in the order of their names, each head's lines by date and number.
// A head without lines in the period gives no row.
Feeder headLines(VoucherBook book)
{
    // The book is captured by value because this function has returned by the time a request runs
    // the feeder. The heads are read as HeadChoice, the type each record using this feeder names
    // in its reading call.
    return [book](const ReportRequest &request) {
        return headLinesQuery(book, parametersOf<HeadChoice>(request).heads, periodOf(request));
    };
}

// Level 0 is the sum of the current head, -1 that of the whole report. A sum of exactly 0 gives
// false, as does a negative one.
bool positiveSum(const RunView &row, int level)
{
    return row.sum(u"Amount"_s, level).isPositive();
}

// Reports 74 and 75: each head's name underlined, its lines and, when above 0, its total.
ReportDefinition headDetail(VoucherBook book)
{
    ReportDefinition definition;
    definition.feeder = headLines(book);
    GroupLevel heads;
    // Grouping by code rather than name keeps heads that share a name from being added together.
    heads.keys = {u"HeadCode"_s};
    heads.opening = {textLine(u"HeadName"_s),
                     line({computed(
                               [](const RunView &row) {
                                   // One dash per character, so "Rent" gets "----"; an empty name
                                   // gets none.
                                   return QString(row.value(u"HeadName"_s).toString().size(), u'-');
                               },
                               0,
                               Form::Left)
                               .noBar()}),
                     ruleLine()};
    // One test governs the total and both its rules, so they appear or vanish together. The head's
    // name and lines print either way.
    const auto headTotal = [](const RunView &row) { return positiveSum(row, 0); };
    // The widths 6, 10 and 100 repeat those of the row below, which puts the total under the
    // amounts.
    heads.closing = {ruleLine().onlyWhen(headTotal),
                     line({blank(6), blank(10), label(u"Total"_s, 100), sum(u"Amount"_s, 12, 0)})
                         .onlyWhen(headTotal),
                     ruleLine().onlyWhen(headTotal)};
    definition.groups = {heads};
    definition.row = {line({field(u"Voucher"_s, 6, Form::Right),
                            field(u"DateText"_s, 10),
                            field(u"Description"_s, 100),
                            field(u"Amount"_s, 12, Form::Amount)})};
    return definition;
}

// Reports 72 and 73: a line per head with lines, numbered, and the total of all heads when it
// is above 0.
ReportDefinition headSummary(VoucherBook book)
{
    // No row layout is set: the voucher lines only feed the sums.
    ReportDefinition definition;
    definition.feeder = headLines(book);
    GroupLevel heads;
    heads.keys = {u"HeadCode"_s};
    // Printed on closing, when the head's sum is complete, and without a test: heads of 500 and
    // -500 give two lines but no final total.
    heads.closing = {line({groups(0, 10), field(u"HeadName"_s, 50), sum(u"Amount"_s, 12, 0)})};
    definition.groups = {heads};
    const auto total = [](const RunView &row) { return positiveSum(row, -1); };
    definition.closing = {
        ruleLine().onlyWhen(total),
        line({blank(10), label(u"Total"_s, 50), sum(u"Amount"_s, 12)}).onlyWhen(total),
        ruleLine().onlyWhen(total)};
    return definition;
}

} // namespace

// clang-format off
ReportFamily headReports()
{
    // The heading widths must follow the definitions' columns: 10 + 50 + 12 and one for each of
    // three columns make 75; 6 + 10 + 100 + 12 and four make 132.
    const Piece amount = right(12, u"Amount"_s);
    const Piece date = left(10, u"Date"_s);
    const auto day = Period::First;
    return {
        record(dialogReport(72, u"Head Wise Income"_s, u"Income"_s, headsDialog, u"rshwi.txt"_s),
               periodHeading(75, u"Head Wise Income(Summary)"_s, day, {right(10, u"SNo"_s), left(50, u"Name"_s), amount}))
            .playing(periodTexts, fixed(headSummary(VoucherBook::Income))).failingAs(u"ReportHeadWiseIncomeSummary"_s).reading<HeadChoice>(),
        record(dialogReport(73, u"Head Wise Expense"_s, u"Expense"_s, headsDialog, u"rshwe.txt"_s).expense(),
               periodHeading(75, u"Head Wise Expense"_s, day, {right(10, u"SNo"_s), left(50, u"Name"_s), amount}))
            .playing(periodTexts, fixed(headSummary(VoucherBook::Expense))).failingAs(u"ReportHeadWiseExpenseSummary"_s).reading<HeadChoice>(),
        record(dialogReport(74, u"Head Wise Income"_s, u"Income"_s, headsDialog, u"rdhwi.txt"_s),
               periodHeading(132, u"Head Wise Income"_s, day, {right(6, u"I. No."_s), date, left(100, u"Description"_s), amount}))
            .playing(periodTexts, fixed(headDetail(VoucherBook::Income))).failingAs(u"ReportHeadWiseIncomeDetail"_s).reading<HeadChoice>(),
        record(dialogReport(75, u"Head Wise Expense"_s, u"Expense"_s, headsDialog, u"rdhwe.txt"_s).expense(),
               periodHeading(132, u"Head Wise Expense"_s, day, {right(6, u"E. No."_s), date, left(100, u"Description"_s), amount}))
            .playing(periodTexts, fixed(headDetail(VoucherBook::Expense))).failingAs(u"ReportHeadWiseExpenseDetail"_s).reading<HeadChoice>(),
    };
}
// clang-format on

} // namespace reports::collections

namespace reports {

ReportFamily collectionReports()
{
    // A family reaches the result only by being added to this sum.
    return collections::dayReports() + collections::userReports() + collections::headReports()
           + collections::outdoorReports() + collections::consultationReports()
           + collections::countSheetReports() + collections::refundReports()
           + collections::indoorReports() + collections::feeReports()
           + collections::consolidatedReports() + collections::centreReports()
           + collections::analysisReports();
}

} // namespace reports
