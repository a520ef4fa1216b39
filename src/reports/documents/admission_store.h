#pragma once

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
    QString salutation;
    QString name;
    QString fhName;
    QString age;
    QString agePeriod;
    QString sex;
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
    QString address1;
    QString address2;
    QString address3;
    QString pin;
    QString phone;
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
    QString patientName() const { return salutation + u' ' + name; }
    QString admissionDate() const;
    QString dischargeDate() const;
};

std::optional<Admission> readAdmission(const QSqlDatabase &db, const QString &patientCode);

} // namespace reports
