#include "backup.h"

#include <platform/db/backup.h>
#include <platform/db/query.h>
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

bool otherUsersLoggedIn(const QSqlDatabase &db, const QString &userCode)
{
    return db::scalar(
               db, u"SELECT COUNT(*) FROM \"User\" WHERE LoggedIn <> 0 AND Code <> ?"_s, {userCode})
               ->toInt()
           > 0;
}

RestoreResult restoreDatabase(const QSqlDatabase &db,
                              const QString &path,
                              const QString &userCode,
                              const db::CopyProgress &progress)
{
    db::RestoreSteps steps;
    steps.mayReplace = [&userCode](const QSqlDatabase &reader) {
        if (db::isPostgres(reader)) // SQLite's lock already keeps logins out
            db::run(reader, u"LOCK TABLE \"User\" IN SHARE ROW EXCLUSIVE MODE"_s);
        return !otherUsersLoggedIn(reader, userCode);
    };
    steps.afterwards = [&userCode](const QSqlDatabase &restored) {
        db::run(restored,
                u"UPDATE \"User\" SET LoggedIn = 0, SavingOutDoor = 0, OrderSavingOutDoor = 0"_s);
        db::run(restored, u"UPDATE \"User\" SET LoggedIn = 1 WHERE Code = ?"_s, {userCode});
    };
    steps.progress = progress;
    switch (db::restoreBackup(db, path, steps)) {
    case db::Restored::Done:
        break;
    case db::Restored::Refused:
        return RestoreResult::OthersLoggedIn;
    case db::Restored::Damaged:
        return RestoreResult::Damaged;
    }
    return RestoreResult::Restored;
}

} // namespace core
