#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

// What the consultation receipts read: the consultation with its doctor and patient, and the
// visit of the doctor's consultation desk with the doctor of its first charge line.
namespace reports {

// A consultation of the older consultation-receipt forms, with its doctor and patient.
struct ConsultationBill
{
    QString doctorName;
    core::Patient patient;
    core::Money registrationFees;
    core::Money consultationFees;
    core::Money discount;
};
// The consultation of that serial number (its forms number it without a yearly restart): the one
// of the financial year given when there is one (the empty year of the older receipt forms'
// rows), else the latest year's.
std::optional<ConsultationBill>
readConsultationBill(const QSqlDatabase &db, double serial, const QString &year);

// A visit of the doctor's consultation desk and the doctor of its first charge line.
struct DoctorReceipt
{
    QString serial; // as typed in the box
    core::Patient patient;
    QString day;
    QString month;
    QString year;
    QString doctorName;
    QString qualification;
    QString doctorRegNo;
    core::Money charge;
};
std::optional<DoctorReceipt>
readDoctorReceipt(const QSqlDatabase &db, double serial, const QString &year);

} // namespace reports
