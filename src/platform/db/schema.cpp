#include "schema.h"

#include "connection.h"
#include "dialect.h"
#include "parts_index.h"
#include "postgres.h"
#include "query.h"
#include "transaction.h"

#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

QList<Table> &registry()
{
    static QList<Table> tables;
    return tables;
}

QString columnType(const Column &column, bool postgres)
{
    switch (column.type) {
    case Type::Text:
    case Type::Memo:
        return postgres && column.byteOrder ? uR"(TEXT COLLATE "C" NOT NULL DEFAULT '')"_s
                                            : u"TEXT NOT NULL DEFAULT ''"_s;
    case Type::Integer:
        return postgres ? u"BIGINT DEFAULT 0"_s : u"INTEGER DEFAULT 0"_s;
    case Type::Number:
        return postgres ? u"DOUBLE PRECISION DEFAULT 0"_s : u"REAL DEFAULT 0"_s;
    case Type::Amount:
        return postgres ? u"NUMERIC DEFAULT 0"_s : u"REAL DEFAULT 0"_s;
    case Type::YesNo:
        return u"INTEGER NOT NULL DEFAULT 0"_s;
    case Type::Ordinal:
        return postgres ? u"BIGSERIAL PRIMARY KEY"_s : u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    }
    return {};
}

bool isPlainName(const QString &part)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return plain.match(part).hasMatch();
}

QString indexPart(const QString &part, bool postgres)
{
    return isPlainName(part) ? quoted(part) : u"("_s + inDialect(part, postgres) + u")"_s;
}

// The program's tables as the database holds them, read from its catalogue in one statement:
// the columns of each table and the indexes, all names in lower case.
struct PresentSchema
{
    QHash<QString, QSet<QString>> columns; // by table
    QSet<QString> indexes;
    QSet<QString> indexesOnVal; // SQLite: made by an earlier version on the program's VAL
    QSet<QString> doubles;      // PostgreSQL: "table.column" of the double precision columns
    QSet<QString> triggers;
    bool earlierVal = false; // PostgreSQL: the schema's val(text) reads as an earlier version's
};

