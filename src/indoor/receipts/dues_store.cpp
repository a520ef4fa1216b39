/*
 * Reads the dues left after discharge together with their patients' details, and overwrites the
 * amount of one patient's due.
 */
#include "dues_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

QList<DueRow> storedDues(const QSqlDatabase &db)
{
    QList<DueRow> rows;
    const core::PatientColumns columns = core::indoorPatientColumns();
    // The four fixed columns come first and are read by position, so a column added before the
    // patient list shifts the indexes below. VAL orders the IPD numbers numerically, 9 before 10.
    auto query = db::run(db,
                         u"SELECT d.PatientCode, d.DueAmount, i.IPDNo, i.RegNo, "_s
                             + core::patientSelectList(columns, u"i"_s)
                             + u" FROM IndoorDueAfterDischarge d, Indoor i WHERE d.DueAmount > 0"
                               " AND d.PatientCode = i.Code ORDER BY VAL(i.IPDNo)"_s);
    while (query.next()) {
        rows.append({db::text(query, 0),
                     core::moneyOrZero(query, 1),
                     db::text(query, 2),
                     db::text(query, 3),
                     core::readPatient(query, columns)});
    }
    return rows;
}

// Only updates: a patient without a stored due gets no new row.
void rewriteDue(const QSqlDatabase &db, const QString &patientCode, core::Money due)
{
    db::run(db,
            u"UPDATE IndoorDueAfterDischarge SET DueAmount = ? WHERE PatientCode = ?"_s,
            {core::moneyValue(due), patientCode});
}

} // namespace indoor
