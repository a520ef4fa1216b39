#include "query.h"

#include "connection.h"
#include "decimal.h"
#include "dialect.h"
#include "postgres.h"
#include "postgres/marks.h"
#include "schema.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <algorithm>
#include <array>
#include <sqlite3.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// A new statement on the connection; a PostgreSQL connection that was lost is opened again first.
QSqlQuery newQuery(const QSqlDatabase &db, postgres::Rows rows = postgres::Rows::Whole)
{
    if (!isPostgres(db))
        return QSqlQuery(db);
    reopenIfLost(db);
    return QSqlQuery(postgres::createResult(db, rows));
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

// The text as a message quotes it: cut to a readable length, a NUL shown by its symbol and
// half a surrogate pair by the replacement character.
QString quotedText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size() && shown.size() < 40; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            shown += c;
            shown += text.at(++i);
        } else if (c.isSurrogate()) {
            shown += QChar(QChar::ReplacementCharacter);
        } else {
            shown += c.unicode() == 0 ? QChar(0x2400) : c;
        }
    }
    return shown.size() < text.size() ? shown + u"..."_s : shown;
}

// Text that the backends would not keep as it stands is refused on both alike: PostgreSQL ends
// a text at a NUL character where SQLite keeps it whole, and neither keeps half a surrogate
// pair. Nothing of the statement runs.
void checkValues(const QVariantList &values)
{
    for (const auto &value : values) {
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        if (text.contains(QChar(0)))
            throw Error::refusedValue(
                QCoreApplication::translate(
                    "db",
                    "The text \"%1\" holds a NUL character, which cannot be stored. Remove "
                    "it and try again; nothing was saved.")
                    .arg(quotedText(text)));
        if (!QStringView(text).isValidUtf16())
            throw Error::refusedValue(
                QCoreApplication::translate(
                    "db",
                    "The text \"%1\" holds a character that is not valid, which cannot be "
                    "stored. Remove it and try again; nothing was saved.")
                    .arg(quotedText(text)));
    }
}

// A text is never stored as Null: a null QString handed in goes in as an empty text, whatever
// the statement does with it. A Null meant as one, an invalid QVariant or a typed one that holds
// no value (as a Null read from a row comes back), goes in as Null.
bool isNullText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString && !value.isNull() && value.toString().isNull();
}

QVariantList asBound(const QVariantList &values)
{
    QVariantList bound = values; // copied only where a value changes
    for (qsizetype i = 0; i < bound.size(); ++i) {
        if (isNullText(bound.at(i)))
            bound[i] = QString(u""_s);
    }
    return bound;
}

