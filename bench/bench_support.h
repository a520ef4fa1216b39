#pragma once

#include <platform/db/connection.h>

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace bench {

// The database a benchmark works on: SQLite in a temporary file by default, or the PostgreSQL
// server named by HOSPITAL_BENCH_PG_* (a schema of its own, dropped at the end).
platform::db::Config benchConfig(const QString &label);
void dropBenchDatabase(const platform::db::Config &config);

// The benchmark database of the label, filled by `fill` the first time this size is asked for:
// each new size starts again from an empty database (also after an interrupted run).
QSqlDatabase filledDatabase(const QString &label,
                            qint64 size,
                            const std::function<void(const QSqlDatabase &)> &fill);

} // namespace bench
