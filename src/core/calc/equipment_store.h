#pragma once

#include "equipment_rent.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// Where the patient's running equipment ends: the discharge date and time, or `workingDate`
// and the time of `now` while the patient is in (or has no Indoor row).
RunningEnd equipmentOutMoment(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDate &workingDate,
                              const QDateTime &now);
// The same for each of a few hundred patients in one statement, by patient code (every code
// given, with or without an Indoor row).
QHash<QString, RunningEnd> equipmentOutMoments(const QSqlDatabase &db,
                                               const QStringList &codes,
                                               const QDate &workingDate,
                                               const QDateTime &now);
QDate getEquipmentOutDate(const QSqlDatabase &db,
                          const QString &patientCode,
                          const QDate &workingDate,
                          const QDateTime &now);
QTime getEquipmentOutTime(const QSqlDatabase &db,
                          const QString &patientCode,
                          const QDate &workingDate,
                          const QDateTime &now);

// The rent of the patient's use numbered `slNo`, counted up to `latest`; nothing when the
// patient has no such use or it has no valid start.
std::optional<EquipmentRent> calculateEquipmentRent(const QSqlDatabase &db,
                                                    const QString &patientCode,
                                                    const QDate &latest,
                                                    qint64 slNo,
                                                    bool firstUse,
                                                    const QDate &workingDate,
                                                    const QDateTime &now);

// The columns of one use, from `alias`: EquipmentCode, Rate, the five start and five end parts
// (12 columns), then the four rent terms of its Equipment row joined as `master` (4 columns).
QString equipmentUseColumns(const QString &alias, const QString &master);
EquipmentUse equipmentUseOf(const QSqlQuery &row, int first, qint64 slNo);
EquipmentTerms equipmentTermsOf(const QSqlQuery &row, int first);

// Who starts the automatic equipment, and when.
struct AutoEquipmentStart
{
    QString bedCode;
    QString patientCode;
    QDateTime admitted;
    QString userCode;
    QString userName;
    QString financialYear;
};
struct AutoEquipmentResult
{
    int started = 0;
    QStringList missingEquipment; // codes with no Equipment row: not started
};

// Starts every automatic equipment item of the bed's room, numbered after the patient's
// existing uses. Runs inside the caller's save (joins its transaction).
AutoEquipmentResult addAutoEquipmentCharges(const QSqlDatabase &db,
                                            const AutoEquipmentStart &start);

} // namespace core
