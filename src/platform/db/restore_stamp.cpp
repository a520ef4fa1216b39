#include "restore_stamp.h"

#include "error.h"
#include "query.h"

#include <platform/settings/clock.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <utility>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// What each connection (by name) knows of the restores; workstations in tests run on threads.
struct Known
{
    QString stamp;
    bool ended = false; // restored under, or ended for another cause
    QString told;       // what every operation is refused with once it has ended
};

QMutex knownMutex;
QHash<QString, Known> known;
// How many connections have ended their work: while none has, an operation looks no further.
QAtomicInt marked = 0;
// The mark of the last restore made by this program.
QString madeHere;

QMutex handlerMutex;
WorkEndedHandler handler;

// A refusal that the program tells once, not each operation that meets it.
class ToldRefusal final : public Error
{
public:
    explicit ToldRefusal(const QString &text)
        : Error(Error::refusedValue(text))
    {
        setToldElsewhere();
    }
};

struct Stamp
{
    QString stamp;
    QDateTime backupTaken;
};

Stamp readStamp(const QSqlDatabase &db)
{
    auto query = run(db, u"SELECT Stamp, BackupTaken FROM RestoreStamp"_s);
    if (!query.next())
        return {};
    return {text(query, 0), QDateTime::fromString(text(query, 1), Qt::ISODate)};
}

QString restoredUnderText(const QDateTime &backupTaken)
{
    const QString moment =
        backupTaken.isValid()
            ? clock::formatDate(backupTaken.date()) + u' ' + backupTaken.toString(u"HH:mm"_s)
            : QCoreApplication::translate("db", "an earlier moment");
    return QCoreApplication::translate(
               "db",
               "The database was restored from a backup of %1 at another workstation; what was "
               "saved after that moment is gone. Log in again.")
        .arg(moment);
}

} // namespace

Table restoreStampTable()
{
    return {u"RestoreStamp"_s, {text(u"Stamp"_s), text(u"BackupTaken"_s)}, {u"Stamp"_s}};
}

QString stampRestore(const QSqlDatabase &db, const QDateTime &backupTaken)
{
    const QString stamp = QString::number(QRandomGenerator::system()->generate64(), 16);
    run(db, u"DELETE FROM RestoreStamp"_s);
    run(db,
        u"INSERT INTO RestoreStamp (Stamp, BackupTaken) VALUES (?, ?)"_s,
        {stamp, backupTaken.isValid() ? backupTaken.toString(Qt::ISODate) : QString()});
    return stamp;
}

void restoreCommitted(const QSqlDatabase &db, const QString &stamp)
{
    const QMutexLocker lock(&knownMutex);
    if (const auto found = known.find(db.connectionName()); found != known.end())
        found->stamp = stamp;
    madeHere = stamp;
}

void restoredHere()
{
    const QMutexLocker lock(&knownMutex);
    for (auto &connection : known) {
        if (!connection.ended)
            connection.stamp = madeHere;
    }
}

void learnRestoreStamp(const QSqlDatabase &db)
{
    if (!isPostgres(db))
        return;
    const QString stamp =
        tableExists(db, restoreStampTable().name) ? readStamp(db).stamp : QString();
    const QMutexLocker lock(&knownMutex);
    known.insert(db.connectionName(), Known{stamp, false, {}});
}

namespace {

// Ends the work on the connection known under the name, unless it has ended already; false then,
// or when the connection is not known. Told to the handler by the caller, outside the lock.
bool end(const QString &connectionName, const QString &told)
{
    const QMutexLocker lock(&knownMutex);
    const auto found = known.find(connectionName);
    if (found == known.end() || found->ended)
        return false;
    marked.fetchAndAddRelaxed(1);
    found->ended = true;
    found->told = told;
    return true;
}

void tell(const QString &cause, const QString &told)
{
    const QMutexLocker lock(&handlerMutex);
    if (handler)
        handler(cause, told);
}

} // namespace

void forgetRestoreStamp(const QString &connectionName)
{
    const QMutexLocker lock(&knownMutex);
    const auto found = known.find(connectionName);
    if (found == known.end())
        return;
    if (found->ended)
        marked.fetchAndSubRelaxed(1);
    known.erase(found);
}

bool restoredMeanwhile(const QSqlDatabase &db)
{
    {
        const QMutexLocker lock(&knownMutex);
        if (!known.contains(db.connectionName()))
            return false;
    }
    const Stamp now = tableExists(db, restoreStampTable().name) ? readStamp(db) : Stamp();
    {
        const QMutexLocker lock(&knownMutex);
        const auto found = known.constFind(db.connectionName());
        if (found == known.cend() || found->stamp == now.stamp)
            return false;
    }
    const QString told = restoredUnderText(now.backupTaken);
    if (end(db.connectionName(), told))
        tell(now.stamp, told);
    return true;
}

void endWorkOn(const QSqlDatabase &db, const QString &cause, const QString &told)
{
    if (end(db.connectionName(), told))
        tell(cause, told);
}

bool workEnded(const QSqlDatabase &db)
{
    if (marked.loadRelaxed() == 0)
        return false;
    const QMutexLocker lock(&knownMutex);
    return known.value(db.connectionName()).ended;
}

void refuseIfWorkEnded(const QSqlDatabase &db)
{
    if (marked.loadRelaxed() == 0)
        return;
    QString told;
    {
        const QMutexLocker lock(&knownMutex);
        const auto found = known.constFind(db.connectionName());
        if (found == known.cend() || !found->ended)
            return;
        told = found->told;
    }
    throw ToldRefusal(told);
}

void setWorkEndedHandler(WorkEndedHandler told)
{
    const QMutexLocker lock(&handlerMutex);
    handler = std::move(told);
}

} // namespace platform::db
