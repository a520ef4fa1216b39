#include "transaction.h"

#include "error.h"
#include "query.h"

#include <QMutex>
#include <QSet>
#include <QSqlError>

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
        if (!m_db.transaction())
            throw Error::fromSql(m_db.lastError(), u"BEGIN"_s, true);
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
    if (isPostgres(m_db)) {
        m_db.rollback();
    } else {
        QSqlQuery rollback(m_db);
        rollback.exec(u"ROLLBACK"_s);
    }
}

void Transaction::commit()
{
    if (!m_owner || m_done)
        return;
    if (isPostgres(m_db)) {
        if (!m_db.commit())
            throw Error::fromSql(m_db.lastError(), u"COMMIT"_s, true);
    } else {
        run(m_db, u"COMMIT"_s);
    }
    m_done = true;
    markOpen(m_db.connectionName(), false);
}

} // namespace platform::db
