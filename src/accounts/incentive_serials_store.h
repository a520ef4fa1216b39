#pragma once

#include <QSqlDatabase>

#include <optional>

// The serial numbers of the incentive rows (IndoorComm.SLNo), over the whole table.
namespace accounts {

std::optional<double> lowestIncentiveSlNo(const QSqlDatabase &db);
std::optional<double> highestIncentiveSlNo(const QSqlDatabase &db);
// The serial number after (or before) a value; nothing at the end.
std::optional<double> steppedIncentiveSlNo(const QSqlDatabase &db, double from, bool forward);

} // namespace accounts
