#pragma once

#include <core/text/money.h>

#include <QSqlDatabase>
#include <QString>

// The SQL of the room master's beds.
namespace masters {

// A saved room as its beds take it.
struct RoomBeds
{
    QString roomCode;
    QString name;
    QString shortName;
    core::Money rate;
    int first = 0; // RoomNo
    int last = 0;  // RoomNoLastNo
    QString userCode;
    QString userName;
};

// Makes the room's beds match its range: beds inside it are renamed, renumbered and given the
// room's rate (nursing and doctor rates 0, no automatic equipment) and shown; beds beyond it
// are hidden; missing numbers get new beds, free, under codes drawn here. Occupancy never
// changes, and an occupied bed is never hidden: that throws db::Error naming it and writes
// nothing. Joins the caller's transaction.
void generateBeds(const QSqlDatabase &db, const RoomBeds &room);

} // namespace masters
