#pragma once

#include <platform/db/query.h>

#include <QSqlDatabase>
#include <QString>

// The outdoor saving queue kept in User (SavingOutDoor, OrderSavingOutDoor): which users are
// saving an outdoor visit and in what order they came. What keeps two saves from drawing the
// same number is the save's transaction and the unique indexes, so no save waits for its place:
// a save waits only at the database's own lock, for as long as its lock timeout allows.
namespace outdoor {

// Gives the user the place after the highest one held, unless the user already holds one, in
// one atomic step. Returns 0 when the user holds place 1; otherwise the number of queued
// users counted before taking the place (never 0).
int whetherAlreadySaving(const QSqlDatabase &db, const QString &userCode);

// Takes the user out of the queue and moves everyone behind the user up one place.
void UnsetOutDoorSaving(const QSqlDatabase &db, const QString &userCode);

// A user's place in the queue for one save, taken and given back inside the save's own
// transaction: a save that fails rolls the place back with its rows, one that succeeds gives it
// back before it commits, so no place is ever left held. The statements run with the save's
// others; no other workstation sees the place before the save commits, by when it is given back,
// so no hold on the queue is taken and saves do not wait for each other here.
platform::db::Statement takingPlace(const QString &userCode);
QList<platform::db::Statement> givingBackPlace(const QString &userCode);

} // namespace outdoor
