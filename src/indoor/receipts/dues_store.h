#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The dues of patients discharged without clearing their account (IndoorDueAfterDischarge).
namespace indoor {

struct DueRow
{
    QString patientCode;
    core::Money dueAmount; // as stored
    QString ipdNo;
    QString regNo;
    core::Patient patient;
};

// The stored dues above 0 of patients who have a stay record.
QList<DueRow> storedDues(const QSqlDatabase &db);
// Writes the recounted due of a patient.
void rewriteDue(const QSqlDatabase &db, const QString &patientCode, core::Money due);

} // namespace indoor
