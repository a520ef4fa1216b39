#pragma once

#include <core/text/money.h>
#include <platform/db/condition.h>

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Occupancy of the beds and what a bed costs, for the indoor windows.
namespace indoor {

struct BedChoice
{
    QString code;
    QString shortName;
};

// The occupied (or the free) beds by name, hidden ones included; a bed whose flag is missing
// is in neither list. Without a state: every bed by name, whatever its flag.
QList<BedChoice> bedsByOccupancy(const QSqlDatabase &db, std::optional<bool> full);

// Every ward by its short name, or by its name where the short name is empty.
QList<BedChoice> wardChoices(const QSqlDatabase &db);

// The beds an admission window offers in a ward: the free ones, or the occupied ones while it
// discharges from the bed map; only visible beds, by number, when `visibleOnly`. The stay's
// own bed (when given) is offered as well, whatever its state.
QList<BedChoice> admissionBeds(const QSqlDatabase &db,
                               const QString &ward,
                               bool occupied,
                               bool visibleOnly,
                               const QString &ownBed);

// Sets a bed occupied or free by hand.
void setBedFull(const QSqlDatabase &db, const QString &bedCode, bool full);

// Marks a free bed occupied, as one statement, so that of two workstations taking the same bed
// only one gets it. False when the bed is not free (or not there): nothing is written.
bool claimBed(const QSqlDatabase &db, const QString &bedCode);
void releaseBed(const QSqlDatabase &db, const QString &bedCode);

// The room of a bed; empty when there is no such bed.
QString getRoomCode(const QSqlDatabase &db, const QString &bedCode);

// The daily rates of a room (each 0 when missing).
struct RoomRates
{
    core::Money rate;
    core::Money nursing;
    core::Money doctor;
};
RoomRates roomRates(const QSqlDatabase &db, const QString &roomCode);

// A patient coming into a bed at a moment: his stay row numbered `slNo` opens at the rates of
// the bed's room. Returns the room. Joins the caller's transaction.
struct StayStart
{
    QString patientCode;
    QString bedCode;
    QDateTime at;
    int slNo = 1;
    QString year;
    QString userCode;
    QString userName;
};
QString openStayInBed(const QSqlDatabase &db, const StayStart &start);

// The beds a pick list of beds offers: the visible ones.
platform::db::Condition visibleBeds();

} // namespace indoor
