#include "database.h"

#include <accounts/tables.h>
#include <app/startup/database_upgrade.h>
#include <app/startup/start_waits.h>
#include <clinical/tables.h>
#include <core/registry/editions.h>
#include <core/session/login.h>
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

#include <QSettings>

using namespace Qt::StringLiterals;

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

bool prepareDatabase(const QSqlDatabase &db, int newEdition, bool *upgradePending)
{
    declareAllTables();
    // The tables and the shipped rows of a new database come together or not at all, so that a
    // failed first start leaves no empty database that later starts would take as prepared.
    platform::db::Transaction transaction(db);
    const bool fresh = platform::db::createMissing(db, upgradePending);
    if (upgradePending && *upgradePending)
        return false; // nothing made
    if (fresh)
        core::seedNewDatabase(db, newEdition);
    transaction.commit();
    return fresh;
}

bool openDatabase(const platform::db::Config &config, int newEdition)
{
    declareAllTables();
    platform::db::setReopenedHandler(core::keepLoginMark);
    if (config.backend == platform::db::Config::Backend::Sqlite)
        waitForTheHeldFile(config);
    QSqlDatabase connection;
    bool lost = false; // the last attempt's connection was opened, then lost as it was set up
    for (int attempt = 1; !connection.isOpen(); ++attempt) {
        try {
            connection = platform::db::open(config);
        } catch (const platform::db::Error &error) {
            // A server that took the connection and then takes no new one went away as the
            // program opened the database (stopped, starting again, the network to it down):
            // out of reach, not a server the program never found.
            if (attempt == openAttempts && lost && !error.isConnectionLost())
                throw platform::db::Error::serverUnreachable();
            // A lock given up on was waited for as long as the opening waits for one.
            if (attempt == openAttempts || error.isLockGivenUp())
                throw;
            lost = error.isConnectionLost();
        }
    }
    bool upgradePending = false;
    const bool fresh = prepareDatabase(connection, newEdition, &upgradePending);
    if (!upgradePending)
        return fresh; // a missing database is made with its rows
    bringUpToDate(config);
    return prepareDatabase(connection, newEdition);
}

int newInstallationEdition(const QStringList &arguments, const QString &iniPath, QString *refused)
{
    QString given;
    if (const qsizetype at = arguments.indexOf(u"--edition"_s);
        at >= 0 && at + 1 < arguments.size())
        given = arguments.at(at + 1);
    else
        given =
            QSettings(iniPath, QSettings::IniFormat).value(u"installation/edition"_s).toString();
    if (given.trimmed().isEmpty())
        return core::defaultEdition;
    bool number = false;
    const int edition = given.trimmed().toInt(&number);
    if (number && core::editionNumbers().contains(edition))
        return edition;
    if (refused)
        *refused = given;
    return core::defaultEdition;
}

} // namespace app
