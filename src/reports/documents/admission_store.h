#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace reports {

// An admitted patient's record as the indoor documents print it, with the names its codes
// lead to (empty when the master has no such row). Numbers are given as stored, a Null one as
// an empty text.
struct Admission
{
    QString code;
    core::Patient patient;
    QString ipdNo;
    QString regNo;
    QString admissionDay;
    QString admissionMonth;
    QString admissionYear;
    QString admissionHour;
    QString admissionMinute;
    QString dischargeDay;
    QString dischargeMonth;
    QString dischargeYear;
    QString dischargeHour;
    QString dischargeMinute;
    QString admissionCondition;
    QString resultCondition;
    std::optional<core::Money> amount;
    QString consultantName;
    QString roomName;
    QString wardName;
    QString bedShortName;
    QString unitName;
    QString ipdTolgarth; // the IPD number of the editions that number stays their own way

    // Salutation, a blank and the name.
    QString patientName() const { return patient.salutation + u' ' + patient.name; }
    QString admissionDate() const;
    QString dischargeDate() const;
};

std::optional<Admission> readAdmission(const QSqlDatabase &db, const QString &patientCode);

} // namespace reports
