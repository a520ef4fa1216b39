/*
 * Fills a test database with one patient's two outdoor visits and the masters their prescriptions
 * refer to, and builds in memory a prescription that uses them. addPatient runs addMasters and
 * then addVisit once for each visit, on the connection the caller passes. The codes in
 * fullPrescription are the ones inserted here, so the two have to change together. TableAway
 * renames a table for the length of a scope, so that a test can make statements on it fail.
 */
#include "prescription_samples.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace samples {

namespace {

// Runs the one statement once per row; each inner list is bound to the question marks in order, so
// its length must match their number.
void insert(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows)
{
    for (const auto &row : rows)
        db::run(db, sql, row);
}

} // namespace

void addMasters(const QSqlDatabase &db)
{
    // SlNo 2 goes in before SlNo 1, so insertion order and order by SlNo differ.
    insert(db,
           u"INSERT INTO DailyCheckup (Code, Name, ShortName, SlNo) VALUES (?, ?, ?, ?)"_s,
           {{u"C2"_s, u"Pulse"_s, u"PULSE"_s, 2}, {u"C1"_s, u"Blood pressure"_s, u"BP"_s, 1}});
    insert(db, u"INSERT INTO Investigation (Code, Name) VALUES (?, ?)"_s, {{u"T1"_s, u"HB"_s}});
    insert(db, u"INSERT INTO Diagnostic (Code, Name) VALUES (?, ?)"_s, {{u"L1"_s, u"LAB"_s}});
    insert(db,
           u"INSERT INTO Diagnosis (Code, Name) VALUES (?, ?)"_s,
           {{u"G1"_s, u"FEVER"_s}, {u"G2"_s, u"COUGH"_s}, {u"G3"_s, u"ANAEMIA"_s}});
    insert(db,
           u"INSERT INTO Advice (Code, Name, NameEnglish) VALUES (?, ?, ?)"_s,
           {{u"A1"_s, u"REST"_s, u"Take rest."_s}, {u"A2"_s, u"WATER"_s, u"Drink water."_s}});
    insert(db,
           u"INSERT INTO ExaminationMaster (Code, Name) VALUES (?, ?)"_s,
           {{u"1"_s, u"ABDOMEN"_s}});
    insert(db,
           u"INSERT INTO ExaminationSubMaster (Code, Name, ExaminationCode) VALUES (?, ?, ?)"_s,
           {{u"11"_s, u"EPIGASTRIUM"_s, u"1"_s}});
    // The codes form a chain: finding 101 names sub-examination 11, which names examination 1.
    insert(db,
           u"INSERT INTO ExaminationActual (Code, Name, ExaminationCode, ExaminationSubCode)"
           u" VALUES (?, ?, ?, ?)"_s,
           {{u"101"_s, u"PAIN"_s, u"1"_s, u"11"_s}, {u"102"_s, u"TENDER"_s, u"1"_s, u"11"_s}});
    insert(db,
           u"INSERT INTO Medicine (Code, Name) VALUES (?, ?)"_s,
           {{u"M1"_s, u"PARACETAMOL"_s}, {u"M2"_s, u"CETIRIZINE"_s}});
    insert(db,
           u"INSERT INTO MedicineProcessWhen (Code, Name, QtyInOneDay) VALUES (?, ?, ?)"_s,
           {{u"W1"_s, u"AFTER FOOD"_s, 2}});
}

// The code of the patient's first visit goes in as OldPatientCode and links the visits; a first
// visit passes its own code twice.
void addVisit(const QSqlDatabase &db,
              const QString &code,
              const QString &first,
              const QDate &date,
              const QString &serial,
              const QString &year)
{
    // The date is stored as three texts with leading zeros: 5 January 2025 becomes "05", "01" and
    // "2025".
    const QVariantList parts{
        date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
    db::run(
        db,
        u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month, Year,"
        u" Salutation, Name, Age, AgePeriod, Sex, FHName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
        u" ?, ?, ?, ?)"_s,
        QVariantList{code, first, serial, year} + parts
            + QVariantList{u"Mrs."_s, u"ASHA DEVI"_s, u"34"_s, u"Years"_s, u"F"_s, u"RAM LAL"_s});
    db::run(db,
            u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month,"
            u" Year) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{code, first, serial, year} + parts);
    // Both lines start with ShowedToDoctor 0, so a 1 found later was set by a save.
    insert(db,
           u"INSERT INTO OutDoorProcBill (PatientCode, SnoYear, fYear, SlNo, ProcCode, TypeCode,"
           u" ShowedToDoctor) VALUES (?, ?, ?, ?, ?, ?, 0)"_s,
           {{code, serial, year, 1, doctor, 3}, {code, serial, year, 2, u"PR9"_s, 1}});
}

void addPatient(const QSqlDatabase &db)
{
    addMasters(db);
    addVisit(db, firstVisit, firstVisit, QDate(2024, 12, 20), u"7"_s, u"2024"_s);
    addVisit(db, returnVisit, firstVisit, QDate(2025, 1, 5), u"3"_s, u"2025"_s);
}

clinical::PrescriptionToSave fullPrescription()
{
    clinical::PrescriptionToSave p;
    // Code, year, serial and date repeat what addPatient gives the return visit.
    p.visitCode = returnVisit;
    p.year = u"2025"_s;
    p.serial = u"3"_s;
    p.date = QDate(2025, 1, 5);
    p.showAgain = QDate(2024, 6, 9);
    p.daysText = u"7 days"_s;
    p.checkups = {{u"C1"_s, u"BP"_s, u"120/80"_s}, {u"C2"_s, u"PULSE"_s, u""_s}};
    // An empty row stands between two filled ones, and O'NEG carries an apostrophe that would end
    // an SQL literal if it were not bound.
    p.tests = {{u"T1"_s, u"HB"_s, u"11.2"_s, u"L1"_s}, {}, {u"T1"_s, u"HB"_s, u"O'NEG"_s, u"L1"_s}};
    p.diagnosisCodes = {u"G1"_s, u"G2"_s, u"G3"_s};
    p.adviceCodes = {u"A1"_s, u""_s, u"A2"_s};
    p.findings = {
        {u"1"_s, u"11"_s, u"101"_s, u"SINCE 2 DAYS"_s, u"PAIN"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s},
        {u"1"_s, u"11"_s, u"102"_s, u""_s, u"TENDER"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s}};
    p.medicines = {
        {u"1"_s, u"PARACETAMOL"_s, u"AFTER FOOD"_s, u"5"_s, u"10.00"_s, u"M1"_s, u"W1"_s},
        {u"2"_s, u"CETIRIZINE"_s, u"AFTER FOOD"_s, u"3 days"_s, u"x"_s, u"M2"_s, u"W1"_s}};
    p.userName = u"Administrator"_s;
    p.userCode = u"0000000000"_s;
    return p;
}

TableAway::TableAway(const QSqlDatabase &db, const QString &table)
    : m_db(db)
    , m_table(table)
{
    // One arg() fills both places: presMedicine is renamed to presMedicineAway.
    db::run(m_db, u"ALTER TABLE %1 RENAME TO %1Away"_s.arg(m_table));
}

TableAway::~TableAway()
{
    // Runs on an early return from a failed check too. The connection must still be open, so the
    // guard has to go before the owner of the database.
    db::run(m_db, u"ALTER TABLE %1Away RENAME TO %1"_s.arg(m_table));
}

} // namespace samples