// Whether the statement only reads, so that running it a second time changes nothing: a SELECT,
// a WITH that writes nothing, a SHOW.
bool onlyReads(const QString &sql)
{
    static const QRegularExpression writes(uR"(\b(INSERT|UPDATE|DELETE|MERGE)\b)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (postgres::startsWithWord(sql, "WITH"_L1))
        return !writes.match(sql).hasMatch();
    return postgres::startsWithWord(sql, "SELECT"_L1) || postgres::startsWithWord(sql, "SHOW"_L1);
}

enum class Reading { Writes, OnlyReads };

// Runs statements on PostgreSQL once more on the connection opened again when they found it lost
// and nothing of them can be done twice: the first statements of a transaction, which carry its
// BEGIN (unless they also carried its COMMIT and the server may have done it), and a read outside
// a transaction (a look-up at a desk left idle across a restart of the server finds the
// connection gone only when it runs). A server found out of reach as the connection was opened
// again is not asked twice; the second failure is thrown.
// A read outside a transaction that gives up on a lock is a read's failure (Error::lockedRead):
// it is decided here, where what the statement does and whether a transaction is open are known.
// Every save writes inside its transaction, so a lock given up there, even by a read, is the
// save's; a statement that writes outside one is a save of its own.
template<typename Run>
QSqlQuery againIfLost(const QSqlDatabase &db, Reading reading, const Run &run)
{
    const bool postgres = isPostgres(db);
    const QString name = db.connectionName();
    const bool begins = postgres && postgres::beginPending(name);
    const bool readsAlone = postgres && reading == Reading::OnlyReads && !inTransaction(db);
    const auto attempt = [&db, reading, &run] {
        try {
            return run();
        } catch (const Error &error) {
            // A read neither opens a transaction nor ends one: whether one is open is asked only
            // now.
            if (error.isLockTimeout() && reading == Reading::OnlyReads && !inTransaction(db))
                throw Error::lockedRead(error);
            throw;
        }
    };
    try {
        return attempt();
    } catch (const Error &error) {
        if (!error.isConnectionLost() || error.isServerUnreachable()
            || postgres::commitOutcomeUnknown(name) || !(begins || readsAlone))
            throw;
        if (begins)
            postgres::beginWithNextStatement(name, true);
        return attempt();
    }
}

QSqlQuery runOnce(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    makeScratchTablesFor(db, sql);
    if (values.isEmpty()) { // statements without values (DDL, SET) run unprepared
        QSqlQuery query = newQuery(db);
        query.setForwardOnly(true);
        if (!query.exec(inDialect(sql, isPostgres(db))))
            throw failure(query, sql);
        return query;
    }
    auto query = prepare(db, sql);
    for (const auto &value : values)
        query.addBindValue(value);
    exec(query);
    return query;
}

sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!sqlite)
        throw Error(-1, u"The database handle is not available."_s);
    return sqlite;
}

