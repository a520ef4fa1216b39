#include "collection_parts.h"
#include "collection_reports.h"

#include <platform/db/schema.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

namespace db = platform::db;

const QString userDialog = u"frmRptUser"_s;
// The built-in administrator, never listed.
const QString builtInUser = u"0000000000"_s;

// What the rows of one table on one day give a user-wise report.
struct DayRows
{
    QString table; // the table, with the alias r
    DateColumns date;
    QString fields; // the fields of r the report prints, as "r.A, r.B"
    QString joins;  // further joins for names
    QString order;  // within a user
};

// Every user ticked in the dialog (by name, the built-in user never) with the user's rows of
// the day, a user without rows once with empty row fields; nothing at all when the day has no
// row in the table, and one row without a user when it has rows but no user is ticked.
Feeder usersWithRows(const DayRows &rows)
{
    return [rows](const ReportRequest &request) {
        const QStringList codes = parametersOf<TickedRows>(request).codes;
        const QString day = dayValue(request.dateFrom);
        const QString key = rows.date.key(u"r"_s);
        QVariantList values{day};
        for (const QString &code : codes)
            values << code;
        values << builtInUser << day;
        return FeederQuery{
            u"SELECT m.Code AS MemberCode, m.Name AS MemberName, r.UserCode AS RowUser, %1"
            " FROM (SELECT 1 AS Anchor WHERE EXISTS (SELECT 1 FROM %2 r WHERE %3 = ?)) a"
            " LEFT JOIN %4 m ON m.Code IN %5 AND m.Code <> ?"
            " LEFT JOIN %2 r ON UPPER(r.UserCode) = UPPER(m.Code) AND %3 = ?"
            "%6 ORDER BY m.Name, m.Code, %7"_s.arg(rows.fields,
                                                   rows.table,
                                                   key,
                                                   db::quoted(u"User"_s),
                                                   inList(codes.size()),
                                                   rows.joins,
                                                   rows.order),
            values};
    };
}

bool listedUser(const RunView &row)
{
    return has(row, u"MemberCode"_s);
}

bool hasRow(const RunView &row)
{
    return has(row, u"RowUser"_s);
}

