/*
 * Writes and totals the RoomCharges rows of a patient's stays. openStayRow inserts a row without
 * an out date, and openStayAt works out, without writing, what the open row would hold at a given
 * moment. roomChargeTotalsAt adds that result to the stored sums, while updateRoomCharge stores it
 * and can close the row, so both charge by the same calculation. Closed rows affect the open one:
 * they decide whether it counts as the first stay and whether days were charged before.
 */
#include "room_charge_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/condition.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// Made of ANDs only, so it can be appended to another condition without brackets. It is not the
// opposite of closedRow: a row with only some out parts filled matches neither, yet the totals
// still sum it.
const auto openRow =
    u"TRIM(DateOutDate) = '' AND TRIM(DateOutMonth) = '' AND TRIM(DateOutYear) = ''"_s;
const auto closedRow =
    u"TRIM(DateOutDate) <> '' AND TRIM(DateOutMonth) <> '' AND TRIM(DateOutYear) <> ''"_s;

} // namespace

QString openStayCondition()
{
    return openRow;
}

QString closedStayCondition()
{
    return closedRow;
}

void openStayRow(const QSqlDatabase &db, const NewStay &stay)
{
    const DateParts in = dateParts(stay.date);
    // The three rates are bound twice, first as the rates and then as the amounts, which agrees
    // with the CalculatedDays of 1 in the statement. The values must keep the order of the column
    // list.
    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, DateInDate, DateInMonth, DateInYear,"
            " DateOutDate, DateOutMonth, DateOutYear, TimeInHr, TimeInMin, TimeOutHr, TimeOutMin,"
            " RoomRate, NursingRate, DoctorRate, RoomAmount, NursingAmount, DoctorAmount,"
            " CalculatedDays, SlNo, Discharge, ChangeRoom, Final, Year, UserCode, UserName)"
            " VALUES (?, ?, ?, ?, ?, '', '', '', ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?,"
            " ?)"_s,
            {stay.patientCode,
             stay.bedCode,
             in.day,
             in.month,
             in.year,
             stay.hour,
             stay.minute,
             moneyValue(stay.rate),
             moneyValue(stay.nursingRate),
             moneyValue(stay.doctorRate),
             moneyValue(stay.rate),
             moneyValue(stay.nursingRate),
             moneyValue(stay.doctorRate),
             stay.slNo,
             db::yn(false),
             db::yn(false),
             db::yn(false),
             stay.year,
             stay.userCode,
             stay.userName});
}

StayTotals roomChargeTotals(const QSqlDatabase &db, const QString &patientCode)
{
    // A patient without stay rows is missing from the hash, and value() then gives default totals.
    return roomChargeTotalsOf(db, {patientCode}).value(patientCode);
}

QHash<QString, StayTotals> roomChargeTotalsOf(const QSqlDatabase &db, const QStringList &codes)
{
    const db::Condition patients =
        db::isOneOf(u"PatientCode", QVariantList(codes.cbegin(), codes.cend()));
    // Only the column names and the condition's text are joined into the statement; the patient
    // codes are bound as values.
    auto query = db::run(db,
                         u"SELECT PatientCode, "_s + moneySum(u"RoomAmount"_s) + u", "_s
                             + moneySum(u"NursingAmount"_s) + u", "_s + moneySum(u"DoctorAmount"_s)
                             + u" FROM RoomCharges WHERE "_s + patients.sql.toString()
                             + u" GROUP BY PatientCode"_s,
                         patients.values);
    QHash<QString, StayTotals> totals;
    while (query.next()) {
        totals.insert(db::text(query, 0),
                      {summedMoney(query, 1), summedMoney(query, 2), summedMoney(query, 3)});
    }
    return totals;
}

Money calculateRoomRent(const QSqlDatabase &db, const QString &patientCode)
{
    return roomChargeTotals(db, patientCode).room;
}

Money calculateRoomNursingCharges(const QSqlDatabase &db, const QString &patientCode)
{
    return roomChargeTotals(db, patientCode).nursing;
}

Money calculateRoomDoctorCharges(const QSqlDatabase &db, const QString &patientCode)
{
    return roomChargeTotals(db, patientCode).doctor;
}

