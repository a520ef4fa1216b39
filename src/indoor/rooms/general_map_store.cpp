/*
 * Reads the rooms and then the visible beds in two queries and joins them in memory: each bed is
 * appended to its room through a table of list positions.
 */
#include "general_map_store.h"

#include <platform/db/query.h>

#include <QHash>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

QList<MapRoom> generalMapRooms(const QSqlDatabase &db)
{
    QList<MapRoom> rooms;
    QHash<QString, qsizetype> at;
    auto roomRows = db::run(db, u"SELECT Code, Name FROM Room ORDER BY VAL(Code), Code"_s);
    while (roomRows.next()) {
        at.insert(db::text(roomRows, 0), rooms.size());
        rooms.append({db::text(roomRows, 0), db::text(roomRows, 1), {}});
    }
    auto beds = db::run(db,
                        u"SELECT RoomCode, Code, BedNo FROM Bed WHERE BedVisible = 1"
                        u" ORDER BY BedNo, Code"_s);
    // The rows come by bed number across all rooms, so appending keeps each room's beds in order;
    // a bed whose room is unknown is left out.
    while (beds.next()) {
        const auto room = at.constFind(db::text(beds, 0));
        if (room != at.cend())
            rooms[*room].beds.append({db::text(beds, 1), int(db::integer(beds, 2))});
    }
    return rooms;
}

} // namespace indoor
