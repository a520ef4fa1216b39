#include "bench_support.h"

#include <platform/db/query.h>

#include <QDir>
#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace bench {

platform::db::Config benchConfig(const QString &label)
{
    platform::db::Config config;
    if (qEnvironmentVariable("HOSPITAL_BENCH_BACKEND") == u"postgres") {
        config.backend = platform::db::Config::Backend::Postgres;
        config.host = qEnvironmentVariable("HOSPITAL_BENCH_PG_HOST", u"127.0.0.1"_s);
        config.port = qEnvironmentVariable("HOSPITAL_BENCH_PG_PORT", u"5432"_s).toInt();
        config.database = qEnvironmentVariable("HOSPITAL_BENCH_PG_DB", u"hospital_bench"_s);
        config.user = qEnvironmentVariable("HOSPITAL_BENCH_PG_USER", u"postgres"_s);
        config.schema = u"bench_"_s + label.toLower();
    } else {
        config.sqlitePath = QDir::temp().filePath(u"hospital_bench_%1.db"_s.arg(label));
    }
    return config;
}

void dropBenchDatabase(const platform::db::Config &config)
{
    if (config.backend == platform::db::Config::Backend::Postgres)
        platform::db::run(platform::db::connection(),
                          u"DROP SCHEMA IF EXISTS "_s + config.schema + u" CASCADE"_s);
    platform::db::close();
    if (config.backend == platform::db::Config::Backend::Sqlite) {
        QFile::remove(config.sqlitePath);
        QFile::remove(config.sqlitePath + u"-wal"_s);
        QFile::remove(config.sqlitePath + u"-shm"_s);
    }
}

QSqlDatabase filledDatabase(const QString &label,
                            qint64 size,
                            const std::function<void(const QSqlDatabase &)> &fill)
{
    static QHash<QString, qint64> filled;
    if (filled.value(label, -1) != size) {
        const auto config = benchConfig(label);
        platform::db::open(config);
        dropBenchDatabase(config);
        fill(platform::db::open(config));
        filled.insert(label, size);
    }
    return platform::db::connection();
}

} // namespace bench
