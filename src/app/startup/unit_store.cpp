/*
 * Lists the units for picking, sorted by Code in the query; a table without rows gives an empty
 * list.
 */
#include "unit_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

QList<OpdUnit> readUnits(const QSqlDatabase &db)
{
    auto query = db::run(db, u"SELECT Code, Name FROM DrUnit ORDER BY Code"_s);
    QList<OpdUnit> units;
    while (query.next())
        units.append({db::text(query, 0), db::text(query, 1)});
    return units;
}

} // namespace app
