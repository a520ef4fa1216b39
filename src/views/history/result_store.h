#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The results recorded at a patient's outdoor visits, for their course over the visits.
namespace views {

enum class ResultKind {
    Checkups, // the daily check-ups (presDailyCheckup), named by their short names
    Tests,    // the tests (presTest), named by the investigations' names
};

struct RecordedResult
{
    QString code;
    QString name; // empty when the code is no longer in its master
    QString date; // "DD/MM/YYYY"
    QString result;
};

// Every result of every visit of the patient of the visit (those sharing its first visit's
// code, of every year): the visits oldest first by date, then by code; within a visit the
// newest result first, then by its serial. None when the visit has no bill header or no first
// visit.
QList<RecordedResult>
patientResults(const QSqlDatabase &db, const QString &visitCode, ResultKind kind);

} // namespace views
