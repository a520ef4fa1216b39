#pragma once

#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// A patient's outdoor visits, tied together by the first visit's code (OldPatientCode) that
// every later visit carries.
namespace core {

struct PatientVisit
{
    QString patientCode;
    QString day;
    QString month;
    QString year;

    QString date() const { return day + u'/' + month + u'/' + year; } // "DD/MM/YYYY"
    bool operator==(const PatientVisit &) const = default;
};

// A visit as its OutDoor row records it: the patient, the yearly serial, the date and the
// registration.
struct VisitParticulars
{
    Patient patient;
    QString slNo;
    QDate date;
    QString regNo;                         // the Registration code; empty when none
    std::optional<QString> registrationNo; // nothing when the registration is not found
};

// The first visit's code of a visit; nullopt when the visit has no bill header (OutDoorProc).
std::optional<QString> firstVisitOf(const QSqlDatabase &db, const QString &visitCode);

// The advice codes of a visit, in their order. The pad keeps a patient's advice under the
// patient's first visit, so every visit of the patient reads the same advice; none when the
// visit has no bill header.
QStringList visitAdviceCodes(const QSqlDatabase &db, const QString &visitCode);
// The particulars of the visit whose OutDoor row has that code; nothing when there is none.
std::optional<VisitParticulars> visitParticulars(const QSqlDatabase &db, const QString &visitCode);

// Every visit of the patient of the given visit, the visit itself included, newest first by the
// visit's date (visits of one day in no given order); none when the visit has no bill header.
QList<PatientVisit> patientVisitsNewestFirst(const QSqlDatabase &db, const QString &visitCode);

} // namespace core
