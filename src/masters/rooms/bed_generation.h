#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a room's beds follow its range of bed numbers. A bed stays in its room for life: it is
// renumbered, hidden or shown again, never moved or deleted.
namespace masters {

inline constexpr int highestBedNumber = 32767;

// A typed bed number as the room keeps it: rounded to the nearest whole number, a half to the
// even one. Nothing when it lies outside the numbers a bed can have.
std::optional<int> bedNumber(double value);

// A room's name, or short name, followed by the bed number in two digits at least ("GEN07").
QString bedName(const QString &roomName, int bedNo);

// A bed the room already has, as stored.
struct ExistingBed
{
    QString code;
    QString name;
    int bedNo = 0;
    bool full = false;
};

struct RenumberedBed
{
    QString code;
    int bedNo = 0;
};

// What saving a room does to its beds.
struct BedPlan
{
    QList<RenumberedBed> kept;  // inside the range, with their new numbers
    QStringList hidden;         // codes of the beds beyond the range
    QList<int> added;           // numbers of the new beds
    QStringList occupiedHidden; // names of occupied beds the range would hide
};

// The existing beds, taken in the order of their numbers, get the numbers from `first`
// upwards while `last` allows; the others are hidden; numbers not yet covered get new beds.
BedPlan planBeds(const QList<ExistingBed> &bedsByNumber, int first, int last);

} // namespace masters
