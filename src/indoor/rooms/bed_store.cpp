/*
 * Reads beds, wards and room rates for the indoor windows and keeps the occupancy flag of the Bed
 * table. No state is held between calls: each works on the connection it is given, so it joins
 * whatever transaction the caller has open there. A bed is taken by a conditional update and given
 * back by an unconditional one. Opening a stay looks up the bed's room and that room's rates but
 * leaves the flag alone, so the caller claims the bed itself.
 */
#include "bed_store.h"

#include <core/calc/room_charge_store.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

QList<BedChoice> bedsByOccupancy(const QSqlDatabase &db, std::optional<bool> full)
{
    QList<BedChoice> beds;
    auto rows = full ? db::run(db,
                               u"SELECT Code, ShortName FROM Bed WHERE \"Full\" = ?"
                               u" ORDER BY Name, Code"_s,
                               {db::yn(*full)})
                     : db::run(db, u"SELECT Code, ShortName FROM Bed ORDER BY Name, Code"_s);
    while (rows.next())
        beds.append({db::text(rows, 0), db::text(rows, 1)});
    return beds;
}

QList<BedChoice> wardChoices(const QSqlDatabase &db)
{
    QList<BedChoice> wards;
    // Sorted by the number in the code, so ward 10 comes after ward 9; as text it would come
    // before it.
    auto rows = db::run(db, u"SELECT Code, ShortName, Name FROM RoomType ORDER BY VAL(Code)"_s);
    while (rows.next()) {
        const QString shortName = db::text(rows, 1);
        wards.append(
            {db::text(rows, 0), shortName.trimmed().isEmpty() ? db::text(rows, 2) : shortName});
    }
    return wards;
}

QList<BedChoice> admissionBeds(const QSqlDatabase &db,
                               const QString &ward,
                               bool occupied,
                               bool visibleOnly,
                               const QString &ownBed)
{
    // The outer brackets keep the ward test over both halves: ward AND ((state AND visible) OR own
    // bed). The stay's own bed thus escapes the occupancy and visibility tests but is still left
    // out when it belongs to another ward. The values must be added in the order of their question
    // marks: ward, state, own bed.
    QString sql = u"SELECT b.Code, b.ShortName FROM Bed b JOIN Room r ON r.Code = b.RoomCode"
                  u" WHERE r.RoomTypeCode = ? AND ((b.\"Full\" = ?"_s;
    QVariantList values{ward, db::yn(occupied)};
    if (visibleOnly)
        sql += u" AND b.BedVisible = 1"_s;
    sql += u')';
    if (!ownBed.trimmed().isEmpty()) {
        sql += u" OR b.Code = ?"_s;
        values << ownBed;
    }
    sql += visibleOnly ? u") ORDER BY b.BedNo, b.Code"_s : u") ORDER BY b.Name, b.Code"_s;
    QList<BedChoice> beds;
    auto rows = db::run(db, sql, values);
    while (rows.next())
        beds.append({db::text(rows, 0), db::text(rows, 1)});
    return beds;
}

void setBedFull(const QSqlDatabase &db, const QString &bedCode, bool full)
{
    db::run(db, u"UPDATE Bed SET \"Full\" = ? WHERE Code = ?"_s, {db::yn(full), bedCode.trimmed()});
}

bool claimBed(const QSqlDatabase &db, const QString &bedCode)
{
    // The old state stands in the WHERE clause, so the row count is the answer: 1 when the bed was
    // free, 0 when it was occupied, unknown or has no flag.
    const auto update = db::run(db,
                                u"UPDATE Bed SET \"Full\" = ? WHERE Code = ? AND \"Full\" = ?"_s,
                                {db::yn(true), bedCode, db::yn(false)});
    return update.numRowsAffected() == 1;
}

void releaseBed(const QSqlDatabase &db, const QString &bedCode)
{
    setBedFull(db, bedCode, false);
}

QString getRoomCode(const QSqlDatabase &db, const QString &bedCode)
{
    const auto room = db::scalar(db, u"SELECT RoomCode FROM Bed WHERE Code = ?"_s, {bedCode});
    return room ? room->toString() : QString();
}

RoomRates roomRates(const QSqlDatabase &db, const QString &roomCode)
{
    auto row =
        db::run(db, u"SELECT Rate, NursingRate, DoctorRate FROM Room WHERE Code = ?"_s, {roomCode});
    if (!row.next())
        return {};
    return {core::moneyOrZero(row, 0), core::moneyOrZero(row, 1), core::moneyOrZero(row, 2)};
}

// An unknown bed does not stop this: the room comes back empty and the rates as zero. The rates
// are handed over to the stay row, which is where they are read again when the stay is closed.
QString openStayInBed(const QSqlDatabase &db, const StayStart &start)
{
    const QString room = getRoomCode(db, start.bedCode);
    const RoomRates rates = roomRates(db, room);
    core::NewStay stay;
    stay.patientCode = start.patientCode;
    stay.bedCode = start.bedCode;
    stay.date = start.at.date();
    stay.hour = start.at.time().hour();
    stay.minute = start.at.time().minute();
    stay.rate = rates.rate;
    stay.nursingRate = rates.nursing;
    stay.doctorRate = rates.doctor;
    stay.slNo = start.slNo;
    stay.year = start.year;
    stay.userCode = start.userCode;
    stay.userName = start.userName;
    core::openStayRow(db, stay);
    return room;
}

db::Condition visibleBeds()
{
    return {u"BedVisible = ?", {db::yn(true)}};
}

} // namespace indoor
