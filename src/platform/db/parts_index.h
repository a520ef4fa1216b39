#pragma once

#include "schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The index of a text column's parts (Table::searchedAnywhere), by which a search for a part
// anywhere in the text reads the rows that hold it instead of every row: a table of every
// suffix of three characters or more of UPPER(column), each beside the row's Code, keyed by
// (Part, Code) in byte order. A text contains T exactly when one of its suffixes begins with T,
// so the rows that may hold T are those whose code has a part in [T, T + U+10FFFF). Triggers
// keep it in step with the rows; its parts are made with the same UPPER as the search's LIKE
// condition, which stays the exact test. Plain SQL on both backends.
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
// The names of the tables (the parts, their numbers) and of the triggers that keep them, in
// lower case, for reading their presence from the catalogue.
QStringList tableNames(const Table &table, const QString &column);
QStringList triggerNames(const Table &table, const QString &column, bool postgres);

} // namespace parts

} // namespace platform::db
