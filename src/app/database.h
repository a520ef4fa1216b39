#pragma once

#include <QSqlDatabase>

namespace app {

// Declares the tables of every module (once per run).
void declareAllTables();
// Creates what is missing in the database and, when it was empty, writes the rows a new
// installation ships with. Returns true for a new database.
bool prepareDatabase(const QSqlDatabase &db);

} // namespace app
