#pragma once

#include <platform/db/connection.h>

#include <QString>

// Header only, so that the helper programs the tests start use it without the test library.
namespace support {

// Whether the tests run on PostgreSQL (HOSPITAL_TEST_BACKEND=postgres) rather than SQLite.
inline bool onPostgres()
{
    return qEnvironmentVariable("HOSPITAL_TEST_BACKEND") == QStringLiteral("postgres");
}

// A test database on the backend the tests run on: the database of that name on the PostgreSQL
// server named by HOSPITAL_TEST_PG_* (the server's own test database when the name is empty),
// or the SQLite file of that path.
inline platform::db::Config testDatabase(const QString &databaseOrFile)
{
    platform::db::Config config;
    if (onPostgres()) {
        config.backend = platform::db::Config::Backend::Postgres;
        config.host = qEnvironmentVariable("HOSPITAL_TEST_PG_HOST", QStringLiteral("127.0.0.1"));
        config.port = qEnvironmentVariable("HOSPITAL_TEST_PG_PORT", QStringLiteral("5432")).toInt();
        config.database =
            databaseOrFile.isEmpty()
                ? qEnvironmentVariable("HOSPITAL_TEST_PG_DB", QStringLiteral("hospital_test"))
                : databaseOrFile;
        config.user = qEnvironmentVariable("HOSPITAL_TEST_PG_USER", QStringLiteral("postgres"));
        config.password = qEnvironmentVariable("HOSPITAL_TEST_PG_PASSWORD");
    } else {
        config.sqlitePath = databaseOrFile;
    }
    config.lockTimeoutMs = 30000;
    return config;
}

} // namespace support
