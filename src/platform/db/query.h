#pragma once

#include "error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

namespace platform::db {

// Prepares a statement; identifiers come from code only, every value is bound with '?'.
// Wherever values are bound (here and below), a text is never Null: a null QString goes in as the
// empty text, in a row written and in a condition alike. A Null goes in from an invalid QVariant,
// or a typed one holding no value, as a Null read from a row comes back.
QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
void exec(QSqlQuery &query);
// Prepares, binds the values in order and executes.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// Runs an UPDATE meant for exactly one stored row. When it changed none (the row was removed or
// renumbered meanwhile) or more than one, throws a refusal with the text given, so that the
// caller's transaction keeps nothing and the user is told.
void updateOneRow(const QSqlDatabase &db,
                  const QString &sql,
                  const QVariantList &values,
                  const QString &refusal);

// How the server plans a streamed statement: to finish soonest, or to hand its first rows soon,
// for a statement whose rows come in the order of its indexes (a long period read in the order it
// prints); a statement that joins or groups whole tables is slower planned that way.
enum class Planning { AllRows, FirstRows };

// Runs a SELECT whose rows are read as the server sends them, so that a long read hands its
// first rows as soon as the server has them (SQLite reads that way anyway). Read it forward with
// next(); other statements may run on the connection meanwhile.
QSqlQuery stream(const QSqlDatabase &db,
                 const QString &sql,
                 const QVariantList &values = {},
                 Planning planning = Planning::AllRows);
// The query's next row; false after the last. Throws the Error that cut the rows short.
bool next(QSqlQuery &query);

// One statement with its values.
struct Statement
{
    QString sql;
    QVariantList values = {};
};

// Column names with their values, in the order they are written.
using ColumnValues = QList<std::pair<QString, QVariant>>;

// INSERT INTO table (a, b) VALUES (?, ?); with no columns the row takes its defaults.
Statement insertStatement(const QString &table, const ColumnValues &columns);
// UPDATE table SET a = ?, b = ? WHERE condition; the condition's values follow the columns'.
Statement updateStatement(const QString &table,
                          const ColumnValues &columns,
                          const QString &condition,
                          const QVariantList &conditionValues = {});

// Runs statements one after another as one step: on PostgreSQL in one round trip, the server
// running each in turn (a statement sees what those before it did and the locks they took).
// Returns the result of the statement `resultOf` (the last one's when -1); throws the Error of
// the first that fails (its SQL that statement's), and those after it do not run. The first row
// of the statement `rowOf` (another than `resultOf`), when given, goes to `row` (empty when it
// has none).
QSqlQuery runTogether(const QSqlDatabase &db,
                      const QList<Statement> &statements,
                      qsizetype resultOf = -1,
                      qsizetype rowOf = -1,
                      QVariantList *row = nullptr);

// Adds many rows to a table (the values in the order of `columns`): in one round trip on
// PostgreSQL, through its copy protocol; on SQLite by one statement prepared once. Throws Error
// when they cannot be added.
void appendRows(const QSqlDatabase &db,
                const QString &table,
                const QStringList &columns,
                const QList<QVariantList> &rows);

// What a statement run by runOnSqlite gave: the first column of its first row (0 when it has
// none) and the rows it changed.
struct SqliteRun
{
    qint64 value = 0;
    int changed = 0;
};
// Runs a small statement that the program runs at every save through SQLite's own calls, without
// the driver's costs, its values bound as run() binds them (SQLite only). Throws Error as run().
// The statement is kept prepared for the connection until forgetSqliteStatements.
SqliteRun runOnSqlite(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
// Lets go the statements runOnSqlite kept for the connection; before the connection is closed.
void forgetSqliteStatements(const QSqlDatabase &db);

// A yes/no value as stored: 0 or 1.
inline int yn(bool value)
{
    return value ? 1 : 0;
}

// The index of the named column (matched without regard to case) in the query's result, -1 when
// it has none. The names of a result are read once and kept with it, so a read by name costs
// what a read by index does: no list of fields made, no row copied at every read.
int fieldIndex(const QSqlQuery &query, const QString &column);
// The value of the named column of the current row; invalid when there is no such column.
QVariant value(const QSqlQuery &query, const QString &column);

// Typed reads that make Null explicit.
QString text(const QSqlQuery &query, int column);            // Null -> ""
QString text(const QSqlQuery &query, const QString &column); // Null -> ""
double number(const QSqlQuery &query, int column);           // Null -> 0
double number(const QSqlQuery &query, const QString &column);
qint64 integer(const QSqlQuery &query, int column); // Null -> 0
qint64 integer(const QSqlQuery &query, const QString &column);
bool yesNo(const QSqlQuery &query, int column); // Null -> false
bool yesNo(const QSqlQuery &query, const QString &column);
std::optional<QString> optionalText(const QSqlQuery &query, int column);

// First column of the first row, or nothing when no row.
std::optional<QVariant>
scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

bool isPostgres(const QSqlDatabase &db);

// The distinct texts of a column of a table in the column's order (no Null), the empty text left
// out when `withEmpty` is false. The column needs an index of its own. Where the texts are few
// beside the rows, the index is walked from each text to the next, one probe per text however
// many rows hold it; once the walk has taken as many steps as one read of the whole index in its
// order costs (by the rows the database knows the table to hold), the texts after the last one
// walked are read that way; and where PostgreSQL's planner counts more texts than that, the
// index is read whole at once. So the cost follows the texts where they are few and the rows
// where they are many, and stays within twice the cheaper way's. Names come from code only.
QStringList
distinctTexts(const QSqlDatabase &db, const QString &table, const QString &column, bool withEmpty);
// The same walking at most `steps` texts (none: the index read whole) before the rest is read in
// one pass.
QStringList distinctTexts(const QSqlDatabase &db,
                          const QString &table,
                          const QString &column,
                          bool withEmpty,
                          qint64 steps);

} // namespace platform::db
