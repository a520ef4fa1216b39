#pragma once

#include <core/text/money.h>
#include <platform/db/query.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The rate of each investigation at each diagnostic centre: one row of InvestigationCharges per
// pair, kept so by the table's primary key.
namespace masters {

struct InvestigationRate
{
    QString diagCode;
    QString invCode;
    core::Money amount;
    QString userCode; // the user who created the pair's row
    QString userName;
};

// The statements the rate window's sources show: the investigations (the upper-cased name and
// the code, by name), every rate, and the one rate of a pair.
platform::db::Statement investigationListStatement();
platform::db::Statement ratesStatement();
platform::db::Statement rateOfPairStatement(const QString &diagCode, const QString &invCode);

// The amount of a pair; none when the pair has no row.
std::optional<core::Money>
investigationRate(const QSqlDatabase &db, const QString &diagCode, const QString &invCode);

// Stores the rate of a pair that had no row when it was looked at. When another workstation has
// created the pair meanwhile, that row takes the amount and keeps its creator: a pair never gets
// a second row.
void addInvestigationRate(const QSqlDatabase &db, const InvestigationRate &rate);

// Changes the amount of a stored pair; refused (core::changedRowRefusal) when the row no longer
// holds the amount read, because another workstation changed or removed it since.
void changeInvestigationRate(const QSqlDatabase &db,
                             const QString &diagCode,
                             const QString &invCode,
                             core::Money amountRead,
                             core::Money amount);

void deleteInvestigationRate(const QSqlDatabase &db,
                             const QString &diagCode,
                             const QString &invCode);

} // namespace masters
