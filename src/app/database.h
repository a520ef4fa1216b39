#pragma once

#include <core/session/seed.h>

#include <QSqlDatabase>
#include <QStringList>

namespace platform::db {
struct Config;
}

namespace app {

// Declares the tables of every module (once per run).
void declareAllTables();
// Creates what is missing in the database and, when it was empty, writes the rows a new
// installation of the edition ships with. Returns true for a new database. Given
// `upgradePending`, a database that an earlier version made and that needs its upgrade (see
// db::createMissing) is left as it is and *upgradePending set.
bool prepareDatabase(const QSqlDatabase &db,
                     int newEdition = core::defaultEdition,
                     bool *upgradePending = nullptr);

// The program's database as start-up opens it, for the program and the tests alike: every
// module's tables declared first, so that the connection makes its scratch tables from them as
// it opens (a connection that does not open at once gets one more try, unless it gave up on a
// lock; an embedded database's file that another program holds is waited for first, see
// waitForTheHeldFile), then what is missing
// created; a database made by an earlier version is first brought up to date (see
// bringUpToDate), and one whose tables another workstation is making or upgrading at that moment
// is waited for in the same way. From then on the connection, whenever it is opened again after
// it was lost, keeps the logged-in user's flag (core::keepLoginMark). Returns true for a new
// database. Throws db::Error when it cannot be opened or brought up to date: a server that took
// the first try's connection and lost it, then refused the second, as one out of reach
// (db::Error::serverUnreachable()); a file held until the wait gave up, as the opening's failure
// (db::Error::heldWhileOpening).
bool openDatabase(const platform::db::Config &config, int newEdition = core::defaultEdition);

// The edition a new database is made for: the start option "--edition N", else the setting
// "edition" of the section [installation] of hospital.ini, else 101. A number that is no edition
// of the program is told (through `refused`) and the default taken.
int newInstallationEdition(const QStringList &arguments,
                           const QString &iniPath,
                           QString *refused = nullptr);

} // namespace app