// A detail report: per user an empty line and the name, then the user's lines, each with a
// rule after it and the first with a rule before it; then the user's closing lines.
ReportDefinition userDetail(const DayRows &rows,
                            const QList<Column> &columns,
                            const QList<Line> &userClosing,
                            const Line &total)
{
    ReportDefinition definition;
    definition.feeder = usersWithRows(rows);
    definition.keep = listedUser;
    GroupLevel users;
    users.keys = {u"MemberCode"_s};
    users.opening = {blankLine(), textLine(u"MemberName"_s)};
    users.closing = userClosing;
    users.restartsSerial = true;
    definition.groups = {users};
    definition.row = {
        ruleLine().onlyWhen([](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
        line(columns).onlyWhen(hasRow),
        ruleLine().onlyWhen(hasRow)};
    definition.closing = {ruleLine(), total, ruleLine()};
    return definition;
}

// A summary report: a line per listed user with its number, name and total.
ReportDefinition userSummary(const DayRows &rows, const QString &amount, const Line &total)
{
    ReportDefinition definition;
    definition.feeder = usersWithRows(rows);
    definition.keep = listedUser;
    GroupLevel users;
    users.keys = {u"MemberCode"_s};
    users.closing = {line({groups(0, 5), field(u"MemberName"_s, 40), sum(amount, 12, 0)}),
                     ruleLine()};
    definition.groups = {users};
    definition.closing = {ruleLine(), total, ruleLine()};
    return definition;
}

DayRows receiptRows()
{
    return {u"IndoorReceipt"_s,
            {u"ReceiptDateYear"_s, u"ReceiptDateMonth"_s, u"ReceiptDateDay"_s},
            u"VAL(r.ReceiptNo) AS ReceiptNumber, r.ReceiptAmount, b.ShortName AS BedName,"
            " COALESCE(i.Salutation, '')||' '||COALESCE(i.Name, '') AS Patient"_s,
            u" LEFT JOIN Indoor i ON i.Code = r.PatientCode LEFT JOIN Bed b ON b.Code = i.Bed"_s,
            u"VAL(r.ReceiptNo), r.Year"_s};
}

// Report 34.
ReportDefinition receiptsByUser()
{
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
    const QString amount = u"ReceiptAmount"_s;
    return userSummary(
        receiptRows(), amount, line({blank(5), label(u"Total"_s, 40), sum(amount, 12)}));
}

DayRows voucherRows(const QString &table)
{
    return {table,
            plainDate,
            u"VAL(r.Code) AS Voucher, r.Amount, r.Description, h.Name AS HeadName"_s,
            u" LEFT JOIN IncomeExpense h ON h.Code = r.ExpenseCode"_s,
            u"VAL(r.Code), r.FYear, r.SlNo"_s};
}

// Reports 48 and 49.
ReportDefinition vouchersByUser(const QString &table)
{
    const QString amount = u"Amount"_s;
    return userDetail(
        voucherRows(table),
        {serial(3),
         field(u"Voucher"_s, 6, Form::Whole),
         field(u"HeadName"_s, 40),
         field(u"Description"_s, 66),
         field(amount, 12, Form::Amount)},
        {line({spaces(60), label(u"User Total"_s, 58), sum(amount, 12, 0)}), ruleLine()},
        line({spaces(60), label(u"Total"_s, 58), sum(amount, 12)}));
}

// Reports 50 and 51.
ReportDefinition vouchersByUserSummary(const QString &table)
{
    const QString amount = u"Amount"_s;
    return userSummary(
        voucherRows(table), amount, line({spaces(6), label(u"Total"_s, 40), sum(amount, 12)}));
}

} // namespace

// clang-format off
ReportFamily userReports()
{
    const Piece sno = right(3, u"SNo"_s);
    const Piece amount = right(12, u"Amount"_s);
    const auto day = Period::First;
    return {
        record(dialogReport(34, u"Receipts Collection - Indoor "_s, u"Receipt Collection - In Door (Detail)"_s, userDialog, u"uidc.txt"_s),
               periodHeading(76, u"Receipt Collection - In Door (Detail)"_s, day, {sno, right(6, u"R. No."_s), left(10, u"Bed No."_s), left(40, u"Patient"_s), amount}))
            .playing(fromDateText, fixed(receiptsByUser())).failingAs(u"ReportUserIndoorColl"_s).reading<TickedRows>(),
        record(dialogReport(43, u"Receipts Collection - Indoor "_s, u"Receipt Collection - In Door (Summary)"_s, userDialog, u"uidcs.txt"_s),
               periodHeading(60, u"Receipt Collection - In Door (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(receiptsByUserSummary())).failingAs(u"ReportUserIndoorCollSummary"_s).reading<TickedRows>(),
        record(dialogReport(48, u"Collection - Other Income"_s, u"Other Income Collection (Detail)"_s, userDialog, u"iucd.txt"_s),
               periodHeading(132, u"Other Income Collection (Detail)"_s, day, {sno, right(6, u"S. No."_s), left(40, u"Income"_s), left(66, u"Description"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUser(u"Income"_s))).failingAs(u"ReportUserIncomeExpense"_s).reading<TickedRows>(),
        record(dialogReport(49, u"User Expenses"_s, u"Expenses Made (Detail)"_s, userDialog, u"reud.txt"_s),
               periodHeading(132, u"Expenses Made (Detail)"_s, day, {sno, right(6, u"S. No."_s), left(40, u"Expense"_s), left(66, u"Description"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUser(u"Expense"_s))).failingAs(u"ReportUserIncomeExpense"_s).reading<TickedRows>(),
        record(dialogReport(50, u"Collection - Other Income"_s, u"Other Income Collection (Summary)"_s, userDialog, u"iucs.txt"_s),
               periodHeading(60, u"Other Income Collection (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUserSummary(u"Income"_s))).failingAs(u"ReportUserIncomeExpenseSummary"_s).reading<TickedRows>(),
        record(dialogReport(51, u"User Expenses"_s, u"Expenses Made (Summary)"_s, userDialog, u"reus.txt"_s),
               periodHeading(60, u"Expenses Made (Summary)"_s, day, {right(5, u"SNo"_s), left(40, u"User"_s), amount}))
            .playing(fromDateText, fixed(vouchersByUserSummary(u"Expense"_s))).failingAs(u"ReportUserIncomeExpenseSummary"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace reports::collections
