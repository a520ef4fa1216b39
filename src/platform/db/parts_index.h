#pragma once

#include "schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The index of a text column's parts (Table::searchedAnywhere), by which a search for a part
// anywhere in the text reads the rows that hold it instead of every row. PostgreSQL: a GIN index
// of the trigrams of UPPER(column) (the pg_trgm extension), which serves the search's LIKE
// condition as it stands. SQLite: a full-text table of the trigram tokenizer holding each row's
// text under the row's rowid, kept in step by triggers, through which the search first picks the
// rows that may hold the text.
namespace platform::db {

// The name of the index of the column's parts: the full-text table on SQLite (its triggers are
// named after it), the index on PostgreSQL.
QString partsIndexName(const Table &table, const QString &column);

// The condition "contains `text`, case ignored" of containsCondition() on a column with an index
// of its parts, with the values it binds appended to `values`: on SQLite, where the text is long
// enough for trigrams and the table is there, the rows are first picked through it; the LIKE
// condition stays the exact test.
QString containsAnywhere(const QSqlDatabase &db,
                         const Table &table,
                         const QString &column,
                         const QString &text,
                         QVariantList &values);

namespace parts {

// SQLite: the statements that make the full-text table and its triggers, the table filled from
// the rows there are; any earlier ones are dropped first.
QStringList sqliteStatements(const Table &table, const QString &column);
// SQLite: the statements that drop them.
QStringList sqliteDropStatements(const Table &table, const QString &column);
// SQLite: the statement that reads 1 when the full-text table no longer matches the rows'
// rowids: a table without a key of its own may have its rows numbered anew by a tool (the
// sqlite3 shell's dump and rebuild numbers them from 1; VACUUM may).
QString sqliteOutOfStep(const Table &table, const QString &column);
// SQLite: the triggers' names.
QStringList sqliteTriggers(const Table &table, const QString &column);

// PostgreSQL: the schema of the pg_trgm extension, made if missing where this user may; empty
// when it cannot be had (then logged, once in the program's run for the database). `make` false
// only looks.
QString trigramSchema(const QSqlDatabase &db, bool make);
// PostgreSQL: false when the extension is missing and could not be made earlier in this run.
bool trigramWanted(const QSqlDatabase &db);
// PostgreSQL: the statement that makes the index, the extension being in `schema`.
QString postgresStatement(const Table &table, const QString &column, const QString &schema);

} // namespace parts

} // namespace platform::db
