#pragma once

#include "patient_account.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

// The account of one patient of many, or why it cannot be computed.
struct AccountOrProblem
{
    std::optional<PatientAccount> account;
    QString problem;
};

// The accounts of many patients, each as patientAccount computes it, by patient code: each kind
// of row is read for a few hundred patients in one statement.
QHash<QString, AccountOrProblem> patientAccounts(const QSqlDatabase &db,
                                                 const QStringList &patientCodes,
                                                 const AccountOptions &options,
                                                 const QDate &workingDate,
                                                 const QDateTime &now);

// The account as the bed map and the patient lists show it: running equipment up to today's
// calendar date, stay rows as stored.
std::optional<PatientAccount> getPatientBillAmount(const QSqlDatabase &db,
                                                   const QString &patientCode,
                                                   QString *problem = nullptr);
// The same for many patients (a list of stays), by patient code.
QHash<QString, AccountOrProblem> getPatientBillAmounts(const QSqlDatabase &db,
                                                       const QStringList &patientCodes);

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
