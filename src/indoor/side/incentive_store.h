#pragma once

#include <core/registry/incentive_range.h>
#include <core/text/money.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The doctors' incentive rows written at discharge (IndoorComm): listed by a range, their
// incentive to pay (CAmount) corrected afterwards.
namespace indoor {

struct IncentiveRow
{
    qint64 slNo = 0;
    QString date; // "DD/MM/YYYY" as stored
    QString ipdNo;
    QString doctorName;  // empty when the doctor is not found
    QString patientName; // empty when the stay is not found
    core::Money collection;
    core::Money perPercent;
    QVariant actual; // CAmount as stored (Null when none)
    QString year;
};

// The rows of the range, of every financial year, by serial number.
QList<IncentiveRow> incentiveRows(const QSqlDatabase &db, const core::IncentiveRange &range);

// A corrected incentive: the row, the amount it held when it was listed, the new one.
struct IncentiveChange
{
    qint64 slNo = 0;
    QString year;
    QVariant loaded;
    core::Money amount;
};

// Writes the amounts, all or none: when a row no longer holds the amount it was listed with
// (changed or gone at another workstation), nothing is written and its serial numbers are
// returned.
QList<qint64> saveIncentives(const QSqlDatabase &db, const QList<IncentiveChange> &changes);

} // namespace indoor
