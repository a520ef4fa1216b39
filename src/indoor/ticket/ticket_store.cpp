/*
 * Reads and writes the row of a ticket in IndoorTicket, found by patient code. saveTicket does not
 * look whether a row is there: the caller says so from its earlier readTicket.
 */
#include "ticket_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

std::optional<DischargeTicket> readTicket(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db,
                       u"SELECT CaseSummary, TreatmentGiven, Investigation, ConditionDischarge,"
                       u" TreatmentAdvised FROM IndoorTicket WHERE PatientCode = ?"_s,
                       {patientCode});
    // No row gives nullopt, which the caller can tell from a stored ticket with empty texts.
    if (!row.next())
        return std::nullopt;
    // Filled by position: the columns selected must keep the order of the fields in
    // DischargeTicket.
    return DischargeTicket{
        db::text(row, 0), db::text(row, 1), db::text(row, 2), db::text(row, 3), db::text(row, 4)};
}

void saveTicket(const QSqlDatabase &db,
                const QString &patientCode,
                const DischargeTicket &ticket,
                bool exists)
{
    // One list serves both statements because the patient code comes last in each: it is the WHERE
    // value of the update and the sixth column of the insert.
    const QVariantList values{ticket.caseSummary,
                              ticket.treatmentGiven,
                              ticket.investigation,
                              ticket.conditionDischarge,
                              ticket.treatmentAdvised,
                              patientCode};
    if (exists) {
        db::run(db,
                u"UPDATE IndoorTicket SET CaseSummary = ?, TreatmentGiven = ?, Investigation = ?,"
                u" ConditionDischarge = ?, TreatmentAdvised = ? WHERE PatientCode = ?"_s,
                values);
        return;
    }
    db::run(db,
            u"INSERT INTO IndoorTicket (CaseSummary, TreatmentGiven, Investigation,"
            u" ConditionDischarge, TreatmentAdvised, PatientCode) VALUES (?, ?, ?, ?, ?, ?)"_s,
            values);
}

} // namespace indoor
