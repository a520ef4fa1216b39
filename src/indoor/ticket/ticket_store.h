#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The discharge ticket of a stay (IndoorTicket): five free texts.
namespace indoor {

struct DischargeTicket
{
    QString caseSummary;
    QString treatmentGiven;
    QString investigation;
    QString conditionDischarge;
    QString treatmentAdvised;
};

std::optional<DischargeTicket> readTicket(const QSqlDatabase &db, const QString &patientCode);
// Inserts the ticket, or rewrites the patient's row when `exists`.
void saveTicket(const QSqlDatabase &db,
                const QString &patientCode,
                const DischargeTicket &ticket,
                bool exists);

} // namespace indoor
