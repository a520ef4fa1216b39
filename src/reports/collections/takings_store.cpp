/*
 * Builds the statements for receipts, consultation fees, bill fees and vouchers in two forms. The
 * functions that take a period return complete SQL with its bound values. Those that return a
 * DayRows only describe one kind of taking by its table, date, fields, joins and order, and
 * usersWithRowsQuery joins such a description to the users for a single day. It names the table r
 * and the users m, so the texts in a DayRows must be written for these aliases.
 */
#include "takings_store.h"

#include <platform/db/schema.h>
#include <reports/engine/definition.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

namespace db = platform::db;

QString userTable()
{
    return db::quoted(u"User"_s);
}

const DateColumns receiptDate{u"ReceiptDateYear"_s, u"ReceiptDateMonth"_s, u"ReceiptDateDay"_s};

// The outdoor fees of a table by the user who took them, each row with the visit of its own
// visit code (alias v) and the further joins given.
DayRows outdoorFeeRows(const QString &table,
                       const QString &fields,
                       const QString &joins,
                       DayRows::Members members)
{
    DayRows rows{table,
                 plainDate,
                 fields,
                 u" LEFT JOIN OutDoor v ON v.PatientCode = %1"_s.arg(
                     pairedVisitCode(u"r"_s, u"SnoOldYear"_s, plainDate))
                     + joins,
                 u"VAL(r.SnoYear), r.FYear"_s};
    // The user-wise statement matches this column to the member, so a fee counts for the user in
    // FeesUserCode, while consultationFeesQuery shows the one in UserCode.
    rows.userColumn = u"FeesUserCode"_s;
    rows.members = members;
    return rows;
}

} // namespace

FeederQuery consultationFeesQuery(const CollectionPeriod &period)
{
    const DateColumns date = plainDate;
    // The left joins keep a receipt whose visit, doctor or user is not found; COALESCE then leaves
    // its patient blank.
    return FeederQuery{
        u"SELECT VAL(c.SnoYear) AS Serial, c.RegFees, c.ConFees, %1 AS DayKey, %2 AS DateText,"
        " COALESCE(v.Salutation, '')||' '||COALESCE(v.Name, '') AS Patient,"
        " u.UserName, d.Name AS DoctorName"
        " FROM OutDoorConsult c"
        " LEFT JOIN OutDoor v ON v.PatientCode = %3"
        " LEFT JOIN Doctor d ON d.Code = c.ConDr"
        " LEFT JOIN %4 u ON u.Code = c.UserCode"
        " WHERE %1 BETWEEN ? AND ? ORDER BY %1, VAL(c.SnoYear), c.FYear"_s.arg(
            date.key(u"c"_s),
            date.text(u"c"_s),
            pairedVisitCode(u"c"_s, u"SnoOldYear"_s, date),
            userTable()),
        periodValues(period),
        true};
}

FeederQuery indoorReceiptsQuery(ReceiptOrder order, const CollectionPeriod &period)
{
    // VAL sorts the receipt numbers as numbers, 9 before 10, where text would put 10 first. The
    // year settles the order of equal numbers.
    const QString orderBy = order == ReceiptOrder::ByNumber ? u"VAL(r.ReceiptNo), r.Year"_s
                                                            : u"DayKey, VAL(r.ReceiptNo), r.Year"_s;
    return FeederQuery{
        u"SELECT VAL(r.ReceiptNo) AS ReceiptNumber, r.ReceiptAmount, %1 AS DayKey,"
        " %2 AS DateText, b.ShortName AS BedName,"
        " COALESCE(i.Salutation, '')||' '||COALESCE(i.Name, '') AS Patient, u.UserName"
        " FROM IndoorReceipt r"
        " LEFT JOIN Indoor i ON i.Code = r.PatientCode"
        " LEFT JOIN Bed b ON b.Code = i.Bed"
        " LEFT JOIN %3 u ON u.Code = r.UserCode"
        " WHERE %1 BETWEEN ? AND ? ORDER BY "_s.arg(
            receiptDate.key(u"r"_s), receiptDate.text(u"r"_s), userTable())
            + orderBy,
        periodValues(period)};
}

FeederQuery vouchersQuery(VoucherBook book, const CollectionPeriod &period)
{
    return FeederQuery{
        u"SELECT VAL(v.Code) AS Voucher, v.Amount, %1 AS DayKey, %2 AS DateText,"
        " h.Name AS HeadName, u.UserName"
        " FROM %3 v"
        " LEFT JOIN IncomeExpense h ON h.Code = v.ExpenseCode"
        " LEFT JOIN %4 u ON u.Code = v.UserCode"
        " WHERE %1 BETWEEN ? AND ? ORDER BY VAL(v.Code), v.SlNo, v.FYear"_s.arg(
            plainDate.key(u"v"_s), plainDate.text(u"v"_s), voucherTable(book), userTable()),
        periodValues(period)};
}

