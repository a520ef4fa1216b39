#pragma once

#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// What the vaccination chart reads: the vaccines, the patient of a visit as recorded at the
// first visit, and the vaccination lines of the patient's bills; and the chart it prints.
namespace clinical {

struct Vaccine
{
    QString code;
    QString name;
    QString ageCaption;
    QString vaccineAge; // empty when the vaccine has none
    bool days = false;
    bool months = false;
    bool years = false;
};

// Every vaccine by the numeric value of its code.
QList<Vaccine> readVaccines(const QSqlDatabase &db);

// The patient's first visit: its particulars and its stored date parts.
struct FirstVisit
{
    core::Patient patient;
    QString day;
    QString month;
    QString year;
    QString patientCode; // the patient's code: the first visit's own
};

// The patient of the outdoor visit with that yearly serial in that calendar year (the first
// such visit by its code), as recorded at the patient's first visit; nothing when there is no
// such visit, it names no patient or the first visit is gone.
std::optional<FirstVisit> chartPatient(const QSqlDatabase &db, qint64 serial, const QString &year);

// A vaccination line (type 10) of one of the bills of the patient whose first visit is coded
// patientCode (as every later bill stores it), in the order of the visits.
struct GivenVaccine
{
    QString vaccineCode;
    QString day;
    QString month;
    QString year;
    QString remark;
};
QList<GivenVaccine> givenVaccines(const QSqlDatabase &db, const QString &patientCode);

// Puts the chart's lines into this connection's crptFields in place of what it held, all in one
// transaction: each line's texts go into Col1, Col2, ... in order.
void writeChart(const QSqlDatabase &db, const QList<QStringList> &lines);

} // namespace clinical
