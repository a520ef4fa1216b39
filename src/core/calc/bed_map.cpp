#include "bed_map.h"

#include <core/registry/editions.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>

#include <QHash>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core {

namespace {

double codeValue(const QString &code)
{
    return Val(code);
}

bool sameCode(const QString &a, const QString &b)
{
    return codeValue(a) == codeValue(b);
}

// Rows in ascending numeric code; rows of equal value keep their order.
template<typename Row, typename Key>
QList<Row> byNumericCode(QList<Row> rows, Key key)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        return codeValue(key(a)) < codeValue(key(b));
    });
    return rows;
}

QList<BedMapRoom> roomsInCodeOrder(const BedMapData &data)
{
    return byNumericCode(data.rooms, [](const BedMapRoom &room) { return room.code; });
}

// The beds of each room, by the value of the room's code, read once for all the rooms.
class BedsByRoom
{
public:
    explicit BedsByRoom(const BedMapData &data)
    {
        for (const auto &bed : data.beds)
            m_beds[codeValue(bed.roomCode)].append(bed);
    }

    QList<BedMapBed> of(const BedMapRoom &room, bool visibleOnly) const
    {
        QList<BedMapBed> beds;
        for (const auto &bed : m_beds.value(codeValue(room.code))) {
            if (bed.visible || !visibleOnly)
                beds.append(bed);
        }
        // A hidden bed keeps its old number: the visible bed of that number comes last and wins.
        std::stable_sort(beds.begin(), beds.end(), [](const BedMapBed &a, const BedMapBed &b) {
            return a.bedNo < b.bedNo || (a.bedNo == b.bedNo && !a.visible && b.visible);
        });
        return beds;
    }

private:
    QHash<double, QList<BedMapBed>> m_beds;
};

QList<BedMapRoom> roomsOfWard(const QList<BedMapRoom> &roomsInOrder, const QString &ward)
{
    QList<BedMapRoom> rooms;
    for (const auto &room : roomsInOrder) {
        if (sameCode(room.roomTypeCode, ward))
            rooms.append(room);
    }
    return rooms;
}

// A ward's beds by bed number; the last room with a bed of a number takes that button.
QStringList wardSlot(const BedsByRoom &beds, const QList<BedMapRoom> &rooms)
{
    QStringList entries;
    for (const auto &room : rooms) {
        for (const auto &bed : beds.of(room, false)) {
            if (bed.bedNo < 1)
                continue;
            while (entries.size() < bed.bedNo)
                entries.append(QString());
            entries[bed.bedNo - 1] = bed.code;
        }
    }
    return entries;
}

constexpr int generalMapRooms = 50;

BedButton buttonOf(const QString &array, int index, const BedMapBed &bed, const QString &ward)
{
    return {array,
            index,
            bed.code,
            bed.full.value_or(false),
            bed.shortName.isEmpty() ? bed.code : bed.shortName,
            ward};
}

// The wards' names by the value of their codes, found once for all the beds of a map; of two
// codes of one value, the first in code order names the ward.
class WardNames
{
public:
    explicit WardNames(const BedMapData &data)
    {
        for (const QString &code : data.wardCodes) {
            const double value = codeValue(code);
            const auto name = data.wardNames.constFind(code);
            if (name != data.wardNames.cend() && !m_names.contains(value))
                m_names.insert(value, *name);
        }
    }

    QString of(double ward) const { return m_names.value(ward); }

private:
    QHash<double, QString> m_names;
};

} // namespace

