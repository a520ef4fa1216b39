#include "parts_index.h"

#include "like.h"
#include "query.h"

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// The parts are the suffixes of three characters (code points) or more: a shorter text is
// looked for in every row.
constexpr qsizetype shortestIndexed = 3;
// The numbers of the suffixes when the column declares no width.
constexpr int widthUndeclared = 255;

QString numbersName(const Table &table, const QString &column)
{
    return partsIndexName(table, column) + u"_numbers"_s;
}

QString sqliteTrigger(const Table &table, const QString &column, const QString &event)
{
    return partsIndexName(table, column) + u'_' + event;
}

QStringList sqliteTriggers(const Table &table, const QString &column)
{
    return {sqliteTrigger(table, column, u"insert"_s),
            sqliteTrigger(table, column, u"update"_s),
            sqliteTrigger(table, column, u"delete"_s)};
}

// PostgreSQL before: a table of the parts under the index's name, kept by a trigger and its
// function, which share this name (and before that an index of trigrams under the index's name).
QString postgresTrigger(const Table &table, const QString &column)
{
    return partsIndexName(table, column) + u"_keep"_s;
}

// PostgreSQL now: the function that makes a text's parts, which the server's index holds.
QString postgresFunction(const Table &table, const QString &column)
{
    return partsIndexName(table, column) + u"_of"_s;
}

// The longest part the server's index holds: a lexeme of a text search vector takes at most
// 2,047 bytes, four to a character at most. A longer text typed is looked for in every row.
constexpr qsizetype longestPart = 500;

int widthOf(const Table &table, const QString &column)
{
    for (const auto &declared : table.columns) {
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0 && declared.width > 0)
            return declared.width;
    }
    return widthUndeclared;
}

// The parts of the rows of `table` that `where` picks, `row` their alias: each suffix of
// three characters or more of UPPER(column), with the row's code.
QString partsOfRows(const Table &table, const QString &column, const QString &where)
{
    const QString upper = u"UPPER(r."_s + quoted(column) + u')';
    return u"SELECT substr("_s + upper + u", n.n) AS part, r."_s + quoted(u"Code"_s) + u" FROM "_s
           + quoted(table.name) + u" r JOIN "_s + numbersName(table, column)
           + u" n ON n.n <= length("_s + upper + u") - 2 WHERE "_s + where;
}

QString insertParts(const Table &table, const QString &column)
{
    return u"INSERT OR IGNORE INTO "_s + partsIndexName(table, column) + u" ("_s + quoted(u"Part"_s)
           + u", "_s + quoted(u"Code"_s) + u") "_s;
}

QStringList numbersStatements(const Table &table, const QString &column)
{
    QStringList numbers;
    for (int n = 1; n <= widthOf(table, column); ++n)
        numbers << u'(' + QString::number(n) + u')';
    return {u"CREATE TABLE "_s + numbersName(table, column) + u" (n INTEGER PRIMARY KEY)"_s,
            u"INSERT INTO "_s + numbersName(table, column) + u" (n) VALUES "_s
                + numbers.join(u", "_s)};
}

QString partsTable(const Table &table, const QString &column)
{
    const QString part = quoted(u"Part"_s);
    const QString code = quoted(u"Code"_s);
    return u"CREATE TABLE "_s + partsIndexName(table, column) + u" ("_s + part
           + u" TEXT NOT NULL, "_s + code + u" TEXT NOT NULL, PRIMARY KEY ("_s + part + u", "_s
           + code + u")) WITHOUT ROWID"_s;
}

