#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stays discharged in a month or a range of days, with the four sums of their accounts, as
// the list of final bills shows and prints them.
namespace indoor {

struct DischargedStay
{
    QString code;
    QString ipdNo;
    QString name;
    QString admitted;   // "DD/MM/YYYY" as stored
    QString discharged; // "DD/MM/YYYY" as stored
};

// The stays discharged in a month of a year, whatever the year of their admission, by day of
// discharge.
QList<DischargedStay> staysDischargedIn(const QSqlDatabase &db, int month, int year);
// The stays discharged from one day to another, both included, by day of discharge and then
// patient code.
QList<DischargedStay>
staysDischargedBetween(const QSqlDatabase &db, const QDate &from, const QDate &to);

// What a stay came to: every charge (bills, equipment rent up to the cut-off, room, nursing and
// doctor charges), the receipts and discounts above 0, and every refund.
struct StaySums
{
    core::Money charges;
    core::Money receipts;
    core::Money discounts;
    core::Money refunds;
};
// Nothing, with the reason, when the account cannot be made.
std::optional<StaySums>
staySums(const QSqlDatabase &db, const QString &patientCode, const QDate &cutOff, QString *problem);

} // namespace indoor