// An index an earlier version made on SQLite with the program's own function VAL, which the
// sqlite3 shell lacks: its statement as the file keeps it calls VAL.
bool callsVal(const QString &createIndex)
{
    static const QRegularExpression call(u"\\bVAL\\s*\\("_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return call.match(createIndex).hasMatch();
}

PresentSchema presentSchema(const QSqlDatabase &db)
{
    const QString sql =
        isPostgres(db)
            ? u"SELECT c.relname, c.relkind = 'i', a.attname,"
              u" a.atttypid = 'double precision'::regtype FROM pg_class c"
              u" JOIN pg_namespace n ON n.oid = c.relnamespace"
              u" LEFT JOIN pg_attribute a ON a.attrelid = c.oid AND c.relkind <> 'i'"
              u" AND a.attnum > 0 AND NOT a.attisdropped"
              u" WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'i')"
              // and a row without a name for the function val(text), if other
              u" UNION ALL SELECT '', NULL, NULL, p.prosrc <> ? FROM pg_proc p"
              u" JOIN pg_namespace n ON n.oid = p.pronamespace WHERE p.proname = 'val'"
              u" AND n.nspname = current_schema() AND p.proargtypes[0] = 'text'::regtype"
              // and the triggers, each a row without a kind
              u" UNION ALL SELECT t.tgname, NULL, NULL, NULL FROM pg_trigger t"
              u" JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace"
              u" WHERE n.nspname = current_schema() AND NOT t.tgisinternal"
              u" AND t.tgenabled <> 'D'"_s
            : u"SELECT m.name, m.type = 'index', p.name, m.sql FROM sqlite_master m"
              u" LEFT JOIN pragma_table_info(m.name) p ON m.type = 'table'"
              u" WHERE m.type IN ('table', 'index')"
              u" UNION ALL SELECT name, NULL, NULL, NULL FROM sqlite_master"
              u" WHERE type = 'trigger'"_s;
    PresentSchema present;
    // On PostgreSQL in one round trip, whether the statement is new or prepared.
    auto rows = isPostgres(db) ? runTogether(db, {{sql, {valTextBody()}}}) : run(db, sql);
    while (rows.next()) {
        const QString name = rows.value(0).toString().toLower();
        if (name.isEmpty()) {
            present.earlierVal = rows.value(3).toBool();
            continue;
        }
        if (rows.value(1).isNull()) {
            present.triggers.insert(name);
            continue;
        }
        if (rows.value(1).toBool()) {
            present.indexes.insert(name);
            if (!isPostgres(db) && callsVal(rows.value(3).toString()))
                present.indexesOnVal.insert(name);
            continue;
        }
        auto &columns = present.columns[name];
        if (rows.value(2).isNull())
            continue;
        const QString column = rows.value(2).toString().toLower();
        columns.insert(column);
        if (isPostgres(db) && rows.value(3).toBool())
            present.doubles.insert(name + u'.' + column);
    }
    return present;
}

// PostgreSQL: the amounts an earlier version kept as double precision become exact, each value
// as the server turns a double into a numeric (its first 15 significant digits, so that binary
// noise such as 30.299999999999997 reads 30.3); one statement for the table, in the transaction
// of the start-up. Empty when there are none.
QString exactAmounts(const Table &table, const PresentSchema &present)
{
    QStringList changes;
    for (const auto &column : table.columns) {
        if (column.type == Type::Amount
            && present.doubles.contains(table.name.toLower() + u'.' + column.name.toLower()))
            changes << u"ALTER COLUMN "_s + quoted(column.name) + u" TYPE NUMERIC USING CAST("_s
                           + quoted(column.name) + u" AS NUMERIC)"_s;
    }
    if (changes.isEmpty())
        return {};
    return u"ALTER TABLE "_s + quoted(table.name) + u' ' + changes.join(u", "_s);
}

// What the database lacks of the declarations: what was declared since it was made (quick to
// make), and what an earlier version made otherwise (its upgrade, which rewrites tables and
// indexes: minutes on a large database).
struct Changes
{
    QStringList missing;
    QStringList upgrade;
    // Indexes declared since the database was made, on tables that were there: made from the
    // rows there are (seconds on a large table), so with the upgrade, after the missing columns.
    QStringList fromRows;
    // The indexes made on tables that were there, and those tables: the planner's statistics
    // of a database that keeps them are made for these afresh.
    QStringList madeIndexes;
    QStringList madeOnTables;
    // The indexes of columns' parts to make: on new tables, and on tables that were there (made
    // from their rows: an upgrade).
    QList<QPair<const Table *, QString>> partsMissing;
    QList<QPair<const Table *, QString>> partsUpgrade;
};

// What a table lacks of its declaration: all of it when it is missing, else the columns and
// indexes declared since the database was made, and what an earlier version made otherwise.
void missingOf(const Table &table, const PresentSchema &present, bool postgres, Changes &changes)
{
    const QStringList create = createStatements(table, postgres);
    const auto columns = present.columns.constFind(table.name.toLower());
    if (columns == present.columns.constEnd()) {
        changes.missing += create;
        return;
    }
    QStringList &missing = changes.missing;
    const QString exact = exactAmounts(table, present);
    if (!exact.isEmpty()) {
        changes.upgrade << exact;
        changes.madeOnTables << table.name; // its amounts' statistics went with their type
    }
    for (const auto &column : table.columns) {
        if (columns->contains(column.name.toLower()) || column.type == Type::Ordinal)
            continue;
        missing << u"ALTER TABLE "_s + quoted(table.name) + u" ADD COLUMN "_s + quoted(column.name)
                       + u' ' + columnType(column, postgres);
    }
    for (qsizetype i = 0; i < table.indexes.size(); ++i) {
        const QString name = indexName(table, table.indexes.at(i));
        if (present.indexesOnVal.contains(name.toLower()))
            changes.upgrade << u"DROP INDEX "_s + name << create.at(i + 1);
        else if (!present.indexes.contains(name.toLower()))
            changes.fromRows << create.at(i + 1);
        else
            continue;
        changes.madeIndexes << name;
        if (!changes.madeOnTables.contains(table.name))
            changes.madeOnTables << table.name;
    }
    for (const QString &retired : table.retiredIndexes) {
        const QString name = indexName(table, {retired, {}});
        if (present.indexes.contains(name.toLower()))
            changes.fromRows << u"DROP INDEX "_s + name;
    }
}

// The index of the column's parts is there with its triggers (parts::kept(), from the catalogue
// as read).
bool partsKept(const Table &table,
               const QString &column,
               const PresentSchema &present,
               bool postgres)
{
    if (postgres)
        return present.indexes.contains(parts::serverIndexName(table, column));
    const QStringList tables = parts::tableNames(table, column);
    const auto partsColumns = present.columns.constFind(tables.first());
    if (partsColumns == present.columns.constEnd() || !partsColumns->contains(u"part"_s)
        || !partsColumns->contains(u"code"_s) || !present.columns.contains(tables.at(1)))
        return false;
    for (const auto &trigger : parts::triggerNames(table, column)) {
        if (!present.triggers.contains(trigger))
            return false;
    }
    return true;
}

// The indexes of the table's searched columns that are missing or not kept (a trigger gone, or
// an earlier kind of index under the same name).
void partsOf(const Table &table, const PresentSchema &present, bool postgres, Changes &changes)
{
    const bool tablePresent = present.columns.contains(table.name.toLower());
    for (const auto &column : table.searchedAnywhere) {
        if (!tablePresent)
            changes.partsMissing.append({&table, column});
        else if (!partsKept(table, column, present, postgres))
            changes.partsUpgrade.append({&table, column});
        else
            continue;
        changes.madeIndexes << partsIndexName(table, column); // SQLite's statistics
    }
}

// The statements that make the indexes of parts from the rows there are.
QStringList partsStatements(const QSqlDatabase &db,
                            const QList<QPair<const Table *, QString>> &indexes)
{
    QStringList statements;
    for (const auto &[table, column] : indexes)
        statements += parts::makeStatements(db, *table, column);
    return statements;
}

// The planner's statistics of what was just made on the tables that were there. SQLite keeps
// none until asked (ANALYZE): a database that keeps them gets those of each index made, or its
// planner, knowing the other indexes and not the new ones, takes a new index on the year for
// the one that picks out a day. PostgreSQL keeps them always: the tables are read again for
// the new indexes' expressions and the amounts whose type changed.
QStringList statisticsOfMade(const Changes &changes, const PresentSchema &present, bool postgres)
{
    QStringList statements;
    if (postgres) {
        for (const auto &table : changes.madeOnTables)
            statements << u"ANALYZE "_s + quoted(table);
    } else if (present.columns.contains(u"sqlite_stat1"_s)) {
        for (const auto &index : changes.madeIndexes)
            statements << u"ANALYZE "_s + index;
    }
    return statements;
}

// PostgreSQL: the functions an earlier version read numbers by are made again, and with them
// every index made on them (the scratch tables of other connections are theirs).
QStringList functionsMadeAgain(const QSqlDatabase &db)
{
    const QString reindex =
        scalar(db,
               u"SELECT string_agg('REINDEX INDEX ' || quote_ident(n.nspname) || '.'"
               u" || quote_ident(c.relname), '; ') FROM pg_depend d"
               u" JOIN pg_class c ON c.oid = d.objid JOIN pg_namespace n ON n.oid = c.relnamespace"
               u" JOIN pg_proc p ON p.oid = d.refobjid"
               u" JOIN pg_namespace pn ON pn.oid = p.pronamespace"
               u" WHERE d.classid = 'pg_class'::regclass AND d.refclassid = 'pg_proc'::regclass"
               u" AND p.proname = 'val' AND pn.nspname = current_schema()"
               u" AND c.relkind = 'i' AND c.relpersistence <> 't'"_s)
            ->toString();
    return reindex.isEmpty() ? QStringList{valFunctions()} : QStringList{valFunctions(), reindex};
}

// Making and upgrading the tables is done by one workstation at a time, under a lock of the
// transaction that the server holds for the schema (the others, which would collide in the
// catalogue, wait for it and then find the tables made). Without `wait` it is only tried: false
// when another workstation holds it. A wait lasts as long as an upgrade of a large database may,
// longer than a statement's wait for a lock.
bool takeSchemaLock(const QSqlDatabase &db, bool wait)
{
    constexpr int schemaLock = 0x4853; // any number, the same everywhere
    const QString key = u"?, hashtext(COALESCE(current_schema(), ''))"_s;
    // In one round trip with the transaction's BEGIN, whether the statement is new or prepared.
    auto tried =
        runTogether(db, {{u"SELECT pg_try_advisory_xact_lock("_s + key + u")"_s, {schemaLock}}});
    if (tried.next() && tried.value(0).toBool())
        return true;
    if (!wait)
        return false;
    const QString waited = scalar(db, u"SELECT current_setting('lock_timeout')"_s)->toString();
    run(db, u"SELECT set_config('lock_timeout', ?, true)"_s, {u"10min"_s});
    run(db, u"SELECT pg_advisory_xact_lock("_s + key + u")"_s, {schemaLock});
    run(db, u"SELECT set_config('lock_timeout', ?, true)"_s, {waited});
    return true;
}

} // namespace

