#include <app/database.h>
#include <masters/people/registration_store.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/backend.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The database as the tools of a hospital's IT person read it: the sqlite3 shell on the embedded
// file and on a backup file, psql, pg_dump and pg_restore on the server.
class tst_database_tools : public QObject
{
    Q_OBJECT

private slots:
    void sqliteShellChecksVacuumsAndDumpsTheFile_data();
    void sqliteShellChecksVacuumsAndDumpsTheFile();
    void pgRestoreMakesADatabaseThatRefusesDuplicates();
    void indexesOfAnEarlierVersionAreMadeAgain();
    void indexThatRefusesStoredRowsStopsTheUpgrade();
};

namespace {

struct Shell
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end, `input` on its standard input.
Shell runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

Shell sqlite3(const QString &file, const QString &sql)
{
    return runTool(u"sqlite3"_s, {u"-bail"_s, file, sql});
}

// A visit of the year 2026 with its yearly serial written as given.
QString visitInsert(const QString &serial, const QString &patientCode)
{
    return u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode) VALUES ('2026', '%1', '%2');"_s.arg(
        serial, patientCode);
}

// The indexes a file holds by name, each unique one marked with a '!'.
QString indexes(const QString &file)
{
    return sqlite3(file,
                   u"SELECT group_concat(name, ' ') FROM (SELECT name"
                   u" || CASE WHEN sql LIKE 'CREATE UNIQUE INDEX%' THEN '!' ELSE '' END AS name"
                   u" FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name)"_s)
        .out;
}

// The codes of the registrations the program finds by a part of their phone number.
QStringList foundByPhone(const QString &phone)
{
    masters::RegistrationSearch search;
    search.phone = phone;
    QStringList codes;
    for (const auto &row : masters::searchRegistrations(db::connection(), search))
        codes << row.code;
    codes.sort();
    return codes;
}

} // namespace

void tst_database_tools::sqliteShellChecksVacuumsAndDumpsTheFile_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("home database") << false;
    QTest::newRow("backup file") << true;
}

