#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Backup files: one SQLite file holding every declared permanent table, whichever backend the
// program works on, so that one format serves both.
namespace platform::db {

// How far a copy has come: `done` of `total`, in the copy's own unit (pages or rows; the total
// of rows may be an estimate). It may throw to stop the copy, which then leaves nothing.
using CopyProgress = std::function<void(qint64 done, qint64 total)>;

// Writes a consistent copy of the database into a new SQLite file at the path, while other
// workstations keep working: SQLite's online backup on SQLite, the tables copied out of one
// repeatable-read transaction on PostgreSQL (their rows only: a restore makes the indexes). The
// copy is written beside the path first and takes its place only when complete, with the digest
// of its bytes after its last page (backup_digest.h), so a failure leaves an earlier file there
// untouched. Throws Error when the copy fails.
void writeBackup(const QSqlDatabase &db, const QString &path, const CopyProgress &progress = {});

// The moment of the data the backup file holds, as writeBackup wrote it into the file; for a
// file written by an earlier version, the time the file was last written. Invalid when the file
// cannot be read.
QDateTime backupMoment(const QString &path);

enum class BackupCheck {
    Valid,
    Missing,     // no file at the path
    NotDatabase, // not an SQLite file
    Damaged,     // an SQLite file that fails its integrity check, does not match its digest or
                 // cannot be read
    Foreign,     // an SQLite database without the tables of this system
};

// Tells whether the file is a backup that restoreBackup accepts, reading it only: its header, its
// size, its tables, and its bytes against the digest it carries (a backup of an earlier version
// carries none), `progress` told the bytes read of all (it may throw to stop). With `throughout`
// SQLite's check of every page too; without, a restore checks the pages while it copies.
BackupCheck
checkBackup(const QString &path, bool throughout = true, const CopyProgress &progress = {});

// What a restore runs besides the copy.
struct RestoreSteps
{
    // Runs once nobody else can write any more, before anything is replaced, on a connection
    // that reads the data as it was; false stops the restore, changing nothing.
    std::function<bool(const QSqlDatabase &)> mayReplace = {};
    // Runs on the restored data, in the restore's transaction where it has one.
    std::function<void(const QSqlDatabase &)> afterwards = {};
    // It may throw to stop the restore, which is heard until the database takes the file's data
    // (SQLite's last step of its pages, the commit of its rows) and no longer after it.
    CopyProgress progress = {};
};

enum class Restored {
    Done,
    Refused, // by mayReplace
    Damaged, // the file failed the checks made while it was copied: a page, or its digest
    Stopped, // by the progress, before anything was replaced; what was copied is undone
};

// Replaces the data by the backup file's. On SQLite, outside a transaction, the file's pages
// replace the database's (SQLite's online backup the other way round), all or none: the
// database becomes the file, then gains what this version declares that the file lacks. Else
// (PostgreSQL, an open transaction, files of another page size) the rows of every declared
// permanent table are replaced by the file's in one transaction (joining the caller's): columns
// the file lacks take their defaults, values are converted to the declared column types, and on
// PostgreSQL the tables' indexes are made again after their rows. Every page of the file is
// checked beside the copy, and its bytes compared with the digest it carries; the copy keeps
// nothing unless both pass. A stop of the progress (RestoreSteps::progress) ends the restore as
// Stopped once it has made sure that its connection holds nothing of the copy; inside the
// caller's transaction, which holds what was copied, the stop goes on to the caller. Throws
// Error, changing nothing, when the file is not a backup or cannot be read.
Restored restoreBackup(const QSqlDatabase &db, const QString &path, const RestoreSteps &steps = {});

} // namespace platform::db
