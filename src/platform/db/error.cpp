/*
 * Turns a failed database operation into an Error that callers can sort by its flags and show by
 * its text. fromSql() classifies what the driver reported; lockedRead(), lockedSave() and the
 * factories that take a cause reword an Error already made for the step in which it happened. A
 * reworded Error is a fresh object whose flags start out false, so a flag of the cause survives
 * only where the factory sets or copies it. The number and the SQL of the cause are handed on.
 */
#include "error.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>

namespace platform::db {

namespace {

QString connectionLostText(const QString &reason)
{
    // A blank reason gets a stock phrase, so that the sentence does not end at its colon.
    const QString why = reason.trimmed().isEmpty()
                            ? QCoreApplication::translate("db", "the server did not answer")
                            : reason.trimmed();
    return QCoreApplication::translate("db", "The connection to the database server was lost: %1")
        .arg(why);
}

// On the embedded database the holder may be any program that opened its file (the sqlite3
// shell, a backup tool), not only another workstation.
QString lockedSaveText(bool postgres)
{
    return postgres ? QCoreApplication::translate("db",
                                                  "Another workstation kept the database busy, "
                                                  "so this was not saved. Nothing was written; "
                                                  "please save again.")
                    : QCoreApplication::translate("db",
                                                  "Another program or workstation kept the "
                                                  "database busy, so this was not saved. Nothing "
                                                  "was written; please save again.");
}

QString lockedReadText(bool postgres)
{
    return postgres ? QCoreApplication::translate("db",
                                                  "Another workstation holds this data, so it "
                                                  "could not be read. Please try again.")
                    : QCoreApplication::translate("db",
                                                  "Another program or workstation holds this "
                                                  "data, so it could not be read. Please try "
                                                  "again.");
}

} // namespace

Error::Error(int number, const QString &description, const QString &sql)
    : platform::Error(number, description)
    , m_sql(sql)
{}

// The backend decides how the code is read, so `postgres` must match the connection the error came
// from. Connection loss is told apart only for the server; on SQLite `lost` is false.
Error Error::fromSql(const QSqlError &error, const QString &sql, bool postgres)
{
    const QString code = error.nativeErrorCode();
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    // SQLite gives its result code; PostgreSQL a five-character SQLSTATE, shown as one number.
    bool ok = false;
    // Base 36 because a SQLSTATE may hold letters, as 40P01 does: "23505" becomes 3505685, and
    // five characters stay below 36^5 = 60466176, which fits an int. An empty or unreadable code
    // gives -1.
    int number = postgres ? code.toInt(&ok, 36) : code.toInt(&ok);
    if (!ok)
        number = -1;
    // Class 08 is a broken connection; 57P01..57P03 the server ending it (shut down, a backend
    // ended by an administrator, a server that cannot take connections yet).
    const bool lost = postgres
                      && (error.type() == QSqlError::ConnectionError || code.startsWith(u"08")
                          || code == u"57P01" || code == u"57P02" || code == u"57P03");
    if (lost)
        text = connectionLostText(text);
    // Extended codes keep the primary one in their low byte: 2067 & 0xff is 19, a constraint, and
    // 517 & 0xff is 5, busy. The -1 of an unreadable code becomes 255, which matches none of the
    // tests below.
    const int primary = number & 0xff; // SQLite's primary result code
    // 57014, a cancelled statement, counts as a lock timeout here but not as a lock given up on,
    // so it keeps the server's own text.
    const bool lockTimeout =
        postgres ? code == u"55P03" || code == u"57014" || code == u"40P01" || code == u"40001"
                 : primary == 5 || primary == 6;
    // Told in the program's words: a lock waited for until the timeout, or two saves that waited
    // for each other; the transaction ends with nothing written. A read is told so by lockedRead.
    const bool lockGivenUp = lockTimeout && code != u"57014";
    if (lockGivenUp)
        text = lockedSaveText(postgres);
    Error result(number, text, sql);
    result.m_postgres = postgres;
    result.m_connectionLost = lost;
    result.m_lockTimeout = lockTimeout;
    result.m_lockGivenUp = lockGivenUp;
    // SQLite's code 19 covers other constraints too, such as NOT NULL, so the text has to decide.
    // It is still the driver's here: on SQLite only codes 5 and 6 have had it replaced.
    if (!postgres) { // SQLite: primary result codes, text tells which constraint
        result.m_unique = primary == 19
                          && (text.contains(u"UNIQUE", Qt::CaseInsensitive)
                              || text.contains(u"PRIMARY KEY", Qt::CaseInsensitive));
    } else {
        result.m_unique = code == u"23505";
    }
    return result;
}

// Sets both lock flags together, as isLockGivenUp() implies isLockTimeout(), and keeps the backend
// so that a later lockedSave() can choose its words.
Error Error::givenUpOnALock(
    int number, const QString &text, const QString &sql, bool read, bool postgres)
{
    Error result(number, text, sql);
    result.m_postgres = postgres;
    result.m_lockTimeout = true;
    result.m_lockGivenUp = true;
    result.m_lockedRead = read;
    return result;
}

// Tests m_lockGivenUp rather than m_lockTimeout, so a cancelled statement passes through
// unchanged.
Error Error::lockedRead(const Error &cause)
{
    if (!cause.m_lockGivenUp)
        return cause;
    return givenUpOnALock(
        cause.number(), lockedReadText(cause.m_postgres), cause.sql(), true, cause.m_postgres);
}

// Only an Error that went through lockedRead() or heldWhileOpening() is reworded; a save's own
// lock failure already has the save's words from fromSql(). The result is no longer a locked read.
Error Error::lockedSave(const Error &cause)
{
    if (!cause.m_lockedRead)
        return cause;
    return givenUpOnALock(
        cause.number(), lockedSaveText(cause.m_postgres), cause.sql(), false, cause.m_postgres);
}

Error Error::heldWhileOpening(const QString &sql, const QString &heldFile)
{
    const QString text =
        heldFile.isEmpty()
            ? QCoreApplication::translate("db",
                                          "The database could not be opened: another workstation "
                                          "holds data the program reads at its start. Start the "
                                          "program again in a moment.")
            : QCoreApplication::translate("db",
                                          "The database could not be opened: another program "
                                          "holds the database file %1. Start the program again "
                                          "once it has let it go.")
                  .arg(QDir::toNativeSeparators(heldFile));
    // An empty heldFile stands for the server, hence its use as the `postgres` argument. The
    // failure is marked as a locked read even when the opening was writing.
    return givenUpOnALock(-1, text, sql, true, heldFile.isEmpty());
}

Error Error::refusedValue(const QString &description)
{
    Error error(0, description);
    error.setRefusedValue();
    return error;
}

Error Error::refusedUpgrade(const Error &cause)
{
    Error result(cause.number(),
                 QCoreApplication::translate(
                     "db",
                     "The database cannot be brought up to this version of the program: a unique "
                     "index it makes again refuses rows the database holds (%1). Nothing was "
                     "changed; correct those rows and start the program again.")
                     .arg(cause.description()),
                 cause.sql());
    // Set by hand, since the new Error does not take it from the cause.
    result.m_unique = true;
    return result;
}

// The cause's description stays as the first line, with the advice below it.
Error Error::lostWhileCommitting(const Error &cause)
{
    Error result(cause.number(),
                 cause.description() + u'\n'
                     + QCoreApplication::translate(
                         "db",
                         "The save may have reached the database all the same. Before you enter "
                         "it again, look it up: View > Paitent lists the documents of the day, "
                         "Transactions > Search finds those of a patient, and the window itself "
                         "finds a document by its number."),
                 cause.sql());
    result.m_connectionLost = true;
    result.m_mayHaveCommitted = true;
    return result;
}

// The cause's description is dropped, and mayHaveCommitted() is false even if it was true for the
// cause.
Error Error::lostWhileOpening(const Error &cause)
{
    Error result(cause.number(),
                 QCoreApplication::translate("db",
                                             "The database could not be opened: the connection "
                                             "to the database server was lost. Start the program "
                                             "again once the server is back."),
                 cause.sql());
    result.m_connectionLost = true;
    result.m_serverUnreachable = cause.isServerUnreachable();
    return result;
}

Error Error::lostConnection(const QString &reason, const QString &sql)
{
    Error result(-1, connectionLostText(reason), sql);
    result.m_connectionLost = true;
    return result;
}

Error Error::serverUnreachable(const QString &sql)
{
    Error result(-1,
                 QCoreApplication::translate("db",
                                             "The database server cannot be reached: it may be "
                                             "stopped or starting again, or the network to it "
                                             "may be down."),
                 sql);
    // Both flags are set, so a caller that tests only isConnectionLost() handles this case too.
    result.m_connectionLost = true;
    result.m_serverUnreachable = true;
    return result;
}

} // namespace platform::db
