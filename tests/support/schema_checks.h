#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

namespace support {

// Inserts one row of the given columns (reserved names quoted) with bound values.
void insertRow(const QSqlDatabase &db,
               const QString &table,
               const QStringList &columns,
               const QVariantList &values);

// The plan of a query whose values are all '?'. SQLite: EXPLAIN QUERY PLAN with the values
// bound (every value `probe`). PostgreSQL: the generic plan of the prepared query, the one it
// runs for any value, with sequential scans priced out, so that a plan without an index shows
// that none fits.
QStringList
queryPlan(const QSqlDatabase &db, const QString &sql, const QVariant &probe = QStringLiteral("1"));

} // namespace support
