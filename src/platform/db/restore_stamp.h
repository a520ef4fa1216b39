#pragma once

#include "schema.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The mark a restore leaves in the database, so that a workstation that was running while the
// database was restored under it (a restore on the server waits until no other workstation is
// connected: that workstation's connection was lost) finds out when its connection is opened
// again, and does nothing more on data that is not what it worked on. The mark lives in a table
// of the program's own, RestoreStamp: one row, a text new at every restore and the moment of the
// backup restored.
namespace platform::db {

Table restoreStampTable();

// Gives the database a new mark for a restore of a backup of the moment, in the restore's
// transaction. Returns the mark.
QString stampRestore(const QSqlDatabase &db, const QDateTime &backupTaken);
// The restore that gave the mark was committed on the connection: the connection knows the mark
// from then on, as the mark of this program's last restore.
void restoreCommitted(const QSqlDatabase &db, const QString &stamp);
// Every connection of this program knows the mark of the last restore it made (on a connection of
// its own): the restore was made here, so none of them was restored under.
void restoredHere();

// Run by platform/db: a program connection opened reads the mark it knows (PostgreSQL; on SQLite
// a connection is never opened again, and the mark is not read); closed, it forgets it.
void learnRestoreStamp(const QSqlDatabase &db);
void forgetRestoreStamp(const QString &connectionName);
// Run once the connection was opened again: whether the database holds another mark than the
// one the connection knew. If so, the connection is marked restored under.
bool restoredMeanwhile(const QSqlDatabase &db);
// Whether the connection was marked restored under; then every operation on it is refused.
bool restoredUnder(const QSqlDatabase &db);
// Throws what the workstation is told (a refused value) when the connection was marked restored
// under; else nothing. Run before every operation. The refusal is told elsewhere
// (platform::Error::isToldElsewhere): once, by the program, which the handler below lets know.
void refuseIfRestoredUnder(const QSqlDatabase &db);

// Called as a connection is marked restored under, with the mark of the restore found and what
// the workstation is told; on the connection's thread, so it only hands the news on (the handler
// is not dropped while it runs). One handler at a time; an empty one stops the calls.
using RestoredUnderHandler = std::function<void(const QString &stamp, const QString &told)>;
void setRestoredUnderHandler(RestoredUnderHandler handler);

} // namespace platform::db
