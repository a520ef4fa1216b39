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

RestoreResult restoreDatabase(const QSqlDatabase &db, const QString &path, const QString &userCode)
{
    db::Transaction transaction(db);
    if (db::isPostgres(db)) // SQLite's immediate transaction already keeps logins out
        db::run(db, u"LOCK TABLE \"User\" IN SHARE ROW EXCLUSIVE MODE"_s);
    if (otherUsersLoggedIn(db, userCode))
        return RestoreResult::OthersLoggedIn;
    db::restoreBackup(db, path);
    db::run(db, u"UPDATE \"User\" SET LoggedIn = 0, SavingOutDoor = 0, OrderSavingOutDoor = 0"_s);
    db::run(db, u"UPDATE \"User\" SET LoggedIn = 1 WHERE Code = ?"_s, {userCode});
    transaction.commit();
    return RestoreResult::Restored;
}

} // namespace core
