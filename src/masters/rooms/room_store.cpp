/*
 * Carries out a bed plan in the database. generateBeds reads the room's beds, lets planBeds sort
 * them into kept, hidden and added, refuses the whole plan if an occupied bed would be hidden, and
 * only then writes. Both the update and the insert take their common values from bedValues.
 */
#include "room_store.h"

#include "bed_generation.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

// Hidden beds are read too, so a range that grows again takes them back before new beds are made.
// They keep old numbers that may repeat, so the code's number settles ties and the order planBeds
// works from stays fixed.
QList<ExistingBed> bedsOfRoom(const QSqlDatabase &db, const QString &roomCode)
{
    QList<ExistingBed> beds;
    auto rows = db::run(db,
                        u"SELECT Code, Name, BedNo, \"Full\" FROM Bed WHERE RoomCode = ?"
                        u" ORDER BY BedNo, VAL(Code)"_s,
                        {roomCode});
    while (rows.next())
        beds.append(
            {db::text(rows, 0), db::text(rows, 1), int(db::integer(rows, 2)), db::yesNo(rows, 3)});
    return beds;
}

// The values every bed inside the range takes from its room.
QVariantList bedValues(const RoomBeds &room, int bedNo)
{
    // The order has to match the column lists of both statements in generateBeds, where user name
    // comes before user code. Each caller appends what it needs after these eleven values.
    return {bedName(room.name, bedNo),
            bedName(room.shortName, bedNo),
            bedNo,
            room.roomCode,
            core::moneyValue(room.rate),
            0,
            0,
            db::yn(false),
            db::yn(true),
            room.userName,
            room.userCode};
}

} // namespace

void generateBeds(const QSqlDatabase &db, const RoomBeds &room)
{
    db::Transaction transaction(db);
    const QString roomCode = room.roomCode.trimmed();
    const BedPlan plan = planBeds(bedsOfRoom(db, roomCode), room.first, room.last);
    // Tested before the first write. Example: beds 1 to 3 with a patient in the third and a new
    // range of 1 to 2 end here.
    if (!plan.occupiedHidden.isEmpty()) {
        throw db::Error(
            0,
            QCoreApplication::translate("masters",
                                        "A patient lies in bed %1: the room's bed numbers must "
                                        "keep it. Nothing was saved.")
                .arg(plan.occupiedHidden.join(u", "_s)));
    }
    // The code identifies the bed and does not change, and Full is left out of the statement, so a
    // patient stays in the bed while its name and number change.
    for (const auto &bed : plan.kept) {
        db::run(db,
                u"UPDATE Bed SET Name = ?, ShortName = ?, BedNo = ?, RoomCode = ?, Rate = ?,"
                u" NursingRate = ?, DoctorRate = ?, AutoStartEquipment = ?, BedVisible = ?,"
                u" UserName = ?, UserCode = ? WHERE Code = ?"_s,
                bedValues(room, bed.bedNo) << bed.code);
    }
    // Only the flag changes; the hidden bed keeps its number, name and rates.
    for (const auto &code : plan.hidden)
        db::run(db, u"UPDATE Bed SET BedVisible = ? WHERE Code = ?"_s, {db::yn(false), code});
    for (const int bedNo : plan.added) {
        const QString code = QString::number(db::nextSerial(db, u"Bed"_s, u"Code"_s));
        // Full is set only on insert: a new bed starts free.
        db::run(db,
                u"INSERT INTO Bed (Name, ShortName, BedNo, RoomCode, Rate, NursingRate, DoctorRate,"
                u" AutoStartEquipment, BedVisible, UserName, UserCode, \"Full\", Code)"
                u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                bedValues(room, bedNo) << db::yn(false) << code);
    }
    transaction.commit();
}

} // namespace masters
