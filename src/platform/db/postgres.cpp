/*
 * Hands statements to a Result bound to the connection's session, which is looked up by the
 * connection's name. The functions that return a QSqlQuery do their work at once on a new Result
 * held by a forward-only query, so the caller reads rows or error from it without calling exec().
 */
#include "postgres.h"

#include <platform/db/postgres/result.h>
#include <platform/db/postgres/session.h>

#include <QSqlQuery>

namespace platform::db::postgres {

QSqlResult *createResult(const QSqlDatabase &db, Rows rows)
{
    return new Result(db, sessionOf(db.connectionName()), rows);
}

void takeInStreams(const QString &connectionName)
{
    const std::shared_ptr<Session> session = existingSession(connectionName);
    if (session && session->streaming)
        session->streaming->takeInRest();
}

QSqlQuery runTogether(const QSqlDatabase &db,
                      const QList<std::pair<QString, QVariantList>> &statements,
                      qsizetype resultOf,
                      qsizetype rowOf,
                      QVariantList *row)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    // The bool this returns is not passed on; a failure shows in the query's lastError(). With
    // three statements, a `resultOf` of -1 selects index 2.
    result->runTogether(statements, resultOf, rowOf, row);
    return query;
}

QSqlQuery copyRows(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyIn(sql, rows);
    return query;
}

QSqlQuery copyChunks(const QSqlDatabase &db,
                     const QString &sql,
                     const std::function<bool(QByteArray &chunk)> &next)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    // The query owns the result from here on, so it is freed even when `next` throws out of
    // copyInChunks().
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyInChunks(sql, next);
    return query;
}

QSqlQuery copyOut(const QSqlDatabase &db,
                  const QString &sql,
                  const std::function<void(QByteArrayView line)> &take)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyOut(sql, take);
    return query;
}

} // namespace platform::db::postgres
