#pragma once

#include "query.h"

#include <QSqlDatabase>

namespace platform::db {

// One save, all rows or none. commit() keeps everything; leaving the scope without it, or
// throwing, rolls back. On SQLite the transaction starts IMMEDIATE, so two workstations queue
// their writes at the database's own lock (bounded by the busy timeout) instead of failing late.
// On PostgreSQL the BEGIN goes with the transaction's first statements, in their round trip.
// A guard opened while the connection already has one joins it: the outermost owns the commit.
// The commit also gives the documents the transaction wrote over their new versions (see
// versions.h), in its round trip, and is refused when one of them is no longer at the version it
// was read at.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Runs the save's last statements, if any, and commits: on PostgreSQL in one round trip.
    // Returns the result of the statement `resultOf` of `last` (the last one's when -1). A guard
    // that joined another runs the statements only.
    QSqlQuery commit(const QList<Statement> &last = {}, qsizetype resultOf = -1);

private:
    QList<Statement> commitStatements(bool heldCounter) const;
    QSqlQuery commitWithVersions(const QList<Statement> &last, qsizetype resultOf);
    void ended();

    QSqlDatabase m_db;
    bool m_owner = false;
    bool m_done = false;
};

// True while the connection is inside a transaction opened by Transaction.
bool inTransaction(const QSqlDatabase &db);

// The connection's transaction holds serial numbers it drew, which other workstations wait for
// (PostgreSQL). Its commit then gives them back as soon as its rows can be seen, and waits for
// the server to have the commit on disk only after that: the save is still acknowledged only
// once it is on disk, but the next workstation draws while the disk is written.
// The holds themselves make commitWithoutWaiting(), in the statement that takes them.
void markNumbersHeld(const QSqlDatabase &db);
// The setting, as a call to SELECT, by which a commit does not wait for the disk (see
// markNumbersHeld).
QString commitWithoutWaiting();

} // namespace platform::db
