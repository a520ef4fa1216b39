#include <app/database.h>
#include <app/frmMdiMain.h>
#include <app/startup/duty.h>
#include <app/startup/frmShift.h>
#include <app/startup/frmUnit.h>
#include <app/startup/program.h>
#include <app/startup/startup.h>
#include <core/session/globals.h>
#include <core/session/password.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/settings/settings.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/workstation.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <optional>
#include <sodium.h>

using namespace Qt::StringLiterals;
using namespace platform;
using Outcome = app::Startup::Outcome;

namespace {

// What the login step saw of the start-up.
struct LoginSeen
{
    int logins = 0;
    bool windowVisible = true;
    QString caption;
    bool loginWaits = false; // an event loop of the login ran until it was left: no quit was asked
};

// Whether an event loop run now waits until it is left, as a dialog's waits for its answer. One
// of an application told to quit returns at once.
bool eventLoopWaits()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(3); });
    return loop.exec() == 3;
}

// The start-up on the fixture's database, with a login that always succeeds as the built-in
// user (or is cancelled).
Outcome start(app::frmMdiMain &window, LoginSeen *seen = nullptr, bool loginSucceeds = true)
{
    app::Startup::Steps steps;
    steps.login = [=](app::frmMdiMain &main) {
        if (seen) {
            ++seen->logins;
            seen->windowVisible = main.isVisible();
            seen->caption = main.windowTitle();
            seen->loginWaits = eventLoopWaits();
        }
        if (loginSucceeds) {
            core::globals().gstrUserCode = u"0000000000"_s;
            core::globals().gstrUserName = u"Administrator"_s;
        }
        return loginSucceeds;
    };
    steps.unitAndShift = [](app::frmMdiMain &main) {
        QVERIFY(!main.isVisible()); // the main window shows only after both questions
        app::frmUnit unit;
        unit.cmdOK_Click();
        app::frmShift shift;
        shift.cmdOk_Click();
    };
    return app::Startup(window, steps).run();
}

// The start-up reads the connection from hospital.ini, as an ordinary run does.
void configure(const db::Config &config)
{
    QVERIFY(db::writeConfig(settings::iniPath(), config));
}

// What the program says when it ends at the opening of the database for the server's sake.
const QString openingFailed =
    u"The database could not be opened: the connection to the database "
    u"server was lost. Start the program again once the server is back."_s;

// How the server goes away while the start-up opens the database.
enum class ServerGone {
    ShutDown,    // shut down fast, and still down
    Restarted,   // shut down fast and started again before the program is told
    NetworkDown, // the network to it cut, and still down
};

// Where the start-up is when the server goes away.
enum class GoneAt {
    CompanyRecord,   // it waits for another workstation's lock on the company record's table
    BedMap,          // the same on the rooms' table, which the bed map reads as it loads
    ConnectionSetUp, // at the first statement on the opening's connection
    BeforeTheStart,  // before the program connects: the server never takes its connection
};

void setCompany(const QSqlDatabase &db, int edition, const QString &name = u"City Hospital"_s)
{
    db::run(db,
            u"UPDATE CompInfo SET Co_Code = ?, cName = ?, FileChargeAmount = '25',"
            u" AdmitPatientDirect = 0"_s,
            {edition, name});
}

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheYearTheCompanyAndTheLogin();
    void missingDatabaseIsCreatedWithItsRows();
    void programPrintsAnEngineDocumentOnANewAndAnExistingHome();
    void workstationsStartingTogetherMakeTheTablesOneAtATime();
    void roleOwningItsSchemaNeedsNoOtherRight();
    void helpPrintsTheOptionsAndEnds_data();
    void helpPrintsTheOptionsAndEnds();
    void newInstallationEdition_data();
    void newInstallationEdition();
    void newHomeTakesTheEditionItIsGiven();
    void currentYear_data();
    void currentYear();
    void noCompanyRow();
    void editionSettings_data();
    void editionSettings();
    void brisvaneAsksForUnitAndShiftFirst();
    void cancelledLoginEndsTheStartup();
    void failureBeforeTheLoginEndsTheProgram();
    void connectionLostAsTheDatabaseOpensIsToldAsTheOpenings_data();
    void connectionLostAsTheDatabaseOpensIsToldAsTheOpenings();
    void serverGoneAsTheDatabaseOpensIsToldAsTheOpenings_data();
    void serverGoneAsTheDatabaseOpensIsToldAsTheOpenings();
    void tableHeldAsTheDatabaseOpensIsToldAsTheOpenings_data();
    void tableHeldAsTheDatabaseOpensIsToldAsTheOpenings();
    void fileHeldAsTheDatabaseOpensIsToldAsTheOpenings_data();
    void fileHeldAsTheDatabaseOpensIsToldAsTheOpenings();
    void windowClosedBeforeTheMainWindowLeavesTheStartGoing();
    void lockTimeoutIsTakenInRangeOrToldAndLeftAtTheDefault_data();
    void lockTimeoutIsTakenInRangeOrToldAndLeftAtTheDefault();
    void unwritableConfigurationIsReported();
    void passwordFileIsKeptPrivate();
    void placementAndViewsOfTheLastRun();
    void sizeAndMaximisingAreKeptForTheNextRun();
    void firstRunOpensAtTheWorkArea();
    void savedPlaceIsFittedAndCentredOnTheScreen_data();
    void savedPlaceIsFittedAndCentredOnTheScreen();
    void unitOnDuty_data();
    void unitOnDuty();
    void shiftByTheClock();
};

