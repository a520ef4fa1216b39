#pragma once

#include <platform/db/backup.h>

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

enum class RestoreResult {
    Restored,
    OthersConnected, // another workstation (or tool) is connected to the database
    OthersLoggedIn,
    Damaged, // a page of the file failed its check: nothing was restored
    Stopped, // the progress stopped it before it replaced anything: nothing was restored
};

// Replaces the data by the backup file (platform::db::restoreBackup), unless another workstation
// is connected to the database, as the server knows its sessions (platform::db::otherConnections),
// or another user is marked logged in: both tested once nobody else can write, so nobody logs in
// between. Afterwards only the restoring user is marked logged in and the outdoor saving queue
// is empty, whatever the backup held. The progress may stop it (platform::db::restoreBackup): then
// Stopped, nothing restored. Throws platform::db::Error, changing nothing, when the file is not a
// backup.
RestoreResult restoreDatabase(const QSqlDatabase &db,
                              const QString &path,
                              const QString &userCode,
                              const platform::db::CopyProgress &progress = {});

// Whether the user holds any of the four rights of the facility code.
bool holdsFacilityRight(const QSqlDatabase &db,
                        const QString &userCode,
                        const QString &facilityCode);

} // namespace core
