#pragma once

#include <clinical/prescription_store.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A patient with two visits and masters for every kind of prescription row.
namespace samples {

// The first visit (20/12/2024, serial 7 of 2024) and the return visit (05/01/2025, serial 3
// of 2025) of one patient.
inline const QString firstVisit = QStringLiteral("P1");
inline const QString returnVisit = QStringLiteral("P2");
inline const QString doctor = QStringLiteral("D1");

// The masters: check-ups BP and PULSE, a test, a diagnostic centre, diagnoses, advice, an
// examination with a sub-examination and findings, medicines and their timings.
void addMasters(const QSqlDatabase &db);
// An outdoor visit with its header, the doctor's consultation line and a procedure line.
void addVisit(const QSqlDatabase &db,
              const QString &code,
              const QString &first,
              const QDate &date,
              const QString &serial,
              const QString &year);
// The patient and masters with both visits.
void addPatient(const QSqlDatabase &db);

// A prescription of the return visit with every kind of row.
clinical::PrescriptionToSave fullPrescription();

// A table out of reach while the guard lives, so that reading or writing it fails; it is put
// back before the next test takes the database.
class TableAway
{
public:
    TableAway(const QSqlDatabase &db, const QString &table);
    ~TableAway();
    TableAway(const TableAway &) = delete;
    TableAway &operator=(const TableAway &) = delete;

private:
    QSqlDatabase m_db;
    QString m_table;
};

} // namespace samples
