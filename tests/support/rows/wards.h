#pragma once

#include <core/registry/windows.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A small hospital for the indoor tests: wards, rooms with their rates, beds and admitted
// patients lying in them with their open stay rows.
namespace wards {

void addWard(const QSqlDatabase &db, const QString &code, const QString &name);
// A room with its daily rates; nursing and doctor rates default to none.
void addRoom(const QSqlDatabase &db,
             const QString &code,
             const QString &ward,
             const QString &name,
             double rate,
             double nursing = 0,
             double doctor = 0,
             int roomNo = 1);
void addBed(const QSqlDatabase &db,
            const QString &code,
            const QString &room,
            const QString &shortName,
            int bedNo,
            bool full = false);

// A patient admitted at `admitted` into the bed (made occupied), with his stay record and
// his first, open, stay row at the bed's room rates.
void admit(const QSqlDatabase &db,
           const QString &patientCode,
           const QString &bedCode,
           const QDateTime &admitted,
           const QString &name = QStringLiteral("PATIENT"),
           const QString &year = QStringLiteral("2026"));

// One stay row of a patient as text: bed, in and out moments, days, rate and amounts.
QString stayRow(const QSqlDatabase &db, const QString &patientCode, int slNo);
bool bedFull(const QSqlDatabase &db, const QString &bedCode);

// What the bed map's Discharge opens the admission window with for the patient admitted under the
// IPD number in the year, lying in the bed of the ward.
core::OpenFor dischargeFromBed(const QString &ipdNo,
                               const QString &bedCode,
                               const QString &ward,
                               const QString &year = QStringLiteral("2026"));

} // namespace wards
