/*
 * Plays other users of the same database, so that a test can meet locks, foreign sessions and
 * failures that its own connection did not cause. Each of them works through a named connection of
 * its own and gives up what it holds when its work ends or it is stopped or destroyed. Handles to
 * a Qt connection have to be gone before its name is removed, which shapes the teardown code. A
 * thread's failure is written while it runs, so it is to be read after the thread has finished.
 */
#include "workstation.h"

#include "fixture.h"

#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

Workstation::Workstation(const db::Config &config, QString name, Work work)
    : m_config(config)
    , m_name(std::move(name))
    , m_work(std::move(work))
{}

void Workstation::run()
{
    try {
        // Opened here and not in the constructor, which runs on the creating thread: Qt lets a
        // connection be used only by the thread that made it.
        m_work(db::open(m_config, m_name));
    } catch (const db::Error &error) {
        failure = error.description();
    }
    db::close(m_name);
}

OtherWorkstation::OtherWorkstation(const db::Config &config, const QString &run)
    : m_name(u"workstation-"_s + run)
    , m_run(run)
{
    auto db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_name);
    db.setHostName(config.host);
    db.setPort(config.port);
    db.setDatabaseName(config.database);
    db.setUserName(config.user);
    db.setPassword(config.password);
    db.setConnectOptions(u"application_name="_s + run);
    m_open = db.open();
}

OtherWorkstation::~OtherWorkstation()
{
    stop();
}

QSqlDatabase OtherWorkstation::db() const
{
    return QSqlDatabase::database(m_name, false);
}

void OtherWorkstation::stop()
{
    // Makes a second call do nothing, as when the destructor follows an explicit stop().
    if (!m_open)
        return;
    // The temporary handle ends with this statement, so this method holds none when the name is
    // removed.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
}

bool OtherWorkstation::seen(const QSqlDatabase &db) const
{
    return db::scalar(
               db, u"SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = ?"_s, {m_run})
               ->toInt()
           > 0;
}

bool OtherWorkstation::goneFrom(const QSqlDatabase &db) const
{
    return QTest::qWaitFor([this, &db] { return !seen(db); }, 30000);
}

HeldTable::HeldTable(Fixture &fixture, const QString &table)
    : m_holder(fixture.openSecond(u"holder"_s))
    , m_holding(m_holder)
{
    // The lock belongs to the transaction of m_holding and lasts until that ends.
    db::run(m_holder, u"LOCK TABLE "_s + db::quoted(table) + u" IN ACCESS EXCLUSIVE MODE"_s);
}

HeldFile::HeldFile(const QString &path)
    : m_name(u"held-file"_s)
{
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
    db.setDatabaseName(path);
    if (!db.open()) {
        m_failure = db.lastError().text();
        return;
    }
    for (const QString &sql : {u"PRAGMA locking_mode = EXCLUSIVE"_s, u"BEGIN EXCLUSIVE"_s}) {
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            m_failure = query.lastError().text();
            return;
        }
    }
}

HeldFile::~HeldFile()
{
    {
        // The inner block ends this handle before removeDatabase, which warns while a connection
        // is still in use.
        auto db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(u"ROLLBACK"_s);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

db::Error readGivenUpOnALock(const QString &sql, bool postgres)
{
    const QSqlError timedOut = postgres ? QSqlError(u"canceling statement due to lock timeout"_s,
                                                    QString(),
                                                    QSqlError::StatementError,
                                                    u"55P03"_s)
                                        : QSqlError(u"database is locked"_s,
                                                    u"database is locked"_s,
                                                    QSqlError::StatementError,
                                                    u"5"_s); // SQLITE_BUSY
    return db::Error::lockedRead(db::Error::fromSql(timedOut, sql, postgres));
}

} // namespace support
