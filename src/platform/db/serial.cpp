#include "serial.h"

#include "query.h"
#include "schema.h"
#include "transaction.h"

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

QString highestOf(const SerialDraw &draw)
{
    checkPlaceholders(draw.scope);
    return u"SELECT MAX(VAL("_s + quoted(checkedName(draw.column)) + u")) FROM "_s
           + quoted(checkedName(draw.table)) + draw.scope.whereClause();
}

qint64 following(const QVariant &highest)
{
    return (highest.isNull() ? 0 : qint64(highest.toDouble())) + 1;
}

} // namespace

qint64 expectedSerial(const QSqlDatabase &db,
                      const QString &table,
                      const QString &column,
                      const Condition &scope)
{
    const auto highest = scalar(db, highestOf({table, column, scope}), scope.values);
    return following(highest ? *highest : QVariant());
}

qint64 nextSerial(const QSqlDatabase &db,
                  const QString &table,
                  const QString &column,
                  const Condition &scope)
{
    return nextSerials(db, {{table, column, scope}}).constFirst();
}

namespace {

// The highest values of the draws, held as nextSerials holds them.
QVariantList highestHeld(const QSqlDatabase &db,
                         const QList<SerialDraw> &draws,
                         const QList<Statement> &first)
{
    Q_ASSERT(inTransaction(db));
    if (draws.isEmpty()) {
        for (const auto &statement : first)
            run(db, statement.sql, statement.values);
        return {};
    }
    // SQLite's IMMEDIATE transaction already holds the writers apart. On PostgreSQL the holds are
    // taken left to right and kept until the transaction ends; the numbers are read by the next
    // statement, which sees every save that held them before. Both go in one round trip.
    QStringList holds;
    QVariantList keys;
    for (const auto &draw : draws) {
        if (!draw.hold || !isPostgres(db))
            continue;
        holds << u"pg_advisory_xact_lock(hashtext(?))"_s;
        keys << draw.table.toLower() + u'.' + draw.column.toLower();
    }
    QStringList highest;
    QVariantList values;
    for (const auto &draw : draws) {
        highest << u"("_s + highestOf(draw) + u")"_s;
        values += draw.scope.values;
    }
    QList<Statement> statements = first;
    if (!holds.isEmpty())
        statements.append({u"SELECT "_s + holds.join(u", "_s), keys});
    statements.append({u"SELECT "_s + highest.join(u", "_s), values});
    auto row = runTogether(db, statements);
    row.next();
    QVariantList found;
    for (int i = 0; i < draws.size(); ++i)
        found << row.value(i);
    return found;
}

} // namespace

QList<qint64>
nextSerials(const QSqlDatabase &db, const QList<SerialDraw> &draws, const QList<Statement> &first)
{
    QList<qint64> numbers;
    for (const QVariant &highest : highestHeld(db, draws, first))
        numbers << following(highest);
    return numbers;
}

double nextSerialValue(const QSqlDatabase &db,
                       const QString &table,
                       const QString &column,
                       const Condition &scope)
{
    const QVariant highest = highestHeld(db, {{table, column, scope}}, {}).constFirst();
    return (highest.isNull() ? 0 : highest.toDouble()) + 1;
}

double expectedSerialValue(const QSqlDatabase &db,
                           const QString &table,
                           const QString &column,
                           const Condition &scope)
{
    const auto highest = scalar(db, highestOf({table, column, scope}), scope.values);
    return (!highest || highest->isNull() ? 0 : highest->toDouble()) + 1;
}

} // namespace platform::db
