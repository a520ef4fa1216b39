#include "database.h"

#include <accounts/tables.h>
#include <clinical/tables.h>
#include <core/tables.h>
#include <indoor/tables.h>
#include <masters/tables.h>
#include <outdoor/tables.h>
#include <reports/tables.h>
#include <views/tables.h>
#include <platform/db/schema.h>

namespace app {

void declareAllTables()
{
    core::declareTables();
    masters::declareTables();
    reports::declareTables();
    outdoor::declareTables();
    indoor::declareTables();
    clinical::declareTables();
    views::declareTables();
    accounts::declareTables();
}

bool prepareDatabase(const QSqlDatabase &db)
{
    declareAllTables();
    return platform::db::createMissing(db);
}

} // namespace app
