/*
 * Builds the records of the reports that break a period's receipts and vouchers down by day. Each
 * builder fills a ReportDefinition: a feeder bound to a period query, in most cases a keep test, a
 * day group, the line for a row and the closing totals. Summaries set no row line, so a day shows
 * only through its group's closing. dayReports then joins each definition to its dialog entry,
 * page heading and error name. Column widths are written separately in the definitions and the
 * headings, so a change to one has to be carried into the other.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "takings_store.h"

#include <core/text/money_sql.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

const QString dailyList = u"frmRptDailyPatientList"_s;

// Report 3: the consultation receipts of the period, by day, each with its visit's patient.
ReportDefinition consultationFees()
{
    ReportDefinition definition;
    definition.feeder = periodFeeder(consultationFeesQuery);
    // Level 0 asks for the sums of the day, -1 for those of the whole report. The lambdas capture
    // by value because the definition keeps them and calls them after this function has returned.
    const auto fees = [](const RunView &row, int level) {
        return amountValue(row.sum(u"RegFees"_s, level) + row.sum(u"ConFees"_s, level));
    };
    // Shared by the day total and the report total, so both show registration, consultation and
    // combined fees in the same three columns.
    const auto amounts = [fees](int level) {
        return QList<Column>{
            sum(u"RegFees"_s, 9, level),
            sum(u"ConFees"_s, 9, level),
            computed([=](const RunView &row) { return fees(row, level); }, 9, Form::Amount)
                .noBar()};
    };
    // The blanks and label take 4 + 7 + 46 + 45 = 102 places. The row's five columns before
    // RegFees take 98 plus four bars, also 102, so the totals stand under their fees.
    definition.groups = {dayBlocks(line(
        QList<Column>{spaces(4), spaces(7), spaces(46), label(u"Day Total"_s, 45)} + amounts(0)))};
    definition.row = {line({serial(3),
                            field(u"Serial"_s, 6, Form::Whole),
                            field(u"Patient"_s, 35),
                            field(u"UserName"_s, 20),
                            field(u"DoctorName"_s, 34),
                            field(u"RegFees"_s, 9, Form::Amount),
                            field(u"ConFees"_s, 9, Form::Amount),
                            computed(
                                [](const RunView &row) {
                                    return amountValue(
                                        core::storedAmount(row.value(u"RegFees"_s))
                                        + core::storedAmount(row.value(u"ConFees"_s)));
                                },
                                9,
                                Form::Amount)
                                .noBar()}),
                      ruleLine()};
    // 50 + 52 places again make 102, which keeps the report total under the day totals.
    definition.closing = {ruleLine(),
                          line(QList<Column>{spaces(50), label(u"Total"_s, 52)} + amounts(-1)),
                          ruleLine()};
    return definition;
}

// The indoor receipts of the period with their stay's bed and patient and the receiving user.
Feeder indoorReceipts(ReceiptOrder order)
{
    // The lambda fixes the order now and leaves the period to be supplied when the feeder runs.
    return periodFeeder(
        [order](const CollectionPeriod &period) { return indoorReceiptsQuery(order, period); });
}

// The voucher lines of the period in voucher order, with their head and the saving user.
Feeder vouchers(VoucherBook book)
{
    return periodFeeder(
        [book](const CollectionPeriod &period) { return vouchersQuery(book, period); });
}

// Keep test of reports 41 and 42 alike, so the detail and the summary of one period count the same
// receipts.
bool receiptCounts(const RunView &row)
{
    return positive(row, u"ReceiptAmount"_s);
}

// Report 41: the receipts by number, a block per day as the dates come.
ReportDefinition indoorReceiptsByDay()
{
    ReportDefinition definition;
    definition.feeder = indoorReceipts(ReceiptOrder::ByNumber);
    definition.keep = receiptCounts;
    // 34 + 32 = 66 places, equal to the row's 62 before the amount plus four bars. The closing
    // line below reaches the same 66 with 40 + 26.
    definition.groups = {
        dayBlocks(line({spaces(34), label(u"Day Total"_s, 32), sum(u"ReceiptAmount"_s, 12, 0)}))};
    definition.row = {line({serial(3),
                            field(u"ReceiptNumber"_s, 6, Form::Whole),
                            field(u"BedName"_s, 7),
                            field(u"Patient"_s, 34),
                            field(u"UserName"_s, 12),
                            field(u"ReceiptAmount"_s, 12, Form::Amount)})};
    definition.closing = {ruleLine(),
                          line({spaces(40), label(u"Total"_s, 26), sum(u"ReceiptAmount"_s, 12)}),
                          ruleLine()};
    return definition;
}

// A line per day with its number over the report, the date and the day's total.
GroupLevel dayLines(const QString &amount, int serialWidth, int dateWidth)
{
    // The line belongs to the group's closing because the day's total is known only after its last
    // row. The caller passes the widths, as reports 42, 46 and 47 use different ones.
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.closing = {
        line({groups(0, serialWidth), field(u"DateText"_s, dateWidth), sum(amount, 12, 0)}),
        ruleLine()};
    return days;
}

// Report 42: a line per date, in date order.
ReportDefinition indoorReceiptsSummary()
{
    ReportDefinition definition;
    definition.feeder = indoorReceipts(ReceiptOrder::ByDay);
    definition.keep = receiptCounts;
    // 3 + 10 + 12 and three bars make the heading's 28. The grand total's 2 + 12 places cover the
    // number, its bar and the date.
    definition.groups = {dayLines(u"ReceiptAmount"_s, 3, 10)};
    definition.closing = {
        ruleLine(),
        line({spaces(2), label(u"Grand Total"_s, 12), sum(u"ReceiptAmount"_s, 12)}),
        ruleLine()};
    return definition;
}

// Keep test of all four voucher reports, so detail and summary leave out the same lines.
bool voucherCounts(const RunView &row)
{
    return positive(row, u"Amount"_s);
}

// Reports 44 and 45: the voucher lines by day.
ReportDefinition vouchersByDay(VoucherBook book)
{
    ReportDefinition definition;
    definition.feeder = vouchers(book);
    definition.keep = voucherCounts;
    // 20 + 38 = 58 places reach the amount column, as 3 + 6 + 34 + 12 with three bars do in the
    // row.
    definition.groups = {
        dayBlocks(line({spaces(20), label(u"Day Total"_s, 38), sum(u"Amount"_s, 12, 0)}))};
    definition.row = {line({serial(3),
                            field(u"Voucher"_s, 6, Form::Whole),
                            field(u"HeadName"_s, 34),
                            field(u"UserName"_s, 12),
                            field(u"Amount"_s, 12, Form::Amount)})};
    definition.closing = {
        ruleLine(), line({spaces(20), label(u"Total"_s, 38), sum(u"Amount"_s, 12)}), ruleLine()};
    return definition;
}

// Reports 46 and 47: a line per day as the vouchers come.
ReportDefinition vouchersSummary(VoucherBook book)
{
    ReportDefinition definition;
    definition.feeder = vouchers(book);
    definition.keep = voucherCounts;
    // The number is 5 wide and the date 12 here, against 3 and 10 in report 42, so these headings
    // write their own SNo and Date pieces.
    definition.groups = {dayLines(u"Amount"_s, 5, 12)};
    definition.closing = {
        ruleLine(), line({spaces(5), label(u"Total"_s, 13), sum(u"Amount"_s, 12)}), ruleLine()};
    return definition;
}

const Piece sno = right(3, u"SNo"_s);
const Piece amountHead = right(12, u"Amount"_s);
// The receipt reports 3, 41 and 42 pass range to their heading and the voucher reports pass
// fromDay. This concerns the heading alone: the feeders receive the CollectionPeriod by
// themselves.
constexpr auto range = Period::FirstToSecond;
constexpr auto fromDay = Period::First;

} // namespace

// clang-format off
ReportFamily dayReports()
{
    // The builders run once, while this list is made. That suits them because their closures hold
    // only copied values and no running totals; a definition that counts as it prints would have
    // to be made for each run.
    const Piece date = left(10, u"Date"_s);
    return {
        record(dialogReport(3, {}, u"Day Wise Fees Collection - Out Door (Detail)"_s, dailyList, u"dp.txt"_s),
               periodHeading(132, u"Day Wise Fees Collection - Out Door (Detail)"_s, range, {sno, right(6, u"P. No."_s), left(35, u"Patient"_s), left(20, u"Coll. By"_s), left(34, u"Consultant"_s), right(9, u"Reg. Fees"_s), right(9, u"Con. Fees"_s), right(9, u"Total"_s)}, false))
            .playing(periodTexts, fixed(consultationFees())).failingAs(u"ReportDailyPatientList"_s),
        record(dialogReport(41, u"Day Wise Receipts - In Door"_s, u"Day Wise Receipts - In Door (Detail)"_s, dailyList, u"rir.txt"_s).direct().governedBy({u"RD05"_s}),
               periodHeading(80, u"Day Wise Receipts - In Door (Detail)"_s, range, {sno, right(6, u"R. No."_s), left(7, u"Bed"_s), left(34, u"Patient"_s), left(12, u"Coll. By"_s), amountHead}))
            .playing(periodTexts, fixed(indoorReceiptsByDay())).failingAs(u"ReportDailyReceipts"_s),
        record(dialogReport(42, u"Day Wise Receipts - In Door"_s, u"Day Wise Receipts - In Door (Summary)"_s, dailyList, u"rirs.txt"_s),
               periodHeading(28, u"Day Wise Receipts(Summary)"_s, range, {sno, date, amountHead}))
            .playing(periodTexts, fixed(indoorReceiptsSummary())).failingAs(u"ReportDailyReceiptsSummary"_s),
        record(dialogReport(44, u"Day Wise Other Income"_s, u"Day Wise Other Income (Detail)"_s, dailyList, u"roid.txt"_s).direct().governedBy({u"RD06"_s}),
               periodHeading(72, u"Day Wise Other Income (Detail)"_s, fromDay, {sno, right(6, u"S. No."_s), left(34, u"Income"_s), left(12, u"Coll. By"_s), amountHead}))
            .playing(periodTexts, fixed(vouchersByDay(VoucherBook::Income))).failingAs(u"ReportDailyIncomeExpense"_s),
        record(dialogReport(45, u"Day Wise Expense"_s, u"Day Wise Expenses (Detail)"_s, dailyList, u"redd.txt"_s).direct(u"red.txt"_s).governedBy({u"RD07"_s}),
               periodHeading(72, u"Day Wise Expenses (Detail)"_s, fromDay, {sno, right(6, u"S. No."_s), left(34, u"Expense"_s), left(12, u"Exp. By"_s), amountHead}))
            .playing(periodTexts, fixed(vouchersByDay(VoucherBook::Expense))).failingAs(u"ReportDailyIncomeExpense"_s),
        record(dialogReport(46, u"Day Wise Other Income"_s, u"Day Wise Other Income (Summary)"_s, dailyList, u"rois.txt"_s),
               periodHeading(32, u"Day Wise Other Income(Summary)"_s, fromDay, {right(5, u"SNo"_s), right(12, u"Date"_s), amountHead}))
            .playing(periodTexts, fixed(vouchersSummary(VoucherBook::Income))).failingAs(u"ReportDailyIncomeExpenseSummary"_s),
        record(dialogReport(47, u"Day Wise Expense"_s, u"Day Wise Expenses (Summary)"_s, dailyList, u"res.txt"_s),
               periodHeading(32, u"Day Wise Expense(Summary)"_s, fromDay, {right(5, u"SNo"_s), right(12, u"Date"_s), amountHead}))
            .playing(periodTexts, fixed(vouchersSummary(VoucherBook::Expense))).failingAs(u"ReportDailyIncomeExpenseSummary"_s),
    };
}
// clang-format on

} // namespace reports::collections
