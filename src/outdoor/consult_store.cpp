/*
 * Looks up a bill header by a typed serial and sets a stored visit's fees to zero. Table names
 * come from the VisitTables passed in and the rest is bound as parameters; the year is compared as
 * a number on both sides. The lookup only reads, while the cancel writes the lines and the header
 * and then touches the visit's documents, all before one commit.
 */
#include "consult_store.h"

#include <core/data/document_versions.h>
#include <core/text/conversions.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

std::optional<ConsultationHeader> findConsultationHeader(const QSqlDatabase &db,
                                                         const VisitTables &tables,
                                                         const QString &serial,
                                                         const QString &fYear)
{
    // The serial is bound twice, once for each column it may match. Sorting by VAL puts "9" before
    // "10", which sorting the text would reverse.
    auto rows = db::run(db,
                        u"SELECT PatientCode, SnoYear, fYear, SnoOldYear, OldPatientCode, Remarks"
                        u" FROM "_s
                            + db::quoted(tables.header)
                            + u" WHERE VAL(fYear) = ? AND (SnoYear = ? OR SnoOldYear = ?)"
                              u" ORDER BY VAL(SnoYear)"_s,
                        {core::Val(fYear), serial, serial});
    if (!rows.next())
        return std::nullopt;
    // Columns are read by position, so the SELECT list must keep its order: the first three make
    // up the VisitIdentity.
    return ConsultationHeader{{db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)},
                              db::text(rows, 3),
                              db::text(rows, 4),
                              db::text(rows, 5)};
}

void cancelReceipt(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit)
{
    db::Transaction transaction(db);
    // Shared by the three statements below, each of which must therefore ask for the patient code
    // first and the year second.
    const QVariantList where{visit.patientCode, core::Val(visit.fYear)};
    db::run(db,
            u"UPDATE "_s + db::quoted(tables.lines)
                + u" SET ProcFees = 0 WHERE PatientCode = ? AND VAL(fYear) = ?"_s,
            where);
    db::run(db,
            u"UPDATE "_s + db::quoted(tables.header)
                + u" SET BillFees = 0 WHERE PatientCode = ? AND VAL(fYear) = ?"_s,
            where);
    // A desk still showing the visit's fees saves over the cancel no more.
    core::touchDocuments(db,
                         tables.visit,
                         u"SELECT PatientCode, SnoYear, fYear FROM "_s + db::quoted(tables.visit)
                             + u" WHERE PatientCode = ? AND VAL(fYear) = ?"_s,
                         where);
    // An exception thrown by a step above skips this line, so the fees are never committed without
    // the touch.
    transaction.commit();
}

} // namespace outdoor
