#pragma once

#include "schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The index of a text column's parts (Table::searchedAnywhere), by which a search for a part
// anywhere in the text reads the rows that hold it instead of every row. Its parts are the
// suffixes of three characters or more of UPPER(column), made with the same UPPER as the
// search's LIKE condition, which stays the exact test: a text contains T exactly when one of its
// suffixes begins with T. On SQLite a table of the parts, each beside the row's Code, keyed by
// (Part, Code) in byte order, kept in step by triggers: the rows that may hold T are those whose
// code has a part in [T, T + U+10FFFF). On PostgreSQL an index the server keeps itself (GIN) of
// the parts as the lexemes of a text search vector, which a prefix query of T reads.
namespace platform::db {

// The name of the table of the column's parts (its numbers table and triggers are named after
// it).
QString partsIndexName(const Table &table, const QString &column);

// The condition "contains `text`, case ignored" of containsCondition() on a column with an index
// of its parts, with the values it binds appended to `values`: where the text is long enough for
// the parts and the index is there and kept, the rows are first picked through it.
QString containsAnywhere(const QSqlDatabase &db,
                         const Table &table,
                         const QString &column,
                         const QString &text,
                         QVariantList &values);

namespace parts {

// The statements that make the table of parts, its numbers and its triggers, the parts made
// from the rows there are; whatever was there under those names first dropped.
QStringList makeStatements(const QSqlDatabase &db, const Table &table, const QString &column);
// The statements that drop them, and an earlier index kept under the same name.
QStringList dropStatements(const QSqlDatabase &db, const Table &table, const QString &column);
// SQLite: the same, for a file opened without the program's connection.
QStringList sqliteDropStatements(const Table &table, const QString &column);
// True when the table of parts, its numbers and its triggers are all there.
bool kept(const QSqlDatabase &db, const Table &table, const QString &column);
// SQLite: the names of the tables (the parts, their numbers) and of the triggers that keep
// them, in lower case, for reading their presence from the catalogue.
QStringList tableNames(const Table &table, const QString &column);
QStringList triggerNames(const Table &table, const QString &column);
// PostgreSQL: the name of the server's index of the parts.
QString serverIndexName(const Table &table, const QString &column);

} // namespace parts

} // namespace platform::db
