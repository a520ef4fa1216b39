#pragma once

#include "visit.h"

#include <QSqlDatabase>

#include <optional>

// What the consultation desk reads and changes of its visits besides the whole visit: a visit
// found by a typed serial among the bill headers, and a receipt cancelled.
namespace outdoor {

// A bill header found by a serial typed at the desk.
struct ConsultationHeader
{
    VisitIdentity visit; // the header's own visit
    QString snoOldYear;  // the serial of the first visit of its series
    QString oldPatientCode;
    QString remarks;
};

// The header, among those of the year (compared by number), whose yearly serial or series
// serial is exactly the text typed ("05" is not 5), the lowest yearly serial first.
std::optional<ConsultationHeader> findConsultationHeader(const QSqlDatabase &db,
                                                         const VisitTables &tables,
                                                         const QString &serial,
                                                         const QString &fYear);

// Sets the fees of the visit's lines and of its bill header to 0, in one transaction; the
// lines, the header and its discount stay.
void cancelReceipt(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit);

} // namespace outdoor
