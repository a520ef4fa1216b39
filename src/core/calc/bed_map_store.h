#pragma once

#include "bed_map.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace core {

// Every ward, room and bed.
BedMapData loadBedMap(const QSqlDatabase &db);

// The ward (the room's RoomTypeCode, empty when the room is missing) and occupancy of a bed;
// nothing for a blank code or a code no bed has.
struct BedWard
{
    QString ward;
    bool full = false;
};
std::optional<BedWard> bedWard(const QSqlDatabase &db, const QString &bedCode);

// The stay now lying in a bed (no discharge date); nothing when the bed is free.
std::optional<StayInBed> stayInBed(const QSqlDatabase &db, const QString &bedCode);
QString doctorName(const QSqlDatabase &db, const QString &doctorCode);

} // namespace core
