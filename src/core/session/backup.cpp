/*
 * Names backup files, checks file names and restores a backup over the running database.
 * restoreDatabase() leaves the copying to db::restoreBackup() and hands it two steps: one decides
 * whether the data may be replaced, the other resets the login marks in the restored data. The
 * outcome is then translated into a RestoreResult.
 */
#include "backup.h"

#include "user_store.h"

#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

QString backupFileName(const QDate &day)
{
    return day.toString(u"yyyyMMdd"_s) + u".db"_s;
}

bool isPlainFileName(const QString &name)
{
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

RestoreResult restoreDatabase(const QSqlDatabase &db,
                              const QString &path,
                              const QString &userCode,
                              const db::CopyProgress &progress)
{
    // Preset because mayReplace can only answer yes or no: the connection test overwrites it, the
    // login test relies on it.
    RestoreResult refused = RestoreResult::OthersLoggedIn;
    db::RestoreSteps steps;
    steps.mayReplace = [&userCode, &refused](const QSqlDatabase &reader) {
        holdLoginsOff(reader);
        if (db::otherConnections(reader) > 0) {
            refused = RestoreResult::OthersConnected;
            return false;
        }
        return !otherUsersLoggedIn(reader, userCode);
    };
    steps.afterwards = [&userCode](const QSqlDatabase &restored) {
        // Clearing comes first; the other way round it would wipe the restoring user's own mark.
        clearAllLogins(restored);
        markLoggedIn(restored, userCode, false);
    };
    steps.progress = progress;
    switch (db::restoreBackup(db, path, steps)) {
    case db::Restored::Done:
        break;
    case db::Restored::Refused:
        return refused;
    case db::Restored::Damaged:
        return RestoreResult::Damaged;
    case db::Restored::Stopped:
        return RestoreResult::Stopped;
    }
    return RestoreResult::Restored;
}

} // namespace core
