#include "parts_index.h"

#include "error.h"
#include "like.h"
#include "query.h"
#include "transaction.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// The trigram tokenizer indexes runs of three characters (code points): a shorter text finds
// nothing through it.
constexpr qsizetype shortestIndexed = 3;

// The text as one phrase of a full-text query: quoted, its own quotes doubled.
QString phrase(const QString &text)
{
    QString quotedText = text;
    quotedText.replace(u'"', u"\"\""_s);
    return u'"' + quotedText + u'"';
}

QString triggerName(const Table &table, const QString &column, const QString &event)
{
    return partsIndexName(table, column) + u'_' + event;
}

// The databases of this run where pg_trgm could not be made: tried once, logged once.
struct Refused
{
    QMutex mutex;
    QSet<QString> databases;
};

Refused &refused()
{
    static Refused instance;
    return instance;
}

QString databaseKey(const QSqlDatabase &db)
{
    return db.hostName() + u':' + QString::number(db.port()) + u'/' + db.databaseName();
}

bool isRefused(const QSqlDatabase &db)
{
    Refused &all = refused();
    const QMutexLocker lock(&all.mutex);
    return all.databases.contains(databaseKey(db));
}

// The schema the extension goes into: public, where this user may create in it, so that it
// serves every schema of the database; else the schema the program works in.
QString extensionSchema(const QSqlDatabase &db)
{
    return scalar(db,
                  u"SELECT quote_ident(COALESCE((SELECT nspname FROM pg_namespace"
                  u" WHERE nspname = 'public' AND has_schema_privilege(oid, 'CREATE')),"
                  u" current_schema()))"_s)
        ->toString();
}

QString installedSchema(const QSqlDatabase &db)
{
    const auto found = scalar(db,
                              u"SELECT quote_ident(n.nspname) FROM pg_extension e"
                              u" JOIN pg_namespace n ON n.oid = e.extnamespace"
                              u" WHERE e.extname = 'pg_trgm'"_s);
    return found ? found->toString() : QString();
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
    const QString index = partsIndexName(table, column);
    if (isPostgres(db) || text.toUcs4().size() < shortestIndexed
        || !scalar(db,
                   u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s,
                   {index})
                ->toBool()) {
        values << containing(text);
        return exact;
    }
    values << phrase(text) << containing(text);
    return quoted(table.name) + u".rowid IN (SELECT rowid FROM "_s + index + u" WHERE "_s + index
           + u" MATCH ?) AND "_s + exact;
}

namespace parts {

QStringList sqliteTriggers(const Table &table, const QString &column)
{
    return {triggerName(table, column, u"insert"_s),
            triggerName(table, column, u"update"_s),
            triggerName(table, column, u"delete"_s)};
}

QStringList sqliteDropStatements(const Table &table, const QString &column)
{
    QStringList statements;
    for (const auto &trigger : sqliteTriggers(table, column))
        statements << u"DROP TRIGGER IF EXISTS "_s + trigger;
    statements << u"DROP TABLE IF EXISTS "_s + partsIndexName(table, column);
    return statements;
}

// A row replaced through a conflict of another index leaves no trigger of its deletion behind
// (recursive triggers off): its rowid's entry is replaced in its turn, should it be used again.
QStringList sqliteStatements(const Table &table, const QString &column)
{
    const QString index = partsIndexName(table, column);
    const QString owner = quoted(table.name);
    const QString col = quoted(column);
    const QString insertNew = u"INSERT OR REPLACE INTO "_s + index + u" (rowid, "_s + col
                              + u") VALUES (new.rowid, new."_s + col + u");"_s;
    const QString deleteOld = u"DELETE FROM "_s + index + u" WHERE rowid = old.rowid;"_s;
    const QStringList triggers = sqliteTriggers(table, column);
    return sqliteDropStatements(table, column)
           + QStringList{
               u"CREATE VIRTUAL TABLE "_s + index + u" USING fts5("_s + col
                   + u", tokenize = 'trigram')"_s,
               u"INSERT INTO "_s + index + u" (rowid, "_s + col + u") SELECT rowid, "_s + col
                   + u" FROM "_s + owner,
               u"CREATE TRIGGER "_s + triggers.at(0) + u" AFTER INSERT ON "_s + owner + u" BEGIN "_s
                   + insertNew + u" END"_s,
               u"CREATE TRIGGER "_s + triggers.at(1) + u" AFTER UPDATE ON "_s + owner
                   + u" WHEN old.rowid IS NOT new.rowid OR old."_s + col + u" IS NOT new."_s + col
                   + u" BEGIN "_s + deleteOld + u' ' + insertNew + u" END"_s,
               u"CREATE TRIGGER "_s + triggers.at(2) + u" AFTER DELETE ON "_s + owner + u" BEGIN "_s
                   + deleteOld + u" END"_s,
           };
}

// Rows a table numbers anew come out as 1 to their count: where any rowid was missing before,
// the highest falls below the index's highest.
QString sqliteOutOfStep(const Table &table, const QString &column)
{
    return u"SELECT (SELECT MAX(rowid) FROM "_s + quoted(table.name)
           + u") IS NOT (SELECT MAX(id) FROM "_s + partsIndexName(table, column) + u"_content)"_s;
}

QString trigramSchema(const QSqlDatabase &db, bool make)
{
    if (const QString installed = installedSchema(db); !installed.isEmpty() || !make)
        return installed;
    if (isRefused(db))
        return {};
    const QString schema = extensionSchema(db);
    const bool inSave = inTransaction(db); // a failed statement would end the save
    try {
        if (inSave)
            run(db, u"SAVEPOINT trigram_extension"_s);
        run(db, u"CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA "_s + schema);
        if (inSave)
            run(db, u"RELEASE SAVEPOINT trigram_extension"_s);
        return installedSchema(db);
    } catch (const Error &error) {
        if (inSave)
            run(db, u"ROLLBACK TO SAVEPOINT trigram_extension"_s);
        Refused &all = refused();
        const QMutexLocker lock(&all.mutex);
        all.databases.insert(databaseKey(db));
        qWarning("Searches for a part of a text, such as a phone number, go on without their "
                 "index: the extension pg_trgm cannot be made (%s)",
                 qPrintable(error.description()));
        return {};
    }
}

bool trigramWanted(const QSqlDatabase &db)
{
    return !isRefused(db) || !installedSchema(db).isEmpty();
}

QString postgresStatement(const Table &table, const QString &column, const QString &schema)
{
    return u"CREATE INDEX IF NOT EXISTS "_s + partsIndexName(table, column) + u" ON "_s
           + quoted(table.name) + u" USING gin ((UPPER("_s + quoted(column) + u")) "_s + schema
           + u".gin_trgm_ops)"_s;
}

} // namespace parts

} // namespace platform::db
