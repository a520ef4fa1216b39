#pragma once

#include "bill_store.h"

#include <core/data/patient.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The stay (Indoor) of a patient billed without an admission: registered with his bill, admitted
// and discharged on the bill date, so that he never occupies the bed the stay names.
namespace indoor {

struct BilledStay
{
    QString code; // the stay of a stored bill; a new bill's patient gets his code at the save
    QString regNo;
    QString ipdTolgarth;   // the second IPD number, as typed
    core::Patient patient; // the sex as its letter
    QString bed;
    QDate date; // the bill date: the admission and the discharge
    int admHour = 0;
    int admMinute = 0;
    int discHour = 0;
    int discMinute = 0;
};

// Writes the stay of the bill's patient, inside the bill's save, and gives his patient code. A
// new bill's patient gets a stay of his own under a patient code and an IPD number of the year
// drawn now, his name in capitals. The stay of a stored bill is rewritten in what the window
// shows of it (the particulars, the bed and its room, the bill date, who saved), its pin, times,
// discount and the rest kept; a stay that has no row yet is made as a new one is, under the
// bill's code. A patient admitted through an admission window (he has stay rows) keeps his stay
// as it is.
QString writeBilledStay(const QSqlDatabase &db,
                        const BilledStay &stay,
                        bool newBill,
                        const BillSaver &saver);

// Whether the patient was admitted through an admission window: he has room-charge rows.
bool admittedStay(const QSqlDatabase &db, const QString &patientCode);

// The stay of a patient as the bill window shows it; nothing when there is none.
struct ShownStay
{
    QString code;
    QString ipdNo;
    QString regNo;
    QString ipdTolgarth;
    core::Patient patient; // the sex as stored ("M", "F")
};
std::optional<ShownStay> billedStay(const QSqlDatabase &db, const QString &patientCode);

} // namespace indoor
