#pragma once

#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Finding a patient's outdoor visits and indoor stays by name (and, for the stays, by the
// father's or husband's name and the address) within a window of dates, and the patients in
// the wards now.
namespace views {

struct SearchCriteria
{
    QString name; // part of the name, without surrounding blanks
    QString fhName;
    QString address; // part of the three address lines written together
    QDate from;      // both days belong to the window
    QDate to;
    // The stays' name condition also when no name is given (a stay without a name is left out).
    bool nameAlways = true;
    // A visit is found, and named, by its patient's first visit.
    bool firstVisitName = false;
};

// A visit found: its identity, the header's date, the patient by whom it was found and the
// age and address of the visit's own row.
struct FoundVisit
{
    QString serial; // SnoYear
    QString visitCode;
    QString year;   // the financial year
    QString date;   // "DD/MM/YYYY"
    QString dayKey; // "YYYYMMDD", as the date is stored
    core::Patient named;
    core::Patient own;
};

struct FoundStay
{
    QString code;
    QString regNo;
    QString ipdNo;
    QString year;
    QString admitted;   // "DD/MM/YYYY"
    QString discharged; // "DD/MM/YYYY", "//" while the patient is in
    QString ward;       // the room's name; empty when there is none
    core::Patient patient;
};

// The visits whose (first visit's) name holds the text, dated in the window, of every year, by
// their serial's number; the visit rows without a name never match.
QList<FoundVisit> findVisits(const QSqlDatabase &db, const SearchCriteria &criteria);
// The same handed to `found` one by one as they are read: over a window of years the first come
// at once, before the rest are read.
void streamVisits(const QSqlDatabase &db,
                  const SearchCriteria &criteria,
                  const std::function<void(FoundVisit &&visit)> &found);
// The stays admitted in the window meeting the texts given, by their IPD number's number.
QList<FoundStay> findStays(const QSqlDatabase &db, const SearchCriteria &criteria);
void streamStays(const QSqlDatabase &db,
                 const SearchCriteria &criteria,
                 const std::function<void(FoundStay &&stay)> &found);

// A patient in the wards now (a stay whose discharge day is blank), by name.
struct AdmittedPatient
{
    QString code;
    QString name;
    QString fhName;
    QString ward;
    QString address; // the three lines written together
};
QList<AdmittedPatient> admittedPatients(const QSqlDatabase &db);

} // namespace views