void tst_startup::startsWithTheYearTheCompanyAndTheLogin()
{
    support::Fixture fixture;
    configure(fixture.config());
    setCompany(fixture.db(), 1);
    app::frmMdiMain window;
    LoginSeen seen;
    QCOMPARE(start(window, &seen), Outcome::Started);

    QCOMPARE(seen.logins, 1);
    QVERIFY(!seen.windowVisible); // hidden while the login runs
    QCOMPARE(seen.caption, u"City Hospital  ( 01/04/2026 - 31/03/2027 )"_s);
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QLabel *>(u"Panels(1)"_s)->text(), u"User : Administrator"_s);
    const auto &globals = core::globals();
    QCOMPARE(globals.gstrCurrentYear, u"2026"_s);
    QCOMPARE(globals.gstrYearRange, u"2026 - 2027"_s);
    QCOMPARE(globals.gdtmToday, QDate(2026, 6, 15));
    QCOMPARE(globals.gdtmTotalsDate, QDate(2026, 6, 15));
    QCOMPARE(globals.gintCoCode, 1);
    QVERIFY(window.item(u"mnuFileCompanyInfo"_s)->isVisible()); // in every edition
    QVERIFY(!window.item(u"mnuDirectIndoor"_s)->isVisible());
    QVERIFY(fixture.messages().shown.isEmpty());
    window.close();
}

// A first start creates the database with its rows; the built-in user's password is hashed at
// the program's own cost (the tests lower it everywhere else).
void tst_startup::missingDatabaseIsCreatedWithItsRows()
{
    support::Fixture fixture;
    settings::setHome(QDir(fixture.folder()).filePath(u"fresh"_s));
    db::Config config = fixture.config();
    config.sqlitePath = settings::databasePath();
    config.schema = u"t_%1"_s.arg(QRandomGenerator::global()->generate64(), 0, 16);
    configure(config);
    QVERIFY(!QFile::exists(settings::databasePath()));

    app::frmMdiMain window;
    core::useMinimumHashCost(false);
    const Outcome outcome = start(window);
    core::useMinimumHashCost(true);
    QCOMPARE(outcome, Outcome::Started);
    QCOMPARE(fixture.count(u"TakeYear"_s), 1);
    QCOMPARE(fixture.count(u"User"_s), 1);
    const QByteArray stored =
        db::scalar(fixture.db(), u"SELECT UserPassword FROM \"User\""_s)->toString().toLatin1();
    QCOMPARE(crypto_pwhash_str_needs_rehash(stored.constData(),
                                            crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                            crypto_pwhash_MEMLIMIT_INTERACTIVE),
             0);
    QCOMPARE(core::globals().gstrCurrentYear, u"2026"_s);
    QVERIFY(window.windowTitle().startsWith(u"New Hospital  ( "_s));
    if (support::Fixture::postgres())
        db::run(fixture.db(), u"DROP SCHEMA "_s + config.schema + u" CASCADE"_s);
    else
        QVERIFY(QFile::exists(settings::databasePath()));
    window.close();
}

// The program as main starts it, in a process of its own (the declared tables are the test
// program's once it has made its first fixture), prints a report-engine receipt: on a new home
// folder, whose database the start-up makes, and again on the same folder.
void tst_startup::programPrintsAnEngineDocumentOnANewAndAnExistingHome()
{
    support::Fixture fixture;
    const auto made = fixture.newProgramHome();
    QVERIFY(!made.folder.isEmpty());
    const QDir home(made.folder);
    const db::Config &config = made.config;

    for (const QString &run : {u"new"_s, u"existing"_s}) {
        const QString pdfFolder = QDir(fixture.folder()).filePath(run);
        QVERIFY(QDir().mkpath(pdfFolder));
        QProcess program;
        program.start(QString::fromUtf8(STARTUP_PROGRAM), {u"--home"_s, home.path(), pdfFolder});
        QVERIFY(program.waitForFinished(120000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(run + u": "_s + QString::fromUtf8(program.readAllStandardError())));
        QFile pdf(QDir(pdfFolder).filePath(u"pages1.pdf"_s));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(run));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
    {
        const auto both = db::open(config, u"home"_s); // both runs worked on the one database
        QCOMPARE(db::scalar(both, u"SELECT COUNT(*) FROM OutDoor"_s)->toInt(), 2);
    }
    db::close(u"home"_s);
    if (support::Fixture::postgres())
        db::run(fixture.db(), u"DROP SCHEMA "_s + config.schema + u" CASCADE"_s);
}

namespace {

QString newSchemaName()
{
    return u"t_%1"_s.arg(QRandomGenerator::global()->generate64(), 0, 16);
}

} // namespace

// Two workstations start at the same moment on an empty database: the one that comes second
// waits while the first makes the tables and the rows of a new installation, then finds them
// made (on PostgreSQL both making them at once collided in the catalogue, and the second stopped
// as if the database held rows to correct).
void tst_startup::workstationsStartingTogetherMakeTheTablesOneAtATime()
{
    support::Fixture fixture;
    db::Config config = fixture.config();
    config.sqlitePath = QDir(fixture.folder()).filePath(u"shared/data/Hospital.db"_s);
    config.schema = newSchemaName();
    QSemaphore made;
    QSemaphore release;
    bool firstFresh = false;
    support::Workstation first(config, u"first"_s, [&](const QSqlDatabase &conn) {
        db::Transaction transaction(conn);
        firstFresh = app::prepareDatabase(conn);
        made.release();
        release.tryAcquire(1, 60000);
        transaction.commit();
    });
    first.start();
    QVERIFY(made.tryAcquire(1, 60000));
    // On PostgreSQL the first commits once the second waits for something it holds; SQLite's
    // write lock keeps the second waiting on its own.
    support::Workstation watcher(config, u"watcher"_s, [&](const QSqlDatabase &conn) {
        for (int look = 0; look < 3000; ++look) {
            const auto waiting =
                db::scalar(conn,
                           u"SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a"
                           u" ON a.pid = l.pid WHERE NOT l.granted"
                           u" AND a.datname = current_database()"_s);
            if (waiting->toInt() > 0)
                break;
            QThread::msleep(20);
        }
        release.release();
    });
    if (support::Fixture::postgres())
        watcher.start();
    else
        release.release();

    QString failure;
    bool secondFresh = true;
    try {
        secondFresh = app::openDatabase(config); // as the start-up opens it
    } catch (const db::Error &error) {
        failure = error.description();
    }
    release.release(); // however the second ended
    QVERIFY(first.wait(60000));
    QVERIFY(watcher.wait(60000));
    QCOMPARE(failure, QString());
    QCOMPARE(first.failure, QString());
    QVERIFY(firstFresh);
    QVERIFY(!secondFresh);
    QCOMPARE(fixture.count(u"User"_s), 1);
    QCOMPARE(fixture.count(u"CompInfo"_s), 1);
    QCOMPARE(fixture.count(u"TakeYear"_s), 1);
    if (support::Fixture::postgres())
        db::run(fixture.db(), u"DROP SCHEMA "_s + config.schema + u" CASCADE"_s);
}

// On PostgreSQL the program may work in a schema its role owns, in a database where the role may
// make nothing else (as PostgreSQL 15 has it on the schema public of a database it does not
// own): the first start makes the tables there.
void tst_startup::roleOwningItsSchemaNeedsNoOtherRight()
{
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no roles");
    support::Fixture fixture;
    const QString role = newSchemaName();
    db::Config config = fixture.config();
    config.user = role;
    config.schema = role;
    try {
        db::run(fixture.db(), u"CREATE ROLE "_s + role + u" LOGIN PASSWORD 'secret'"_s);
    } catch (const db::Error &error) {
        QSKIP(qPrintable(u"cannot make a role: "_s + error.description()));
    }
    config.password = u"secret"_s;
    const auto dropRole = qScopeGuard([&] {
        db::close(u"role"_s);
        db::run(db::open(fixture.config(), u"admin"_s),
                u"DROP SCHEMA IF EXISTS "_s + role + u" CASCADE; DROP OWNED BY "_s + role
                    + u"; DROP ROLE "_s + role);
        db::close(u"admin"_s);
    });
    db::run(fixture.db(), u"CREATE SCHEMA "_s + role + u" AUTHORIZATION "_s + role);
    const auto conn = db::open(config, u"role"_s);
    if (db::scalar(conn,
                   u"SELECT has_database_privilege(current_database(), 'CREATE')"
                   u" OR has_schema_privilege('public', 'CREATE')"_s)
            ->toBool())
        QSKIP("every role may make schemas or tables in this database");
    QVERIFY(app::prepareDatabase(conn));
    QCOMPARE(db::scalar(conn, u"SELECT COUNT(*) FROM \"User\""_s)->toInt(), 1);
    QCOMPARE(db::scalar(conn, u"SELECT current_schema()"_s)->toString(), role);
}

void tst_startup::helpPrintsTheOptionsAndEnds_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << u"--help"_s;
    QTest::newRow("-h, after another option") << u"-h"_s;
}

