#pragma once

#include "patient_account.h"

#include <core/data/patient.h>

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// Wards, rooms and beds as the bed map reads them.
struct BedMapRoom
{
    QString code;
    QString roomTypeCode; // the ward
    int roomNo = 0;       // the room's number within its ward
};
struct BedMapBed
{
    QString code;
    QString roomCode;
    int bedNo = 0;
    bool visible = true;
    std::optional<bool> full; // nothing when the flag is missing
    QString shortName;
};
struct BedMapData
{
    QStringList wardCodes; // RoomType codes
    QList<BedMapRoom> rooms;
    QList<BedMapBed> beds;
    QHash<QString, QString> wardNames; // by RoomType code
};

inline constexpr int bedMapSlotCount = 99;

// The bed-map slots (slot N at index N - 1): entry i of a slot is the code of the bed that
// button i of the button array bound to that slot shows.
// - Edition 101: slot N is the N-th room in ascending numeric code, its visible beds in bed
//   number order.
// - Edition 1, slot 3: every bed of the third ward, room after room.
// - Every other slot: the N-th ward in ascending numeric code. Its buttons are numbered by bed
//   number, so entry i is the bed numbered i; when several rooms of the ward have a bed i, the
//   bed of the last room in ascending numeric code, the same bed the map paints on button i.
//   A bed number that no bed has leaves an empty entry.
QList<QStringList> bedMapSlots(int edition, const BedMapData &data);

// One bed button of the edition's bed-map window and the bed it shows.
struct BedButton
{
    QString array; // the button array's name, e.g. "cmdGW"
    int index = 0; // element, from 1
    QString bedCode;
    bool full = false;
    QString bedName;  // the bed's short name, its code when it has none
    QString wardName; // the name of the bed's ward
};

// Every bed that has a button in the edition's bed map, in painting order (a later entry for
// the same button wins). Beds without a button in the layout are left out; editions without a
// bed map give none.
QList<BedButton> bedButtons(int edition, const BedMapData &data);

// The button array of a fixed ward layout for a room of a ward; empty when the layout has none.
QString bedButtonArray(int edition, int wardValue, int roomNo);

// The stay that lies in a bed, as its hover text shows it.
struct StayInBed
{
    QString code; // the patient code
    Patient patient;
    QString admDay;
    QString admMonth;
    QString admYear;
    QString refCode;
    QString provDiag;
};

// The one-line hover text of an occupied bed: name, father's or husband's name, admission
// date, referring doctor, diagnosis and, when the account could be computed, its receipts,
// bill and balance; pieces three blanks apart.
QString bedHoverText(const StayInBed &stay,
                     const QString &doctorName,
                     const std::optional<PatientAccount> &account);

// Occupied beds are blue, free beds light yellow.
QColor bedColour(bool full);

} // namespace core
