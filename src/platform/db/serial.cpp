#include "serial.h"

#include "query.h"
#include "schema.h"
#include "transaction.h"

using namespace Qt::StringLiterals;

namespace platform::db {

qint64 expectedSerial(const QSqlDatabase &db,
                      const QString &table,
                      const QString &column,
                      const Condition &scope)
{
    checkPlaceholders(scope);
    const QString sql = u"SELECT MAX(VAL("_s + quoted(checkedName(column)) + u")) FROM "_s
                        + quoted(checkedName(table)) + scope.whereClause();
    const auto highest = scalar(db, sql, scope.values);
    return (highest && !highest->isNull() ? qint64(highest->toDouble()) : 0) + 1;
}

qint64 nextSerial(const QSqlDatabase &db,
                  const QString &table,
                  const QString &column,
                  const Condition &scope)
{
    Q_ASSERT(inTransaction(db));
    if (isPostgres(db)) // SQLite's IMMEDIATE transaction already holds the writers apart
        run(db,
            u"SELECT pg_advisory_xact_lock(hashtext(?))"_s,
            {table.toLower() + u'.' + column.toLower()});
    return expectedSerial(db, table, column, scope);
}

} // namespace platform::db
