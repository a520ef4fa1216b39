#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace indoor {

// A room of the general bed map with its visible beds by bed number.
struct MapRoom
{
    struct Bed
    {
        QString code;
        int bedNo = 0;
        bool operator==(const Bed &) const = default;
    };
    QString code;
    QString name;
    QList<Bed> beds;
    bool operator==(const MapRoom &) const = default;
};

// Every room in ascending numeric code, with its visible beds.
QList<MapRoom> generalMapRooms(const QSqlDatabase &db);

} // namespace indoor
