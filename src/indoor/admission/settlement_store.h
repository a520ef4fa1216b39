#pragma once

#include <core/text/money.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The balances a discharge settles, read afresh at every call.
namespace indoor {

// The indoor account's balance at the discharge: bills, equipment up to the discharge date and
// the stay charges with the open stay charged up to the discharge moment (nothing is written),
// less receipts and discounts, plus refunds. 0 for a blank code; nothing, with the reason, when it
// cannot be computed.
std::optional<core::Money> dischargeBalance(const QSqlDatabase &db,
                                            const QString &patientCode,
                                            const QDateTime &discharge,
                                            QString *problem = nullptr);

// Medicine dues entered less the amounts received against them.
core::Money medicineBalance(const QSqlDatabase &db, const QString &patientCode);

// Receipts (amounts above 0; discounts not counted) less refunds: the base of the incentive.
core::Money netReceipts(const QSqlDatabase &db, const QString &patientCode);

// The doctor's-visit lines (type 3) of the patient's bills, each bill's lines found by its number
// and year.
core::Money doctorVisitCharges(const QSqlDatabase &db, const QString &patientCode);

} // namespace indoor
