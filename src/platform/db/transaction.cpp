#include "transaction.h"

#include "connection.h"
#include "error.h"
#include "postgres.h"
#include "query.h"

#include <QMutex>
#include <QSet>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// Connections (by name) that have an open transaction; workstations in tests run on threads.
QMutex openMutex;
QSet<QString> openNames;

void markOpen(const QString &name, bool open)
{
    const QMutexLocker lock(&openMutex);
    if (open)
        openNames.insert(name);
    else
        openNames.remove(name);
}

} // namespace

bool inTransaction(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openMutex);
    return openNames.contains(db.connectionName());
}

Transaction::Transaction(const QSqlDatabase &db)
    : m_db(db)
{
    if (inTransaction(db))
        return;
    if (isPostgres(db)) {
        try {
            run(m_db, u"BEGIN"_s);
        } catch (const Error &error) {
            // A connection found lost before anything was done is opened again for this
            // transaction, once.
            if (!error.isConnectionLost())
                throw;
            run(m_db, u"BEGIN"_s);
        }
    } else {
        run(m_db, u"BEGIN IMMEDIATE"_s);
    }
    m_owner = true;
    markOpen(db.connectionName(), true);
}

Transaction::~Transaction()
{
    if (!m_owner || m_done)
        return;
    markOpen(m_db.connectionName(), false);
    // A lost connection took its transaction with it; a destructor never opens one again.
    if (isPostgres(m_db) && (postgres::isLost(m_db.connectionName()) || !m_db.isOpen()))
        return;
    try {
        run(m_db, u"ROLLBACK"_s);
    } catch (const Error &error) {
        qWarning("The transaction was not rolled back: %s", qPrintable(error.description()));
    }
}

void Transaction::commit(const QList<Statement> &last)
{
    if (m_done)
        return;
    if (!m_owner) {
        runTogether(m_db, last);
        return;
    }
    runTogether(m_db, last + QList<Statement>{{u"COMMIT"_s}});
    m_done = true;
    markOpen(m_db.connectionName(), false);
}

} // namespace platform::db
