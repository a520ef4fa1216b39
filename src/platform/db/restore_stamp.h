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
// backup restored. A connection opened again may end its work for another cause as well
// (endWorkOn), told in the same way.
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
// one the connection knew. If so, the connection is marked restored under: its work has ended.
bool restoredMeanwhile(const QSqlDatabase &db);
// Ends the work on the connection for another cause than a restore, met as it was opened again
// (its user logged in at another workstation meanwhile), as a restore found ends it: every
// operation on it is refused with `told`, and the handler below is called with `cause` (a mark
// of that cause, as a restore's stamp) and `told`.
void endWorkOn(const QSqlDatabase &db, const QString &cause, const QString &told);
// Whether the work on the connection has ended (restored under, or endWorkOn); then every
// operation on it is refused.
bool workEnded(const QSqlDatabase &db);
// Throws what the workstation is told (a refused value) when the work on the connection has
// ended; else nothing. Run before every operation. The refusal is told elsewhere
// (platform::Error::isToldElsewhere): once, by the program, which the handler below lets know.
void refuseIfWorkEnded(const QSqlDatabase &db);

// Called as the work on a connection ends, with the mark of the restore found (or the cause
// given to endWorkOn) and what the workstation is told; on the connection's thread, so it only
// hands the news on (the handler is not dropped while it runs). One handler at a time; an empty
// one stops the calls.
using WorkEndedHandler = std::function<void(const QString &cause, const QString &told)>;
void setWorkEndedHandler(WorkEndedHandler handler);

} // namespace platform::db