void declare(const QList<Table> &tables)
{
    for (const auto &table : tables) {
        if (!findTable(table.name))
            registry().append(table);
    }
}

const QList<Table> &declaredTables()
{
    return registry();
}

const Table *findTable(const QString &name)
{
    for (const auto &table : std::as_const(registry())) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

bool isReserved(const QString &identifier)
{
    static const QSet<QString> reserved{u"user"_s, u"full"_s, u"left"_s, u"right"_s};
    return reserved.contains(identifier.toLower());
}

QString quoted(const QString &identifier)
{
    return isReserved(identifier) ? u"\""_s + identifier + u"\""_s : identifier;
}

QStringList createStatements(const Table &table, bool postgres)
{
    QStringList columns;
    for (const auto &column : table.columns)
        columns << quoted(column.name) + u' ' + columnType(column, postgres);
    if (!table.primaryKey.isEmpty()) {
        QStringList key;
        for (const auto &part : table.primaryKey)
            key << quoted(part);
        columns << u"PRIMARY KEY ("_s + key.join(u", "_s) + u")"_s;
    }
    const QString create = table.temporary ? u"CREATE TEMPORARY TABLE IF NOT EXISTS "_s
                                           : u"CREATE TABLE IF NOT EXISTS "_s;
    QStringList statements{create + quoted(table.name) + u" ("_s + columns.join(u", "_s) + u")"_s};
    for (const auto &index : table.indexes) {
        QStringList parts;
        for (const auto &part : index.parts)
            parts << indexPart(part, postgres);
        statements << (index.unique ? u"CREATE UNIQUE INDEX IF NOT EXISTS "_s
                                    : u"CREATE INDEX IF NOT EXISTS "_s)
                          + indexName(table, index) + u" ON "_s + quoted(table.name) + u" ("_s
                          + parts.join(u", "_s) + u")"_s;
    }
    return statements;
}

QString indexName(const Table &table, const Index &index)
{
    return u"ix_"_s + table.name.toLower() + u'_' + index.name.toLower();
}

bool tableExists(const QSqlDatabase &db, const QString &table)
{
    if (isPostgres(db)) {
        const auto found = scalar(db,
                                  u"SELECT COUNT(*) FROM information_schema.tables"
                                  u" WHERE table_schema = current_schema() AND table_name = ?"_s,
                                  {isReserved(table) ? table : table.toLower()});
        return found && found->toInt() > 0;
    }
    const auto found = scalar(db,
                              u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"
                              u" AND lower(name) = lower(?)"_s,
                              {table});
    return found && found->toInt() > 0;
}

QSqlRecord tableRecord(const QSqlDatabase &db, const QString &table)
{
    makeScratchTablesFor(db, table);
    if (isPostgres(db)) // the driver asks on the connection itself
        postgres::takeInStreams(db.connectionName());
    return db.record(isPostgres(db) && !isReserved(table) ? table.toLower() : table);
}

QStringList columnNames(const QSqlDatabase &db, const QString &table)
{
    QStringList names;
    const QSqlRecord record = tableRecord(db, table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

bool indexExists(const QSqlDatabase &db, const QString &name)
{
    makeScratchTablesFor(db, name);
    if (isPostgres(db)) // resolved along the search path, which includes this session's pg_temp
        return scalar(db, u"SELECT to_regclass(?) IS NOT NULL"_s, {name})->toBool();
    const auto found = scalar(db,
                              u"SELECT COUNT(*) FROM (SELECT name FROM sqlite_master"
                              u" UNION ALL SELECT name FROM sqlite_temp_master)"
                              u" WHERE lower(name) = lower(?)"_s,
                              {name});
    return found && found->toInt() > 0;
}

// Only what the catalogue lacks is made, so that a start on a prepared database costs one read
// of the catalogue.
bool createMissing(const QSqlDatabase &db,
                   bool *upgradePending,
                   const std::function<void(qint64 done, qint64 total)> &made)
{
    const bool postgres = isPostgres(db);
    Transaction transaction(db);
    if (postgres && !takeSchemaLock(db, !upgradePending)) {
        *upgradePending = true; // another workstation makes them: waited for elsewhere
        return false;
    }
    const PresentSchema present = presentSchema(db);
    const bool fresh = !present.columns.contains(u"user"_s);
    Changes changes;
    for (const auto &table : std::as_const(registry())) {
        if (!table.temporary) {
            missingOf(table, present, postgres, changes);
            partsOf(table, present, postgres, changes);
        }
    }
    if (present.earlierVal)
        changes.upgrade = functionsMadeAgain(db) + changes.upgrade;
    if (upgradePending) {
        *upgradePending = !changes.upgrade.isEmpty() || !changes.partsUpgrade.isEmpty()
                          || !changes.fromRows.isEmpty();
        if (*upgradePending)
            return fresh; // nothing made: the caller upgrades elsewhere
    }
    const QStringList missing = changes.upgrade + partsStatements(db, changes.partsUpgrade)
                                + changes.missing + changes.fromRows
                                + partsStatements(db, changes.partsMissing)
                                + statisticsOfMade(changes, present, postgres);
    try {
        if (postgres && !missing.isEmpty()) { // all in one round trip
            run(db, missing.join(u"; "_s));
        } else {
            qint64 done = 0;
            for (const auto &statement : std::as_const(missing)) {
                run(db, statement);
                if (made)
                    made(++done, missing.size());
            }
        }
    } catch (const Error &error) {
        if (!error.isUniqueViolation())
            throw;
        throw Error::refusedUpgrade(error);
    }
    transaction.commit();
    return fresh;
}

void createScratchTables(const QSqlDatabase &db)
{
    const bool postgres = isPostgres(db);
    QStringList statements;
    for (const auto &table : std::as_const(registry())) {
        if (table.temporary)
            statements += createStatements(table, postgres);
    }
    if (postgres) { // all in one round trip
        if (!statements.isEmpty())
            run(db, statements.join(u"; "_s));
        return;
    }
    for (const auto &statement : std::as_const(statements))
        run(db, statement);
}

} // namespace platform::db
