#include "transaction.h"

#include "connection.h"
#include "error.h"
#include "postgres.h"
#include "query.h"

#include <QHash>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// What an open transaction holds of drawn numbers, and whether it made its commit's setting.
enum class Held { Nothing, Numbers, NumbersSettingSent };

// Connections (by name) that have an open transaction, and what it holds; workstations in tests
// run on threads.
QMutex openMutex;
QHash<QString, Held> openNames;

void markOpen(const QString &name, bool open)
{
    const QMutexLocker lock(&openMutex);
    if (open)
        openNames.insert(name, Held::Nothing);
    else
        openNames.remove(name);
}

Held heldBy(const QString &name)
{
    const QMutexLocker lock(&openMutex);
    return openNames.value(name, Held::Nothing);
}

} // namespace

bool inTransaction(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openMutex);
    return openNames.contains(db.connectionName());
}

void markNumbersHeld(const QSqlDatabase &db, CommitSetting setting)
{
    const QMutexLocker lock(&openMutex);
    const auto open = openNames.find(db.connectionName());
    if (open != openNames.end())
        *open = setting == CommitSetting::Sent ? Held::NumbersSettingSent : Held::Numbers;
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
    if (postgres && last.isEmpty() && postgres::beginPending(name)) { // nothing was done
        postgres::beginWithNextStatement(name, false);
        m_done = true;
        markOpen(name, false);
        return QSqlQuery();
    }
    QList<Statement> statements = last;
    // Numbers others wait for are given back when the commit is seen, before it is on disk;
    // the statement after the commit then waits for the disk, in the same round trip: a
    // transaction of its own that writes a record of a few bytes to the server's log and commits
    // it as every commit is, on disk, with everything logged before it (the save's commit
    // included). A transaction that writes nothing would not wait for the disk.
    const Held held = postgres ? heldBy(name) : Held::Nothing;
    const bool early = held != Held::Nothing;
    if (held == Held::Numbers)
        statements.append({u"SELECT "_s + commitWithoutWaiting()});
    statements.append({u"COMMIT"_s});
    if (early)
        statements.append({u"SELECT pg_logical_emit_message(true, 'hospital', 'saved')"_s});
    auto query = runTogether(m_db, statements, resultOf < 0 ? statements.size() - 1 : resultOf);
    m_done = true;
    markOpen(name, false);
    scratchTransactionEnded(m_db, true);
    return query;
}

} // namespace platform::db
