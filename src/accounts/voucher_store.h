#pragma once

#include <core/text/money.h>
#include <platform/db/condition.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Income and expense vouchers: one row per line in Income or Expense, a voucher being the rows
// of one number (Code) in one financial year. Numbers are found and drawn by their value; a
// stored voucher is rewritten and deleted by its number as stored. A window writes over a voucher
// only at the version it read (kit::DocumentWindow::writeOverLoaded), which no new voucher under
// the same number ever has.
namespace accounts {

enum class VoucherKind { Income, Expense };

// The table of the kind's lines, the facility code of its rights, the column of its heads.
QString voucherTable(VoucherKind kind);
QString voucherFacility(VoucherKind kind);

struct VoucherLine
{
    QString headCode; // IncomeExpense.Code
    QString headName; // empty when the code names no head
    QString description;
    core::Money amount;
};

struct Voucher
{
    QString number;
    QString year;
    QDate date;
    QList<VoucherLine> lines; // in the order of their line numbers
};

// A voucher as it was read, which a modify or a delete finds again: the number as stored and
// its year.
struct LoadedVoucher
{
    QString number;
    QString year;
};

// The number a new voucher of the year is expected to get.
QString expectedVoucherNo(const QSqlDatabase &db, VoucherKind kind, const QString &year);
// The voucher of that number in the year, read by its value ("05" finds voucher 5); nothing
// when it has no line.
std::optional<Voucher>
findVoucher(const QSqlDatabase &db, VoucherKind kind, const QString &number, const QString &year);
// The number of the year's first or last voucher, or of the one after or before a value (by
// the numbers' values); empty when there is none.
QString firstVoucherNo(const QSqlDatabase &db, VoucherKind kind, const QString &year, bool last);
QString steppedVoucherNo(
    const QSqlDatabase &db, VoucherKind kind, const QString &year, double from, bool forward);

struct VoucherSaver
{
    QString userCode;
    QString userName;
};

// Saves the voucher in one transaction, its lines numbered 1, 2, 3 ... in order. A stored one
// replaces exactly the rows of its number and year, and is refused (a refused value, nothing
// written) when those rows are gone. A new one gets the next
// number of its year drawn at the save, unless the number typed is kept, which is refused when
// the year has a voucher of its value already. The number and year written are set in the voucher.
void saveVoucher(const QSqlDatabase &db,
                 VoucherKind kind,
                 Voucher &voucher,
                 const std::optional<LoadedVoucher> &stored,
                 bool keepTypedNumber,
                 const VoucherSaver &saver);
// Deletes the voucher as it was read; refused as a modify is when its rows are gone.
void deleteVoucher(const QSqlDatabase &db, VoucherKind kind, const LoadedVoucher &stored);
// What a modify and a delete say when the voucher is no longer stored as it was read.
QString voucherGoneText();
QString voucherNotDeletedText();

// The heads a voucher of the kind offers: the expense heads or the income heads.
platform::db::Condition headsOf(VoucherKind kind);

} // namespace accounts
