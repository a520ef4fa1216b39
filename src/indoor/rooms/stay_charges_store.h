#pragma once

#include <core/text/money.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The room-charge editor's reads and writes of a patient's stay rows.
namespace indoor {

// One stay row as the editor shows it.
struct StayCharge
{
    int slNo = 0;
    QString bedCode;
    QString bedName;      // the bed's short name; empty when the bed is gone
    bool staying = false; // the patient still lies in this bed (no out date)
    double days = 0;
    core::Money rate;
    core::Money amount;
};

// The patient's stay rows in serial order.
QList<StayCharge> stayCharges(const QSqlDatabase &db, const QString &patientCode);

// A corrected row: the days, rate and amount as they were read, and as they are to be.
struct StayChargeChange
{
    StayCharge read;
    double days = 0;
    core::Money rate;
    core::Money amount;
};

// Writes the days, rate and amount of every row in one transaction. False, with nothing
// written, when another workstation changed or removed one of the rows since they were read.
bool saveStayCharges(const QSqlDatabase &db,
                     const QString &patientCode,
                     const QList<StayChargeChange> &changes);

} // namespace indoor