// A value bound as the driver binds it: texts as texts, numbers as numbers, Null as NULL.
void bindSqlite(sqlite3_stmt *statement, int place, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(statement, place);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        sqlite3_bind_text16(
            statement, place, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, place, value.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(statement, place, value.toLongLong());
        return;
    default: {
        const QString text = value.toString();
        sqlite3_bind_text16(
            statement, place, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

QSqlQuery prepare(const QSqlDatabase &db, const QString &sql)
{
    makeScratchTablesFor(db, sql);
    QSqlQuery query = newQuery(db);
    query.setForwardOnly(true);
    if (!query.prepare(inDialect(sql, isPostgres(db))))
        throw failure(query, sql);
    return query;
}

void exec(QSqlQuery &query)
{
    const QVariantList values = query.boundValues();
    checkValues(values);
    const QSqlDriver *driver = query.driver();
    const bool sqlite = driver && driver->dbmsType() != QSqlDriver::PostgreSQL;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (isNullText(values.at(i)))
            query.bindValue(int(i), QString(u""_s));
        else if (sqlite && decimalDigits(values.at(i))) // SQLite keeps an amount as REAL
            query.bindValue(int(i), values.at(i).toDouble());
    }
    if (!query.exec())
        throw failure(query, query.lastQuery());
}

QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    return againIfLost(db, onlyReads(sql) ? Reading::OnlyReads : Reading::Writes, [&] {
        return runOnce(db, sql, values);
    });
}

void updateOneRow(const QSqlDatabase &db,
                  const QString &sql,
                  const QVariantList &values,
                  const QString &refusal)
{
    if (run(db, sql, values).numRowsAffected() != 1)
        throw Error::refusedValue(refusal);
}

QSqlQuery
stream(const QSqlDatabase &db, const QString &sql, const QVariantList &values, Planning planning)
{
    makeScratchTablesFor(db, sql);
    return againIfLost(db, onlyReads(sql) ? Reading::OnlyReads : Reading::Writes, [&] {
        QSqlQuery query = newQuery(db,
                                   planning == Planning::FirstRows ? postgres::Rows::FirstSoon
                                                                   : postgres::Rows::AsSent);
        query.setForwardOnly(true);
        if (!query.prepare(inDialect(sql, isPostgres(db))))
            throw failure(query, sql);
        for (const auto &value : values)
            query.addBindValue(value);
        exec(query);
        return query;
    });
}

bool next(QSqlQuery &query)
{
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw failure(query, query.lastQuery());
    return false;
}

Statement insertStatement(const QString &table, const ColumnValues &columns)
{
    if (columns.isEmpty())
        return {u"INSERT INTO "_s + quoted(table) + u" DEFAULT VALUES"_s};
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : columns) {
        names << quoted(name);
        marks << u"?"_s;
        values << value;
    }
    return {u"INSERT INTO "_s + quoted(table) + u" ("_s + names.join(u", "_s) + u") VALUES ("_s
                + marks.join(u", "_s) + u')',
            values};
}

Statement updateStatement(const QString &table,
                          const ColumnValues &columns,
                          const QString &condition,
                          const QVariantList &conditionValues)
{
    QStringList assignments;
    QVariantList values;
    for (const auto &[name, value] : columns) {
        assignments << quoted(name) + u" = ?"_s;
        values << value;
    }
    return {u"UPDATE "_s + quoted(table) + u" SET "_s + assignments.join(u", "_s) + u" WHERE "_s
                + condition,
            values + conditionValues};
}

QSqlQuery runTogether(const QSqlDatabase &db,
                      const QList<Statement> &statements,
                      qsizetype resultOf,
                      qsizetype rowOf,
                      QVariantList *row)
{
    if (statements.isEmpty())
        return QSqlQuery();
    if (resultOf < 0)
        resultOf = statements.size() - 1;
    for (const auto &statement : statements) { // before any of them runs
        checkValues(statement.values);
        makeScratchTablesFor(db, statement.sql);
    }
    if (!isPostgres(db)) {
        QSqlQuery kept;
        for (qsizetype i = 0; i < statements.size(); ++i) {
            auto query = run(db, statements.at(i).sql, statements.at(i).values);
            if (i == rowOf && row) {
                row->clear();
                const int fields = query.next() ? query.record().count() : 0;
                for (int field = 0; field < fields; ++field)
                    row->append(query.value(field));
            }
            if (i == resultOf)
                kept = std::move(query);
        }
        return kept;
    }
    QList<std::pair<QString, QVariantList>> pairs;
    for (const auto &statement : statements)
        pairs.append({statement.sql, asBound(statement.values)});
    return againIfLost(db, Reading::Writes, [&] {
        reopenIfLost(db);
        auto query = postgres::runTogether(db, pairs, resultOf, rowOf, row);
        if (!query.isActive())
            throw Error::fromSql(query.lastError(), query.lastQuery(), true);
        return query;
    });
}

void appendRows(const QSqlDatabase &db,
                const QString &table,
                const QStringList &columns,
                const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return;
    for (const auto &row : rows) // before any of them is sent
        checkValues(row);
    QStringList names;
    for (const auto &column : columns)
        names << quoted(column);
    if (isPostgres(db)) {
        const QString sql =
            u"COPY "_s + quoted(table) + u" ("_s + names.join(u", "_s) + u") FROM STDIN"_s;
        makeScratchTablesFor(db, sql);
        QList<QVariantList> bound;
        bound.reserve(rows.size());
        for (const auto &row : rows)
            bound << asBound(row);
        againIfLost(db, Reading::Writes, [&] {
            reopenIfLost(db);
            auto query = postgres::copyRows(db, sql, bound);
            if (query.lastError().isValid())
                throw Error::fromSql(query.lastError(), sql, true);
            return query;
        });
        return;
    }
    // SQLite runs a statement prepared once a row at a time faster than it parses one of many
    // rows; the values are bound straight through SQLite's own calls, which costs a fraction of
    // a bound value of the driver's.
    const QString sql = u"INSERT INTO "_s + quoted(table) + u" ("_s + names.join(u", "_s)
                        + u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s)
                        + u')';
    makeScratchTablesFor(db, sql);
    sqlite3 *handle = sqliteHandleOf(db);
    sqlite3_stmt *insert = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &insert, nullptr)
        != SQLITE_OK)
        throw Error(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)), sql);
    const auto finalize = qScopeGuard([insert] { sqlite3_finalize(insert); });
    for (const auto &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            bindSqlite(insert, int(i) + 1, row.at(i));
        const int rc = sqlite3_step(insert);
        if (rc != SQLITE_DONE)
            throw Error(rc, QString::fromUtf8(sqlite3_errmsg(handle)), sql);
        sqlite3_reset(insert);
    }
}

