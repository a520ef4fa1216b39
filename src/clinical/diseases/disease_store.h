#pragma once

#include <platform/db/condition.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The disease of outdoor visits (OutDoor.DiseaseCode, the Code of a Disease row), as the
// disease-coding windows read and write it.
namespace clinical {

// A visit of the day: the patient's name and registration number, the name of its disease
// (empty when it has none or its code names no disease), its code and the disease's code.
struct DayVisit
{
    QString name;
    QString regNo;
    QString diseaseName;
    QString patientCode;
    QString diseaseCode;
};

// The outdoor visits of the day, by their yearly serial.
QList<DayVisit> dayVisits(const QSqlDatabase &db, const QDate &day);

struct DiseaseChange
{
    QString patientCode;
    QString diseaseCode; // empty: the visit has no disease
    QString name;        // the patient's, for the message when the visit is gone
};

// Gives each visit its disease, all in one transaction. A visit that is no longer stored (another
// workstation removed it) refuses the whole save (a refused value naming the patient), so that
// nothing reads as saved that was not.
void saveDiseaseCodes(const QSqlDatabase &db, const QList<DiseaseChange> &changes);
QString dayVisitGoneText(const QString &name);

// A visit found by its OPD number (yearly serial) within a financial year.
struct CodedVisit
{
    QString name;
    QString fhName;
    QString patientCode;
    QString diseaseCode;
    QString diseaseName;
};
std::optional<CodedVisit> findCodedVisit(const QSqlDatabase &db, double opdNo, const QString &year);

// The OPD number of the year's visit after (or before) the given one; the year's last from a
// blank one; empty when there is none.
QString
steppedVisitNo(const QSqlDatabase &db, const QString &year, const QString &from, bool forward);
QString lastVisitNo(const QSqlDatabase &db, const QString &year);

// Gives the visit of the financial year its disease; refused (a refused value, nothing written)
// when the visit is no longer stored under its code and year.
void saveVisitDisease(const QSqlDatabase &db,
                      const QString &patientCode,
                      const QString &year,
                      const QString &diseaseCode);

// The diseases an outdoor pick list offers.
platform::db::Condition outdoorDiseases();

} // namespace clinical
