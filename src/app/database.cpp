#include "database.h"

#include <core/tables.h>
#include <platform/db/schema.h>

namespace app {

void declareAllTables()
{
    core::declareTables();
}

bool prepareDatabase(const QSqlDatabase &db)
{
    declareAllTables();
    return platform::db::createMissing(db);
}

} // namespace app
