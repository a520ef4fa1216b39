#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

namespace indoor {

// An admitted patient moved from the bed he lies in to a free bed at a date and time.
struct BedMove
{
    QString patientCode;
    QString fromBed;
    QString toBed;
    QDate date;
    QTime time;   // hour and minute
    QString year; // the financial year of the new stay row
    QString userCode;
    QString userName;
};

enum class MoveResult {
    Moved,
    BedTaken,        // the new bed is no longer free: nothing written
    PatientNotInBed, // the patient was discharged or moved meanwhile: nothing written
    InvalidStay,     // the open stay row has no valid date or time in: nothing written
};

// Closes the patient's open stay row with its days and amounts, opens the next one on the new
// bed at its room's rates, points the admission at the new room and bed, and frees the old bed,
// all in one transaction that first takes the new bed.
MoveResult saveChangeRoom(const QSqlDatabase &db, const BedMove &move, int edition);

} // namespace indoor