// The shell checks, writes, vacuums and dumps the file without the program's functions, and a
// copy rebuilt from the dump keeps every index: it still refuses a serial drawn twice, also when
// written otherwise. The index of the phone numbers' parts is the home database's alone: the
// shell's triggers keep it in step, and the program makes it for a backup file's copy.
void tst_database_tools::sqliteShellChecksVacuumsAndDumpsTheFile()
{
    QFETCH(bool, backup);
    if (QStandardPaths::findExecutable(u"sqlite3"_s).isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    if (!backup && support::Fixture::postgres())
        QSKIP("the home database is on the server");
    support::Fixture fixture;
    for (const QString &code : {u"P1"_s, u"P2"_s, u"P3"_s})
        db::run(fixture.db(),
                u"INSERT INTO Registration (Code, RegistrationNo, PhoneNo) VALUES (?, ?, ?)"_s,
                {code, code, u"98765-"_s + code});
    db::run(fixture.db(), u"DELETE FROM Registration WHERE Code = 'P1'"_s);
    QString file = fixture.config().sqlitePath;
    if (backup) {
        file = QDir(fixture.folder()).filePath(u"backup.db"_s);
        db::writeBackup(fixture.db(), file);
    } else {
        db::run(fixture.db(), u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }

    QCOMPARE(sqlite3(file, u"PRAGMA integrity_check"_s).out, u"ok"_s);
    const Shell written = sqlite3(
        file,
        visitInsert(u"7"_s, u"2026-7"_s)
            + u"INSERT INTO TakeYear (YearOfOperation) VALUES ('2031');"
              u"INSERT INTO IndoorBill (BillNo, Year, TotalAmount) VALUES ('5', '2026', 10.1);"
              u"INSERT INTO Registration (Code, RegistrationNo, PhoneNo)"
              u" VALUES ('S1', 'S1', '3334445555');"_s);
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    const Shell vacuum = sqlite3(file, u"VACUUM"_s);
    QVERIFY2(vacuum.exitCode == 0, qPrintable(vacuum.err));
    QCOMPARE(sqlite3(file, u"PRAGMA integrity_check"_s).out, u"ok"_s);
    const QString parts = u"ix_registration_phoneno_parts"_s;
    const QString partsTables =
        u"SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '"_s + parts + u"%'"_s;
    // a backup from PostgreSQL holds no parts; the copy of a SQLite database holds its own,
    // which the shell's triggers keep in step with the number it wrote
    if (backup && db::isPostgres(fixture.db())) {
        QCOMPARE(sqlite3(file, partsTables).out, u"0"_s);
    } else {
        const Shell inStep = sqlite3(
            file,
            u"SELECT group_concat(Part) FROM %1 WHERE Code = 'S1' AND Part LIKE '4445%'"_s.arg(
                parts));
        QVERIFY2(inStep.exitCode == 0, qPrintable(inStep.err));
        QCOMPARE(inStep.out, u"4445555"_s);
    }

    const Shell dump = runTool(u"sqlite3"_s, {file, u".dump"_s});
    QCOMPARE(dump.exitCode, 0);
    const QString copy = QDir(fixture.folder()).filePath(u"copy.db"_s);
    const Shell read = runTool(u"sqlite3"_s, {u"-bail"_s, copy}, dump.out.toUtf8());
    QVERIFY2(read.exitCode == 0 && read.err.isEmpty(), qPrintable(read.err));
    const QString made = indexes(file);
    QVERIFY(made.contains(u"ix_outdoor_snoyearfy!"_s));
    QCOMPARE(indexes(copy), made);
    for (const QString &again : {u"7"_s, u" 7"_s, u"07"_s, u"7.0"_s}) {
        const Shell twice = sqlite3(copy, visitInsert(again, u"2026-8"_s));
        QVERIFY2(twice.err.contains(u"UNIQUE constraint failed"_s), qPrintable(again));
    }
    QVERIFY(sqlite3(copy, visitInsert(u"8"_s, u"2026-8"_s)).exitCode == 0);

    if (support::Fixture::postgres())
        return; // the program's connection stays on the server
    db::Config copied = fixture.config();
    copied.backend = db::Config::Backend::Sqlite;
    copied.sqlitePath = copy;
    QCOMPARE(app::openDatabase(copied), false);
    QCOMPARE(foundByPhone(u"765-P"_s), (QStringList{u"P2"_s, u"P3"_s}));
    QCOMPARE(foundByPhone(u"4445"_s), QStringList{u"S1"_s});
}

// pg_dump and pg_restore carry the schema's function and the indexes made on it into another
// database, which refuses a serial drawn twice as the program's database does.
void tst_database_tools::pgRestoreMakesADatabaseThatRefusesDuplicates()
{
    if (!support::Fixture::postgres())
        QSKIP("on the PostgreSQL server only");
    if (QStandardPaths::findExecutable(u"pg_dump"_s).isEmpty()
        || QStandardPaths::findExecutable(u"pg_restore"_s).isEmpty())
        QSKIP("pg_dump and pg_restore are not installed");
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode) VALUES ('2026', '7', '2026-7')"_s);
    const db::Config config = fixture.config();
    const QString restored = u"hospital_t%1_restored"_s.arg(QCoreApplication::applicationPid());
    const QStringList server{
        u"-h"_s, config.host, u"-p"_s, QString::number(config.port), u"-U"_s, config.user};
    qputenv("PGPASSWORD", config.password.toUtf8());
    db::run(fixture.db(), u"DROP DATABASE IF EXISTS "_s + restored);
    db::run(fixture.db(), u"CREATE DATABASE "_s + restored);
    const auto dropRestored = qScopeGuard([&] {
        db::close(u"restored"_s);
        db::run(fixture.db(), u"DROP DATABASE IF EXISTS "_s + restored + u" WITH (FORCE)"_s);
    });

    QProcess dumping;
    QProcess restore;
    dumping.setStandardOutputProcess(&restore);
    dumping.start(u"pg_dump"_s, server + QStringList{u"-Fc"_s, u"-d"_s, config.database});
    restore.start(u"pg_restore"_s,
                  server + QStringList{u"--exit-on-error"_s, u"--no-owner"_s, u"-d"_s, restored});
    QVERIFY(dumping.waitForFinished(120000) && restore.waitForFinished(120000));
    QCOMPARE(dumping.exitCode(), 0);
    QVERIFY2(restore.exitCode() == 0, restore.readAllStandardError().constData());

    db::Config copyConfig = config;
    copyConfig.database = restored;
    // Opened as another program's database, so that the program sets up nothing of its own.
    const auto copy = db::openForReading(copyConfig, u"restored"_s);
    const QString uniqueIndexes = u"SELECT string_agg(indexname, ' ' ORDER BY indexname)"
                                  u" FROM pg_indexes WHERE schemaname = 'public'"
                                  u" AND indexdef LIKE 'CREATE UNIQUE INDEX%'"_s;
    QCOMPARE(db::scalar(copy, uniqueIndexes)->toString(),
             db::scalar(fixture.db(), uniqueIndexes)->toString());
    for (const QString &again : {u"7"_s, u" 7"_s, u"07"_s}) {
        QSqlQuery twice(copy);
        QVERIFY(!twice.exec(u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode)"
                            u" VALUES ('2026', '"_s
                            + again + u"', '2026-8')"_s));
    }
    QCOMPARE(db::scalar(copy, u"SELECT val(' 12.5e1x')"_s)->toDouble(), 125.0);
}