FeederQuery
headLinesQuery(VoucherBook book, const QStringList &heads, const CollectionPeriod &period)
{
    // The book's table also names the mark of the head's kind.
    const QString table = voucherTable(book);
    // The values follow the ? marks: the head codes for the IN list, then the period. The inner
    // join leaves out heads without vouchers in the period, and h.Code after h.Name keeps two
    // heads of one name apart.
    return FeederQuery{
        u"SELECT h.Code AS HeadCode, h.Name AS HeadName, v.Code AS Voucher, v.Description,"
        " v.Amount, %1 AS DateText"
        " FROM IncomeExpense h JOIN %2 v ON v.ExpenseCode = h.Code"
        " WHERE h.Code IN %3 AND h.%2 <> 0 AND %4 BETWEEN ? AND ?"
        " ORDER BY h.Name, h.Code, %4, VAL(v.Code), v.SlNo"_s.arg(
            plainDate.text(u"v"_s), table, inList(heads.size()), plainDate.key(u"v"_s)),
        codeValues(heads) + periodValues(period)};
}

FeederQuery usersWithRowsQuery(const DayRows &rows, const QDate &date, const QStringList &ticked)
{
    // Codes are bound for Ticked alone. The other modes replace the IN list below, and values
    // without a ? mark of their own would shift the ones after them.
    const QStringList codes = rows.members == DayRows::Members::Ticked ? ticked : QStringList();
    const QString day = dayValue(date);
    const QString key = rows.date.key(u"r"_s);
    // The order is that of the ? marks: the day in EXISTS, the ticked codes, the built-in user to
    // leave out, and the day again for the rows. Two ticked users make 1 + 2 + 1 + 1 = 5 values. A
    // ? inside a DayRows text would upset this count.
    QVariantList values{day};
    for (const QString &code : codes)
        values << code;
    values << builtInUser << day;
    QString members = u"m.Code IN "_s + inList(codes.size());
    QString rowsOf;
    if (rows.members == DayRows::Members::Tagged)
        members = u"m.Tag <> 0"_s;
    // Here the tag limits the join of the rows, not the choice of members: an untagged member
    // keeps a line with empty fields, which a WHERE condition would remove.
    if (rows.members == DayRows::Members::EveryoneRowsOfTagged) {
        members = u"1 = 1"_s;
        rowsOf = u" AND m.Tag <> 0"_s;
    }
    // The anchor is one row if the table has anything on that day and no row otherwise, so an
    // empty day gives an empty result. The left joins then keep members without takings, with
    // RowUser NULL. The first arg call fills %1 to %9 in one pass; the second scans the finished
    // text for %10, so a % before a digit in a DayRows text would be taken for a place marker.
    return FeederQuery{
        u"SELECT m.Code AS MemberCode, m.Name AS MemberName, m.UserName AS MemberLogin,"
        " r.%8 AS RowUser, %1"
        " FROM (SELECT 1 AS Anchor WHERE EXISTS (SELECT 1 FROM %2 r WHERE %3 = ?)) a"
        " LEFT JOIN %4 m ON %5 AND m.Code <> ?"
        " LEFT JOIN %2 r ON UPPER(r.%8) = UPPER(m.Code) AND %3 = ?%9"
        "%6 ORDER BY %10, %7"_s
            .arg(rows.fields,
                 rows.table,
                 key,
                 userTable(),
                 members,
                 rows.joins,
                 rows.order,
                 rows.userColumn,
                 rowsOf)
            .arg(rows.memberOrder),
        values};
}

DayRows receiptRows()
{
    return {u"IndoorReceipt"_s,
            receiptDate,
            u"VAL(r.ReceiptNo) AS ReceiptNumber, r.ReceiptAmount, b.ShortName AS BedName,"
            " COALESCE(i.Salutation, '')||' '||COALESCE(i.Name, '') AS Patient"_s,
            u" LEFT JOIN Indoor i ON i.Code = r.PatientCode LEFT JOIN Bed b ON b.Code = i.Bed"_s,
            u"VAL(r.ReceiptNo), r.Year"_s};
}

DayRows voucherRows(VoucherBook book)
{
    return {voucherTable(book),
            plainDate,
            u"VAL(r.Code) AS Voucher, r.Amount, r.Description, h.Name AS HeadName"_s,
            u" LEFT JOIN IncomeExpense h ON h.Code = r.ExpenseCode"_s,
            u"VAL(r.Code), r.FYear, r.SlNo"_s};
}

DayRows consultationFeeRows(DayRows::Members members)
{
    // NULL plus a number is NULL in SQL, hence a COALESCE on both fees: no registration fee and a
    // consultation fee of 300 give 300.
    return outdoorFeeRows(u"OutDoorConsult"_s,
                          u"VAL(r.SnoYear) AS Number,"
                          " COALESCE(r.RegFees, 0) + COALESCE(r.ConFees, 0) AS LineAmount,"
                          " COALESCE(v.Salutation, '')||' '||COALESCE(v.Name, '') AS Patient,"
                          " d.Name AS Consultant"_s,
                          u" LEFT JOIN Doctor d ON d.Code = r.ConDr"_s,
                          members);
}

DayRows billFeeRows(DayRows::Members members)
{
    DayRows rows =
        outdoorFeeRows(u"OutDoorProc"_s,
                       u"VAL(r.SnoYear) AS Number, r.BillFees,"
                       " COALESCE(v.Salutation, '')||' '||COALESCE(v.Name, '') AS Patient"_s,
                       QString(),
                       members);
    // Sorts the members by code for the bills; consultationFeeRows keeps the member order that
    // DayRows starts with.
    rows.memberOrder = u"m.Code"_s;
    return rows;
}

} // namespace reports::collections
