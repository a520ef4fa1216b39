/*
 * Reads, saves and deletes income and expense vouchers, with the kind choosing the table that each
 * statement works on. A lookup gathers the joined rows of one number into a Voucher, and the
 * number as stored then goes back to a save or a delete as its key. A save runs inside one retried
 * transaction: for a stored voucher it checks that the rows are there, deletes them and writes the
 * new lines, and for a new one it draws a serial first. Lookups, stepping and the check for a
 * taken number compare by VAL, whereas rewriting and deleting match the stored text.
 */
#include "voucher_store.h"

#include <core/data/document_key.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;
using namespace platform;

namespace accounts {

namespace {

// Shared by the expected and the drawn number, so that both count within the same year's rows.
db::Condition ofYear(const QString &year)
{
    return {u"FYear = ?", {year}};
}

// The voucher's rows, line by line: the number as stored, the date, the head, its name, the
// description and the amount.
QString voucherRowsSql(VoucherKind kind, const QString &numberMatch)
{
    // The left join keeps a line whose code names no head. The placeholder in numberMatch stands
    // before the year's, so its value must be bound first. Sorting by Code before SlNo keeps the
    // rows of one stored number together, which findVoucher relies on when it stops at a change of
    // number.
    return u"SELECT v.Code, v.Day, v.Month, v.Year, v.ExpenseCode, h.Name, v.Description, "_s
           + core::moneyUnits(u"v.Amount"_s) + u" FROM "_s + voucherTable(kind)
           + u" v LEFT JOIN IncomeExpense h ON h.Code = v.ExpenseCode WHERE "_s + numberMatch
           + u" AND v.FYear = ? ORDER BY v.Code, v.SlNo"_s;
}

// Refuses the save or delete of a voucher whose rows are gone (removed meanwhile, by a tool
// that keeps no versions) with the refusal; those still there are held until the transaction
// ends. A voucher
// changed or removed by the program is refused by its version (see voucher_store.h).
void checkStillStored(const QSqlDatabase &db,
                      VoucherKind kind,
                      const LoadedVoucher &stored,
                      const QString &refusal)
{
    // SlNo is set to itself, so the update alters no data and serves for its row count and its
    // hold on the rows. The test is for less than 1 because Qt reports -1 when it cannot tell the
    // count, and that is refused too.
    if (db::run(db,
                u"UPDATE "_s + voucherTable(kind)
                    + u" SET SlNo = SlNo WHERE Code = ? AND FYear = ?"_s,
                {stored.number, stored.year})
            .numRowsAffected()
        < 1)
        throw db::Error::refusedValue(refusal);
}

// Matches Code as stored, not by its value: with "05" and "5" both in the year, deleting "5"
// leaves the rows of "05" alone.
void deleteRows(const QSqlDatabase &db, const QString &table, const LoadedVoucher &key)
{
    db::run(
        db, u"DELETE FROM "_s + table + u" WHERE Code = ? AND FYear = ?"_s, {key.number, key.year});
}

} // namespace

QString voucherTable(VoucherKind kind)
{
    return kind == VoucherKind::Expense ? u"Expense"_s : u"Income"_s;
}

QString voucherFacility(VoucherKind kind)
{
    return kind == VoucherKind::Expense ? u"T13"_s : u"T12"_s;
}

QString expectedVoucherNo(const QSqlDatabase &db, VoucherKind kind, const QString &year)
{
    // Only a forecast for display: saveVoucher draws its own number, which differs if another
    // voucher was saved in between.
    return QString::number(db::expectedSerial(db, voucherTable(kind), u"Code"_s, ofYear(year)));
}

std::optional<Voucher>
findVoucher(const QSqlDatabase &db, VoucherKind kind, const QString &number, const QString &year)
{
    // Both sides are compared by value, so one search can match two stored numbers. With "05" and
    // "5" in the year, text order brings the rows of "05" first; they fill the voucher, and the
    // first row of "5" ends the loop.
    auto query = db::run(db, voucherRowsSql(kind, u"VAL(v.Code) = ?"_s), {core::Val(number), year});
    std::optional<Voucher> voucher;
    while (query.next()) {
        const QString code = db::text(query, 0);
        if (!voucher) {
            // The first row supplies the number and the date for the whole voucher. The query
            // returns day, month, year, and they are passed in the reverse order.
            voucher = Voucher{
                code,
                year,
                core::storedDate(db::text(query, 3), db::text(query, 2), db::text(query, 1)),
                {}};
        } else if (code != voucher->number) {
            break; // a second voucher of the same value, written before numbers were read so
        }
        voucher->lines.append({db::text(query, 4),
                               db::text(query, 5),
                               db::text(query, 6),
                               core::summedMoney(query, 7)});
    }
    // Still empty when no row matched, which tells the caller that there is no such voucher.
    return voucher;
}

QString voucherGoneText()
{
    return core::documentChangedText(QCoreApplication::translate("accounts", "voucher"));
}

QString voucherNotDeletedText()
{
    return core::documentNotDeletedText(QCoreApplication::translate("accounts", "voucher"));
}

QString firstVoucherNo(const QSqlDatabase &db, VoucherKind kind, const QString &year, bool last)
{
    return core::firstNumberWhere(db, voucherTable(kind), u"Code"_s, u"FYear = ?"_s, {year}, last);
}

QString steppedVoucherNo(
    const QSqlDatabase &db, VoucherKind kind, const QString &year, double from, bool forward)
{
    // Stepping back matches the lower values and needs the last of them, hence the negated flag.
    // With 2, 3, 5, 8 and 9 stored and from = 5, forward matches 8 and 9 and takes 8, while back
    // matches 2 and 3 and takes 3. As the comparison is strict, from need not be a stored number
    // itself.
    return core::firstNumberWhere(db,
                                  voucherTable(kind),
                                  u"Code"_s,
                                  forward ? u"FYear = ? AND VAL(Code) > ?"_s
                                          : u"FYear = ? AND VAL(Code) < ?"_s,
                                  {year, from},
                                  !forward);
}

void saveVoucher(const QSqlDatabase &db,
                 VoucherKind kind,
                 Voucher &voucher,
                 const std::optional<LoadedVoucher> &stored,
                 bool keepTypedNumber,
                 const VoucherSaver &saver)
{
    const QString table = voucherTable(kind);
    const core::DateParts date = core::dateParts(voucher.date);
    // The whole transaction is the unit that is repeated, so a new attempt draws a new number. The
    // row list and the line counter are therefore local to the lambda and start afresh.
    db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        if (stored) {
            // Has to come before the delete, after which there would be no rows left to find.
            checkStillStored(db, kind, *stored, voucherGoneText());
            // Whatever the caller put in these two fields is overwritten, so a modify cannot move
            // a voucher to another number or year.
            voucher.number = stored->number;
            voucher.year = stored->year;
            deleteRows(db, table, *stored);
        } else {
            // The draw holds the year's numbers until the commit, the typed one too.
            const qint64 next = db::nextSerial(db, table, u"Code"_s, ofYear(voucher.year));
            // A typed number is compared by value: "05" is refused when the year already holds
            // "5".
            if (!keepTypedNumber) {
                voucher.number = QString::number(next);
            } else if (db::scalar(db,
                                  u"SELECT Code FROM "_s + table
                                      + u" WHERE VAL(Code) = ? AND FYear = ?"_s,
                                  {core::Val(voucher.number), voucher.year})) {
                throw db::Error::refusedValue(
                    QCoreApplication::translate("accounts::frmExpense",
                                                "Voucher No. %1 is saved already in this year: "
                                                "cancel and take another number.")
                        .arg(voucher.number));
            }
        }
        QList<db::Statement> rows;
        // Raised before use, so the first line gets 1. Lines are renumbered from their order in
        // the list, which closes the gap a removed line left.
        int slNo = 0;
        for (const VoucherLine &line : std::as_const(voucher.lines))
            rows.append({u"INSERT INTO "_s + table
                             + u" (Code, SlNo, Day, Month, Year, ExpenseCode, Description, Amount,"
                               u" FYear, UserCode, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                               u" ?)"_s,
                         {voucher.number,
                          ++slNo,
                          date.day,
                          date.month,
                          date.year,
                          line.headCode,
                          line.description,
                          core::moneyValue(line.amount),
                          voucher.year,
                          saver.userCode,
                          saver.userName}});
        transaction.commit(rows);
    });
}

void deleteVoucher(const QSqlDatabase &db, VoucherKind kind, const LoadedVoucher &stored)
{
    db::Transaction transaction(db);
    // A refusal is thrown before the delete and the commit are reached.
    checkStillStored(db, kind, stored, voucherNotDeletedText());
    deleteRows(db, voucherTable(kind), stored);
    transaction.commit();
}

db::Condition headsOf(VoucherKind kind)
{
    // The two flags are separate columns, so a head with both set is offered to both kinds.
    return kind == VoucherKind::Expense ? db::Condition{u"Expense <> 0"}
                                        : db::Condition{u"Income <> 0"};
}

} // namespace accounts