namespace {

// The open stay row of a patient brought up to a moment, as updateRoomCharge writes it.
struct OpenStayAt
{
    StayUpdate status = StayUpdate::Updated;
    QVariant slNo;
    QString roomCode;
    double days = 0;
    StayTotals stored; // the row's amounts as stored
    StayTotals at;     // ... and up to the moment
};

// Reads the closed rows first, then the open row, and charges the open row from its own in date up
// to the moment. On any status but Updated the other fields keep their defaults and must not be
// used.
OpenStayAt
openStayAt(const QSqlDatabase &db, const QString &patientCode, const QDateTime &at, int edition)
{
    auto closed = db::run(db,
                          u"SELECT COUNT(*), SUM(CalculatedDays) FROM RoomCharges"
                          " WHERE PatientCode = ? AND "_s
                              + closedRow,
                          {patientCode});
    // An aggregate without GROUP BY returns one row even when nothing matches, so the result of
    // next() needs no test.
    closed.next();
    const bool firstStay = closed.value(0).toLongLong() == 0;
    const double daysCharged = db::number(closed, 1);

    auto open = db::run(db,
                        u"SELECT DateInYear, DateInMonth, DateInDate, TimeInHr, TimeInMin, SlNo,"
                        " RoomCode, RoomRate, NursingRate, DoctorRate, RoomAmount, NursingAmount,"
                        " DoctorAmount FROM RoomCharges WHERE PatientCode = ? AND "_s
                            + openRow + u" ORDER BY SlNo"_s,
                        {patientCode});
    OpenStayAt made;
    // Only the first row is taken, so with several open rows the one with the lowest SlNo is
    // brought up.
    if (!open.next()) {
        made.status = StayUpdate::NoOpenStay;
        return made;
    }
    // The seconds of the moment are dropped, because the in time is stored as hour and minute
    // only.
    const StayPeriod stay{storedDate(db::text(open, 0), db::text(open, 1), db::text(open, 2)),
                          at.date(),
                          timeFromParts(db::number(open, 3), db::number(open, 4)),
                          QTime(at.time().hour(), at.time().minute())};
    // The change of bed is passed as false, so the out time counts towards the last day as the
    // edition's end rule says.
    const auto days = calcRoomAmount(edition, stay, firstStay, false, daysCharged);
    if (!days) {
        made.status = StayUpdate::InvalidRow;
        return made;
    }
    // Kept so that updateRoomCharge can address the very row these figures were made from.
    made.slNo = open.value(5);
    made.roomCode = db::text(open, 6);
    made.days = *days;
    // The amounts are made afresh from all the days of the stay, not added to the stored ones, so
    // repeated updates do not pile up: 2.5 days at 400 give 1000 each time.
    made.at = {calcRoomCharge(*days, moneyOrZero(open, 7)),
               calcRoomCharge(*days, moneyOrZero(open, 8)),
               calcRoomCharge(*days, moneyOrZero(open, 9))};
    made.stored = {moneyOrZero(open, 10), moneyOrZero(open, 11), moneyOrZero(open, 12)};
    return made;
}

} // namespace

StayTotals roomChargeTotalsAt(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDateTime &at,
                              int edition)
{
    StayTotals totals = roomChargeTotals(db, patientCode);
    const OpenStayAt open = openStayAt(db, patientCode, at, edition);
    if (open.status != StayUpdate::Updated)
        return totals;
    // The stored totals already contain the open row, so only the difference is added: a total of
    // 1500 with 500 from the open row, now worth 1200, becomes 2200.
    totals.room += open.at.room - open.stored.room;
    totals.nursing += open.at.nursing - open.stored.nursing;
    totals.doctor += open.at.doctor - open.stored.doctor;
    return totals;
}

StayUpdate updateRoomCharge(const QSqlDatabase &db,
                            const QString &patientCode,
                            bool closing,
                            const QDateTime &at,
                            int edition)
{
    // Opened before the row is read, so that reading and writing belong to one transaction; the
    // early returns leave without a commit.
    db::Transaction transaction(db);
    const OpenStayAt open = openStayAt(db, patientCode, at, edition);
    if (open.status != StayUpdate::Updated)
        return open.status;

    QString sql = u"UPDATE RoomCharges SET CalculatedDays = ?, RoomAmount = ?, NursingAmount = ?,"
                  " DoctorAmount = ?"_s;
    // Values are bound by position: the days and amounts first, then the out parts when closing,
    // then the keys of the row, just as the statement is put together.
    QVariantList values{open.days,
                        moneyValue(open.at.room),
                        moneyValue(open.at.nursing),
                        moneyValue(open.at.doctor)};
    // The out date and time come from the same moment the days were counted to. Once written, the
    // row counts as closed and so affects the first-stay test and the days already charged of the
    // next stay.
    if (closing) {
        const DateParts out = dateParts(at.date());
        sql += u", DateOutDate = ?, DateOutMonth = ?, DateOutYear = ?, TimeOutHr = ?,"
               " TimeOutMin = ?, Discharge = ?"_s;
        values << out.day << out.month << out.year << at.time().hour() << at.time().minute()
               << db::yn(true);
    }
    // The row must still be open: another workstation may have closed it meanwhile.
    sql += u" WHERE PatientCode = ? AND RoomCode = ? AND SlNo = ? AND "_s + openRow;
    values << patientCode << open.roomCode << open.slNo;
    const auto update = db::run(db, sql, values);
    // Anything but exactly one changed row ends without a commit.
    if (update.numRowsAffected() != 1)
        return StayUpdate::ClosedMeanwhile;
    transaction.commit();
    return StayUpdate::Updated;
}

} // namespace core