// A row's parts go with its code: a change of the number or the code, or a deletion, drops the
// code's parts and makes them again from every row that has the code.
QStringList sqliteMake(const Table &table, const QString &column)
{
    const QString index = partsIndexName(table, column);
    const QString owner = quoted(table.name);
    const QString code = quoted(u"Code"_s);
    const QStringList triggers = sqliteTriggers(table, column);
    const QString dropOld =
        u"DELETE FROM "_s + index + u" WHERE "_s + code + u" = old."_s + code + u"; "_s;
    const QString insert = insertParts(table, column);
    return parts::sqliteDropStatements(table, column) + numbersStatements(table, column)
           + QStringList{
               partsTable(table, column),
               insert
                   + partsOfRows(table, column, u"r."_s + code + u" IS NOT NULL ORDER BY 1, 2"_s),
               u"CREATE TRIGGER "_s + triggers.at(0) + u" AFTER INSERT ON "_s + owner + u" BEGIN "_s
                   + insert + partsOfRows(table, column, u"r."_s + code + u" = new."_s + code)
                   + u"; END"_s,
               u"CREATE TRIGGER "_s + triggers.at(1) + u" AFTER UPDATE OF "_s + quoted(column)
                   + u", "_s + code + u" ON "_s + owner + u" BEGIN "_s + dropOld + insert
                   + partsOfRows(table,
                                 column,
                                 u"r."_s + code + u" IN (old."_s + code + u", new."_s + code + u')')
                   + u"; END"_s,
               u"CREATE TRIGGER "_s + triggers.at(2) + u" AFTER DELETE ON "_s + owner + u" BEGIN "_s
                   + dropOld + insert
                   + partsOfRows(table, column, u"r."_s + code + u" = old."_s + code) + u"; END"_s,
           };
}

// The text's parts as the lexemes of a text search vector, which a function makes for the
// server's own index (GIN) as each row is written: no table of parts and no trigger, whose
// function cost a save more than the parts' rows. A prefix query of the text typed finds the
// lexemes that begin with it. The function is compiled once a connection; each row's parts
// then take a few microseconds.
QStringList postgresMake(const QSqlDatabase &db, const Table &table, const QString &column)
{
    const QString function = postgresFunction(table, column);
    return parts::dropStatements(db, table, column)
           + QStringList{
               u"CREATE FUNCTION "_s + function
                   + u"(t text) RETURNS tsvector LANGUAGE plpgsql IMMUTABLE STRICT AS $parts$"
                     u" DECLARE found text[] := '{}'; BEGIN FOR n IN 1 .. least(length(t) - "_s
                   + QString::number(shortestIndexed - 1) + u", "_s
                   + QString::number(widthOf(table, column))
                   + u") LOOP found := found || substr(t, n, "_s + QString::number(longestPart)
                   + u"); END LOOP; RETURN array_to_tsvector(found); END $parts$"_s,
               u"CREATE INDEX "_s + parts::serverIndexName(table, column) + u" ON "_s
                   + quoted(table.name) + u" USING gin ("_s + function + u"(UPPER("_s
                   + quoted(column) + u")))"_s,
               u"ANALYZE "_s + quoted(table.name),
           };
}

// Whether the index of parts is there with its triggers, and whether the table's Code admits
// no value (where the column is as the program makes it, it does not): one read of the
// catalogue.
struct Readiness
{
    bool kept = false;
    bool codeMayBeNull = true;
};

Readiness readiness(const QSqlDatabase &db, const Table &table, const QString &column)
{
    const QString index = partsIndexName(table, column);
    QVariantList values;
    QString sql;
    if (isPostgres(db)) {
        values = {parts::serverIndexName(table, column)};
        sql = u"SELECT COUNT(*) = 1, FALSE FROM pg_class c"
              u" JOIN pg_namespace s ON s.oid = c.relnamespace"
              u" WHERE s.nspname = current_schema() AND c.relkind = 'i' AND c.relname = ?"_s;
    } else {
        const QStringList triggers = sqliteTriggers(table, column);
        values = {triggers.at(0),
                  triggers.at(1),
                  triggers.at(2),
                  numbersName(table, column),
                  index,
                  table.name};
        sql = u"SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'"
              u" AND name IN (?, ?, ?))"
              u" + (SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?)"
              u" + (SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = 'Part') = 5,"
              u" (SELECT NOT \"notnull\" FROM pragma_table_info(?) WHERE name = 'Code')"_s;
    }
    auto row = run(db, sql, values);
    Readiness found;
    if (row.next()) {
        found.kept = row.value(0).toBool();
        found.codeMayBeNull = row.value(1).isNull() || row.value(1).toBool();
    }
    return found;
}

} // namespace

QString partsIndexName(const Table &table, const QString &column)
{
    return u"ix_"_s + table.name.toLower() + u'_' + column.toLower() + u"_parts"_s;
}

