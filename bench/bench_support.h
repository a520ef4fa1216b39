#pragma once

#include <platform/db/connection.h>

#include <QString>

namespace bench {

// The database a benchmark works on: SQLite in a temporary file by default, or the PostgreSQL
// server named by HOSPITAL_BENCH_PG_* (a schema of its own, dropped at the end).
platform::db::Config benchConfig(const QString &label);
void dropBenchDatabase(const platform::db::Config &config);

} // namespace bench