// Asked for its options, the program prints them and ends at once: no window, no home folder,
// no database, not even a display.
void tst_startup::helpPrintsTheOptionsAndEnds()
{
    QFETCH(QString, option);
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s); // a started program would fail here
    program.setProcessEnvironment(environment);
    const QString folder = home.filePath(u"home"_s);
    program.start(QString::fromUtf8(HOSPITAL_PROGRAM),
                  option == u"-h" ? QStringList{u"--home"_s, folder, option} : QStringList{option});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(printed, app::usageText());
    for (const QString &named : {u"--home DIR"_s, u"--edition N"_s, u"--help"_s})
        QVERIFY2(printed.contains(named), qPrintable(named));
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_startup::newInstallationEdition_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("setting"); // [installation] edition; empty: none
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("refused");

    const QStringList plain{u"hospital"_s};
    const QStringList option{u"hospital"_s, u"--edition"_s, u"12"_s};
    QTest::newRow("nothing given") << plain << QString() << 101 << QString();
    QTest::newRow("the start option") << option << QString() << 12 << QString();
    QTest::newRow("the setting") << plain << u"1"_s << 1 << QString();
    QTest::newRow("the option before the setting") << option << u"1"_s << 12 << QString();
    QTest::newRow("no such edition") << plain << u"99"_s << 101 << u"99"_s;
    QTest::newRow("not a number") << plain << u"one"_s << 101 << u"one"_s;
}

void tst_startup::newInstallationEdition()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, setting);
    QFETCH(int, edition);
    QFETCH(QString, refused);
    support::Fixture fixture;
    if (!setting.isEmpty()) {
        QSettings ini(settings::iniPath(), QSettings::IniFormat);
        ini.setValue(u"installation/edition"_s, setting);
    }
    QString told;
    QCOMPARE(app::newInstallationEdition(arguments, settings::iniPath(), &told), edition);
    QCOMPARE(told, refused);
}

// A new home folder's database is made for the edition its hospital.ini names; the setting does
// not change a database that exists. The folder the program makes is its user's alone.
void tst_startup::newHomeTakesTheEditionItIsGiven()
{
    support::Fixture fixture;
    settings::setHome(QDir(fixture.folder()).filePath(u"fresh/home"_s));
#ifndef Q_OS_WIN
    for (const QString &made : {settings::home(), QFileInfo(settings::home()).path()})
        QCOMPARE(QFileInfo(made).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup
                        | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
#endif
    db::Config config = fixture.config();
    config.sqlitePath = settings::databasePath();
    config.schema = u"t_%1"_s.arg(QRandomGenerator::global()->generate64(), 0, 16);
    configure(config);
    for (const QString &given : {u"1"_s, u"12"_s}) {
        QSettings(settings::iniPath(), QSettings::IniFormat)
            .setValue(u"installation/edition"_s, given);
        app::frmMdiMain window;
        QCOMPARE(start(window), Outcome::Started);
        QCOMPARE(core::globals().gintCoCode, 1);
        QCOMPARE(db::scalar(db::connection(), u"SELECT Co_Code FROM CompInfo"_s)->toInt(), 1);
        window.close();
    }
    if (support::Fixture::postgres())
        db::run(db::connection(), u"DROP SCHEMA "_s + config.schema + u" CASCADE"_s);
}

void tst_startup::currentYear_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QDate>("start");

    QTest::newRow("numeric order: 10 after 9")
        << QStringList{u"9"_s, u"10"_s} << u"10"_s << u"2010 - 2011"_s << QDate(2010, 4, 1);
    QTest::newRow("no year") << QStringList{} << u"2005"_s << QString() << QDate();
    QTest::newRow("one year with a blank label")
        << QStringList{u" "_s} << u"2005"_s << u"2001 - 2002"_s << QDate(2001, 4, 1);
}