namespace {

// The function val(text) as an earlier version made it on PostgreSQL: it read no exponent.
const QString earlierVal = uR"(CREATE OR REPLACE FUNCTION val(t text) RETURNS double precision
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT COALESCE(CAST(substring(t from '^[ \t]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+))')
                         AS double precision), 0) $$; REINDEX TABLE OutDoor)"_s;

// Runs statements as an earlier version ran them, past the program's writing of VAL.
void asAnEarlierVersion(const QStringList &statements)
{
    QSqlQuery earlier(db::connection());
    for (const QString &statement : statements)
        QVERIFY2(earlier.exec(statement), qPrintable(statement));
}

QString indexStatement(const QString &name)
{
    return db::scalar(db::connection(), u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {name})
        ->toString();
}

} // namespace

// A database whose indexes an earlier version made on its own reading of numbers (on SQLite the
// program's VAL, which the shell lacks; on PostgreSQL a val that did not read exponents) gets
// them made again by the next start, its rows kept, and finds and refuses numbers by the new
// reading.
void tst_database_tools::indexesOfAnEarlierVersionAreMadeAgain()
{
    support::Fixture fixture;
    db::run(
        db::connection(),
        u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode) VALUES ('2026', '1e3', '2026-1')"_s);
    if (support::Fixture::postgres())
        asAnEarlierVersion({earlierVal});
    else
        asAnEarlierVersion(
            {u"DROP INDEX ix_outdoor_snoyearfy"_s,
             u"CREATE UNIQUE INDEX ix_outdoor_snoyearfy ON OutDoor (fYear, (VAL(SnoYear)))"_s});

    QCOMPARE(app::openDatabase(fixture.config()), false); // the next start
    const auto conn = db::connection();
    if (support::Fixture::postgres()) {
        db::run(conn, u"SET enable_seqscan = off"_s); // found through the index made again
    } else {
        QCOMPARE(indexStatement(u"ix_outdoor_snoyearfy"_s),
                 u"CREATE UNIQUE INDEX ix_outdoor_snoyearfy ON OutDoor (fYear, "_s
                     + u"(COALESCE(CAST(SnoYear AS REAL), 0)))"_s);
        db::run(conn, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        if (!QStandardPaths::findExecutable(u"sqlite3"_s).isEmpty())
            QCOMPARE(sqlite3(fixture.config().sqlitePath, u"PRAGMA integrity_check"_s).out,
                     u"ok"_s);
    }
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2026' AND VAL(SnoYear) = 1000"_s), 1);
    QVERIFY_THROWS_EXCEPTION(
        db::Error,
        db::run(
            conn,
            u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode) VALUES ('2026', '1000', 'x')"_s));
}

// Rows an earlier version's index let in but the index made again refuses (two serials of a
// year that now read as the same number) stop the start with a message; nothing is changed, and
// once the rows are corrected the next start goes through.
void tst_database_tools::indexThatRefusesStoredRowsStopsTheUpgrade()
{
    support::Fixture fixture;
    const bool postgres = support::Fixture::postgres();
    if (postgres)
        asAnEarlierVersion({earlierVal});
    else // the earlier index did not refuse them
        asAnEarlierVersion(
            {u"DROP INDEX ix_outdoor_snoyearfy"_s,
             u"CREATE INDEX ix_outdoor_snoyearfy ON OutDoor (fYear, VAL(SnoYear))"_s});
    asAnEarlierVersion({u"INSERT INTO OutDoor (fYear, SnoYear, PatientCode)"
                        u" VALUES ('2026', '1e3', '2026-1'), ('2026', '1000', '2026-2')"_s});
    try {
        app::openDatabase(fixture.config());
        QFAIL("the start went through");
    } catch (const db::Error &error) {
        QVERIFY2(error.description().startsWith(
                     u"The database cannot be brought up to this version of the program: a "
                     u"unique index it makes again refuses rows the database holds ("_s),
                 qPrintable(error.description()));
        QVERIFY2(error.description().contains(u"ix_outdoor_snoyearfy"_s),
                 qPrintable(error.description()));
    }
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2026'"_s), 2);
    if (postgres)
        QCOMPARE(db::scalar(db::connection(), u"SELECT val('1e3')"_s)->toDouble(), 1.0);
    else
        QVERIFY(indexStatement(u"ix_outdoor_snoyearfy"_s).startsWith(u"CREATE INDEX"_s));

    db::run(db::connection(), u"DELETE FROM OutDoor WHERE SnoYear = '1e3'"_s);
    QCOMPARE(app::openDatabase(fixture.config()), false);
    QCOMPARE(db::scalar(db::connection(), u"SELECT VAL('1e3')"_s)->toDouble(), 1000.0);
    if (!postgres)
        QVERIFY(indexStatement(u"ix_outdoor_snoyearfy"_s).startsWith(u"CREATE UNIQUE INDEX"_s));
}

HOSPITAL_TEST(tst_database_tools)
#include "tst_database_tools.moc"