namespace {

// The statements runOnSqlite ran, kept prepared for their connection until it is closed: they
// run at every save, and preparing one costs as much as running it.
QMutex keptStatementsMutex;
QHash<sqlite3 *, QHash<QString, sqlite3_stmt *>> keptStatements;

Error sqliteFailure(sqlite3 *handle, int code, const QString &sql)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    return Error::fromSql(
        QSqlError(message, message, QSqlError::StatementError, QString::number(code)), sql, false);
}

sqlite3_stmt *keptStatement(sqlite3 *handle, const QString &sql)
{
    {
        const QMutexLocker lock(&keptStatementsMutex);
        const auto kept = keptStatements.constFind(handle);
        if (kept != keptStatements.cend()) {
            if (sqlite3_stmt *statement = kept->value(sql))
                return statement;
        }
    }
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int prepared = sqlite3_prepare_v3(handle,
                                            text.constData(),
                                            int(text.size()),
                                            SQLITE_PREPARE_PERSISTENT,
                                            &statement,
                                            nullptr);
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw sqliteFailure(handle, prepared, sql);
    }
    const QMutexLocker lock(&keptStatementsMutex);
    keptStatements[handle].insert(sql, statement);
    return statement;
}

} // namespace

void forgetSqliteStatements(const QSqlDatabase &db)
{
    if (!db.isValid() || isPostgres(db) || !db.isOpen())
        return;
    const QVariant held = db.driver()->handle();
    if (!held.isValid())
        return;
    sqlite3 *handle = *static_cast<sqlite3 *const *>(held.data());
    const QMutexLocker lock(&keptStatementsMutex);
    for (sqlite3_stmt *statement : keptStatements.take(handle))
        sqlite3_finalize(statement);
}

SqliteRun runOnSqlite(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    Q_ASSERT(!isPostgres(db));
    checkValues(values);
    sqlite3 *handle = sqliteHandleOf(db);
    sqlite3_stmt *statement = keptStatement(handle, sql);
    // Reset at once, so that a statement that failed or stopped holds no lock until its next run.
    const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });
    const QVariantList bound = asBound(values);
    for (qsizetype i = 0; i < bound.size(); ++i)
        bindSqlite(statement, int(i) + 1, bound.at(i));
    SqliteRun outcome;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        outcome.value = sqlite3_column_int64(statement, 0);
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE)
        throw sqliteFailure(handle, sqlite3_extended_errcode(handle), sql);
    outcome.changed = sqlite3_changes(handle);
    return outcome;
}

namespace {

// The field names of one result, kept for the statement it ran. A result runs one statement
// until it is given another; the names asked for are kept as asked, so that a name the code
// spells alike every time is found without folding its case again.
struct FieldNames
{
    const QSqlResult *result = nullptr;
    QString sql;
    QStringList lowered;       // by index
    QHash<QString, int> asked; // by the name as asked for
    // Names written in the program's own text (which lives as long as the program runs), by where
    // they are: found without reading them through.
    QHash<std::pair<const char16_t *, qsizetype>, int> written;
};

// The results read most recently on this thread (reads of a few statements interleave).
constexpr int keptResults = 8;
thread_local std::array<FieldNames, keptResults> keptNames;
thread_local int nextKept = 0;

FieldNames *namesOf(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    if (!result)
        return nullptr;
    const QString sql = query.lastQuery();
    for (FieldNames &names : keptNames) {
        // The text a result hands back is mostly the one kept: alike without reading it through.
        if (names.result == result
            && ((names.sql.constData() == sql.constData() && names.sql.size() == sql.size())
                || names.sql == sql))
            return &names;
    }
    const QSqlRecord record = query.record();
    if (record.isEmpty()) // not run yet, or no rows to read: nothing to keep
        return nullptr;
    FieldNames &names = keptNames[nextKept];
    nextKept = (nextKept + 1) % keptResults;
    names.result = result;
    names.sql = sql;
    names.lowered.clear();
    names.asked.clear();
    names.written.clear();
    for (int i = 0; i < record.count(); ++i)
        names.lowered << record.fieldName(i).toLower();
    return &names;
}

} // namespace

