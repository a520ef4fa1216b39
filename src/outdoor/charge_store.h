#pragma once

#include "visit.h"

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// What the desk's pick lists offer and what their lines cost, read from the masters; and the
// patient's earlier visits that make a consultation or a registration fee free.
namespace outdoor {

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

// An item's price in its master; 0 when the row or its amount is missing.
core::Money procedureFee(const QSqlDatabase &db, const QString &code);
core::Money vaccineAmount(const QSqlDatabase &db, const QString &code);
// Whether the procedure keeps its master's fee (FixedRate).
bool procedureHasFixedRate(const QSqlDatabase &db, const QString &code);

struct DoctorFees
{
    core::Money day;   // Fees
    core::Money night; // NightFees
};
DoctorFees doctorFees(const QSqlDatabase &db, const QString &code);

// The serial of an earlier visit of the patient with its financial year, as the desk holds
// them for a returning patient.
struct EarlierSerial
{
    QString serial;
    QString fYear;
};

// The date of the patient's earlier visit when that visit paid a registration fee and had a
// consultation with the doctor; nothing otherwise. Only the visit of that serial in that year
// counts.
std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const EarlierSerial &earlier,
                                const QString &doctorCode);
// The date of the patient's earlier visit when any visit of the patient (found through that
// visit's first-visit code) had a consultation line with the code; nothing otherwise.
std::optional<QDate> findAllSnoDoctor(const QSqlDatabase &db,
                                      const VisitTables &tables,
                                      const EarlierSerial &earlier,
                                      const QString &code);

} // namespace outdoor
