#pragma once

#include "visit.h"

#include <QSqlDatabase>

namespace outdoor {

struct SaveResult
{
    VisitNumbers numbers;   // what the visit is stored under: the desk shows these
    bool newVisit = true;   // false when the loaded visit was rewritten
    QString registrationNo; // drawn for a patient registered with this visit; empty otherwise
    QString diseaseCode;    // the visit's disease, a disease added with the visit included
};

// The text of the error a save gives when another workstation (on the embedded database, another
// program or workstation) held the database for longer than the lock timeout.
QString savingTimedOutText(const QSqlDatabase &db);
// The text of the error a save of a loaded visit gives when the visit is no longer stored.
QString visitGoneText();

// Stores the visit as one transaction: the disease typed at the desk, the patient's
// registration when there is none yet, the visit row, its charge lines and its bill header,
// all or nothing. A new visit draws its numbers inside the transaction, so it gets the next
// free ones whatever the desk showed. A loaded visit is found again by its identity and keeps
// its numbers and its financial year; its lines and header are replaced as a whole. When the
// loaded visit is no longer there, nothing is saved and db::Error carries visitGoneText(), so
// that a deleted visit never comes back under new numbers. The user holds a place in the saving
// queue within the transaction. A failure throws db::Error and leaves nothing written, the queue
// place included.
SaveResult SaveOutDoorProcedure(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const Visit &visit,
                                const SaveStamp &stamp);
// The same save with a desk's own rules.
SaveResult SaveOutDoorProcedure(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const Visit &visit,
                                const SaveStamp &stamp,
                                const SaveRules &rules);

// The stored visit with that identity, its lines in line order; nothing when there is none.
std::optional<StoredVisit>
loadVisit(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &identity);

} // namespace outdoor
