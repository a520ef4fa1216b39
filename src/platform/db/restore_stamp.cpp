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
    bool restoredUnder = false;
    QDateTime backupTaken; // of the restore made under it
};

QMutex knownMutex;
QHash<QString, Known> known;
// How many connections are marked restored under: while none is, an operation looks no further.
QAtomicInt marked = 0;
// The mark of the last restore made by this program.
QString madeHere;

QMutex handlerMutex;
RestoredUnderHandler handler;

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
        if (!connection.restoredUnder)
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

void forgetRestoreStamp(const QString &connectionName)
{
    const QMutexLocker lock(&knownMutex);
    const auto found = known.find(connectionName);
    if (found == known.end())
        return;
    if (found->restoredUnder)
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
        const auto found = known.find(db.connectionName());
        if (found == known.end() || found->stamp == now.stamp)
            return false;
        if (found->restoredUnder)
            return true;
        marked.fetchAndAddRelaxed(1);
        found->restoredUnder = true;
        found->backupTaken = now.backupTaken;
    }
    const QMutexLocker lock(&handlerMutex);
    if (handler)
        handler(now.stamp, restoredUnderText(now.backupTaken));
    return true;
}

bool restoredUnder(const QSqlDatabase &db)
{
    if (marked.loadRelaxed() == 0)
        return false;
    const QMutexLocker lock(&knownMutex);
    return known.value(db.connectionName()).restoredUnder;
}

void refuseIfRestoredUnder(const QSqlDatabase &db)
{
    if (marked.loadRelaxed() == 0)
        return;
    QDateTime backupTaken;
    {
        const QMutexLocker lock(&knownMutex);
        const auto found = known.constFind(db.connectionName());
        if (found == known.cend() || !found->restoredUnder)
            return;
        backupTaken = found->backupTaken;
    }
    throw ToldRefusal(restoredUnderText(backupTaken));
}

void setRestoredUnderHandler(RestoredUnderHandler told)
{
    const QMutexLocker lock(&handlerMutex);
    handler = std::move(told);
}

} // namespace platform::db
