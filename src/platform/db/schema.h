#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {

enum class Type {
    Text,    // text, NOT NULL DEFAULT ''
    Memo,    // long text, NOT NULL DEFAULT ''
    Integer, // whole number, DEFAULT 0
    Number,  // double, DEFAULT 0
    Amount,  // money: exact NUMERIC on PostgreSQL (read as a Decimal), REAL on SQLite, DEFAULT 0
    YesNo,   // integer 0/1, DEFAULT 0
    Ordinal, // hidden insertion order of a scratch table (auto-numbered key)
};

struct Column
{
    QString name;
    Type type = Type::Text;
    int width = 0; // longest value the windows accept; 0 = not fixed
    // Text sorted by its bytes, as SQLite sorts every text (PostgreSQL's "C" collation), so
    // that an order is the same on both backends.
    bool byteOrder = false;
};

struct Index
{
    QString name;
    QStringList parts; // column names, or SQL expressions written in code (e.g. "Year||Month||Day")
    bool unique = false;
};

struct Table
{
    QString name;
    QList<Column> columns;
    QStringList primaryKey = {};
    QList<Index> indexes = {};
    bool temporary = false; // a scratch table private to each connection
    // Text columns searched for a part anywhere in them: each gets an index of its parts (see
    // parts_index.h).
    QStringList searchedAnywhere = {};
    // The names of indexes an earlier version declared that those above now stand in for:
    // dropped where a database still has them.
    QStringList retiredIndexes = {};
};

// Declaration helpers that keep tables.cpp files short.
inline Column text(const QString &name, int width = 0)
{
    return {name, Type::Text, width};
}
inline Column memo(const QString &name)
{
    return {name, Type::Memo, 0};
}
inline Column integer(const QString &name)
{
    return {name, Type::Integer, 0};
}
inline Column number(const QString &name)
{
    return {name, Type::Number, 0};
}
inline Column amount(const QString &name)
{
    return {name, Type::Amount, 0};
}
inline Column yesNo(const QString &name)
{
    return {name, Type::YesNo, 0};
}

// Each owner module hands its tables to declare(); start-up and the tests call createMissing().
void declare(const QList<Table> &tables);
const QList<Table> &declaredTables();
const Table *findTable(const QString &name);

// Identifiers that PostgreSQL reserves are always written double-quoted.
bool isReserved(const QString &identifier);
QString quoted(const QString &identifier);

// DDL for one backend; exposed for the tests.
QStringList createStatements(const Table &table, bool postgres);
// The database's name of a declared index, unique over the whole schema.
QString indexName(const Table &table, const Index &index);

// Creates every permanent table and index that is missing, in one transaction, and brings a
// database an earlier version made up to this version: indexes it made on the program's own VAL
// (SQLite) or on a val that read otherwise (PostgreSQL) made again, amounts it kept as double
// precision made NUMERIC (PostgreSQL), indexes declared since made on the tables' rows. That
// upgrade can take minutes on a large database: given
// `upgradePending`, it is not done, nor anything else, when needed, and *upgradePending tells
// whether it is; `made` hears the statements run of all there are as they are run. Returns true
// when the User table is missing (a new, empty database). On PostgreSQL one workstation at a time
// makes and upgrades the tables, the others waiting for it (given `upgradePending`, a workstation
// that would wait does nothing, as for an upgrade, and is told so). Throws Error; a
// refusedUpgrade() when a unique index made again refuses rows the database holds.
bool createMissing(const QSqlDatabase &db,
                   bool *upgradePending = nullptr,
                   const std::function<void(qint64 done, qint64 total)> &made = {});
// Creates this connection's scratch tables (temporary) when missing.
void createScratchTables(const QSqlDatabase &db);

bool tableExists(const QSqlDatabase &db, const QString &table);
QStringList columnNames(const QSqlDatabase &db, const QString &table);
// The columns of a table (or of this connection's scratch table) as the database reports them.
QSqlRecord tableRecord(const QSqlDatabase &db, const QString &table);
// True when the index exists, on a table of the schema or on a scratch table of this connection.
bool indexExists(const QSqlDatabase &db, const QString &name);

} // namespace platform::db
