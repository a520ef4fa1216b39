#pragma once

#include "collection_store.h"

#include <QStringList>

namespace reports {
struct FeederQuery;
}

// The statements of the day's takings: the consultation receipts, indoor receipts and vouchers
// of a period by day, the vouchers by head, and the rows of one day user by user.
namespace reports::collections {

// Report 3's rows: Serial, RegFees, ConFees, DayKey, DateText, Patient (of the receipt's visit),
// UserName, DoctorName; by day, then serial. Its rows come in print order through the indexes.
FeederQuery consultationFeesQuery(const CollectionPeriod &period);

// The indoor receipts of the period with their stay's bed and patient and the receiving user:
// ReceiptNumber, ReceiptAmount, DayKey, DateText, BedName, Patient, UserName.
enum class ReceiptOrder { ByNumber, ByDay };
FeederQuery indoorReceiptsQuery(ReceiptOrder order, const CollectionPeriod &period);

// The voucher lines of the period in voucher order, with their head and the saving user:
// Voucher, Amount, DayKey, DateText, HeadName, UserName.
FeederQuery vouchersQuery(VoucherBook book, const CollectionPeriod &period);

// The voucher lines of the period under the heads given that are heads of the book's kind, head
// by head in the order of their names, each head's lines by date and number: HeadCode,
// HeadName, Voucher, Description, Amount, DateText. A head without lines gives no row.
FeederQuery
headLinesQuery(VoucherBook book, const QStringList &heads, const CollectionPeriod &period);

// What the rows of one table on one day give a user-wise report.
struct DayRows
{
    QString table; // the table, with the alias r
    DateColumns date;
    QString fields; // the fields of r the report prints, as "r.A, r.B"
    QString joins;  // further joins for names
    QString order;  // within a user
    QString userColumn = QStringLiteral("UserCode"); // the column of r naming the user
    // The users listed: those the dialog showed ticked, those marked in the table (where the
    // dialog has no list), or every user with the rows of the marked ones.
    enum class Members { Ticked, Tagged, EveryoneRowsOfTagged };
    Members members = Members::Ticked;
    QString memberOrder = QStringLiteral("m.Name, m.Code");
};

// Every user ticked (by name, the built-in user never) with the user's rows of the day, a user
// without rows once with empty row fields; nothing at all when the day has no row in the table,
// and one row without a user when it has rows but no user is ticked. Fields: MemberCode,
// MemberName, MemberLogin (the user's login name), RowUser, and the rows'. `ticked` is read
// only when the rows list the ticked users.
FeederQuery usersWithRowsQuery(const DayRows &rows, const QDate &day, const QStringList &ticked);

// The indoor receipts: ReceiptNumber, ReceiptAmount, BedName, Patient.
DayRows receiptRows();
// The voucher lines: Voucher, Amount, Description, HeadName.
DayRows voucherRows(VoucherBook book);
// The older consultation receipts, by the user who took the fees: Number, LineAmount, Patient,
// Consultant (the receipt's visit by its own visit code).
DayRows consultationFeeRows(DayRows::Members members);
// The outdoor bills, by the user who took the fees, users by code: Number, BillFees, Patient.
DayRows billFeeRows(DayRows::Members members);

} // namespace reports::collections
