/*
 * Reads indoor bills, advance receipts and refunds from the database into plain rows. Each is
 * looked up by year and by the numeric value of its stored number, and an empty optional reports
 * that there is none. A bill also gets its detail lines from a second query, where
 * getInvestigation() chooses each line's item name by its type. particularOf() later decides
 * between that name and the typed description when the line is printed.
 */
#include "indoor_store.h"

#include <core/text/conversions.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

QList<IndoorBillLine>
readIndoorBillLines(const QSqlDatabase &conn, const QString &billNo, const QString &year)
{
    // The item code is looked up in three tables at once, and the type picks the name that counts:
    // a line of type 4 takes column 5 even if a procedure has the same code. The left joins keep
    // lines whose code matches nothing. A code must be unique within each table, or its line would
    // come back twice and be charged twice.
    auto query = db::run(conn,
                         u"SELECT l.TypeCode, l.Description, l.Qty, l.Amount, p.Name, i.Name,"
                         " e.Name FROM IndoorBillDetail l"
                         " LEFT JOIN HProc p ON p.Code = l.InvCode"
                         " LEFT JOIN Investigation i ON i.Code = l.InvCode"
                         " LEFT JOIN Equipment e ON UPPER(e.Code) = UPPER(l.InvCode)"
                         " WHERE l.BillNo = ? AND l.Year = ? ORDER BY l.SlNo"_s,
                         {billNo, year});
    QList<IndoorBillLine> lines;
    while (query.next()) {
        const std::optional<int> type = storedType(query, 0);
        lines.append(
            {type,
             db::text(query, 1),
             getInvestigation(type, db::text(query, 4), db::text(query, 5), db::text(query, 6)),
             db::number(query, 2),
             core::moneyOrZero(query, 3)});
    }
    return lines;
}

} // namespace

QString numberText(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : core::generalFormat(value.toDouble());
}

std::optional<int> storedType(const QSqlQuery &query, int column)
{
    // A Null type must not become 0, which stands for room charges. The value is read as a double
    // and cut to a whole number.
    const QVariant type = query.value(column);
    return type.isNull() ? std::nullopt : std::optional(int(type.toDouble()));
}

QString getInvestigation(const std::optional<int> &typeCode,
                         const QString &procedure,
                         const QString &investigation,
                         const QString &equipment)
{
    // -1 matches no case, so a line without a type gets the empty name of the default branch.
    switch (typeCode.value_or(-1)) {
    case 0:
        return u"Room Charges"_s;
    case 1:
        return procedure;
    case 2:
        return u"Operative Procedure"_s;
    case 3:
        return u"Doctors Visit"_s;
    case 4:
        return investigation;
    case 5:
        return equipment;
    case 6:
        return u"Others"_s;
    default:
        return {};
    }
}

QString particularOf(const IndoorBillLine &line)
{
    // For 7, 8, 9 and 12 getInvestigation() gives an empty name, and for 6 just "Others", so these
    // print their typed text. A line without a type falls to itemName, which is empty.
    static const QList<int> typed{6, 7, 8, 9, 12};
    return typed.contains(line.typeCode.value_or(-1)) ? line.description : line.itemName;
}

std::optional<IndoorBillRows>
readIndoorBill(const QSqlDatabase &conn, double billNo, const QString &year)
{
    // VAL compares the stored text as a number, so 7 also finds a bill stored as "007". The values
    // are bound by position: the year comes first here, but second in the query for the lines.
    auto query = db::run(conn,
                         u"SELECT BillNo, PatientCode, BillDateDay, BillDateMonth, BillDateYear,"
                         " DiscountAmount FROM IndoorBill WHERE Year = ? AND VAL(BillNo) = ?"_s,
                         {year, billNo});
    if (!query.next())
        return std::nullopt;
    // The lines are fetched with the number as stored, column 0, because their query compares it
    // as text: "007" and not 7. The values follow the field order of the struct; the first four
    // are all texts, so the compiler would not notice a swap.
    return IndoorBillRows{db::text(query, 1),
                          db::text(query, 2),
                          db::text(query, 3),
                          db::text(query, 4),
                          readIndoorBillLines(conn, db::text(query, 0), year),
                          core::moneyOrZero(query, 5)};
}

std::optional<IndoorReceiptRow>
readIndoorReceipt(const QSqlDatabase &conn, double receiptNo, const QString &year)
{
    auto query = db::run(conn,
                         u"SELECT PatientCode, ReceiptDateDay, ReceiptDateMonth, ReceiptDateYear,"
                         " ReceiptAmount, DiscountAmount FROM IndoorReceipt"
                         " WHERE Year = ? AND VAL(ReceiptNo) = ?"_s,
                         {year, receiptNo});
    if (!query.next())
        return std::nullopt;
    // Filled by position like the bill, so the SELECT list and the struct must keep the same
    // order.
    return IndoorReceiptRow{db::text(query, 0),
                            db::text(query, 1),
                            db::text(query, 2),
                            db::text(query, 3),
                            core::moneyOrZero(query, 4),
                            core::moneyOrZero(query, 5)};
}

std::optional<IndoorRefundRow>
readIndoorRefund(const QSqlDatabase &conn, double refundNo, const QString &year)
{
    // In this table the slip's number is held in the column Code.
    auto query = db::run(conn,
                         u"SELECT PatientCode, DateDay, DateMonth, DateYear, Amount"
                         " FROM IndoorRefund WHERE Year = ? AND VAL(Code) = ?"_s,
                         {year, refundNo});
    if (!query.next())
        return std::nullopt;
    return IndoorRefundRow{db::text(query, 0),
                           db::text(query, 1),
                           db::text(query, 2),
                           db::text(query, 3),
                           core::moneyOrZero(query, 4)};
}

} // namespace reports
