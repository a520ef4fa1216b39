#pragma once

#include "query.h"

#include <QSqlDatabase>

namespace platform::db {

// One save, all rows or none. commit() keeps everything; leaving the scope without it, or
// throwing, rolls back. On SQLite the transaction starts IMMEDIATE, so two workstations queue
// their writes at the database's own lock (bounded by the busy timeout) instead of failing late.
// A guard opened while the connection already has one joins it: the outermost owns the commit.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Runs the save's last statements, if any, and commits: on PostgreSQL in one round trip.
    // A guard that joined another runs the statements only.
    void commit(const QList<Statement> &last = {});

private:
    QSqlDatabase m_db;
    bool m_owner = false;
    bool m_done = false;
};

// True while the connection is inside a transaction opened by Transaction.
bool inTransaction(const QSqlDatabase &db);

} // namespace platform::db
