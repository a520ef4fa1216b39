/*
 * Defines the refund reports of the indoor, outdoor and lab sides, by day and by user, in a detail
 * and a summary form. Four builders turn a RefundBook into a ReportDefinition, so the sides differ
 * just in the book passed in. The day-wise builders feed from refundsOfPeriod and filter with
 * counted; the user-wise ones hand the parts from refundRows to helpers that lay out the ticked
 * users. The records list ties the definitions to report numbers, dialogs, headings and output
 * files. Report 69 instead plays two day-wise definitions in turn on one writer.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "refund_store.h"
#include "user_parts.h"

#include <core/session/globals.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/engine/runner.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace refunds {

const QString dailyDialog = u"frmRptDailyPatientList"_s;
const QString userDialog = u"frmRptUser"_s;
// The filter, the columns and the sums look the field up by this text, so it must match the
// r.Amount that both refund statements select.
const QString amount = u"Amount"_s;

// The refunds of the period in number order, refunds of two years interleaved.
Feeder refundsOfPeriod(const RefundBook &refunds)
{
    // The book is captured by value because the feeder stays in the definition after this call,
    // while callers pass temporaries such as indoorRefunds(). The period arrives when the report
    // runs.
    return periodFeeder([refunds](const CollectionPeriod &period) {
        return refundsOfPeriodQuery(refunds, period);
    });
}

// The statement does not test the amount, so this filter is what drops refunds of 0 or below from
// the day-wise reports.
bool counted(const RunView &row)
{
    return positive(row, amount);
}

// The width of the columns before the amount, with their bars.
int widthBefore(const QList<Column> &columns)
{
    int width = 0;
    // The last column is the amount and is left out; the others add their width and one bar. The
    // lab's day detail gives 4 + 7 + 34 + 11 = 56, an empty list 0.
    for (qsizetype c = 0; c + 1 < columns.size(); ++c)
        width += columns.at(c).width + 1;
    return width;
}

// Reports 53, 65 and 154: the refunds above 0 under their days, numbered within the day; a day
// total after each day and no total of the period.
ReportDefinition refundsByDay(const RefundBook &refunds)
{
    QList<Column> columns{serial(3), field(u"Number"_s, 6, Form::Whole)};
    // The same flags decide which fields refundsOfPeriodQuery selects, so a Uhid or BedName column
    // stands here just when the statement delivers it.
    if (refunds.uhid)
        columns << field(u"Uhid"_s, 6, Form::Whole);
    columns << field(u"Patient"_s, 33);
    if (refunds.bed)
        columns << field(u"BedName"_s, 10);
    columns << field(u"UserLogin"_s, 10) << field(amount, 12, Form::Amount);
    ReportDefinition definition;
    definition.feeder = refundsOfPeriod(refunds);
    definition.keep = counted;
    // The label fills what 30 blanks and one bar leave of the width before the amount, which puts
    // the total under the amounts: for the lab 56 - 31 = 25. The columns must be complete by now.
    definition.groups = {dayBlocks(
        line({spaces(30), label(u"Day Total"_s, widthBefore(columns) - 31), sum(amount, 12, 0)}))};
    definition.row = {line(columns)};
    return definition;
}

// Reports 54, 66 and 155: a numbered line per day of the refunds above 0, the last one with a
// rule; the total of the period when above 0.
ReportDefinition refundsByDaySummary(const RefundBook &refunds)
{
    ReportDefinition definition;
    definition.feeder = refundsOfPeriod(refunds);
    definition.keep = counted;
    // The definition has no row line, so single refunds print nothing; a day's line comes at the
    // close of its group, when its sum is complete.
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.closing = {line({groups(0, 3), field(u"DateText"_s, 10), sum(amount, 12, 0)}),
                    ruleLine().onlyWhen([](const RunView &row) { return row.atEnd(); })};
    definition.groups = {days};
    // The kept refunds are above 0, so a positive sum means that at least one was kept. Without
    // one, neither the rules nor the total print.
    const auto any = [](const RunView &row) { return row.sum(amount).isPositive(); };
    // The label's 14 is the 3 of the day's number, a bar and the 10 of the date, so the total
    // lines up with the day sums.
    definition.closing = {ruleLine().onlyWhen(any),
                          line({label(u"    Total"_s, 14), sum(amount, 12)}).onlyWhen(any),
                          ruleLine().onlyWhen(any)};
    return definition;
}

// Reports 55, 67 and 156: per ticked user the name and a rule, the user's refunds of the day,
// each with a rule, and the user's total.
ReportDefinition refundsByUser(const RefundBook &refunds)
{
    // The user's name heads the block, so there is no user column. Patient takes its room, 33 + 1
    // + 10 = 44, and the page stays as wide as in the indoor and lab day details: 80 with a bed,
    // 69 without.
    QList<Column> columns{serial(3), field(u"Number"_s, 6, Form::Whole), field(u"Patient"_s, 44)};
    if (refunds.bed)
        columns << field(u"BedName"_s, 10);
    columns << field(amount, 12, Form::Amount);
    // Leaves off the last bar, which gives the place where both labels end: 55 without a bed, 66
    // with one. The user total fills 30 + 25 or 30 + 36, the final total 35 + 20 or 36 + 30.
    const int before = widthBefore(columns) - 1;
    ReportDefinition definition = userDetail(
        refundRows(refunds),
        columns,
        {line({spaces(30), label(u"User Total"_s, before - 30), sum(amount, 12, 0)}), ruleLine()},
        line({spaces(refunds.bed ? 36 : 35),
              label(u"Total"_s, before - (refunds.bed ? 36 : 35)),
              sum(amount, 12)}));
    // Relies on userDetail having made at least one group level and one row line, since a QList
    // must not be indexed or shortened when empty.
    definition.groups[0].opening << ruleLine();
    definition.row.removeFirst(); // the rule stands under the name, rows or none
    return definition;
}

// Reports 56, 68 and 157: a numbered line per ticked user with the login name and the total.
ReportDefinition refundsByUserSummary(const RefundBook &refunds)
{
    // MemberLogin is a field that usersWithRowsQuery adds, not one of refundRows. The total's 6 +
    // 10 equal the 3 + 1 + 12 before a user's amount, so the sums line up.
    return userSummary(refundRows(refunds),
                       line({groups(0, 3), field(u"MemberLogin"_s, 12), sum(amount, 12, 0)}),
                       line({spaces(6), label(u"Total"_s, 10), sum(amount, 12)}));
}

// Report 69: the indoor detail, then the outdoor detail, into one output, each half with the
// page header of its own report; a half without refunds prints nothing.
void indoorThenOutdoorRefunds(RunContext &context)
{
    const HeaderTexts texts = periodTexts(context.request, context.db);
    const std::pair<int, RefundBook> halves[] = {{53, indoorRefunds()}, {65, outdoorRefunds()}};
    for (const auto &half : halves) {
        // The page has to be set before play because both halves share the writer; otherwise the
        // outdoor refunds would run on under the indoor heading. The numbers 53 and 65 select the
        // headings given to those reports in records.
        context.writer.setPage(MakePageHeader(half.first,
                                              {texts.first,
                                               texts.second,
                                               context.writer.toPrinter(),
                                               context.request.edition,
                                               core::globals().gdtmToday,
                                               context.db}));
        // Each half plays a definition of its own, so no total covers both sides.
        play(refundsByDay(half.second),
             context.request,
             context.writer,
             context.db,
             context.progress);
    }
}

// clang-format off
ReportFamily records()
{
    // These widths repeat the column widths of the builders and must change together with them.
    // With a bar each they add up to the page width: 4 + 7 + 34 + 11 + 11 + 13 = 80 for report 53.
    const Piece sno = right(3, u"SNo"_s);
    const Piece number = right(6, u"S. No."_s);
    const Piece patient = left(33, u"Patient"_s);
    const Piece user = left(10, u"User"_s);
    const Piece amountHead = right(12, u"Amount"_s);
    // The day-wise reports cover a range between two dates; the user-wise ones read the first date
    // alone and therefore take their text from fromDateText.
    const auto range = Period::FirstToSecond;
    const auto day = Period::First;
    const QList<Piece> dayHeads{left(3, u"SNo"_s), left(10, u"Date"_s), amountHead};
    const QList<Piece> userHeads{sno, right(12, u"User"_s), amountHead};
    const QList<Piece> userLines{sno, number, left(44, u"Patient"_s), amountHead};
    // Reports 54 and 66 share this heading, so both print a title that does not name the side; 155
    // has its own.
    const HeaderEntry daySummary = periodHeading(28, u"Day Wise Refund(Summary)"_s, range, dayHeads);
    // The builders run while this list is made, so a definition cannot depend on the request; the
    // period reaches it later through the feeder. Report 69 passes a function instead, as it
    // changes the page header midway, and it carries both of the codes that 53 and 65 carry
    // singly.
    return {
        record(dialogReport(53, u"Day Wise Refund(Indoor)"_s, u"Day Wise Refund (Indoor)(Detail)"_s, dailyDialog, u"rdf.txt"_s).direct().governedBy({u"RD08"_s}),
               periodHeading(80, u"Day Wise Refund (Indoor)(Detail)"_s, range, {sno, number, patient, left(10, u"Bed"_s), user, amountHead}))
            .playing(periodTexts, fixed(refundsByDay(indoorRefunds()))).failingAs(u"ReportDailyRefund"_s),
        record(dialogReport(54, u"Day Wise Refund(Indoor)"_s, u"Day Wise Refund (Summary)"_s, dailyDialog, u"rdfs.txt"_s), daySummary)
            .playing(periodTexts, fixed(refundsByDaySummary(indoorRefunds()))).failingAs(u"ReportDailyRefundSummary"_s),
        record(dialogReport(65, u"Day Wise Refund(Outdoor)"_s, u"Day Wise Refund (Outdoor)(Detail)"_s, dailyDialog, u"rodfd.txt"_s).direct().governedBy({u"RD09"_s}),
               periodHeading(76, u"Day Wise Refund (Out Door)(Detail)"_s, range, {sno, number, right(6, u"UHID"_s), patient, user, amountHead}))
            .playing(periodTexts, fixed(refundsByDay(outdoorRefunds()))).failingAs(u"ReportDailyRefundOutDoor"_s),
        record(dialogReport(66, u"Day Wise Refund(Outdoor)"_s, u"Day Wise Refund (Outdoor)(Summary)"_s, dailyDialog, u"rodfs.txt"_s), daySummary)
            .playing(periodTexts, fixed(refundsByDaySummary(outdoorRefunds()))).failingAs(u"ReportDailyRefundSummaryOutDoor"_s),
        record(dialogReport(154, u"Day Wise Refund(Lab)"_s, u"Day Wise Refund (Lab)(Detail)"_s, dailyDialog, u"rlrd.txt"_s).direct(),
               periodHeading(69, u"Day Wise Refund (Lab)(Detail)"_s, range, {sno, number, patient, user, amountHead}))
            .playing(periodTexts, fixed(refundsByDay(labRefunds()))).failingAs(u"ReportDailyRefundLab"_s),
        record(dialogReport(155, u"Day Wise Refund(Lab)"_s, u"Day Wise Refund (Lab)(Summary)"_s, dailyDialog, u"rlrs.txt"_s),
               periodHeading(28, u"Day Wise Refund(Lab)(Sum.)"_s, range, dayHeads))
            .playing(periodTexts, fixed(refundsByDaySummary(labRefunds()))).failingAs(u"ReportDailyRefundSummaryLab"_s),
        // No page header of its own: each half sets its report's.
        record(dialogReport(69, {}, u"Day Wise Refund"_s, dailyDialog, u"rbfd.txt"_s).direct().governedBy({u"RD08"_s, u"RD09"_s}))
            .running(periodTexts, indoorThenOutdoorRefunds).failingAs(u"ReportDailyRefund"_s),
        record(dialogReport(55, u"User Refund (Indoor)"_s, u"User Refund (Detail)"_s, userDialog, u"rdfu.txt"_s),
               periodHeading(80, u"Refund By User (Detail)"_s, day, {sno, number, left(44, u"Patient"_s), left(10, u"Bed"_s), amountHead}))
            .playing(fromDateText, fixed(refundsByUser(indoorRefunds()))).failingAs(u"ReportUserRefund"_s).reading<TickedRows>(),
        record(dialogReport(56, u"User Refund(Indoor)"_s, u"User Refund (Summary)"_s, userDialog, u"rdfus.txt"_s),
               periodHeading(30, u"Refund By User (Summary)"_s, day, userHeads))
            .playing(fromDateText, fixed(refundsByUserSummary(indoorRefunds()))).failingAs(u"ReportUserRefundSummary"_s).reading<TickedRows>(),
        record(dialogReport(67, u"User Refund(Outdoor)"_s, u"User Refund (Outdoor)(Detail)"_s, userDialog, u"rourd.txt"_s),
               periodHeading(69, u"Refund By User (Detail)"_s, day, userLines))
            .playing(fromDateText, fixed(refundsByUser(outdoorRefunds()))).failingAs(u"ReportUserRefundOutDoor"_s).reading<TickedRows>(),
        record(dialogReport(68, u"User Refund(Outdoor)"_s, u"User Refund (Summary)"_s, userDialog, u"rdurs.txt"_s),
               periodHeading(30, u"Refund By User (Outdoor)(Summary)"_s, day, userHeads))
            .playing(fromDateText, fixed(refundsByUserSummary(outdoorRefunds()))).failingAs(u"ReportUserRefundSummaryOutDoor"_s).reading<TickedRows>(),
        record(dialogReport(156, u"User Refund(Lab)"_s, u"User Refund (Lab)(Detail)"_s, userDialog, u"rlurd.txt"_s),
               periodHeading(69, u"Refund By User (Lab)(Detail)"_s, day, userLines))
            .playing(fromDateText, fixed(refundsByUser(labRefunds()))).failingAs(u"ReportUserRefundLab"_s).reading<TickedRows>(),
        record(dialogReport(157, u"User Refund(Lab)"_s, u"User Refund (Lab) (Summary)"_s, userDialog, u"rlurs.txt"_s),
               periodHeading(30, u"Refund By User (Lab)(Summary)"_s, day, userHeads))
            .playing(fromDateText, fixed(refundsByUserSummary(labRefunds()))).failingAs(u"ReportUserRefundSummaryLab"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace refunds

ReportFamily refundReports()
{
    return refunds::records();
}

} // namespace reports::collections
