#pragma once

#include "patient_account.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace core {

// The indoor account of one patient over all financial years, with the variations named in
// `options`. Nothing, with the reason in `problem`, when it cannot be computed; a database
// failure throws. `workingDate` and `now` end the patient's running equipment while he is in.
std::optional<PatientAccount> patientAccount(const QSqlDatabase &db,
                                             const QString &patientCode,
                                             const AccountOptions &options,
                                             const QDate &workingDate,
                                             const QDateTime &now,
                                             QString *problem = nullptr);

// The account as the bed map and the patient lists show it: running equipment up to today's
// calendar date, stay rows as stored.
std::optional<PatientAccount> getPatientBillAmount(const QSqlDatabase &db,
                                                   const QString &patientCode,
                                                   QString *problem = nullptr);

// The balance of a discharged patient, each equipment use charged up to its own stop: 0 for
// an empty code; nothing (with the reason) when it cannot be computed, e.g. equipment that was
// never stopped. Never a made-up 0.
std::optional<Money> dblGetBalanceAmountAfterDischarge(const QSqlDatabase &db,
                                                       const QString &patientCode,
                                                       QString *problem = nullptr);

// "<admitted> To <discharged>" of the patient's stay, the working date while he is in; empty
// when the patient has no Indoor row.
QString getAdmissionDischargeDate(const QSqlDatabase &db,
                                  const QString &patientCode,
                                  const QDate &workingDate);

} // namespace core
