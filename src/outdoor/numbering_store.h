#pragma once

#include "visit.h"

#include <platform/db/query.h>

#include <QSqlDatabase>

// The numbers of outdoor visits, registrations and diseases: each is one more than the highest
// numeric value stored in its scope (1 when there is none). Inside the saving transaction a
// function draws its number and holds it until the transaction ends; outside one it reads the
// number the next save would get now, for display only. A failed read throws db::Error.
namespace outdoor {

// The yearly serial: over the visit table (and the tables' olderYearly), within the financial
// year label, or over every year when the tables' scope says so.
qint64 getMaxYearlySlNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear);
// The monthly serial: over the header table (and the older consultation receipts of the plain
// desk), within the month number of the visit date and the financial year label, or in any year
// when the tables' scope says so.
qint64 getMaxMonthlySlNo(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate);
// The visit's patient code: over the visit table, all years.
qint64 getMaxPatientCode(const QSqlDatabase &db, const VisitTables &tables);
// The registration code and the registration number users see: over Registration, all years.
qint64 getNextRegistrationCode(const QSqlDatabase &db);
qint64 getNextRegistrationNo(const QSqlDatabase &db);
// The patient's number of the financial year (RegNo of the plain visits), where patients are
// numbered afresh every year.
qint64 getMaxRegNo(const QSqlDatabase &db, const QString &fYear);
// The code of a new disease, as text.
QString getMaxDiseaseCode(const QSqlDatabase &db);
// The code of a new doctor, as text.
QString getNextDrCode(const QSqlDatabase &db);

// The numbers a save draws inside its transaction, all at once, in the order every workstation
// draws them: the registration's code and number when the patient registers with the visit,
// then the patient code and the yearly and monthly serials when the visit is new, in the tables'
// year scope (the label `fYear` plays no part over all years), then the patient's number of the
// year (yearlyRegNo). Numbers not drawn are 0. `first` are statements of the save that run in the
// same step, before the draws.
struct DrawnNumbers
{
    qint64 registrationCode = 0;
    qint64 registrationNo = 0;
    qint64 patientCode = 0;
    qint64 snoYear = 0;
    qint64 snoMonth = 0;
    qint64 regNo = 0;
};
DrawnNumbers drawNumbers(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate,
                         bool registration,
                         bool visit,
                         const QList<platform::db::Statement> &first = {},
                         bool yearlyRegNo = false);

// A registered patient found by the registration number typed at the desk, and the latest
// visit (highest patient code) from which a new visit takes the patient's details.
struct RegisteredPatient
{
    enum class Found { Nothing, RegistrationOnly, Visit };
    Found found = Found::Nothing;
    QString registrationCode;
    QString fYear;   // of the latest visit
    QString snoYear; // of the latest visit
};

// The registration number is compared as text, without surrounding blanks.
RegisteredPatient FindPatientDetailFromReg(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &typedRegistrationNo);

} // namespace outdoor