void tst_startup::currentYear()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, current);
    QFETCH(QString, range);
    QFETCH(QDate, start);
    support::Fixture fixture;
    configure(fixture.config());
    db::run(fixture.db(), u"DELETE FROM TakeYear"_s);
    for (const QString &label : labels) {
        const int first = label.trimmed().isEmpty() ? 2001 : 2000 + label.toInt();
        db::run(fixture.db(),
                u"INSERT INTO TakeYear (YearOfOperation, StartDate, StartMonth, StartYear, EndDate,"
                u" EndMonth, EndYear) VALUES (?, '01', '04', ?, '31', '03', ?)"_s,
                {label, QString::number(first), QString::number(first + 1)});
    }
    app::frmMdiMain window;
    QCOMPARE(::start(window), Outcome::Started);
    QCOMPARE(core::globals().gstrCurrentYear, current);
    QCOMPARE(core::globals().gstrYearRange, range);
    QCOMPARE(core::globals().gdtmYearStart, start);
    window.close();
}

void tst_startup::noCompanyRow()
{
    support::Fixture fixture;
    configure(fixture.config());
    db::run(fixture.db(), u"DELETE FROM CompInfo"_s);
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    const auto &globals = core::globals();
    QCOMPARE(globals.gintCoCode, 0);
    QCOMPARE(globals.gstrCName, QString());
    QCOMPARE(globals.gdblFileChargeAmount, core::Money());
    QVERIFY(globals.gblnCommissionOnFullReceipt);
    QVERIFY(window.windowTitle().startsWith(u"  ( "_s));
    QVERIFY(!window.item(u"mnuTransactionsLab"_s)->isVisible()); // the switches of all others
    window.close();
}

void tst_startup::editionSettings_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("commission");
    QTest::addColumn<double>("fileCharge");
    QTest::addColumn<bool>("admitDirect");
    QTest::addColumn<QString>("hospitalName");

    const QString stored = u"City Hospital"_s;
    QTest::newRow("1") << 1 << true << 25.0 << false << stored;
    QTest::newRow("7: no commission on the full receipt") << 7 << false << 25.0 << false << stored;
    QTest::newRow("8: no file charge") << 8 << true << 0.0 << false << stored;
    QTest::newRow("9: no file charge, its own name")
        << 9 << true << 0.0 << false << u"Dravmont Children Hospital"_s;
    QTest::newRow("10: admission without registration") << 10 << true << 0.0 << true << stored;
    QTest::newRow("11") << 11 << true << 0.0 << true << stored;
    QTest::newRow("12") << 12 << true << 25.0 << true << stored;
}

void tst_startup::editionSettings()
{
    QFETCH(int, edition);
    QFETCH(bool, commission);
    QFETCH(double, fileCharge);
    QFETCH(bool, admitDirect);
    QFETCH(QString, hospitalName);
    support::Fixture fixture;
    configure(fixture.config());
    setCompany(fixture.db(), edition);
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    const auto &globals = core::globals();
    QCOMPARE(globals.gblnCommissionOnFullReceipt, commission);
    QCOMPARE(globals.gdblFileChargeAmount, core::Money::fromDouble(fileCharge));
    QCOMPARE(globals.gblnAdmitPatientDirect, admitDirect);
    QCOMPARE(globals.gstrCName, hospitalName);
    QVERIFY(window.windowTitle().startsWith(u"City Hospital  ( "_s)); // the stored name
    window.close();
}

void tst_startup::brisvaneAsksForUnitAndShiftFirst()
{
    support::Fixture fixture;
    configure(fixture.config());
    setCompany(fixture.db(), 12);
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    // 15 June 2026 is a Monday, 10:30 is the chargeable shift.
    QCOMPARE(core::globals().gstrUnitCode, u"1"_s);
    QCOMPARE(core::globals().gstrUnitName, u"Unit 1"_s);
    QCOMPARE(core::globals().gintShift, 1);
    QVERIFY(window.isVisible());
    window.close();
}

void tst_startup::cancelledLoginEndsTheStartup()
{
    support::Fixture fixture;
    configure(fixture.config());
    fixture.loginAs(QString(), QString());
    app::frmMdiMain window;
    QCOMPARE(start(window, nullptr, false), Outcome::Cancelled);
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn = 1"_s), 0);
}

void tst_startup::failureBeforeTheLoginEndsTheProgram()
{
    support::Fixture fixture;
    // The database is to live under a plain file: it can be neither made nor opened.
    QFile blocker(QDir(fixture.folder()).filePath(u"blocker"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings ini(settings::iniPath(), QSettings::IniFormat);
    ini.setValue(u"database/backend"_s, u"sqlite"_s);
    ini.setValue(u"database/path"_s, u"blocker/data/Hospital.db"_s);
    ini.sync();

    app::frmMdiMain window;
    LoginSeen seen;
    QCOMPARE(start(window, &seen), Outcome::Failed);
    QCOMPARE(seen.logins, 0);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"in module:MdiForm_Load_Err"_s));
    QCOMPARE(fixture.messages().shown.first().icon, ui::Icon::Critical);
    db::open(fixture.config()); // back to the fixture's database for its clean-up
}

void tst_startup::connectionLostAsTheDatabaseOpensIsToldAsTheOpenings_data()
{
    QTest::addColumn<int>("answer"); // what reaches the program of the answer to the COMMIT
    QTest::newRow("network gone") << int(support::ServerLink::CommitAnswer::Lost);
    QTest::newRow("server shut down fast") << int(support::ServerLink::CommitAnswer::Terminated);
}