QString containsAnywhere(const QSqlDatabase &db,
                         const Table &table,
                         const QString &column,
                         const QString &text,
                         QVariantList &values)
{
    const QString exact = containsCondition(column);
    const qsizetype length = text.toUcs4().size();
    const bool postgres = isPostgres(db);
    const Readiness ready = length < shortestIndexed || (postgres && length > longestPart)
                                ? Readiness()
                                : readiness(db, table, column);
    if (!ready.kept) {
        values << containing(text);
        return exact;
    }
    if (postgres) {
        // The text typed, upper-cased by the server as the parts are, as the one lexeme of a
        // prefix query: quoted, its quotes doubled and its backslashes escaped.
        values << text << containing(text);
        return u'(' + postgresFunction(table, column) + u"(UPPER("_s + quoted(column)
               + uR"X()) @@ CAST('''' || replace(replace(UPPER(?), '\', '\\'), '''', '''''') || ''':*' AS tsquery)) AND )X"_s
               + exact;
    }
    // UTF-8 orders texts by their code points on both backends (SQLite's BINARY, PostgreSQL's
    // "C"): every text that begins with T lies below T followed by the highest of them.
    const char32_t highest = 0x10FFFF;
    values << text << text << QString::fromUcs4(&highest, 1) << containing(text);
    const QString part = quoted(u"Part"_s);
    const QString picked = u"SELECT "_s + quoted(u"Code"_s) + u" FROM "_s
                           + partsIndexName(table, column) + u" WHERE "_s + part
                           + u" >= UPPER(?) AND "_s + part + u" < UPPER(?) || ?"_s;
    const QString code = quoted(table.name) + u'.' + quoted(u"Code"_s);
    const QString among = u" IN ("_s + picked + u')';
    // A row without a code has no parts: where the column admits none (as the program makes
    // it), SQLite would read every row for the branch.
    const QString withoutCode = ready.codeMayBeNull ? u" OR "_s + code + u" IS NULL"_s : QString();
    return u'(' + code + among + withoutCode + u") AND "_s + exact;
}

namespace parts {

QStringList sqliteDropStatements(const Table &table, const QString &column)
{
    QStringList statements;
    for (const auto &trigger : sqliteTriggers(table, column))
        statements << u"DROP TRIGGER IF EXISTS "_s + trigger;
    // also an earlier full-text table of the same name, with its own tables
    statements << u"DROP TABLE IF EXISTS "_s + partsIndexName(table, column)
               << u"DROP TABLE IF EXISTS "_s + numbersName(table, column);
    return statements;
}

QStringList dropStatements(const QSqlDatabase &db, const Table &table, const QString &column)
{
    if (!isPostgres(db))
        return sqliteDropStatements(table, column);
    const QString index = partsIndexName(table, column);
    const QString keep = postgresTrigger(table, column);
    // an earlier table of parts had the index's name, and an index of trigrams before it
    const auto kind = scalar(
        db, u"SELECT CAST(relkind AS TEXT) FROM pg_class WHERE oid = to_regclass(?)"_s, {index});
    const bool earlierIndex = kind && kind->toString() == u"i"_s;
    return {u"DROP INDEX IF EXISTS "_s + serverIndexName(table, column),
            u"DROP FUNCTION IF EXISTS "_s + postgresFunction(table, column) + u"(text)"_s,
            u"DROP TRIGGER IF EXISTS "_s + keep + u" ON "_s + quoted(table.name),
            u"DROP FUNCTION IF EXISTS "_s + keep + u"()"_s,
            (earlierIndex ? u"DROP INDEX IF EXISTS "_s : u"DROP TABLE IF EXISTS "_s) + index,
            u"DROP TABLE IF EXISTS "_s + numbersName(table, column)};
}

QString serverIndexName(const Table &table, const QString &column)
{
    return partsIndexName(table, column) + u"_gin"_s;
}

QStringList makeStatements(const QSqlDatabase &db, const Table &table, const QString &column)
{
    return isPostgres(db) ? postgresMake(db, table, column) : sqliteMake(table, column);
}

QStringList tableNames(const Table &table, const QString &column)
{
    return {partsIndexName(table, column), numbersName(table, column)};
}

QStringList triggerNames(const Table &table, const QString &column)
{
    return sqliteTriggers(table, column);
}

bool kept(const QSqlDatabase &db, const Table &table, const QString &column)
{
    return readiness(db, table, column).kept;
}

} // namespace parts

} // namespace platform::db
