/*
 * Moves an admitted patient to another bed and settles the stay he leaves. Inside one transaction
 * it checks that he still lies in the old bed, claims the new one, closes the open RoomCharges
 * row, opens the next row, repoints the Indoor row and frees the old bed. Each refusal returns
 * before the commit, so a claim already made does not last. The two stay rows meet at the same
 * date and time, leaving no gap between them.
 */
#include "change_room_store.h"

#include "bed_store.h"

#include <core/calc/room_charge_store.h>
#include <core/calc/room_charges.h>
#include <core/data/document_versions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

// True while the patient's admission names this bed and has no discharge date. The form may have
// been open for a while, so what it showed is tested again here.
bool liesIn(const QSqlDatabase &db, const QString &patientCode, const QString &bedCode)
{
    return db::scalar(db,
                      u"SELECT Code FROM Indoor WHERE Code = ? AND Bed = ?"
                      u" AND TRIM(DateDiscDate || DateDiscMonth || DateDiscYear) = ''"_s,
                      {patientCode, bedCode})
        .has_value();
}

// The days of the patient's latest closed stay row; 0 when there is none.
double earlierDays(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db,
                       u"SELECT CalculatedDays FROM RoomCharges WHERE PatientCode = ? AND "_s
                           + core::closedStayCondition() + u" ORDER BY SlNo DESC"_s,
                       {patientCode});
    return row.next() ? db::number(row, 0) : 0.0;
}

// Closes the open stay row of the old bed at the move: its days and amounts up to then.
bool closeOpenStay(const QSqlDatabase &db, const BedMove &move, int edition)
{
    // The lowest numbered open row is the one closed. Its own rates are read along with it, so the
    // amounts follow what was stored when the stay opened and not what the room costs now.
    auto open = db::run(db,
                        u"SELECT DateInYear, DateInMonth, DateInDate, TimeInHr, TimeInMin, SlNo,"
                        u" RoomRate, NursingRate, DoctorRate FROM RoomCharges"
                        u" WHERE PatientCode = ? AND "_s
                            + core::openStayCondition() + u" ORDER BY SlNo"_s,
                        {move.patientCode});
    if (!open.next())
        return true; // nothing to close
    const core::StayPeriod stay{
        core::storedDate(db::text(open, 0), db::text(open, 1), db::text(open, 2)),
        move.date,
        core::timeFromParts(db::number(open, 3), db::number(open, 4)),
        move.time};
    // The calculation is told whether this is the patient's first stay row, and gets the days of
    // his latest closed row as well.
    const bool firstStay = db::integer(open, 5) == 1;
    const auto days =
        core::calcRoomAmount(edition, stay, firstStay, true, earlierDays(db, move.patientCode));
    // No days means the period could not be worked out; the caller then gives up the whole move.
    if (!days)
        return false;
    const core::DateParts out = core::dateParts(move.date);
    // The row is marked as closed by a change of room and not by a discharge. The same number of
    // days is charged at each of the three rates: room, nursing and doctor.
    db::run(db,
            u"UPDATE RoomCharges SET DateOutDate = ?, DateOutMonth = ?, DateOutYear = ?,"
            u" TimeOutHr = ?, TimeOutMin = ?, Discharge = ?, ChangeRoom = ?, CalculatedDays = ?,"
            u" RoomAmount = ?, NursingAmount = ?, DoctorAmount = ?"
            u" WHERE PatientCode = ? AND RoomCode = ? AND "_s
                + core::openStayCondition(),
            {out.day,
             out.month,
             out.year,
             move.time.hour(),
             move.time.minute(),
             db::yn(false),
             db::yn(true),
             *days,
             core::moneyValue(core::calcRoomCharge(*days, core::moneyOrZero(open, 6))),
             core::moneyValue(core::calcRoomCharge(*days, core::moneyOrZero(open, 7))),
             core::moneyValue(core::calcRoomCharge(*days, core::moneyOrZero(open, 8))),
             move.patientCode,
             move.fromBed});
    return true;
}

} // namespace

MoveResult saveChangeRoom(const QSqlDatabase &db, const BedMove &move, int edition)
{
    db::Transaction transaction(db);
    if (!liesIn(db, move.patientCode, move.fromBed))
        return MoveResult::PatientNotInBed;
    // Choosing the bed he already lies in also ends here, as long as that bed is flagged occupied.
    if (!claimBed(db, move.toBed))
        return MoveResult::BedTaken;
    if (!closeOpenStay(db, move, edition))
        return MoveResult::InvalidStay;

    // MAX gives a row holding null when the patient has no stay rows, hence the second test. With
    // rows 1 and 2 the new stay gets number 3; with none it gets 1.
    const auto highest = db::scalar(
        db, u"SELECT MAX(SlNo) FROM RoomCharges WHERE PatientCode = ?"_s, {move.patientCode});
    const QString room = openStayInBed(db,
                                       {move.patientCode,
                                        move.toBed,
                                        QDateTime(move.date, move.time),
                                        (highest && !highest->isNull() ? highest->toInt() : 0) + 1,
                                        move.year,
                                        move.userCode,
                                        move.userName});

    // The room comes from the new bed, so the admission's room and bed stay in step.
    db::run(db,
            u"UPDATE Indoor SET Room = ?, Bed = ? WHERE Code = ?"_s,
            {room, move.toBed, move.patientCode});
    // An admission window showing the stay in its old bed saves over it no more.
    core::touchDocuments(db,
                         u"Indoor"_s,
                         u"SELECT Code, IPDNo, Year FROM Indoor WHERE Code = ?"_s,
                         {move.patientCode});
    releaseBed(db, move.fromBed);
    transaction.commit();
    return MoveResult::Moved;
}

} // namespace indoor
