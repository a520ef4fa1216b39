#pragma once

#include "room_charges.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace core {

// A patient's room, nursing and doctor totals over all stay rows, open and closed (rows
// without an amount are skipped; no rows give 0).
StayTotals roomChargeTotals(const QSqlDatabase &db, const QString &patientCode);
// The same for each of a few hundred patients in one statement, by patient code; a patient
// without stay rows is left out (his totals are 0).
QHash<QString, StayTotals> roomChargeTotalsOf(const QSqlDatabase &db, const QStringList &codes);
Money calculateRoomRent(const QSqlDatabase &db, const QString &patientCode);
Money calculateRoomNursingCharges(const QSqlDatabase &db, const QString &patientCode);
Money calculateRoomDoctorCharges(const QSqlDatabase &db, const QString &patientCode);

// The conditions of an open stay row (no out date) and of a closed one, on RoomCharges.
QString openStayCondition();
QString closedStayCondition();

// A stay row opened when a patient comes into a bed: one day charged at each of the room's
// rates until the row is brought up to date.
struct NewStay
{
    QString patientCode;
    QString bedCode;
    QDate date;
    int hour = 0;
    int minute = 0;
    Money rate;
    Money nursingRate;
    Money doctorRate;
    int slNo = 1;
    QString year;
    QString userCode;
    QString userName;
};
void openStayRow(const QSqlDatabase &db, const NewStay &stay);

enum class StayUpdate {
    Updated,
    NoOpenStay,      // nothing to bring up to date
    ClosedMeanwhile, // another workstation closed the row first; nothing written
    InvalidRow,      // the open row has no valid in date or time; nothing written
};

// The patient's totals with the open stay row brought up to `at` as updateRoomCharge would, and
// nothing written; the stored totals when there is no open row or it cannot be brought up.
StayTotals roomChargeTotalsAt(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDateTime &at,
                              int edition);

// Brings the patient's open stay row up to `at` (its days and three amounts) and, when
// `closing`, closes it there as the discharge does (out date and time, Discharge). One
// transaction (joining the caller's); a row that is no longer open is never overwritten.
StayUpdate updateRoomCharge(const QSqlDatabase &db,
                            const QString &patientCode,
                            bool closing,
                            const QDateTime &at,
                            int edition);

} // namespace core
