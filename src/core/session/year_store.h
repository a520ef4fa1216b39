#pragma once

#include "years.h"

#include <QSqlDatabase>
#include <QStringList>

#include <optional>

// The financial years of TakeYear.
namespace core {

// Every year's label, the highest numeric value first.
QStringList yearLabels(const QSqlDatabase &db);
bool hasYears(const QSqlDatabase &db);
// The first row whose label has the numeric value of the label.
std::optional<FinancialYear> findYear(const QSqlDatabase &db, const QString &label);
// The year with the highest label, the one start-up makes current.
std::optional<FinancialYear> latestYear(const QSqlDatabase &db);
// True when a row holds the numeric value of the label.
bool yearExists(const QSqlDatabase &db, const QString &label);

// Adds the year. A year whose label is already stored is refused by the unique label, also when
// another workstation added it a moment before: returns false then and adds nothing.
bool saveNewYear(const QSqlDatabase &db, const FinancialYear &year);

} // namespace core