QList<QStringList> bedMapSlots(int number, const BedMapData &data)
{
    const BedSlots kind = edition(number).bedSlots;
    QList<QStringList> slotList(bedMapSlotCount);
    const QList<BedMapRoom> rooms = roomsInCodeOrder(data);
    const BedsByRoom beds(data);
    if (kind == BedSlots::Rooms) {
        for (qsizetype n = 0; n < rooms.size() && n < bedMapSlotCount; ++n) {
            for (const auto &bed : beds.of(rooms[n], true))
                slotList[n].append(bed.code);
        }
        return slotList;
    }
    const QStringList wards =
        byNumericCode(data.wardCodes, [](const QString &code) { return code; });
    for (qsizetype n = 0; n < wards.size() && n < bedMapSlotCount; ++n) {
        const QList<BedMapRoom> wardRooms = roomsOfWard(rooms, wards[n]);
        if (kind == BedSlots::WardsThird && n == 2) {
            for (const auto &room : wardRooms) {
                for (const auto &bed : beds.of(room, false))
                    slotList[n].append(bed.code);
            }
        } else {
            slotList[n] = wardSlot(beds, wardRooms);
        }
    }
    return slotList;
}

QString bedButtonArray(int number, int wardValue, int roomNo)
{
    for (const auto &entry : edition(number).bedLayout) {
        if (entry.ward == wardValue && (entry.roomNo == 0 || entry.roomNo == roomNo))
            return entry.array;
    }
    return {};
}

QList<BedButton> bedButtons(int number, const BedMapData &data)
{
    QList<BedButton> buttons;
    const Edition &row = edition(number);
    const BedsByRoom beds(data);
    const WardNames wards(data);
    if (row.bedSlots == BedSlots::Rooms) {
        const QList<BedMapRoom> rooms = roomsInCodeOrder(data);
        for (qsizetype n = 0; n < rooms.size() && n < generalMapRooms; ++n) {
            const QString array = u"cmdRoomType%1Bed"_s.arg(n + 1);
            const QString ward = wards.of(codeValue(rooms[n].roomTypeCode));
            int index = 0;
            for (const auto &bed : beds.of(rooms[n], true))
                buttons.append(buttonOf(array, ++index, bed, ward));
        }
        return buttons;
    }
    if (row.bedLayout.isEmpty())
        return buttons;
    // Rooms by ward, then by code: the same order the slotList take, so a button shows the bed
    // that pressing it acts on.
    QList<BedMapRoom> rooms = roomsInCodeOrder(data);
    std::stable_sort(rooms.begin(), rooms.end(), [](const BedMapRoom &a, const BedMapRoom &b) {
        return codeValue(a.roomTypeCode) < codeValue(b.roomTypeCode);
    });
    for (const auto &room : rooms) {
        const double ward = codeValue(room.roomTypeCode);
        if (ward != int(ward))
            continue;
        const QString array = bedButtonArray(number, int(ward), room.roomNo);
        if (array.isEmpty())
            continue;
        const QString wardName = wards.of(ward);
        for (const auto &bed : beds.of(room, false))
            buttons.append(buttonOf(array, bed.bedNo, bed, wardName));
    }
    return buttons;
}

QString bedHoverText(const StayInBed &stay,
                     const QString &doctorName,
                     const std::optional<PatientAccount> &account)
{
    QStringList pieces{
        u"Name:"_s + stay.patient.salutation + u' ' + stay.patient.name,
        u"F/H Name:"_s + stay.patient.fhName,
        u"Adm. Date:"_s + stay.admDay + u'/' + stay.admMonth + u'/' + stay.admYear,
        u"Ref:"_s + doctorName,
        u"Diag:"_s + stay.provDiag,
    };
    if (account) {
        const QChar point = QLocale().decimalPoint().front();
        const auto amount = [point](Money money) { return money.toString().replace(u'.', point); };
        const Money balance =
            account->charges - account->discounts - (account->receipts - account->refunds);
        pieces << u"Receipt:"_s + amount(account->receipts) << u"Bill:"_s + amount(account->charges)
               << u"Balance:"_s + amount(balance);
    }
    return pieces.join(u"   "_s);
}

QColor bedColour(bool full)
{
    return full ? QColor(0, 0, 255) : QColor(255, 255, 128);
}

} // namespace core