int fieldIndex(const QSqlQuery &query, const QString &column)
{
    FieldNames *names = namesOf(query);
    if (!names)
        return -1;
    const bool written = !column.data_ptr().isMutable(); // a literal, not a text made at run time
    const std::pair<const char16_t *, qsizetype> place{column.data_ptr().data(), column.size()};
    if (written) {
        const auto known = names->written.constFind(place);
        if (known != names->written.cend())
            return *known;
    }
    auto known = names->asked.constFind(column);
    if (known == names->asked.cend())
        known = names->asked.insert(column, int(names->lowered.indexOf(column.toLower())));
    if (written)
        names->written.insert(place, *known);
    return *known;
}

QVariant value(const QSqlQuery &query, const QString &column)
{
    return query.value(fieldIndex(query, column));
}

QString text(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}

QString text(const QSqlQuery &query, const QString &column)
{
    return text(query, fieldIndex(query, column));
}

double number(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? 0.0 : value.toDouble();
}

double number(const QSqlQuery &query, const QString &column)
{
    return number(query, fieldIndex(query, column));
}

qint64 integer(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? 0 : value.toLongLong();
}

qint64 integer(const QSqlQuery &query, const QString &column)
{
    return integer(query, fieldIndex(query, column));
}

bool yesNo(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return !value.isNull() && value.toInt() != 0;
}

