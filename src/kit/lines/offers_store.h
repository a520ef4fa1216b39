#pragma once

#include <core/text/money.h>
#include <platform/db/condition.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the pick lists of the bills and desks offer and what their lines cost, read from the
// masters.
namespace kit {

// A master row a pick list offers.
struct Offer
{
    QString code;
    QString name;
};

// Every row of the master in the order its list shows them: procedures, diagnostic centres and
// investigations by name, consultant doctors by name, vaccines by the number of their code.
QList<Offer> procedureOffers(const QSqlDatabase &db);
QList<Offer> centreOffers(const QSqlDatabase &db);
QList<Offer> investigationOffers(const QSqlDatabase &db);
QList<Offer> consultantOffers(const QSqlDatabase &db);
QList<Offer> vaccineOffers(const QSqlDatabase &db);
// The outdoor patient categories by name.
QList<Offer> categoryOffers(const QSqlDatabase &db);
// Every doctor, consultant or not, and every equipment, by name.
QList<Offer> doctorOffers(const QSqlDatabase &db);
QList<Offer> equipmentOffers(const QSqlDatabase &db);

// An item's price in its master; 0 when the row or its amount is missing.
core::Money procedureFee(const QSqlDatabase &db, const QString &code);
core::Money vaccineAmount(const QSqlDatabase &db, const QString &code);
// The investigation's own Amount, the same at every centre.
core::Money investigationAmount(const QSqlDatabase &db, const QString &code);
core::Money equipmentAmount(const QSqlDatabase &db, const QString &code);
// The fee of the outdoor patient category.
core::Money categoryFee(const QSqlDatabase &db, const QString &code);
// Whether the procedure keeps its master's fee (FixedRate).
bool procedureHasFixedRate(const QSqlDatabase &db, const QString &code);

struct DoctorFees
{
    core::Money day;   // Fees
    core::Money night; // NightFees
};
DoctorFees doctorFees(const QSqlDatabase &db, const QString &code);

// The doctors a consultant's pick list offers.
platform::db::Condition consultantsOnly();

} // namespace kit
