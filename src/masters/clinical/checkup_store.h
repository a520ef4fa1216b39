#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The serial numbers of the daily check-ups: the order of the prescription pad's columns.
namespace masters {

// The other check-ups make way for a check-up whose number changed from oldNo to newNo: those
// after the old place up to the new one move one place back, those from the new place up to the
// old one one place on. Runs inside the caller's transaction.
void shiftCheckups(const QSqlDatabase &db, const QString &code, double oldNo, double newNo);
// A new check-up at number newNo: those at that number or above move one place on.
void makeRoomForCheckup(const QSqlDatabase &db, const QString &code, double newNo);
// Numbers the check-ups 1, 2, 3, ... in the order given, all or none.
void numberCheckups(const QSqlDatabase &db, const QStringList &codesInOrder);

} // namespace masters