// The connection to the server is lost as the start-up opens the database, at the commit of what
// the opening made or checked of the tables: the program says so in its words, as the opening's
// failure (no advice about a save to look up: the clerk saved nothing), and ends before the login.
void tst_startup::connectionLostAsTheDatabaseOpensIsToldAsTheOpenings()
{
    QFETCH(int, answer);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    configure(link.config());
    link.cutAfterNextCommit(support::ServerLink::CommitAnswer(answer));

    app::frmMdiMain window;
    LoginSeen seen;
    QCOMPARE(start(window, &seen), Outcome::Failed);
    QCOMPARE(seen.logins, 0);
    QCOMPARE(fixture.messages().texts(), QStringList{openingFailed});
    db::open(fixture.config()); // back to the fixture's database for its clean-up
}

void tst_startup::serverGoneAsTheDatabaseOpensIsToldAsTheOpenings_data()
{
    QTest::addColumn<GoneAt>("at");
    QTest::addColumn<ServerGone>("gone");
    QTest::newRow("shut down at the company record")
        << GoneAt::CompanyRecord << ServerGone::ShutDown;
    QTest::newRow("restarted at the company record")
        << GoneAt::CompanyRecord << ServerGone::Restarted;
    QTest::newRow("network down at the company record")
        << GoneAt::CompanyRecord << ServerGone::NetworkDown;
    QTest::newRow("shut down as the bed map loads") << GoneAt::BedMap << ServerGone::ShutDown;
    QTest::newRow("shut down as the connection is set up")
        << GoneAt::ConnectionSetUp << ServerGone::ShutDown;
    QTest::newRow("down before the start") << GoneAt::BeforeTheStart << ServerGone::ShutDown;
}

// The server goes away while the start-up opens the database, after it took the opening's
// connection: whether it can be reached again or not, the clerk is told once, in the opening's
// words, that the database could not be opened and to start the program again once the server
// is back, and the program ends before the login. A server that never took the connection is
// told in the common error box, with the driver's words.
void tst_startup::serverGoneAsTheDatabaseOpensIsToldAsTheOpenings()
{
    QFETCH(GoneAt, at);
    QFETCH(ServerGone, gone);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    configure(link.config());
    const auto goes = [&link, gone] {
        if (gone == ServerGone::NetworkDown)
            link.cut();
        else // a restarted server refuses the program's connection opened again, then takes them
            link.shutDownFast(gone == ServerGone::Restarted ? 1 : -1);
    };
    // Another workstation, connected through the link as well so that the server's going ends its
    // session too, holds a table the start-up reads; once the start-up waits for it, the server
    // goes.
    const QString table = at == GoneAt::BedMap ? u"Room"_s : u"CompInfo"_s;
    QSemaphore locked;
    QSemaphore released;
    support::Workstation holder(link.config(), u"holder"_s, [&](const QSqlDatabase &conn) {
        db::Transaction transaction(conn);
        db::run(conn, u"LOCK TABLE "_s + table + u" IN ACCESS EXCLUSIVE MODE"_s);
        locked.release();
        released.tryAcquire(1, 60000);
    });
    support::Workstation watcher(fixture.config(), u"watcher"_s, [&](const QSqlDatabase &conn) {
        const QString waiting =
            u"SELECT COUNT(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation"
            u" WHERE NOT l.granted AND c.relname = LOWER(?)"
            u" AND c.relnamespace = current_schema()::regnamespace"_s;
        for (int look = 0; look < 3000 && db::scalar(conn, waiting, {table})->toInt() == 0; ++look)
            QThread::msleep(20);
        goes();
    });
    const auto joined = qScopeGuard([&] {
        released.release();
        holder.wait(60000);
        watcher.wait(60000);
    });
    switch (at) {
    case GoneAt::CompanyRecord:
    case GoneAt::BedMap:
        holder.start();
        QVERIFY(locked.tryAcquire(1, 60000));
        watcher.start();
        break;
    case GoneAt::ConnectionSetUp:
        link.shutDownFastAtNextStatement();
        break;
    case GoneAt::BeforeTheStart:
        goes();
        break;
    }

    app::frmMdiMain window;
    LoginSeen seen;
    QCOMPARE(start(window, &seen), Outcome::Failed);
    QCOMPARE(seen.logins, 0);
    if (at == GoneAt::BeforeTheStart) {
        QCOMPARE(fixture.messages().shown.size(), 1);
        QCOMPARE(fixture.messages().shown.first().icon, ui::Icon::Critical);
        QVERIFY(fixture.messages().lastText().startsWith(
            u"Error No.: -1\nError: Cannot open the database: "_s));
        QVERIFY(fixture.messages().lastText().endsWith(u"in module:MdiForm_Load_Err"_s));
    } else {
        QCOMPARE(fixture.messages().texts(), QStringList{openingFailed});
    }
    if (gone == ServerGone::Restarted) { // the server is back as the clerk reads it
        QVERIFY(db::open(link.config(), u"back"_s).isOpen());
        db::close(u"back"_s);
    }
    db::open(fixture.config()); // back to the fixture's database for its clean-up
}

void tst_startup::tableHeldAsTheDatabaseOpensIsToldAsTheOpenings_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("dropped"); // what the opening makes again on the table it waits for
    QTest::newRow("the company record") << u"CompInfo"_s << QString();
    QTest::newRow("the rooms, as the bed map loads") << u"Room"_s << QString();
    QTest::newRow("a column the opening adds in its transaction")
        << u"Room"_s << u"ALTER TABLE Room DROP COLUMN Tag"_s;
    QTest::newRow("an index the opening makes again") << u"Room"_s << u"DROP INDEX ix_room_ward"_s;
}

