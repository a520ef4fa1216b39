#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Backup and restore of the whole database as the administration window does them.
namespace core {

// The name a backup takes by default: the day as "YYYYMMDD" and ".db" ("20260131.db").
QString backupFileName(const QDate &day);

// True for a plain file name that names a file within a folder: not empty, no folder part,
// not "." or "..", no control characters.
bool isPlainFileName(const QString &name);

// True when a user other than the given one is logged in.
bool otherUsersLoggedIn(const QSqlDatabase &db, const QString &userCode);

enum class RestoreResult { Restored, OthersLoggedIn };

// Replaces the data by the backup file in one transaction, unless another user is logged in
// (tested inside that transaction, so nobody logs in between). Afterwards only the restoring
// user is marked logged in and the outdoor saving queue is empty, whatever the backup held.
// Throws platform::db::Error, changing nothing, when the file is not a valid backup.
RestoreResult restoreDatabase(const QSqlDatabase &db, const QString &path, const QString &userCode);

// Whether the user holds any of the four rights of the facility code.
bool holdsFacilityRight(const QSqlDatabase &db,
                        const QString &userCode,
                        const QString &facilityCode);

} // namespace core
