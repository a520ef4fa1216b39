#include "serial.h"

#include "query.h"
#include "schema.h"
#include "transaction.h"

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// What drawnNumber() puts into a statement's values.
struct DrawnMark
{
    int draw = 0;
};

std::optional<int> drawnMark(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<DrawnMark>())
        return std::nullopt;
    return value.value<DrawnMark>().draw;
}

// The highest numeric value of the column in one table within the scope.
QString highestIn(const QString &table, const SerialDraw &draw)
{
    return u"SELECT MAX(VAL("_s + quoted(checkedName(draw.column)) + u")) FROM "_s
           + quoted(checkedName(table)) + draw.scope.whereClause();
}

QString highestOf(const SerialDraw &draw)
{
    checkPlaceholders(draw.scope);
    return highestIn(draw.table, draw);
}

// The tables whose highest values a draw counts: its own, then those read besides.
QStringList tablesOf(const SerialDraw &draw)
{
    return QStringList{draw.table} + draw.alsoOver;
}

qint64 following(const QVariant &highest)
{
    return (highest.isNull() ? 0 : qint64(highest.toDouble())) + 1;
}

// The highest of the values found, Null when every one is Null.
QVariant highestFound(const QVariantList &found)
{
    QVariant highest;
    for (const auto &value : found) {
        if (!value.isNull() && (highest.isNull() || value.toDouble() > highest.toDouble()))
            highest = value;
    }
    return highest;
}

// The holds of the draws, taken left to right and kept until the transaction ends (PostgreSQL;
// SQLite's IMMEDIATE transaction already holds the writers apart). Nothing when none is held.
std::optional<Statement> holdsOf(const QSqlDatabase &db, const QList<SerialDraw> &draws)
{
    if (!isPostgres(db))
        return std::nullopt;
    QStringList holds;
    QVariantList keys;
    for (const auto &draw : draws) {
        if (!draw.hold)
            continue;
        holds << u"pg_advisory_xact_lock(hashtext(?))"_s;
        keys << draw.table.toLower() + u'.' + draw.column.toLower();
    }
    if (holds.isEmpty())
        return std::nullopt;
    // The commit gives the holds back before it is on disk (see markNumbersHeld).
    return Statement{u"SELECT "_s + commitWithoutWaiting() + u", "_s + holds.join(u", "_s), keys};
}

// The highest values of the draws, held as nextSerials holds them.
QVariantList
highestHeld(const QSqlDatabase &db, const QList<SerialDraw> &draws, const QList<Statement> &first)
{
    Q_ASSERT(inTransaction(db));
    if (draws.isEmpty()) {
        for (const auto &statement : first)
            run(db, statement.sql, statement.values);
        return {};
    }
    // The numbers are read by the statement after the holds, which sees every save that held
    // them before. Both go in one round trip.
    QStringList highest;
    QVariantList values;
    for (const auto &draw : draws) {
        checkPlaceholders(draw.scope);
        for (const QString &table : tablesOf(draw)) {
            highest << u"("_s + highestIn(table, draw) + u")"_s;
            values += draw.scope.values;
        }
    }
    QList<Statement> statements = first;
    if (const auto holds = holdsOf(db, draws)) {
        markNumbersHeld(db);
        statements.append(*holds);
    }
    statements.append({u"SELECT "_s + highest.join(u", "_s), values});
    auto row = runTogether(db, statements);
    row.next();
    QVariantList found;
    int column = 0;
    for (const auto &draw : draws) {
        QVariantList ofDraw;
        for (qsizetype i = 0; i < tablesOf(draw).size(); ++i)
            ofDraw << row.value(column++);
        found << highestFound(ofDraw);
    }
    return found;
}

// The name of the transaction's setting that keeps the i-th number drawn on the server.
QString drawnSetting(int draw)
{
    return u"hospital.drawn_%1"_s.arg(draw);
}

// The statement that draws the numbers on the server, keeps each in a setting of the
// transaction for the statements after it, and returns them.
Statement serverDraws(const QList<SerialDraw> &draws)
{
    QStringList numbers;
    QVariantList values;
    for (int i = 0; i < draws.size(); ++i) {
        const SerialDraw &draw = draws.at(i);
        checkPlaceholders(draw.scope);
        QStringList highest;
        for (const QString &table : tablesOf(draw)) {
            highest << u"("_s + highestIn(table, draw) + u")"_s;
            values += draw.scope.values;
        }
        numbers << u"set_config('%1', CAST(CAST(COALESCE(TRUNC(GREATEST(%2)), 0) + 1 AS BIGINT)"
                   u" AS TEXT), true)"_s.arg(drawnSetting(i), highest.join(u", "_s));
    }
    return {u"SELECT "_s + numbers.join(u", "_s), values};
}

// The statement with each drawn number in its place: the number itself (`drawn` given), or the
// setting the server keeps it in.
Statement withDrawnNumbers(const Statement &statement, const QList<qint64> *drawn)
{
    Statement result{{}, {}};
    qsizetype value = 0;
    QChar quote;
    for (const QChar c : statement.sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?' && value < statement.values.size()) {
            const QVariant &bound = statement.values.at(value++);
            const auto draw = drawnMark(bound);
            if (draw && !drawn) {
                result.sql += u"current_setting('"_s + drawnSetting(*draw) + u"')"_s;
                continue;
            }
            result.values << (draw ? QVariant(QString::number(drawn->at(*draw))) : bound);
        }
        result.sql += c;
    }
    return result;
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

QList<qint64>
nextSerials(const QSqlDatabase &db, const QList<SerialDraw> &draws, const QList<Statement> &first)
{
    QList<qint64> numbers;
    for (const QVariant &highest : highestHeld(db, draws, first))
        numbers << following(highest);
    return numbers;
}

QVariant drawnNumber(int draw)
{
    return QVariant::fromValue(DrawnMark{draw});
}

QList<qint64> commitWithNumbers(Transaction &transaction,
                                const QSqlDatabase &db,
                                const QList<SerialDraw> &draws,
                                const QList<Statement> &statements,
                                const QList<Statement> &first)
{
    Q_ASSERT(inTransaction(db));
    QList<Statement> written;
    if (!isPostgres(db)) {
        const QList<qint64> numbers = nextSerials(db, draws, first);
        for (const auto &statement : statements)
            written << withDrawnNumbers(statement, &numbers);
        transaction.commit(written);
        return numbers;
    }
    if (draws.isEmpty()) {
        transaction.commit(first + statements);
        return {};
    }
    // The draw and the writes come again with every save: the server plans each once, not at
    // every execution (for the rest of the transaction).
    written << Statement{u"SELECT set_config('plan_cache_mode', 'force_generic_plan', true)"_s};
    written += first;
    if (const auto holds = holdsOf(db, draws)) {
        markNumbersHeld(db);
        written << *holds;
    }
    const qsizetype drawing = written.size();
    written << serverDraws(draws);
    for (const auto &statement : statements)
        written << withDrawnNumbers(statement, nullptr);
    auto row = transaction.commit(written, drawing);
    row.next();
    QList<qint64> numbers;
    for (int i = 0; i < draws.size(); ++i)
        numbers << row.value(i).toLongLong();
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
