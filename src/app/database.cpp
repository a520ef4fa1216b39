#include "database.h"

#include <accounts/tables.h>
#include <clinical/tables.h>
#include <core/session/seed.h>
#include <core/tables.h>
#include <indoor/tables.h>
#include <masters/tables.h>
#include <outdoor/tables.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <reports/tables.h>
#include <views/tables.h>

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
    // The tables and the shipped rows of a new database come together or not at all, so that a
    // failed first start leaves no empty database that later starts would take as prepared.
    platform::db::Transaction transaction(db);
    const bool fresh = platform::db::createMissing(db);
    if (fresh)
        core::seedNewDatabase(db);
    transaction.commit();
    return fresh;
}

} // namespace app
