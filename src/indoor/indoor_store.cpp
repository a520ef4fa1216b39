#include "indoor_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

std::optional<PatientNames> patientNames(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db, u"SELECT Name, FHName FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!row.next())
        return std::nullopt;
    return PatientNames{db::text(row, 0), db::text(row, 1)};
}

} // namespace indoor
