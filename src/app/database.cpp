#include "database.h"

#include <accounts/tables.h>
#include <clinical/tables.h>
#include <core/session/seed.h>
#include <core/tables.h>
#include <indoor/tables.h>
#include <masters/tables.h>
#include <outdoor/tables.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <reports/tables.h>
#include <views/tables.h>

namespace app {

namespace {

// A connection that does not open at once gets one more try before the start-up gives up.
constexpr int openAttempts = 2;

} // namespace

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

bool openDatabase(const platform::db::Config &config)
{
    declareAllTables();
    QSqlDatabase connection;
    for (int attempt = 1; !connection.isOpen(); ++attempt) {
        try {
            connection = platform::db::open(config);
        } catch (const platform::db::Error &) {
            if (attempt == openAttempts)
                throw;
        }
    }
    return prepareDatabase(connection); // a missing database is created with its rows
}

} // namespace app
