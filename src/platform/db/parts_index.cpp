#include "parts_index.h"

#include "like.h"
#include "query.h"

#include <algorithm>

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

// PostgreSQL: the trigger and its function share the name.
QString postgresTrigger(const Table &table, const QString &column)
{
    return partsIndexName(table, column) + u"_keep"_s;
}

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

QString insertParts(const Table &table, const QString &column, bool postgres)
{
    return (postgres ? u"INSERT INTO "_s : u"INSERT OR IGNORE INTO "_s)
           + partsIndexName(table, column) + u" ("_s + quoted(u"Part"_s) + u", "_s
           + quoted(u"Code"_s) + u") "_s;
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

QString partsKey()
{
    return u"PRIMARY KEY ("_s + quoted(u"Part"_s) + u", "_s + quoted(u"Code"_s) + u')';
}

// PostgreSQL makes the table without its key, which is added once the rows are in.
QString partsTable(const Table &table, const QString &column, bool postgres)
{
    const QString part = quoted(u"Part"_s);
    const QString code = quoted(u"Code"_s);
    return u"CREATE TABLE "_s + partsIndexName(table, column) + u" ("_s + part
           + (postgres ? uR"( TEXT COLLATE "C" NOT NULL, )"_s : u" TEXT NOT NULL, "_s) + code
           + u" TEXT NOT NULL"_s
           + (postgres ? u")"_s : u", "_s + partsKey() + u") WITHOUT ROWID"_s);
}

// Whether the table declares its Code unique: each code's parts are then the suffixes of one
// number, none twice.
bool codeUnique(const Table &table)
{
    return std::any_of(table.indexes.cbegin(), table.indexes.cend(), [](const Index &index) {
        return index.unique && index.parts.size() == 1
               && index.parts.first().compare(u"Code"_s, Qt::CaseInsensitive) == 0;
    });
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
    const QString insert = insertParts(table, column, false);
    return parts::sqliteDropStatements(table, column) + numbersStatements(table, column)
           + QStringList{
               partsTable(table, column, false),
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

QStringList postgresMake(const QSqlDatabase &db, const Table &table, const QString &column)
{
    const QString index = partsIndexName(table, column);
    const QString code = quoted(u"Code"_s);
    const QString keep = postgresTrigger(table, column);
    const QString insert = insertParts(table, column, true);
    return parts::dropStatements(db, table, column) + numbersStatements(table, column)
           + QStringList{
               partsTable(table, column, true),
               // the rows first and the key made from them after: a third of the time of
               // the rows put in the key's order into the key
               insert + (codeUnique(table) ? QString() : u"SELECT DISTINCT * FROM ("_s)
                   + partsOfRows(table, column, u"r."_s + code + u" IS NOT NULL"_s)
                   + (codeUnique(table) ? QString() : u") s"_s),
               u"ALTER TABLE "_s + index + u" ADD "_s + partsKey(),
               u"CREATE FUNCTION "_s + keep
                   + u"() RETURNS trigger LANGUAGE plpgsql AS $keep$ BEGIN"
                     u" IF TG_OP <> 'INSERT' THEN DELETE FROM "_s
                   + index + u" WHERE "_s + code + u" = OLD."_s + code + u"; END IF; "_s + insert
                   + partsOfRows(table,
                                 column,
                                 u"r."_s + code + u" IN (OLD."_s + code + u", NEW."_s + code + u')')
                   + u" ON CONFLICT DO NOTHING; RETURN NULL; END $keep$"_s,
               u"CREATE TRIGGER "_s + keep + u" AFTER INSERT OR DELETE OR UPDATE OF "_s
                   + quoted(column) + u", "_s + code + u" ON "_s + quoted(table.name)
                   + u" FOR EACH ROW EXECUTE FUNCTION "_s + keep + u"()"_s,
               u"ANALYZE "_s + index,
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
        values = {quoted(table.name),
                  postgresTrigger(table, column),
                  index,
                  numbersName(table, column),
                  quoted(table.name)};
        sql = u"SELECT (SELECT COUNT(*) FROM pg_trigger WHERE tgrelid = to_regclass(?)"
              u" AND tgname = ? AND tgenabled <> 'D')"
              u" + (SELECT COUNT(*) FROM pg_class c"
              u" JOIN pg_namespace s ON s.oid = c.relnamespace"
              u" WHERE s.nspname = current_schema() AND c.relkind = 'r'"
              u" AND c.relname IN (?, ?)) = 3,"
              u" (SELECT NOT attnotnull FROM pg_attribute WHERE attrelid = to_regclass(?)"
              u" AND attname = 'code')"_s;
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
    const Readiness ready =
        text.toUcs4().size() < shortestIndexed ? Readiness() : readiness(db, table, column);
    if (!ready.kept) {
        values << containing(text);
        return exact;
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
    // PostgreSQL reads the codes first, so that both branches are looked up in the code's index.
    const QString among =
        isPostgres(db) ? u" = ANY (ARRAY("_s + picked + u"))"_s : u" IN ("_s + picked + u')';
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
    // an earlier index of trigrams had the table's name
    const auto kind = scalar(
        db, u"SELECT CAST(relkind AS TEXT) FROM pg_class WHERE oid = to_regclass(?)"_s, {index});
    const bool earlierIndex = kind && kind->toString() == u"i"_s;
    return {u"DROP TRIGGER IF EXISTS "_s + keep + u" ON "_s + quoted(table.name),
            u"DROP FUNCTION IF EXISTS "_s + keep + u"()"_s,
            (earlierIndex ? u"DROP INDEX IF EXISTS "_s : u"DROP TABLE IF EXISTS "_s) + index,
            u"DROP TABLE IF EXISTS "_s + numbersName(table, column)};
}

QStringList makeStatements(const QSqlDatabase &db, const Table &table, const QString &column)
{
    return isPostgres(db) ? postgresMake(db, table, column) : sqliteMake(table, column);
}

QStringList tableNames(const Table &table, const QString &column)
{
    return {partsIndexName(table, column), numbersName(table, column)};
}

QStringList triggerNames(const Table &table, const QString &column, bool postgres)
{
    return postgres ? QStringList{postgresTrigger(table, column)} : sqliteTriggers(table, column);
}

bool kept(const QSqlDatabase &db, const Table &table, const QString &column)
{
    return readiness(db, table, column).kept;
}

} // namespace parts

} // namespace platform::db
