#pragma once

#include <platform/db/connection.h>

#include <QString>

// The database of a new installation, made once per test program and copied for each test. On
// SQLite each test gets a copy of the file. On PostgreSQL the program works in one database made
// from a template database; before each test its rows are put back as the template has them, or,
// when a test changed what the database holds beyond its rows (tables, columns, schemas,
// functions), it is made from the template again.
namespace support {

// A fresh database for one test: on SQLite the file Hospital.db under `folder`/data. The tables
// declared since the template was made are added to it.
platform::db::Config freshDatabase(const QString &folder);

// Removes what the test program made on the server; called once, when its tests have run.
void dropTemplate();

} // namespace support