// Another workstation holds a table the start-up reads, or one that the opening changes (a
// column or an index a database of an earlier version lacks), until the opening gives up on it:
// the clerk is told once, in the opening's words, that the database could not be opened and to
// start the program again, not that something was not saved, and the program ends before the
// login.
void tst_startup::tableHeldAsTheDatabaseOpensIsToldAsTheOpenings()
{
    QFETCH(QString, table);
    QFETCH(QString, dropped);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no lock on a table (its file held whole: "
              "fileHeldAsTheDatabaseOpensIsToldAsTheOpenings)");
    support::Fixture fixture;
    if (!dropped.isEmpty())
        db::run(fixture.db(), dropped);
    configure(fixture.config());
    QSettings(settings::iniPath(), QSettings::IniFormat)
        .setValue(u"database/lock_timeout_ms"_s, 200);
    std::optional<support::HeldTable> holding(std::in_place, fixture, table);

    app::frmMdiMain window;
    LoginSeen seen;
    QCOMPARE(start(window, &seen), Outcome::Failed);
    QCOMPARE(seen.logins, 0);
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The database could not be opened: another workstation holds data the "
                         u"program reads at its start. Start the program again in a moment."_s});
    holding.reset();
    db::open(fixture.config()); // back to the fixture's database for its clean-up
}

void tst_startup::fileHeldAsTheDatabaseOpensIsToldAsTheOpenings_data()
{
    QTest::addColumn<bool>("letGo"); // the other program lets the file go while the start waits
    QTest::newRow("let go while the start waits") << true;
    QTest::newRow("held until the start gives up") << false;
}

// Another program holds the embedded database's file whole as the program starts (the sqlite3
// shell after PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;): the start waits for it for the
// lock timeout, telling why in a notice once it has waited a second, and goes on once the file
// is let go; a close of the notice's window (Alt+F4) neither hides it nor ends the program, which
// shows the login still. Held until then, the clerk is told once that the database could not be
// opened because another program holds its file, not that something was not saved, and the
// program ends before the login.
void tst_startup::fileHeldAsTheDatabaseOpensIsToldAsTheOpenings()
{
    QFETCH(bool, letGo);
    if (support::Fixture::postgres())
        QSKIP("a server's database has no file another program holds (a table held: "
              "tableHeldAsTheDatabaseOpensIsToldAsTheOpenings)");
    support::Fixture fixture;
    configure(fixture.config());
    if (!letGo) // the default, 15 seconds, while the file is let go
        QSettings(settings::iniPath(), QSettings::IniFormat)
            .setValue(u"database/lock_timeout_ms"_s, 200);
    const QString path = fixture.config().sqlitePath;
    db::close(); // SQLite lets the other program take the file only while nobody else has it open
    std::optional<support::HeldFile> holding(std::in_place, path);
    QVERIFY2(holding->holds(), qPrintable(holding->failure()));
    QString notice;
    bool stayed = false;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            if (letGo && dialog && dialog->isVisible() && notice.isEmpty()) {
                notice = dialog->labelText();
                dialog->windowHandle()->close();
                stayed = dialog->isVisible();
                holding.reset();
            }
        }
    });
    look.start(50);

    app::frmMdiMain window;
    LoginSeen seen;
    const Outcome outcome = start(window, &seen);
    look.stop();
    holding.reset();
    if (letGo) {
        QCOMPARE(outcome, Outcome::Started);
        QCOMPARE(notice,
                 u"Another program holds the database file %1.\nThe program waits until it lets "
                 u"it go, for up to 15 seconds."_s.arg(QDir::toNativeSeparators(path)));
        QVERIFY(stayed);
        QVERIFY(seen.loginWaits);
        QVERIFY(fixture.messages().shown.isEmpty());
        window.close();
        return;
    }
    QCOMPARE(outcome, Outcome::Failed);
    QCOMPARE(seen.logins, 0);
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The database could not be opened: another program holds the database "
                         u"file %1. Start the program again once it has let it go."_s.arg(
                             QDir::toNativeSeparators(path))});
    db::open(fixture.config()); // back to the fixture's database for its clean-up
}

// While the start shows its windows the main window is hidden, and the close of the last window
// on the screen, as a window manager closes it (a box before the login, by Alt+F4), must not quit
// the application: the login would return at once, and the program end without a word. Qt quits
// so only inside the program's event loop, where the start runs again after a restore. The start
// goes on, the login waiting for its answer, and once the main window shows its close ends the
// program as ever.
void tst_startup::windowClosedBeforeTheMainWindowLeavesTheStartGoing()
{
    support::Fixture fixture;
    configure(fixture.config());
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    bool closed = false;
    bool quitsOnTheLastWindow = true;
    bool loginWaits = false;
    app::Startup::Steps steps;
    steps.login = [&](app::frmMdiMain &) {
        {
            QDialog box;
            box.show();
            closed = box.windowHandle()->close() && !box.isVisible();
        }
        quitsOnTheLastWindow = QGuiApplication::quitOnLastWindowClosed();
        loginWaits = eventLoopWaits();
        core::globals().gstrUserCode = u"0000000000"_s;
        return true;
    };
    steps.unitAndShift = [](app::frmMdiMain &) {};
    std::optional<Outcome> again;
    QTimer::singleShot(0, &window, [&] {
        again = app::Startup(window, steps).runAgain();
        QCoreApplication::exit(5);
    });
    QCOMPARE(QApplication::exec(), 5);
    QCOMPARE(again, Outcome::Started);
    QVERIFY(closed);
    QVERIFY(!quitsOnTheLastWindow);
    QVERIFY(loginWaits);
    QVERIFY(window.isVisible());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    window.close();
}

void tst_startup::lockTimeoutIsTakenInRangeOrToldAndLeftAtTheDefault_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("told");
    QTest::newRow("200 milliseconds") << u"200"_s << 200 << false;
    QTest::newRow("no wait at all") << u"0"_s << 0 << false;
    QTest::newRow("an hour") << u"3600000"_s << 3600000 << false;
    QTest::newRow("not a number") << u"abc"_s << 15000 << true;
    QTest::newRow("below 0") << u"-5"_s << 15000 << true;
    QTest::newRow("not whole") << u"1.5"_s << 15000 << true;
    QTest::newRow("over an hour") << u"3600001"_s << 15000 << true;
    QTest::newRow("past an int") << u"99999999999"_s << 15000 << true;
    QTest::newRow("nothing after =") << QString() << 15000 << true;
}

