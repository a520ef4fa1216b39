#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// What the statements of the collection reports share: the period they read, the date columns
// of a table as its date index joins them, and how a row finds the outdoor visit it belongs to.
// Every table and column named here is written in code.
namespace reports::collections {

// The dates of a period and the financial year the program works in.
struct CollectionPeriod
{
    QDate from;
    QDate to;
    QString year;
};

// A date as the date index compares it.
QString dayValue(const QDate &date);
// The bound values of a period condition "key BETWEEN ? AND ?".
QVariantList periodValues(const CollectionPeriod &period);
// The codes as bound values, for an IN list.
QVariantList codeValues(const QStringList &codes);

// The three date columns of a table, as its date index joins them.
struct DateColumns
{
    QString year;
    QString month;
    QString day;

    // "YYYYMMDD" of the row, as the table's date index writes it (alias: the table's alias).
    QString key(const QString &alias) const;
    // "DD/MM/YYYY" of the row, the texts as stored.
    QString text(const QString &alias) const;
};

inline const DateColumns plainDate{
    QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Day")};
// The admission date of a stay and the date of an indoor bill.
inline const DateColumns admissionDate{
    QStringLiteral("DateAdmYear"), QStringLiteral("DateAdmMonth"), QStringLiteral("DateAdmDate")};
inline const DateColumns indoorBillDate{
    QStringLiteral("BillDateYear"), QStringLiteral("BillDateMonth"), QStringLiteral("BillDateDay")};

// The salutation and name of the row of `alias` as one text, a blank between them.
QString patientText(const QString &alias);

// The code of the outdoor visit a row of another table belongs to: its own visit code when it
// has one, else the visit of its serial in its financial year, else the latest visit of its
// serial dated on or before the row. `alias` names the row's table, which has the columns
// PatientCode, FYear and the date columns; `serial` is its column holding the visit's serial;
// `visits` the table of the visits.
QString pairedVisitCode(const QString &alias,
                        const QString &serial,
                        const DateColumns &date,
                        const QString &visits = QStringLiteral("OutDoor"));

// The built-in administrator, never listed among the users.
inline const QString builtInUser = QStringLiteral("0000000000");

// The voucher books: the other income and the expenses, each its table.
enum class VoucherBook { Income, Expense };
QString voucherTable(VoucherBook book);

} // namespace reports::collections
