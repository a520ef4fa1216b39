#pragma once

#include "patient_store.h"

#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <utility>

// What the fixed-template patient documents print, read from the stored rows: each document's
// texts by the names of its template's objects, in the order they are set, and its rows. No
// widget is involved, so every rule here is tested on its own.
namespace reports {

// Texts for the objects of a template, in the order they are set.
using ObjectTexts = QList<std::pair<QString, QString>>;

// Rebuilds the connection's ReportPrescription for the visit: its examinations (number 0), its
// medicines (numbered from 1), then its advice (numbered from 1 again), each family in the
// order it was written. An edition whose examination is typed freely prints it as typed.
QList<PrescriptionLine>
fillReportPrescription(const QSqlDatabase &db, const QString &patientCode, int coCode);

// The particulars of a stay and the texts written for its discharge, as the discharge tickets
// print them: the stored discharge date, or the working date while the stay is not discharged.
// Throws when the stay or its ticket is not stored.
struct DischargeParticulars
{
    QString regNo, bed;
    core::Patient patient;
    QString admitted, discharged, provDiag, consultant, referredBy;
    QString caseSummary, treatmentGiven, investigation, conditionDischarge, treatmentAdvised;
};
DischargeParticulars
dischargeParticulars(const QSqlDatabase &db, const QString &patientCode, const QDate &today);
// The twenty texts of the report-engine discharge ticket.
ObjectTexts dischargeTicketTexts(const DischargeParticulars &p);

// What a visit's document is called, "<what> <OPD No.> <date>", by the visit's patient code;
// and a stay's, "<what> <IPD No.> <day of admission>". `what` alone when it is not stored.
QString visitDocumentName(const QSqlDatabase &db, const QString &what, const QString &patientCode);
QString stayDocumentName(const QSqlDatabase &db, const QString &what, const QString &patientCode);

// The patient block of an outdoor visit found by its patient code in any year: registration
// number, serial, name, address, disease, date, time, sex and age. Empty texts when the visit
// is not stored.
ObjectTexts visitBlockTexts(const QSqlDatabase &db, const QString &patientCode);
// The free-text prescription record: the visit block, then the medicine list, the days of the
// prescription and its doctor.
ObjectTexts patientRecordTexts(const QSqlDatabase &db, const QString &patientCode);
// A medicine's quantity as the record prints it: "10 ml" .. "60 ml" for the six quantities the
// free-text prescription offers, nothing for any other.
QString medicineQuantityText(const QString &qty);

// The marks and lines of the edition-12 outdoor ticket for a visit of the year (found by its
// serial taken as a number).
struct OutdoorTicketMarks
{
    bool found = false;
    bool female = false;
    bool newPatient = false;
    bool free = false;
    QString categoryLine;
    QString feeLine; // empty for a free category
    QString unitName;
    int dayMark = 0; // 1, 2 or 3; 0 for none
};
// Throws when the visit has no charge line: its category cannot be told.
OutdoorTicketMarks
outdoorTicketMarks(const QSqlDatabase &db, const QString &snoYear, const QString &fYear);

// The category line ("name : card") and unit of the free drug form. Throws when the visit has
// no charge line.
struct FreeDrugTexts
{
    bool found = false;
    QString categoryLine;
    QString unitName;
};
FreeDrugTexts freeDrugTexts(const QSqlDatabase &db, const QString &snoYear, const QString &fYear);

// What the edition-12 admission window holds just after it saved an admission.
struct IndoorTicketValues
{
    QString code;
    QString ipdNo;
    QString regNo;
    QString category; // the category's name, as the box shows it
    QString admTime;  // "HH:MM" as typed
    QDate admDate;
    core::Patient patient;
    QString provisionalDiagnosis;
    QString result;
};
// The 28 texts of the edition-12 indoor ticket: 19 of its main block, then 9 of its second.
// The unit, room and amount come from the stored stay.
ObjectTexts indoorTicketTexts(const QSqlDatabase &db, const IndoorTicketValues &values);
// The objects that print Hindi text on that ticket.
QStringList indoorTicketHindiObjects();

} // namespace reports
