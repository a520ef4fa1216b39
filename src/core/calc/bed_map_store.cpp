#include "bed_map_store.h"

#include <core/data/patient.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

BedMapData loadBedMap(const QSqlDatabase &db)
{
    BedMapData data;
    auto wards = db::run(db, u"SELECT Code, Name FROM RoomType ORDER BY Code"_s);
    while (wards.next()) {
        data.wardCodes.append(db::text(wards, 0));
        data.wardNames.insert(db::text(wards, 0), db::text(wards, 1));
    }
    auto rooms = db::run(db, u"SELECT Code, RoomTypeCode, RoomNo FROM Room ORDER BY Code"_s);
    while (rooms.next())
        data.rooms.append({db::text(rooms, 0), db::text(rooms, 1), int(db::number(rooms, 2))});
    auto beds = db::run(db,
                        u"SELECT Code, RoomCode, BedNo, BedVisible, "_s + db::quoted(u"Full"_s)
                            + u", ShortName FROM Bed ORDER BY Code"_s);
    while (beds.next()) {
        const QVariant full = beds.value(4);
        data.beds.append({db::text(beds, 0),
                          db::text(beds, 1),
                          int(db::number(beds, 2)),
                          db::yesNo(beds, 3),
                          full.isNull() ? std::nullopt : std::optional(full.toInt() != 0),
                          db::text(beds, 5).trimmed()});
    }
    return data;
}

std::optional<BedWard> bedWard(const QSqlDatabase &db, const QString &bedCode)
{
    if (bedCode.trimmed().isEmpty())
        return std::nullopt;
    auto row = db::run(db,
                       u"SELECT b.\"Full\", r.RoomTypeCode FROM Bed b"
                       " LEFT JOIN Room r ON r.Code = b.RoomCode WHERE b.Code = ?"_s,
                       {bedCode});
    if (!row.next())
        return std::nullopt;
    return BedWard{db::text(row, 1), db::yesNo(row, 0)};
}

std::optional<StayInBed> stayInBed(const QSqlDatabase &db, const QString &bedCode)
{
    const PatientColumns columns = indoorPatientColumns();
    auto row = db::run(db,
                       u"SELECT Code, DateAdmDate, DateAdmMonth, DateAdmYear, RefCode, ProvDiag, "_s
                           + patientSelectList(columns)
                           + u" FROM Indoor WHERE Bed = ? AND DateDiscYear = ''"
                             " AND TRIM(DateDiscDate || DateDiscMonth) = ''"
                             " ORDER BY VAL(Code)"_s,
                       {bedCode});
    if (!row.next())
        return std::nullopt;
    StayInBed stay;
    stay.code = db::text(row, 0);
    stay.patient = readPatient(row, columns);
    stay.admDay = db::text(row, 1);
    stay.admMonth = db::text(row, 2);
    stay.admYear = db::text(row, 3);
    stay.refCode = db::text(row, 4);
    stay.provDiag = db::text(row, 5);
    return stay;
}

QString doctorName(const QSqlDatabase &db, const QString &doctorCode)
{
    const auto name = db::scalar(db, u"SELECT Name FROM Doctor WHERE Code = ?"_s, {doctorCode});
    return name ? name->toString() : QString();
}

} // namespace core
