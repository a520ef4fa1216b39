#include "test_database.h"

#include "backend.h"

#include <app/database.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

namespace {

const QString templateConnection = u"support_template"_s;
const QString adminConnection = u"support_admin"_s;
const QString resetConnection = u"support_reset"_s;
// Where the template keeps the rows of a new installation, for putting them back.
const QString seedSchema = u"hospital_seed"_s;

struct Made
{
    qsizetype declared = 0;                // tables declared when the template was made
    std::unique_ptr<QTemporaryDir> folder; // SQLite: holds the template file
    // PostgreSQL
    QString templateName;
    QString workName;
    qsizetype workDeclared = 0; // tables declared when the working database was last prepared
    QString shape;              // what the working database holds beyond its rows
    QString reset;              // the statements that put its rows back
};

Made &made()
{
    static Made value;
    return value;
}

// The databases of this program are named after its process, so that parallel test programs
// never meet and a later run can tell what a crashed one left behind.
QString databasePrefix()
{
    return u"hospital_t%1_"_s.arg(QCoreApplication::applicationPid());
}

// A connection to the server's own test database, for making and dropping databases.
QSqlDatabase admin()
{
    const auto connection = QSqlDatabase::database(adminConnection, false);
    return connection.isOpen() ? connection : db::open(testDatabase({}), adminConnection);
}

void dropDatabase(const QString &name)
{
    const bool force = db::scalar(admin(), u"SHOW server_version_num"_s)->toInt() >= 130000;
    db::run(admin(),
            u"DROP DATABASE IF EXISTS "_s + name + (force ? u" WITH (FORCE)"_s : QString()));
}

// Databases left by test programs that no longer run on this machine.
void dropLeftovers()
{
#ifdef Q_OS_UNIX
    const QString host = testDatabase({}).host;
    if (host != u"127.0.0.1" && host != u"localhost")
        return;
    static const QRegularExpression ours(u"^hospital_t(\\d+)_"_s);
    auto names =
        db::run(admin(), u"SELECT datname FROM pg_database WHERE datname LIKE 'hospital_t%'"_s);
    QStringList stale;
    while (names.next()) {
        const auto match = ours.match(names.value(0).toString());
        if (match.hasMatch() && ::kill(pid_t(match.captured(1).toLongLong()), 0) != 0
            && errno == ESRCH)
            stale << names.value(0).toString();
    }
    for (const auto &name : std::as_const(stale))
        dropDatabase(name);
#endif
}

// What a database holds beyond its rows: its schemas, tables, columns, indexes, functions and
// triggers. A test that changed any of them leaves a database that is made again.
QString shapeOf(const QSqlDatabase &conn)
{
    return db::scalar(conn,
                      u"SELECT md5(string_agg(x, ',' ORDER BY x)) FROM ("
                      u" SELECT 'n' || n.oid AS x FROM pg_namespace n"
                      u"  WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"
                      u" UNION ALL SELECT 'c' || c.oid || ':' || c.relnatts FROM pg_class c"
                      u"  JOIN pg_namespace n ON n.oid = c.relnamespace"
                      u"  WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"
                      u" UNION ALL SELECT 'a' || a.attrelid || ':' || a.attnum || ':' || a.atttypid"
                      u"  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
                      u"  JOIN pg_namespace n ON n.oid = c.relnamespace"
                      u"  WHERE n.nspname = 'public' AND a.attnum > 0 AND NOT a.attisdropped"
                      u" UNION ALL SELECT 'p' || p.oid FROM pg_proc p"
                      u"  JOIN pg_namespace n ON n.oid = p.pronamespace"
                      u"  WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"
                      u" UNION ALL SELECT 't' || oid FROM pg_trigger WHERE NOT tgisinternal) f"_s)
        ->toString();
}

QString quotedName(const QString &name)
{
    return u'"' + name + u'"';
}

// The template keeps a copy of each table that a new installation fills (also the program's
// own tables beside the declared ones, such as the numbers of an index of parts).
void keepSeedRows(const QSqlDatabase &conn)
{
    db::run(conn, u"CREATE SCHEMA "_s + seedSchema);
    QStringList names;
    auto tables = db::run(conn, u"SELECT tablename FROM pg_tables WHERE schemaname = 'public'"_s);
    while (tables.next())
        names << tables.value(0).toString();
    for (const auto &name : std::as_const(names)) {
        const QString from = u"public."_s + quotedName(name);
        if (db::scalar(conn, u"SELECT COUNT(*) FROM "_s + from)->toInt() > 0)
            db::run(conn,
                    u"CREATE TABLE "_s + seedSchema + u'.' + quotedName(name)
                        + u" AS SELECT * FROM "_s + from);
    }
}

// Statements that empty every table of the working database and put the seed rows back.
QString resetStatements(const QSqlDatabase &conn)
{
    QStringList statements;
    auto tables =
        db::run(conn, u"SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1"_s);
    while (tables.next())
        statements << u"DELETE FROM public."_s + quotedName(tables.value(0).toString());
    auto seeded = db::run(conn,
                          u"SELECT tablename FROM pg_tables WHERE schemaname = '"_s + seedSchema
                              + u"' ORDER BY 1"_s);
    while (seeded.next()) {
        const QString name = quotedName(seeded.value(0).toString());
        statements << u"INSERT INTO public."_s + name + u" SELECT * FROM "_s + seedSchema + u'.'
                          + name;
    }
    return statements.join(u"; "_s);
}

void makeTemplate()
{
    Made &made = support::made();
    db::Config config;
    if (onPostgres()) {
        dropLeftovers();
        made.templateName = databasePrefix() + u"tpl"_s;
        made.workName = databasePrefix() + u"work"_s;
        db::run(admin(), u"CREATE DATABASE "_s + made.templateName);
        config = testDatabase(made.templateName);
    } else {
        made.folder = std::make_unique<QTemporaryDir>();
        config = testDatabase(made.folder->filePath(u"Hospital.db"_s));
    }
    {
        const auto conn = db::open(config, templateConnection);
        app::prepareDatabase(conn);
        if (onPostgres())
            keepSeedRows(conn);
        else // everything into the file itself, so that a copy of it is whole
            db::run(conn, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }
    db::close(templateConnection);
    made.declared = db::declaredTables().size();
}

// The working database as the template has it, with the tables declared since.
void makeWorkingDatabase()
{
    Made &made = support::made();
    db::close(resetConnection);
    dropDatabase(made.workName);
    db::run(admin(), u"CREATE DATABASE "_s + made.workName + u" TEMPLATE "_s + made.templateName);
    const auto conn = db::open(testDatabase(made.workName), resetConnection);
    if (db::declaredTables().size() > made.declared)
        app::prepareDatabase(conn);
    made.workDeclared = db::declaredTables().size();
    made.shape = shapeOf(conn);
    made.reset = resetStatements(conn);
}

// Puts the working database back as the template has it: its rows when nothing else changed,
// otherwise the whole database.
void resetWorkingDatabase()
{
    Made &made = support::made();
    auto conn = QSqlDatabase::database(resetConnection, false);
    if (!conn.isOpen() || shapeOf(conn) != made.shape) {
        makeWorkingDatabase();
        return;
    }
    // Connections a test left open could hold rows; they end first.
    db::run(conn,
            u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
            u" WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
    db::run(conn, made.reset);
    if (db::declaredTables().size() > made.workDeclared) {
        app::prepareDatabase(conn);
        made.workDeclared = db::declaredTables().size();
        made.shape = shapeOf(conn);
        made.reset = resetStatements(conn);
    }
}

} // namespace

db::Config freshDatabase(const QString &folder)
{
    Made &made = support::made();
    if (made.declared == 0)
        makeTemplate();
    if (onPostgres()) {
        if (made.shape.isEmpty())
            makeWorkingDatabase();
        else
            resetWorkingDatabase();
        return testDatabase(made.workName);
    }
    const auto config = testDatabase(QDir(folder).filePath(u"data/Hospital.db"_s));
    QDir().mkpath(QFileInfo(config.sqlitePath).absolutePath());
    if (!QFile::copy(made.folder->filePath(u"Hospital.db"_s), config.sqlitePath))
        qFatal("Cannot copy the template database to %s", qPrintable(config.sqlitePath));
    if (db::declaredTables().size() > made.declared) {
        app::prepareDatabase(db::open(config, templateConnection));
        db::close(templateConnection);
    }
    return config;
}

void dropTemplate()
{
    Made &made = support::made();
    db::close(resetConnection);
    if (!made.templateName.isEmpty()) {
        dropDatabase(made.workName);
        dropDatabase(made.templateName);
    }
    made = Made{};
    db::close(adminConnection);
}

} // namespace support
