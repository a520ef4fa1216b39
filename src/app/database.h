#pragma once

#include <QSqlDatabase>

namespace platform::db {
struct Config;
}

namespace app {

// Declares the tables of every module (once per run).
void declareAllTables();
// Creates what is missing in the database and, when it was empty, writes the rows a new
// installation ships with. Returns true for a new database.
bool prepareDatabase(const QSqlDatabase &db);

// The program's database as start-up opens it, for the program and the tests alike: every
// module's tables declared first, so that the connection makes its scratch tables from them as
// it opens (a connection that does not open at once gets one more try), then what is missing
// created. Returns true for a new database. Throws db::Error when it cannot be opened.
bool openDatabase(const platform::db::Config &config);

} // namespace app