// lock_timeout_ms of [database] in hospital.ini is a whole number of milliseconds from 0 (a lock
// held gives up at once: the server's 0 would be a wait without end, so it is given 1) to an
// hour; any other value is told once, before the login, naming the key, the file and the value,
// and the program waits as long as by default, 15 seconds (it read 0 and waited without end on
// the server, or the server refused the value in the common error box).
void tst_startup::lockTimeoutIsTakenInRangeOrToldAndLeftAtTheDefault()
{
    QFETCH(QString, written);
    QFETCH(int, taken);
    QFETCH(bool, told);
    support::Fixture fixture;
    configure(fixture.config());
    QSettings(settings::iniPath(), QSettings::IniFormat)
        .setValue(u"database/lock_timeout_ms"_s, written);
    QStringList toldBeforeTheLogin;
    app::Startup::Steps steps;
    steps.login = [&](app::frmMdiMain &) {
        toldBeforeTheLogin = fixture.messages().texts();
        core::globals().gstrUserCode = u"0000000000"_s;
        return true;
    };
    steps.unitAndShift = [](app::frmMdiMain &) {};
    app::frmMdiMain window;
    QCOMPARE(app::Startup(window, steps).run(), Outcome::Started);

    const QStringList sentence{
        u"lock_timeout_ms in the section [database] of %1 is \"%2\", which is not a whole number "
        u"of milliseconds from 0 to 3600000; the program goes on with the default, 15 seconds."_s
            .arg(QDir::toNativeSeparators(settings::iniPath()), written)};
    QCOMPARE(toldBeforeTheLogin, told ? sentence : QStringList());
    QCOMPARE(fixture.messages().texts(), toldBeforeTheLogin);
    QCOMPARE(db::configOf(db::connection()).lockTimeoutMs, taken);
    const int waits = support::Fixture::postgres()
                          ? db::scalar(db::connection(),
                                       u"SELECT setting FROM pg_settings WHERE name = ?"_s,
                                       {u"lock_timeout"_s})
                                ->toInt()
                          : db::scalar(db::connection(), u"PRAGMA busy_timeout"_s)->toInt();
    QCOMPARE(waits, support::Fixture::postgres() ? qMax(1, taken) : taken);
    window.close();
}

void tst_startup::unwritableConfigurationIsReported()
{
    support::Fixture fixture;
    QVERIFY(QDir().mkpath(settings::iniPath())); // a folder where the file should be
    app::checkConnectionConfiguration(settings::iniPath());
    QCOMPARE(fixture.messages().texts(), QStringList{u"DSN Creation Failed"_s});
    QCOMPARE(fixture.messages().shown.first().icon, ui::Icon::None);

    fixture.messages().clear();
    QVERIFY(QDir().rmdir(settings::iniPath()));
    app::checkConnectionConfiguration(settings::iniPath()); // written with the defaults
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(db::readConfig(settings::iniPath(), u"x.db"_s).backend, db::Config::Backend::Sqlite);
    QVERIFY(db::hasConfigSection(settings::iniPath(), u"database"_s));
}

// hospital.ini is written for its owner alone; one that others may read is told about at start-up
// while it holds a password.
void tst_startup::passwordFileIsKeptPrivate()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no such permission bits");
#endif
    support::Fixture fixture;
    const QString ini = settings::iniPath();
    db::Config shared;
    shared.backend = db::Config::Backend::Postgres;
    shared.password = u"secret"_s;
    QVERIFY(db::writeConfig(ini, shared));
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther;
    QCOMPARE(QFileInfo(ini).permissions() & others, QFileDevice::Permissions());
    app::checkConnectionConfiguration(ini);
    QVERIFY(fixture.messages().shown.isEmpty());

    QFile::setPermissions(ini, QFileInfo(ini).permissions() | QFileDevice::ReadOther);
    app::checkConnectionConfiguration(ini);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"holds a database password"_s));
    QVERIFY(!fixture.messages().lastText().contains(u"secret"_s));
    QCOMPARE(fixture.messages().shown.first().icon, ui::Icon::Warning);

    fixture.messages().clear(); // readable without a password is no secret
    QVERIFY(db::writeConfig(ini, db::Config{}));
    QSettings(ini, QSettings::IniFormat).remove(u"database/password"_s);
    QFile::setPermissions(ini, QFileInfo(ini).permissions() | QFileDevice::ReadOther);
    app::checkConnectionConfiguration(ini);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_startup::placementAndViewsOfTheLastRun()
{
    support::Fixture fixture;
    configure(fixture.config());
    const QString program = ui::applicationTitle();
    settings::save(program, u"Settings"_s, u"MainLeft"_s, u"0"_s);
    settings::save(program, u"Settings"_s, u"MainTop"_s, u"750"_s);
    settings::save(program, u"Settings"_s, u"MainWidth"_s, u"wide"_s); // unreadable: the default
    settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewMasterToolbar"_s, true);
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    QCOMPARE(window.x(), 0); // at the screen's edge: not centred that way
    QCOMPARE(window.width(), 700);
    QVERIFY(!window.masterToolbar()->isHidden());
    QVERIFY(window.transactionToolbar()->isHidden());
    window.close();
}

void tst_startup::firstRunOpensAtTheWorkArea() // not at 700 pixels by the default height
{
    support::Fixture fixture;
    configure(fixture.config());
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    QCOMPARE(window.frameGeometry(), window.screen()->availableGeometry());
    window.close();
}

