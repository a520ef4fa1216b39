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

// Taking the user's place after the highest one held, unless the user already holds one.
platform::db::Statement takingPlace(const QString &userCode);
// Giving back the user's place, the statements of a save's last step: a save that succeeds gives
// back a place its user held, one that fails leaves the queue as it was. A save takes no place of
// its own: inside its transaction no other workstation would see it before it is given back, so
// taking it would only write what nobody can observe. No hold on the queue is taken, and saves
// do not wait for each other here.
QList<platform::db::Statement> givingBackPlace(const QString &userCode);

} // namespace outdoor
