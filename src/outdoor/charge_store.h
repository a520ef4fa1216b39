#pragma once

#include "visit.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The patient's earlier visits that make a consultation or a registration fee free.
namespace outdoor {

// The serial of an earlier visit of the patient with its financial year, as the desk holds
// them for a returning patient.
struct EarlierSerial
{
    QString serial;
    QString fYear;
};

// The serial typed with its year names the patient's first visit (a serial alone where the serials
// run over every year), and the patient is known by that visit's first-visit code, unique over
// every year. A same-numbered visit of another year is another patient's and never counts.
//
// The date of the newest of the patient's bill headers that carry the serial as their old one (in
// any year), when the first visit's own lines paid a registration fee and had a consultation with
// the doctor; nothing otherwise.
std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const EarlierSerial &earlier,
                                const QString &doctorCode);
// The same date when any visit of the patient, in any year, had a line of the kind (3
// consultation, 11 patient category) with the code, each visit's lines by its own serial and
// year; nothing otherwise.
std::optional<QDate> findAllSnoDoctor(const QSqlDatabase &db,
                                      const VisitTables &tables,
                                      const EarlierSerial &earlier,
                                      int kind,
                                      const QString &code);

// A patient known by the number of the financial year (RegNo, where patients are numbered afresh
// every year), and the visit on the desk, which is no earlier visit of its own.
struct YearlyPatient
{
    QString regNo;
    QString fYear;
    QString except; // the patient code of the visit on the desk; empty for a new visit
};

// The date of the latest visit of the year under the patient's number (by value, "07" is 7)
// when the patient (by the first-visit code) had a line of the kind with the code on another
// visit; nothing otherwise, and nothing for a blank number.
std::optional<QDate> findAllSnoDoctor(const QSqlDatabase &db,
                                      const VisitTables &tables,
                                      const YearlyPatient &patient,
                                      int kind,
                                      const QString &code);

// A patient's series of visits at the consultation desk: the visits whose first-visit code is
// the code, unique over all years. The visit on the desk itself does not count.
struct VisitSeries
{
    QString oldPatientCode;
    QString except; // the patient code of the visit on the desk
};

// The date of the series' latest visit when the series' first visit paid a registration fee
// and had a consultation with the doctor; nothing otherwise, and nothing for the first visit
// itself.
std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const VisitSeries &series,
                                const QString &doctorCode);

// Whether the patient category of the code needs a card number; false for a code no category
// has.
bool getWhetherCardNoRequired(const QSqlDatabase &db, const QString &categoryCode);

// The date of the patient's latest visit of the financial year that charged anything (its bill
// total above 0), the patient known by the first visit's code; of two visits on one day the one
// with the higher yearly serial by number. Nothing when there is none.
std::optional<QDate> getLastChargedDate(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &oldPatientCode,
                                        const QString &fYear);

// The code of the doctor a desk names for a line: the Doctor row of exactly that name, or a new
// row under the next code (getNextDrCode), drawn and written in one transaction, so that two
// workstations adding doctors at once get distinct codes.
QString doctorCodeFor(const QSqlDatabase &db,
                      const QString &name,
                      const QString &userCode,
                      const QString &userName);

} // namespace outdoor
