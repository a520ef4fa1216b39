/*
 * Finds the admission still open in a bed: the Indoor row of that bed whose three discharge date
 * parts, joined and trimmed, leave an empty text. Its code, IPD number and year come back as text.
 */
#include "bed_patient_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

std::optional<BedPatient> openBedPatient(const QSqlDatabase &db, const QString &bedCode)
{
    if (bedCode.trimmed().isEmpty())
        return std::nullopt;
    auto query = db::run(db,
                         u"SELECT Code, IPDNo, Year FROM Indoor WHERE Bed = ?"
                         u" AND TRIM(DateDiscDate || DateDiscMonth || DateDiscYear) = ''"_s,
                         {bedCode});
    if (!query.next())
        return std::nullopt;
    return BedPatient{db::text(query, 0), db::text(query, 1), db::text(query, 2)};
}

} // namespace core
