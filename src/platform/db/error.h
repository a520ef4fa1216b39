#pragma once

#include <platform/error.h>

#include <QString>

class QSqlError;

namespace platform::db {

// A failed database operation. Carries the driver's error number and text and the SQL that
// failed, never bound values or passwords.
class Error : public platform::Error
{
public:
    Error(int number, const QString &description, const QString &sql = {});
    static Error fromSql(const QSqlError &error, const QString &sql, bool postgres);
    // The connection to the server was lost, for the driver's reason.
    static Error lostConnection(const QString &reason, const QString &sql = {});
    // The connection to the server was lost and the server does not take a new one (stopped,
    // starting again, or the network to it down): said in the program's words, the driver's
    // reason left out.
    static Error serverUnreachable(const QString &sql = {});
    // The connection was lost while a save was being committed, before the server told whether
    // it was: the save may have been kept, which the text says with how to look it up.
    static Error lostWhileCommitting(const Error &cause);
    // The connection was lost while the program opened the database and read what it starts
    // with, whether the server could be reached again or not: told as the opening's failure,
    // whatever the opening was committing then (its own making of the tables, never a clerk's
    // save).
    static Error lostWhileOpening(const Error &cause);
    // The failure of a statement that only reads, run outside a transaction: a lock given up on
    // is told as the read's (the data could not be read), not as a save's; any other failure
    // stays as it is.
    static Error lockedRead(const Error &cause);
    // A read that gave up on a lock among a save's steps (a check made before the save's
    // transaction), told as the save's failure, in the save's words.
    static Error lockedSave(const Error &cause);
    // The program's opening gave up on a lock (a read of what it starts with, its own making of
    // the tables, any write it makes): told as the opening's failure, with the advice to start
    // the program again; on the embedded database, whose file another program holds (given as
    // heldFile), in words that name the file, on the server in those of data another
    // workstation holds.
    static Error heldWhileOpening(const QString &sql = {}, const QString &heldFile = {});
    // A value refused before it reached the database (text or an amount it would not keep as
    // it stands, a date that is not one): nothing of the statement runs.
    static Error refusedValue(const QString &description);
    // Start-up could not make an index again from this version's declaration, because it
    // refuses rows the database holds (the cause names the index); nothing was changed.
    static Error refusedUpgrade(const Error &cause);

    QString sql() const { return m_sql; }
    // True when a unique index refused the row (SQLite constraint, PostgreSQL 23505).
    bool isUniqueViolation() const { return m_unique; }
    // True when the database gave up waiting for a lock held by another workstation (on the
    // embedded database, by another program that opened its file, or another workstation).
    bool isLockTimeout() const { return m_lockTimeout; }
    // True when, besides, it waited for the lock until the timeout (or two saves waited for each
    // other), rather than the statement being cancelled: told in the program's words, which name
    // the holder as isLockTimeout() does.
    bool isLockGivenUp() const { return m_lockGivenUp; }
    // True when, besides, the statement only read, outside a transaction (lockedRead): its text
    // says that the data could not be read, and it is told as a lost connection is, once.
    bool isLockedRead() const { return m_lockedRead; }
    // True when the connection to the database server was lost; nothing of the operation's
    // transaction was kept (unless it was lost while the save was committed, which its text
    // then says), and the next operation opens the connection again.
    bool isConnectionLost() const { return m_connectionLost; }
    // True when, besides, the server could not be reached again (serverUnreachable()).
    bool isServerUnreachable() const { return m_serverUnreachable; }
    // True when the save's commit was sent and its outcome never came back (lostWhileCommitting):
    // the save may have been kept.
    bool mayHaveCommitted() const { return m_mayHaveCommitted; }

private:
    // A lock waited for until the timeout, told in the text given: a read's (lockedRead) or a
    // save's, on the server or on the embedded database.
    static Error
    givenUpOnALock(int number, const QString &text, const QString &sql, bool read, bool postgres);

    QString m_sql;
    bool m_unique = false;
    bool m_lockTimeout = false;
    bool m_lockGivenUp = false; // a lock waited for until the timeout, told in the program's words
    bool m_lockedRead = false;
    bool m_postgres = false; // from the server, whose locks only workstations hold
    bool m_connectionLost = false;
    bool m_serverUnreachable = false;
    bool m_mayHaveCommitted = false;
};

} // namespace platform::db
