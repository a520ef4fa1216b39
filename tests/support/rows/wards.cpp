/*
 * Sets up wards, rooms, beds and admitted patients straight in the database, and reads stays back
 * as text. The rows build on each other: a room names its ward, a bed its room, and admit looks up
 * the bed's room and that room's rates, so they are added in that order. stayRow and bedFull then
 * show what became of a stay and its bed. dischargeFromBed touches no row; it only fills in the
 * request that opens a window for a discharge.
 */
#include "wards.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace wards {

void addWard(const QSqlDatabase &db, const QString &code, const QString &name)
{
    db::run(db, u"INSERT INTO RoomType (Code, Name) VALUES (?, ?)"_s, {code, name});
}

void addRoom(const QSqlDatabase &db,
             const QString &code,
             const QString &ward,
             const QString &name,
             double rate,
             double nursing,
             double doctor,
             int roomNo)
{
    // The one name serves as the short name too, and the one number as both first and last room
    // number.
    db::run(db,
            u"INSERT INTO Room (Code, Name, ShortName, RoomTypeCode, Rate, NursingRate, DoctorRate,"
            u" RoomNo, RoomNoLastNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {code, name, name, ward, rate, nursing, doctor, roomNo, roomNo});
}

void addBed(const QSqlDatabase &db,
            const QString &code,
            const QString &room,
            const QString &shortName,
            int bedNo,
            bool full)
{
    // "Full" is quoted because FULL is a keyword of SQL joins. Every bed is added as visible.
    db::run(db,
            u"INSERT INTO Bed (Code, Name, ShortName, BedNo, RoomCode, BedVisible, \"Full\")"
            u" VALUES (?, ?, ?, ?, ?, 1, ?)"_s,
            {code, shortName, shortName, bedNo, room, db::yn(full)});
}

// Writes the three things that make an admission: the patient's Indoor row, the first stay in
// RoomCharges and the mark on the bed. The patient code also becomes the IPDNo, so either column
// finds the patient.
void admit(const QSqlDatabase &db,
           const QString &patientCode,
           const QString &bedCode,
           const QDateTime &admitted,
           const QString &name,
           const QString &year)
{
    const QDate date = admitted.date();
    // The room is taken from the bed, so the two cannot disagree. The bed must exist already,
    // since the result is used without a test.
    const QString room =
        db::scalar(db, u"SELECT RoomCode FROM Bed WHERE Code = ?"_s, {bedCode})->toString();
    // The discharge date is stored as three empty texts, not as nulls.
    db::run(
        db,
        u"INSERT INTO Indoor (Code, IPDNo, Name, FHName, DateAdmDate, DateAdmMonth, DateAdmYear,"
        u" AdmTimeHr, AdmTimeMin, DateDiscDate, DateDiscMonth, DateDiscYear, Room, Bed, Year)"
        u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', ?, ?, ?)"_s,
        {patientCode,
         patientCode,
         name,
         u"FATHER OF "_s + name,
         date.toString(u"dd"),
         date.toString(u"MM"),
         date.toString(u"yyyy"),
         admitted.time().hour(),
         admitted.time().minute(),
         room,
         bedCode,
         year});
    // Selecting from Room copies its rates into the stay, so a later change of the room's rates
    // leaves the stay as it was. One day is charged at once: a rate of 500 gives an amount of 500.
    // If the room has no row, nothing is inserted. The stay's RoomCode column receives the bed's
    // code.
    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            u" DateInYear, TimeInHr, TimeInMin, DateOutDate, DateOutMonth, DateOutYear, TimeOutHr,"
            u" TimeOutMin, RoomRate, NursingRate, DoctorRate, CalculatedDays, RoomAmount,"
            u" NursingAmount, DoctorAmount, Discharge, ChangeRoom, Final, Year)"
            u" SELECT ?, ?, 1, ?, ?, ?, ?, ?, '', '', '', 0, 0, Rate, NursingRate, DoctorRate, 1,"
            u" Rate, NursingRate, DoctorRate, 0, 0, 0, ? FROM Room WHERE Code = ?"_s,
            {patientCode,
             bedCode,
             date.toString(u"dd"),
             date.toString(u"MM"),
             date.toString(u"yyyy"),
             admitted.time().hour(),
             admitted.time().minute(),
             year,
             room});
    db::run(db, u"UPDATE Bed SET \"Full\" = 1 WHERE Code = ?"_s, {bedCode});
}

QString stayRow(const QSqlDatabase &db, const QString &patientCode, int slNo)
{
    auto row =
        db::run(db,
                u"SELECT RoomCode, DateInDate || '/' || DateInMonth || '/' || DateInYear, TimeInHr,"
                u" TimeInMin, DateOutDate || '/' || DateOutMonth || '/' || DateOutYear, TimeOutHr,"
                u" TimeOutMin, CalculatedDays, RoomRate, RoomAmount, NursingAmount, DoctorAmount,"
                u" Discharge, ChangeRoom FROM RoomCharges WHERE PatientCode = ? AND SlNo = ?"_s,
                {patientCode, slNo});
    // A missing stay is told as a word, so that a test can compare for it like for any other
    // result.
    if (!row.next())
        return u"none"_s;
    const auto num = [&row](int column) { return QString::number(db::number(row, column)); };
    // All the texts go into one call, which fills the places together, so a percent sign in a
    // stored text is not taken for a place. A fresh admission to bed B1 at 500, 50 and 100 reads
    // "B1 in 15/06/2026 10:30 out // 0:0 days 1 rate 500 amounts 500/50/100"; the "//" is the
    // empty date.
    return u"%1 in %2 %3:%4 out %5 %6:%7 days %8 rate %9 amounts %10/%11/%12%13%14"_s.arg(
        db::text(row, 0),
        db::text(row, 1),
        num(2),
        num(3),
        db::text(row, 4),
        num(5),
        num(6),
        num(7),
        num(8),
        num(9),
        num(10),
        num(11),
        db::yesNo(row, 12) ? u" discharge"_s : QString(),
        db::yesNo(row, 13) ? u" changed"_s : QString());
}

bool bedFull(const QSqlDatabase &db, const QString &bedCode)
{
    // The bed must exist, as the result is read without a test.
    return db::scalar(db, u"SELECT \"Full\" FROM Bed WHERE Code = ?"_s, {bedCode})->toInt() != 0;
}

// For a patient added by admit, `ipdNo` is the patient code given there.
core::OpenFor dischargeFromBed(const QString &ipdNo,
                               const QString &bedCode,
                               const QString &ward,
                               const QString &year)
{
    core::OpenFor openFor;
    openFor.mode = core::OpenMode::Discharge;
    openFor.direct = true;
    openFor.bedCode = bedCode;
    openFor.ward = ward;
    openFor.ipdNo = ipdNo;
    openFor.year = year;
    return openFor;
}

} // namespace wards
