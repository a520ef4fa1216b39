/*
 * Looks up one Indoor row by its Code and turns it into a patient; the same column set builds the
 * select list and reads the row, so the two match.
 */
#include "indoor_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

std::optional<core::Patient> stayPatient(const QSqlDatabase &db, const QString &patientCode)
{
    const core::PatientColumns columns = core::indoorPatientColumns();
    auto row =
        db::run(db,
                u"SELECT "_s + core::patientSelectList(columns) + u" FROM Indoor WHERE Code = ?"_s,
                {patientCode});
    if (!row.next())
        return std::nullopt;
    return core::readPatient(row, columns);
}

} // namespace indoor
