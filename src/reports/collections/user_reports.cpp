/*
 * Turns one day's rows of a table into reports grouped by user, and registers those reports with
 * their dialogs, headings and output files. usersWithRows makes the feeder that runs the query for
 * a request; userDetail and userSummary wrap it in a definition that groups on MemberCode. The
 * report functions pick the table's DayRows and supply columns and totals, and two of them then
 * alter what userDetail returned. userReports pairs each definition with a heading whose widths
 * have to match the columns.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "user_parts.h"

#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

// The form shared by the reports that list the users ticked in the dialog. Reports 14, 15 and 16
// name other forms, since their DayRows take the users marked in the table.
const QString userDialog = u"frmRptUser"_s;

} // namespace

// Every user ticked in the dialog (by name, the built-in user never) with the user's rows of
// the day, a user without rows once with empty row fields; nothing at all when the day has no
// row in the table, and one row without a user when it has rows but no user is ticked.
Feeder usersWithRows(const DayRows &rows)
{
    // The rows are captured by value: callers pass temporaries such as receiptRows(), and the
    // feeder runs long after those are gone.
    return [rows](const ReportRequest &request) {
        // Only dateFrom is used, so a second date in the request has no effect here. The codes
        // count only for Members::Ticked; the other member kinds leave them unread.
        return usersWithRowsQuery(rows, request.dateFrom, parametersOf<TickedRows>(request).codes);
    };
}

bool listedUser(const RunView &row)
{
    // MemberCode is missing only on the single row that stands for a day with rows but no ticked
    // user. Used as the keep test, this leaves that row out of the report.
    return has(row, u"MemberCode"_s);
}

bool hasRow(const RunView &row)
{
    // A listed user without rows still has a MemberCode, so RowUser is the field that tells a real
    // row from the placeholder.
    return has(row, u"RowUser"_s);
}

// A detail report: per user an empty line and the name, then the user's lines, each with a
// rule after it and the first with a rule before it; then the user's closing lines.
ReportDefinition userDetail(const DayRows &rows,
                            const QList<Column> &columns,
                            const QList<Line> &userClosing,
                            const Line &total)
{
    // The placeholder row of a user without rows is kept, so the user's name and closing lines
    // still print; only the row lines are held back by hasRow.
    ReportDefinition definition;
    definition.feeder = usersWithRows(rows);
    definition.keep = listedUser;
    GroupLevel users;
    // Grouping is by code and not by name, so two users of the same name stay separate. It relies
    // on the query delivering a user's rows together.
    users.keys = {u"MemberCode"_s};
    users.opening = {blankLine(), textLine(u"MemberName"_s)};
    users.closing = userClosing;
    // The serial begins at 1 again for each user. The opening rule of the row lines tests for
    // serial 1 and would appear for the first user only without this.
    users.restartsSerial = true;
    definition.groups = {users};
    // The first line fires once per user, the other two for each row: three rows print rule, line,
    // rule, line, rule, line, rule. The order matters to billFeesByUser, which picks the column
    // line by its index.
    definition.row = {
        ruleLine().onlyWhen([](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
        line(columns).onlyWhen(hasRow),
        ruleLine().onlyWhen(hasRow)};
    definition.closing = {ruleLine(), total, ruleLine()};
    return definition;
}

ReportDefinition userSummary(const DayRows &rows, const Line &userLine, const Line &total)
{
    // No row lines are set: the rows only feed the sums. The user's line stands in the group's
    // closing because the sum is complete only after the user's last row.
    ReportDefinition definition;
    definition.feeder = usersWithRows(rows);
    definition.keep = listedUser;
    GroupLevel users;
    users.keys = {u"MemberCode"_s};
    users.closing = {userLine, ruleLine()};
    definition.groups = {users};
    definition.closing = {ruleLine(), total, ruleLine()};
    return definition;
}

ReportDefinition userSummary(const DayRows &rows, const QString &amount, const Line &total)
{
    // Group level 0 is the user, so sum(amount, 12, 0) covers one user, while a sum without a
    // level covers the whole report. With a separator after each piece the line takes 5 + 40 + 12
    // + 3 = 60 characters, the width given to the headings of reports 43, 50 and 51.
    return userSummary(
        rows, line({groups(0, 5), field(u"MemberName"_s, 40), sum(amount, 12, 0)}), total);
}

namespace {

// Report 34.
ReportDefinition receiptsByUser()
{
    // The total lines are set to end under the amount column. The columns before it take 3 + 6 +
    // 10 + 40 and four separators, 63 characters; spaces(42) and the label of 20 with its
    // separator give 63 too. A changed column width needs the same change in both totals and in
    // the heading.
    const QString amount = u"ReceiptAmount"_s;
    return userDetail(receiptRows(),
                      {serial(3),
                       field(u"ReceiptNumber"_s, 6, Form::Whole),
                       field(u"BedName"_s, 10),
                       field(u"Patient"_s, 40),
                       field(amount, 12, Form::Amount)},
                      {ruleLine(),
                       line({spaces(42), label(u"User Total"_s, 20), sum(amount, 12, 0)}),
                       ruleLine()},
                      line({spaces(42), label(u"Total"_s, 20), sum(amount, 12)}));
}

// Report 43.
ReportDefinition receiptsByUserSummary()
{
    // The blank piece of 5 stands under the user's number, so the label lines up with the name
    // column and the sum with the amounts.
    const QString amount = u"ReceiptAmount"_s;
    return userSummary(
        receiptRows(), amount, line({blank(5), label(u"Total"_s, 40), sum(amount, 12)}));
}

// Reports 48 and 49.
ReportDefinition vouchersByUser(VoucherBook book)
{
    // The same layout serves both books; only the query's source differs. Before the amount stand
    // 3 + 6 + 40 + 66 and four separators, 119 characters, which the totals match with 60 + 58 +
    // 1.
    const QString amount = u"Amount"_s;
    return userDetail(
        voucherRows(book),
        {serial(3),
         field(u"Voucher"_s, 6, Form::Whole),
         field(u"HeadName"_s, 40),
         field(u"Description"_s, 66),
         field(amount, 12, Form::Amount)},
        {line({spaces(60), label(u"User Total"_s, 58), sum(amount, 12, 0)}), ruleLine()},
        line({spaces(60), label(u"Total"_s, 58), sum(amount, 12)}));
}

// Reports 50 and 51.
ReportDefinition vouchersByUserSummary(VoucherBook book)
{
    // spaces(6) covers the number column of 5 and its separator, so the label begins under the
    // names.
    const QString amount = u"Amount"_s;
    return userSummary(
        voucherRows(book), amount, line({spaces(6), label(u"Total"_s, 40), sum(amount, 12)}));
}

// The outdoor fees of the day by the user who took them: the older consultation receipts
// (14, 16) and the outdoor bills (13, 15), each with the visit of its own visit code.

// Report 14: per marked user the receipts, each between rules, and a "Total" of every user
// printed so far.
ReportDefinition consultationFeesByUser()
{
    // The sum in the user's closing has no group level, so it runs on from user to user: users
    // with 100 and 250 print 100 and then 350. Adding level 0 would turn it into a user total.
    const QString amount = u"LineAmount"_s;
    ReportDefinition definition = userDetail(
        consultationFeeRows(DayRows::Members::Tagged),
        {serial(3),
         field(u"Number"_s, 5, Form::Whole),
         field(u"Patient"_s, 30),
         field(u"Consultant"_s, 25),
         field(amount, 12, Form::Amount)},
        {ruleLine(), line({spaces(10), label(u"Total"_s, 56), sum(amount, 12)}), ruleLine()},
        Line());
    // The running total of the last user already covers the report, so the closing lines go. The
    // empty Line() passed above only fills the parameter and never prints.
    definition.closing.clear();
    return definition;
}

// Reports 16 and 15: a numbered line per user with the user's fees.
ReportDefinition feesByUserSummary(const DayRows &rows, const QString &amount)
{
    // Neither line has a bar after the amount, which makes the width 3 + 50 + 12 + 2 = 67, as in
    // the headings of reports 15 and 16. The total's 14 + 40 + 1 equals the 55 characters before
    // the amount column.
    return userSummary(rows,
                       line({groups(0, 3), field(u"MemberName"_s, 50), sum(amount, 12, 0).noBar()}),
                       line({spaces(14), label(u"Total"_s, 40), sum(amount, 12).noBar()}));
}

// Report 13: per ticked user, by code, the bills of the day and the user's total.
ReportDefinition billFeesByUser()
{
    const QString amount = u"BillFees"_s;
    ReportDefinition definition =
        userDetail(billFeeRows(DayRows::Members::Ticked),
                   {serial(3),
                    field(u"Number"_s, 6, Form::Whole),
                    field(u"Patient"_s, 40),
                    field(amount, 12, Form::Amount).noBar()},
                   {ruleLine(),
                    line({spaces(11), label(u"Total"_s, 40), sum(amount, 12, 0).noBar()}),
                    ruleLine()},
                   Line());
    // groups[0] is the user level that userDetail built. The rule under the name replaces the one
    // that the row lines would have printed before the first bill.
    definition.groups[0].opening << ruleLine();
    // Index 1 is the column line in userDetail's row list. It keeps its hasRow condition, so a
    // user without bills gets no empty line.
    definition.row = {definition.row.at(1)}; // no rules between the bills
    // No total over the users is printed, so the empty total line and the rules around it are
    // removed.
    definition.closing.clear();
    return definition;
}

} // namespace

// clang-format off
ReportFamily userReports()
{
    // These heading pieces are shared by the records below. Their widths, 3 and 12, repeat those
    // of serial(3) and the amount fields.
    const Piece sno = right(3, u"SNo"_s);
    const Piece amount = right(12, u"Amount"_s);
    const auto day = Period::First;
    // The number given to periodHeading is the full line width: report 34 has 3 + 6 + 10 + 40 + 12
    // = 71 and five separators, 76. Records that pass false as the last argument belong to reports
    // whose amount has no bar, and are one narrower. The records on userDialog also call
    // reading<TickedRows>, as their feeder needs the codes; 14, 15 and 16 do without it.
    return {
        record(dialogReport(34, u"Receipts Collection - Indoor "_s, u"Receipt Collection - In Door (Detail)"_s, userDialog, u"uidc.txt"_s),
               periodHeading(76, u"Receipt Collection - In Door (Detail)"_s, day, {sno, right(6, u"R. No."_s), left(10, u"Bed No."_s), left(40, u"Patient"_s), amount}))
            .playing(fromDateText, fixed(receiptsByUser())).failingAs(u"ReportUserIndoorColl"_s).reading<TickedRows>(),
        record(dialogReport(43, u"Receipts Collection - Indoor "_s, u"Receipt Collection - In Door (Summary)"_s, userDialog, u"uidcs.txt"_s),
               periodHeading(60, u"Receipt Collection - In Door (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(receiptsByUserSummary())).failingAs(u"ReportUserIndoorCollSummary"_s).reading<TickedRows>(),
        record(dialogReport(48, u"Collection - Other Income"_s, u"Other Income Collection (Detail)"_s, userDialog, u"iucd.txt"_s),
               periodHeading(132, u"Other Income Collection (Detail)"_s, day, {sno, right(6, u"S. No."_s), left(40, u"Income"_s), left(66, u"Description"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUser(VoucherBook::Income))).failingAs(u"ReportUserIncomeExpense"_s).reading<TickedRows>(),
        record(dialogReport(49, u"User Expenses"_s, u"Expenses Made (Detail)"_s, userDialog, u"reud.txt"_s),
               periodHeading(132, u"Expenses Made (Detail)"_s, day, {sno, right(6, u"S. No."_s), left(40, u"Expense"_s), left(66, u"Description"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUser(VoucherBook::Expense))).failingAs(u"ReportUserIncomeExpense"_s).reading<TickedRows>(),
        record(dialogReport(50, u"Collection - Other Income"_s, u"Other Income Collection (Summary)"_s, userDialog, u"iucs.txt"_s),
               periodHeading(60, u"Other Income Collection (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUserSummary(VoucherBook::Income))).failingAs(u"ReportUserIncomeExpenseSummary"_s).reading<TickedRows>(),
        record(dialogReport(51, u"User Expenses"_s, u"Expenses Made (Summary)"_s, userDialog, u"reus.txt"_s),
               periodHeading(60, u"Expenses Made (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUserSummary(VoucherBook::Expense))).failingAs(u"ReportUserIncomeExpenseSummary"_s).reading<TickedRows>(),
        record(dialogReport(13, u"Fees Collection - Out Door"_s, u"Fees Collection - Procedure (Detail)"_s, userDialog, u"upc.txt"_s),
               periodHeading(64, u"Fees Collection - Out Door (Detail)"_s, day, {sno, right(6, u"P. No."_s), left(40, u"Patient"_s), amount}, false))
            .playing(fromDateText, fixed(billFeesByUser())).failingAs(u"ReportUserProcedureColl"_s).reading<TickedRows>(),
        record(dialogReport(14, {}, u"Fees Collection - Out Door (Detail)"_s, u"frmRptDailyPatientList"_s, u"uodc.txt"_s),
               periodHeading(80, u"Fees Collection - Out Door (Detail)"_s, day, {sno, right(5, u"P. No."_s), left(30, u"Patient"_s), left(25, u"Consultant"_s), amount}))
            .playing(fromDateText, fixed(consultationFeesByUser())).failingAs(u"ReportUserOutDoorColl"_s),
        record(dialogReport(15, u"Fees Collection - Out Door"_s, u"Fees Collection - Procedure (Summary)"_s, u"frmRptDate"_s, u"upcs.txt"_s),
               periodHeading(67, u"Fees Collection - Procedure (Summary)"_s, day, {sno, left(50, u"User Name"_s), amount}, false))
            .playing(fromDateText, fixed(feesByUserSummary(billFeeRows(DayRows::Members::EveryoneRowsOfTagged), u"BillFees"_s))).failingAs(u"ReportUserProcedureCollSummary"_s),
        record(dialogReport(16, {}, u"Fees Collection - Out Door (Summary)"_s, u"frmRptDate"_s, u"uodcs.txt"_s),
               periodHeading(67, u"Fees Collection - Out Door (Summary)"_s, day, {sno, left(50, u"User Name"_s), amount}, false))
            .playing(fromDateText, fixed(feesByUserSummary(consultationFeeRows(DayRows::Members::Tagged), u"LineAmount"_s))).failingAs(u"ReportUserOutDoorCollSummary"_s),
    };
}
// clang-format on

} // namespace reports::collections
