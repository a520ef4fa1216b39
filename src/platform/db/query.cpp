#include "query.h"

#include "connection.h"
#include "postgres.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace platform::db {

namespace {

// A new statement on the connection; a PostgreSQL connection that was lost is opened again first.
QSqlQuery newQuery(const QSqlDatabase &db)
{
    if (!isPostgres(db))
        return QSqlQuery(db);
    reopenIfLost(db);
    return QSqlQuery(postgres::createResult(db));
}

// The error of a statement that did not run. Qt refuses a statement on a connection the server
// ended without saying why: that is a lost connection.
Error failure(const QSqlQuery &query, const QString &sql)
{
    const QSqlDriver *driver = query.driver();
    const bool postgres = driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
    if (postgres && !driver->isOpen())
        return Error::lostConnection(QCoreApplication::translate("db", "the connection is closed"),
                                     sql);
    return Error::fromSql(query.lastError(), sql, postgres);
}

} // namespace

QSqlQuery prepare(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query = newQuery(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw failure(query, sql);
    return query;
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        throw failure(query, query.lastQuery());
}

QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    if (values.isEmpty()) { // statements without values (DDL, SET) run unprepared
        QSqlQuery query = newQuery(db);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            throw failure(query, sql);
        return query;
    }
    auto query = prepare(db, sql);
    for (const auto &value : values)
        query.addBindValue(value);
    exec(query);
    return query;
}

QSqlQuery runTogether(const QSqlDatabase &db, const QList<Statement> &statements)
{
    if (statements.isEmpty())
        return QSqlQuery();
    if (!isPostgres(db)) {
        for (qsizetype i = 0; i + 1 < statements.size(); ++i)
            run(db, statements.at(i).sql, statements.at(i).values);
        return run(db, statements.constLast().sql, statements.constLast().values);
    }
    reopenIfLost(db);
    QList<std::pair<QString, QVariantList>> pairs;
    for (const auto &statement : statements)
        pairs.append({statement.sql, statement.values});
    auto query = postgres::runTogether(db, pairs);
    if (!query.isActive())
        throw Error::fromSql(query.lastError(), query.lastQuery(), true);
    return query;
}

QString text(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}

QString text(const QSqlQuery &query, const QString &column)
{
    return text(query, query.record().indexOf(column));
}

double number(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? 0.0 : value.toDouble();
}

double number(const QSqlQuery &query, const QString &column)
{
    return number(query, query.record().indexOf(column));
}

qint64 integer(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? 0 : value.toLongLong();
}

bool yesNo(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return !value.isNull() && value.toInt() != 0;
}

bool yesNo(const QSqlQuery &query, const QString &column)
{
    return yesNo(query, query.record().indexOf(column));
}

std::optional<QString> optionalText(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<QVariant>
scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto query = run(db, sql, values);
    if (!query.next())
        return std::nullopt;
    return query.value(0);
}

bool isPostgres(const QSqlDatabase &db)
{
    return db.driverName() == u"QPSQL";
}

} // namespace platform::db
