#include "transaction.h"

#include "connection.h"
#include "error.h"
#include "postgres.h"
#include "query.h"
#include "versions.h"

#include <QHash>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// Connections (by name) that have an open transaction, and whether it holds drawn numbers;
// workstations in tests run on threads.
QMutex openMutex;
QHash<QString, bool> openNames;

void markOpen(const QString &name, bool open)
{
    const QMutexLocker lock(&openMutex);
    if (open)
        openNames.insert(name, false);
    else
        openNames.remove(name);
}

bool holdsNumbers(const QString &name)
{
    const QMutexLocker lock(&openMutex);
    return openNames.value(name, false);
}

// Statements that end with the commit: a connection lost before the server told how the commit
// ended is told as such, for the save may have been kept all the same.
QSqlQuery runCommitting(const QSqlDatabase &db,
                        const QList<Statement> &statements,
                        qsizetype resultOf,
                        qsizetype rowOf = -1,
                        QVariantList *row = nullptr)
{
    try {
        return runTogether(db, statements, resultOf, rowOf, row);
    } catch (const Error &error) {
        if (isPostgres(db) && postgres::commitOutcomeUnknown(db.connectionName()))
            throw Error::lostWhileCommitting(error);
        throw;
    }
}

} // namespace

bool inTransaction(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openMutex);
    return openNames.contains(db.connectionName());
}

void markNumbersHeld(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openMutex);
    const auto open = openNames.find(db.connectionName());
    if (open != openNames.end())
        *open = true;
}

QString commitWithoutWaiting()
{
    return u"set_config('synchronous_commit', 'off', true)"_s;
}

Transaction::Transaction(const QSqlDatabase &db)
    : m_db(db)
{
    if (inTransaction(db))
        return;
    if (isPostgres(db))
        postgres::beginWithNextStatement(db.connectionName(), true);
    else
        run(m_db, u"BEGIN IMMEDIATE"_s);
    m_owner = true;
    markOpen(db.connectionName(), true);
}

Transaction::~Transaction()
{
    if (!m_owner || m_done)
        return;
    const QString name = m_db.connectionName();
    markOpen(name, false);
    scratchTransactionEnded(m_db, false);
    endVersions(m_db, false);
    if (isPostgres(m_db)) {
        if (postgres::beginPending(name)) { // the server never heard of it
            postgres::beginWithNextStatement(name, false);
            return;
        }
        // A lost connection took its transaction with it; a destructor never opens one again.
        if (postgres::isLost(name) || !m_db.isOpen())
            return;
    }
    try {
        run(m_db, u"ROLLBACK"_s);
    } catch (const Error &error) {
        qWarning("The transaction was not rolled back: %s", qPrintable(error.description()));
    }
}

QSqlQuery Transaction::commit(const QList<Statement> &last, qsizetype resultOf)
{
    if (m_done)
        return QSqlQuery();
    if (!m_owner)
        return last.isEmpty() ? QSqlQuery() : runTogether(m_db, last, resultOf);
    const QString name = m_db.connectionName();
    const bool postgres = isPostgres(m_db);
    if (versionsPending(m_db))
        return commitWithVersions(last, resultOf);
    if (postgres && last.isEmpty() && postgres::beginPending(name)) { // nothing was done
        postgres::beginWithNextStatement(name, false);
        m_done = true;
        markOpen(name, false);
        return QSqlQuery();
    }
    QList<Statement> statements = last;
    statements.append(commitStatements(false));
    auto query = runCommitting(m_db, statements, resultOf < 0 ? statements.size() - 1 : resultOf);
    ended();
    return query;
}

// Numbers others wait for, and the counter of the versions, are given back when the commit is
// seen, before it is on disk; the statement after the commit then waits for the disk, in the same
// round trip: a transaction of its own that writes a record of a few bytes to the server's log
// and commits it as every commit is, on disk, with everything logged before it (the save's commit
// included). A transaction that writes nothing would not wait for the disk. It commits at the end
// of the round trip, so the save is done only when that end came back (see runTogether).
QList<Statement> Transaction::commitStatements(bool heldCounter) const
{
    QList<Statement> statements{{u"COMMIT"_s}};
    if (isPostgres(m_db) && (heldCounter || holdsNumbers(m_db.connectionName())))
        statements.append({u"SELECT pg_logical_emit_message(true, 'hospital', 'saved')"_s});
    return statements;
}

// The documents' versions are given after the save's own statements, as the last step before
// the commit and in its round trip, so that every save takes the rows it writes before the
// versions' rows, and holds the counter's row only while the server runs its last statements.
QSqlQuery Transaction::commitWithVersions(const QList<Statement> &last, qsizetype resultOf)
{
    if (!isPostgres(m_db)) {
        QSqlQuery query;
        if (!last.isEmpty())
            query = runTogether(m_db, last, resultOf);
        const qint64 counter = giveVersions(m_db);
        runCommitting(m_db, commitStatements(false), -1);
        ended();
        endVersions(m_db, true, counter);
        return query;
    }
    const VersionSteps steps = versionSteps(m_db);
    QList<Statement> statements = last;
    const qsizetype counterAt = statements.size() + steps.counterAt;
    statements += steps.statements;
    const qsizetype commitAt = statements.size();
    statements += commitStatements(steps.moves);
    if (resultOf < 0)
        resultOf = last.isEmpty() ? commitAt : last.size() - 1;
    QVariantList counter;
    QSqlQuery query;
    try {
        query = runCommitting(m_db, statements, resultOf, counterAt, &counter);
    } catch (const Error &error) {
        throw claimRefusal(m_db, error);
    }
    ended();
    endVersions(m_db, true, counter.isEmpty() ? 0 : counter.constFirst().toLongLong());
    return query;
}

void Transaction::ended()
{
    m_done = true;
    markOpen(m_db.connectionName(), false);
    scratchTransactionEnded(m_db, true);
}

} // namespace platform::db