void tst_startup::savedPlaceIsFittedAndCentredOnTheScreen_data()
{
    QTest::addColumn<QRect>("saved"); // left and top of the frame, width and height inside
    QTest::addColumn<bool>("centredAcross");
    QTest::addColumn<bool>("centredDown");
    QTest::newRow("within the screen: centred") << QRect(40, 30, 640, 420) << true << true;
    QTest::newRow("at the top edge: centred across only")
        << QRect(40, 0, 640, 420) << true << false;
    QTest::newRow("nearly as wide as the screen: centred down only")
        << QRect(40, 30, 1300, 420) << false << true;
    QTest::newRow("larger than the screen: fitted to it")
        << QRect(200, 100, 1500, 800) << false << false;
}

// A place kept from the last run is fitted to the screen's work area (a larger one is cut to
// it), and centred on the screen in each direction where the window is not at the screen's edge
// and the middle lies more than 1000 twips in; so it stays whenever its size changes.
void tst_startup::savedPlaceIsFittedAndCentredOnTheScreen()
{
    QFETCH(QRect, saved);
    QFETCH(bool, centredAcross);
    QFETCH(bool, centredDown);
    support::Fixture fixture;
    configure(fixture.config());
    const QString program = ui::applicationTitle();
    const std::pair<QString, int> values[] = {{u"MainLeft"_s, saved.x()},
                                              {u"MainTop"_s, saved.y()},
                                              {u"MainWidth"_s, saved.width()},
                                              {u"MainHeight"_s, saved.height()}};
    for (const auto &[key, pixels] : values)
        settings::save(program, u"Settings"_s, key, QString::number(pixels * 15));
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY(screen.contains(frame));
    const QPoint middle = (screen.bottomRight() - frame.bottomRight() + frame.topLeft()) / 2;
    QVERIFY(std::abs(frame.x() - middle.x()) <= 1 || !centredAcross);
    QVERIFY(std::abs(frame.y() - middle.y()) <= 1 || !centredDown);
    if (!centredAcross)
        QCOMPARE(frame.x(), std::min(saved.x(), screen.right() - frame.width() + 1));
    if (!centredDown)
        QCOMPARE(frame.y(), std::min(saved.y(), screen.bottom() - frame.height() + 1));
    // Made smaller, it is centred again; maximised, it stays as it is.
    window.resize(window.width() - 100, window.height() - 100);
    QVERIFY(screen.contains(window.frameGeometry()));
    window.showMaximized();
    QTRY_COMPARE(window.frameGeometry(), screen);
    QCoreApplication::processEvents();
    QCOMPARE(window.frameGeometry(), screen);
    window.close();
}

void tst_startup::sizeAndMaximisingAreKeptForTheNextRun()
{
    support::Fixture fixture;
    configure(fixture.config());
    // Near the screen's edges, where the centring leaves it.
    const QRect place(40, 30, 1300, 720);
    {
        app::frmMdiMain window;
        QCOMPARE(start(window), Outcome::Started);
        window.setGeometry(place);
        window.close(); // a plain window, as the user left it
    }
    {
        app::frmMdiMain window;
        QCOMPARE(start(window), Outcome::Started);
        QCOMPARE(window.geometry(), place);
        QVERIFY(!window.isMaximized());
        window.showMaximized();
        window.close();
    }
    app::frmMdiMain window;
    QCOMPARE(start(window), Outcome::Started);
    QVERIFY(window.isMaximized());
    // Where it returns to; the frame of a window not shown yet is not known, so its place is
    // kept to within the frame's edge.
    QCOMPARE(window.normalGeometry().size(), place.size());
    QVERIFY((window.normalGeometry().topLeft() - place.topLeft()).manhattanLength() <= 4);
    window.close();
}

void tst_startup::unitOnDuty_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("unit");
    QTest::newRow("Monday") << QDate(2026, 6, 15) << u"1"_s;
    QTest::newRow("Tuesday") << QDate(2026, 6, 16) << u"3"_s;
    QTest::newRow("Wednesday") << QDate(2026, 6, 17) << u"2"_s;
    QTest::newRow("Friday") << QDate(2026, 6, 19) << u"3"_s;
    QTest::newRow("Saturday") << QDate(2026, 6, 20) << u"2"_s;
    QTest::newRow("Sunday the 8th") << QDate(2026, 3, 8) << u"2"_s;
    QTest::newRow("Sunday the 30th") << QDate(2025, 11, 30) << u"3"_s;
    QTest::newRow("Sunday the 7th") << QDate(2026, 6, 7) << u"1"_s;
}

void tst_startup::unitOnDuty()
{
    QFETCH(QDate, day);
    QFETCH(QString, unit);
    QCOMPARE(app::unitOnDuty(day), unit);
}

void tst_startup::shiftByTheClock()
{
    QCOMPARE(app::shiftAt(QTime(7, 59)), 2);
    QCOMPARE(app::shiftAt(QTime(8, 0)), 1);
    QCOMPARE(app::shiftAt(QTime(19, 59)), 1);
    QCOMPARE(app::shiftAt(QTime(20, 0)), 2);

    support::Fixture fixture;
    clock::setFixed(QDateTime(QDate(2026, 6, 15), QTime(21, 0)));
    app::frmShift shift;
    QVERIFY(shift.findChild<QRadioButton *>(u"optEvening"_s)->isChecked());
    shift.cmdOk_Click();
    QCOMPARE(core::globals().gintShift, 2);

    // Without a unit of the preset code nothing is chosen, and OK asks for one.
    db::run(fixture.db(), u"DELETE FROM DrUnit WHERE Code = '1'"_s);
    app::frmUnit unit;
    QCOMPARE(unit.findChild<QComboBox *>(u"dbcboUnit"_s)->currentIndex(), -1);
    unit.cmdOK_Click();
    QCOMPARE(fixture.messages().lastText(), u"Select Unit"_s);
    unit.findChild<QComboBox *>(u"dbcboUnit"_s)->setCurrentIndex(0);
    unit.cmdOK_Click();
    QCOMPARE(core::globals().gstrUnitCode, u"2"_s);
}

HOSPITAL_TEST(tst_startup)
#include "tst_startup.moc"
