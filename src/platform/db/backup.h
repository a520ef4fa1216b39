#pragma once

#include <QSqlDatabase>
#include <QString>

// Backup files: one SQLite file holding every declared permanent table, whichever backend the
// program works on, so that one format serves both.
namespace platform::db {

// Writes a consistent copy of the database into a new SQLite file at the path, while other
// workstations keep working: SQLite's online backup on SQLite, a table-by-table copy inside one
// repeatable-read transaction on PostgreSQL. The copy is written beside the path first and
// takes its place only when complete, so a failure leaves an earlier file there untouched.
// Throws Error when the copy fails.
void writeBackup(const QSqlDatabase &db, const QString &path);

enum class BackupCheck {
    Valid,
    Missing,     // no file at the path
    NotDatabase, // not an SQLite file
    Damaged,     // an SQLite file that fails its integrity check or cannot be read
    Foreign,     // an SQLite database without the tables of this system
};

// Tells whether the file is a backup that restoreBackup accepts, reading it only.
BackupCheck checkBackup(const QString &path);

// Replaces the rows of every declared permanent table by the rows of the backup file, all in
// one transaction (it joins the caller's). Columns the file lacks take their defaults; values
// are converted to the declared column types. Throws Error, changing nothing, when the file is
// not a valid backup or cannot be read.
void restoreBackup(const QSqlDatabase &db, const QString &path);

} // namespace platform::db