bool yesNo(const QSqlQuery &query, const QString &column)
{
    return yesNo(query, fieldIndex(query, column));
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

namespace {

// The rows one ordered read of an index of a text column passes in the time a walk of the index
// takes one step from a text to the next (bench/README.md, the address lists): a walk of more
// steps than the table's rows over this costs more than reading the index whole.
constexpr qint64 rowsPerStepSqlite = 30;
constexpr qint64 rowsPerStepPostgres = 100;
// The rows taken where the database does not know them, as for a large hospital.
constexpr qint64 unknownRows = 1000000;

// What the database knows of a table without reading it: its rows (SQLite's highest row number,
// rows deleted included; the planner's count of PostgreSQL) and, on PostgreSQL, the planner's
// estimate of a column's distinct values; -1 for what it does not know (no statistics yet).
struct TableKnowledge
{
    qint64 rows = -1;
    qint64 distinct = -1;
};

TableKnowledge knownOf(const QSqlDatabase &db, const QString &table, const QString &column)
{
    TableKnowledge known;
    if (!isPostgres(db)) {
        known.rows =
            scalar(db, u"SELECT MAX(rowid) FROM "_s + quoted(table)).value_or(0).toLongLong();
        return known;
    }
    // The names as the catalogue keeps them: folded to small letters unless quoted. n_distinct
    // below 0 is the share of the rows that are distinct, negated.
    const QString attribute = isReserved(column) ? column : column.toLower();
    // The statistics of the table itself, as its reltuples are: where the table has inheritance
    // children, those of the whole tree are kept beside them.
    auto row = run(db,
                   u"SELECT c.reltuples, (SELECT s.n_distinct FROM pg_stats s"
                   u" WHERE s.schemaname = n.nspname AND s.tablename = c.relname"
                   u" AND s.attname = ? AND NOT s.inherited) FROM pg_class c"
                   u" JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = to_regclass(?)"_s,
                   {attribute, quoted(table)});
    if (!row.next())
        return known;
    known.rows = qint64(row.value(0).toDouble());
    if (known.rows >= 0 && !row.value(1).isNull()) {
        const double distinct = row.value(1).toDouble();
        known.distinct = qint64(distinct < 0 ? -distinct * double(known.rows) : distinct);
    }
    return known;
}

} // namespace

QStringList
distinctTexts(const QSqlDatabase &db, const QString &table, const QString &column, bool withEmpty)
{
    const TableKnowledge known = knownOf(db, table, column);
    const qint64 rows = known.rows < 0 ? unknownRows : known.rows;
    const qint64 steps =
        std::max<qint64>(1, rows / (isPostgres(db) ? rowsPerStepPostgres : rowsPerStepSqlite));
    // Texts the planner counts as more than the walk would take are read whole at once.
    return distinctTexts(db, table, column, withEmpty, known.distinct >= steps ? 0 : steps);
}

QStringList distinctTexts(const QSqlDatabase &db,
                          const QString &table,
                          const QString &column,
                          bool withEmpty,
                          qint64 steps)
{
    const QString name = quoted(column);
    const QString from = u" FROM "_s + quoted(table) + u" WHERE "_s + name;
    const QString first = withEmpty ? u" IS NOT NULL"_s : u" > ''"_s;
    QStringList texts;
    // The rest begins at the walk's last text as the database holds it: SQLite gives a text whose
    // bytes are not UTF-8, or that holds a noncharacter, back as another text (U+FFFD in their
    // place) that sorts elsewhere, so there the walk hands its last text as the bytes stored (but
    // the empty text, which has none and comes back as it is), and the rest reads that text again
    // with those after it. SQLite reads a blob bound to a statement as UTF-8 whatever the file's
    // encoding, but a blob written in the statement in the file's own (a file made in UTF-16
    // holds its texts so): the bytes go back written in the statement, the hex digits of the
    // database's own bytes, never a typed value. The server's texts come back as they are stored.
    const bool postgres = isPostgres(db);
    QVariant last;
    if (steps > 0) {
        // Each step takes the least text above the last one found: the index's next entry.
        const QString handed =
            postgres ? u"v"_s : u"CASE WHEN n = ? AND v <> '' THEN CAST(v AS BLOB) ELSE v END"_s;
        auto walked = run(db,
                          u"WITH RECURSIVE walk (v, n) AS (SELECT MIN("_s + name + u"), 1"_s + from
                              + first + u" UNION ALL SELECT (SELECT MIN("_s + name + u')' + from
                              + u" > walk.v), walk.n + 1 FROM walk"
                                u" WHERE walk.v IS NOT NULL AND walk.n < ?)"
                                u" SELECT "_s
                              + handed + u" FROM walk WHERE v IS NOT NULL"_s,
                          postgres ? QVariantList{steps} : QVariantList{steps, steps});
        for (qint64 step = 1; walked.next(); ++step) {
            if (step < steps)
                texts << walked.value(0).toString();
            else
                last = walked.value(0);
        }
        if (!last.isValid())
            return texts;
    }
    // The texts from the last one walked on, in one read of the index in its order.
    const QString select = u"SELECT DISTINCT "_s + name + from;
    const QString order = u" ORDER BY "_s + name;
    const bool bytes = last.typeId() == QMetaType::QByteArray;
    const QString since =
        bytes ? u" >= CAST(X'"_s + QString::fromLatin1(last.toByteArray().toHex()) + u"' AS TEXT)"_s
              : u" >= ?"_s;
    auto rest = !last.isValid() ? run(db, select + first + order)
                : bytes         ? run(db, select + since + order)
                                : run(db, select + since + order, {last});
    while (rest.next())
        texts << rest.value(0).toString();
    return texts;
}

} // namespace platform::db
