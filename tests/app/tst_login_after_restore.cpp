#include <app/frmMdiMain.h>
#include <app/startup/startup.h>
#include <core/session/backup.h>
#include <core/session/globals.h>
#include <core/session/login.h>
#include <core/session/password.h>
#include <core/session/seed.h>
#include <core/session/user_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/ui/child_mnemonics.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

// A workstation that was running while the database was restored under it at another
// workstation, as its clerk meets it at the next operation.
class tst_login_after_restore : public QObject
{
    Q_OBJECT

private slots:
    void restoredUnderWorkstationLogsInAgain_data();
    void restoredUnderWorkstationLogsInAgain();
    void userLoggedInElsewhereMeanwhileLogsInAgain();
    void newerLoginStandsAfterASecondRestart();
};

namespace {

const QString restoredUnder =
    u"The database was restored from a backup of 15/06/2026 10:30 at another workstation; what "
    u"was saved after that moment is gone. Log in again."_s;

const QString adminPassword = u"Kept2026"_s;
const QString restorerCode = u"0000000001"_s;

// A visit saved at the desk's store, as the desk saves it.
void saveVisit(const QString &name)
{
    const outdoor::SaveStamp clerk{QString::fromLatin1(core::builtInUserCode),
                                   u"Administrator"_s,
                                   core::globals().gstrCurrentYear};
    outdoor::Visit visit;
    visit.date = core::globals().gdtmToday;
    visit.time = QTime(9, 30);
    visit.patient.salutation = u"Mrs."_s;
    visit.patient.name = name;
    visit.patient.sex = u"Female"_s;
    visit.patient.add1 = u"LAKE ROAD"_s;
    visit.lines = {{u"DR. SEN"_s, core::Money::whole(300), u"3"_s, 3, {}}};
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::cashReceiptTables(), visit, clerk);
}

// The names of the visits stored, by serial.
QStringList visits()
{
    QStringList found;
    auto rows = db::run(db::connection(), u"SELECT SnoYear, Name FROM OutDoor ORDER BY SnoYear"_s);
    while (rows.next())
        found << rows.value(0).toString() + u'|' + rows.value(1).toString();
    return found;
}

// The general desk from its serial box, a new visit for the patient with Dr. Sen's consultation,
// up to its Save.
support::KeyFlow &typeVisit(support::KeyFlow &flow, const QString &name)
{
    return flow
        .press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab, Tab"_s, u"dtpDate"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .press(u"Tab, Tab, Tab"_s, u"txtName"_s)
        .type(name)
        .pressUntil(u"Tab"_s, u"cboAddress"_s)
        .type(u"lake road"_s)
        .pressUntil(u"Tab"_s, u"cmdConsult"_s)
        .press(u"Space"_s, u"lstProcedure"_s)
        .type(u"D"_s)
        .press(u"Alt+O"_s, u"cmdConsult"_s);
}

bool modalShown(const QString &name)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->objectName() == name;
}

const QString clerkCode = u"0000000002"_s;

// The administrator with a password of its own, the clerk with the rights of the general desk and
// the doctors' master, and a doctor; hospital.ini names the fixture's database.
void addClerk(support::Fixture &fixture)
{
    db::run(fixture.db(),
            u"UPDATE \"User\" SET UserPassword = ? WHERE Code = ?"_s,
            {core::hashPassword(adminPassword), QString::fromLatin1(core::builtInUserCode)});
    fixture.addUser(clerkCode, u"Clerk"_s, u"CLERK"_s, u"Clerk2026"_s);
    for (const QString &facility : {u"T01"_s, u"M1"_s})
        fixture.grantRights(clerkCode, facility, core::FacilityRights{true, true, true, true});
    db::run(
        fixture.db(),
        u"INSERT INTO Doctor (Code, Name, Consultant, Fees, NightFees) VALUES (?, ?, 1, ?, ?)"_s,
        {u"3"_s, u"DR. SEN"_s, 300, 300});
    QVERIFY(db::writeConfig(settings::iniPath(), fixture.config()));
}

// The program started with the clerk logged in as the login window logs in (the box ticked); the
// login asked again is the login window itself.
app::Startup::Outcome startAsClerk(app::frmMdiMain &window, std::optional<int> &ended)
{
    app::Startup::Steps steps;
    steps.login = [logins = 0](app::frmMdiMain &main) mutable {
        if (logins++ > 0)
            return app::Startup::dialogs().login(main);
        return core::logIn(db::connection(), u"CLERK"_s, u"Clerk2026"_s, true).outcome
               == core::LoginOutcome::Accepted;
    };
    steps.unitAndShift = [](app::frmMdiMain &) {};
    steps.end = [&ended](int exitCode) { ended = exitCode; };
    return app::Startup(window, steps).run();
}

// Whether the clerk is marked logged in at the workstation of the run.
bool clerkMarkedAt(const support::Fixture &fixture, const QString &run)
{
    return fixture.count(
               u"User"_s, u"Code = ? AND LoggedIn <> 0 AND LoginRun = ?"_s, {clerkCode, run})
           == 1;
}

const QString clerkLoggedInElsewhere =
    u"Clerk logged in at another workstation while the database server was out of reach; a user "
    u"works at one workstation at a time. Log in again."_s;

} // namespace

void tst_login_after_restore::restoredUnderWorkstationLogsInAgain_data()
{
    QTest::addColumn<bool>("inModalWindow"); // met by a look-up in User Rights, over the desk
    QTest::addColumn<bool>("logIn");
    QTest::newRow("save at the desk, logged in again") << false << true;
    QTest::newRow("save at the desk, login cancelled") << false << false;
    QTest::newRow("look-up in a modal window, logged in again") << true << true;
}

// The workstation is running, the desk open with a visit typed, when the database is restored
// under it (its connection lost meanwhile). The next operation (the desk's Save, or a look-up in
// a modal window over it) tells it, once, and saves nothing; every window closes, the desk with
// what was typed, and the login window shows as at start. Logged in again, the next visit takes
// the serial that follows the restored ones; Cancel ends the program.
void tst_login_after_restore::restoredUnderWorkstationLogsInAgain()
{
    QFETCH(bool, inModalWindow);
    QFETCH(bool, logIn);
    if (!support::Fixture::postgres())
        QSKIP("on the embedded database a workstation keeps its file open under a restore: its "
              "connection is never lost and opened again, so it is never restored under");
    support::Fixture fixture;
    db::run(fixture.db(),
            u"UPDATE \"User\" SET UserPassword = ? WHERE Code = ?"_s,
            {core::hashPassword(adminPassword), QString::fromLatin1(core::builtInUserCode)});
    fixture.addUser(u"0000000002"_s, u"Clerk"_s, u"CLERK"_s, u"Clerk2026"_s);
    fixture.addUser(restorerCode, u"Restorer"_s, u"RESTORER"_s, u"Other2026"_s);
    db::run(
        fixture.db(),
        u"INSERT INTO Doctor (Code, Name, Consultant, Fees, NightFees) VALUES (?, ?, 1, ?, ?)"_s,
        {u"3"_s, u"DR. SEN"_s, 300, 300});
    QVERIFY(db::writeConfig(settings::iniPath(), fixture.config()));

    // The program as it starts, logged in as the administrator; the login asked again is the
    // login window itself.
    app::frmMdiMain window;
    int logins = 0;
    std::optional<int> ended;
    app::Startup::Steps steps;
    steps.login = [&logins](app::frmMdiMain &main) {
        if (logins++ > 0)
            return app::Startup::dialogs().login(main);
        core::globals().gstrUserCode = QString::fromLatin1(core::builtInUserCode);
        core::globals().gstrUserName = u"Administrator"_s;
        return true;
    };
    steps.unitAndShift = [](app::frmMdiMain &) {};
    steps.end = [&ended](int exitCode) { ended = exitCode; };
    QCOMPARE(app::Startup(window, steps).run(), app::Startup::Outcome::Started);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    saveVisit(u"BEFORE THE BACKUP"_s);
    const QString backup = QDir(fixture.folder()).filePath(u"20260615.db"_s);
    db::writeBackup(fixture.db(), backup);
    saveVisit(u"AFTER THE BACKUP"_s);
    QVERIFY(window.open(u"frmOutDoorAll"_s));
    support::KeyFlow typing;
    typeVisit(typing, u"asha"_s);
    QVERIFY2(typing.run(), qPrintable(typing.failure()));
    QList<QPointer<QWidget>> windows; // the desk, the bed map and the day's totals
    for (QMdiSubWindow *sub : window.mdiArea()->subWindowList())
        windows << sub;
    QCOMPARE(windows.size(), 3);
    const auto allClosed = [&windows] {
        return std::all_of(windows.cbegin(), windows.cend(), [](const auto &w) { return !w; });
    };

    // Another workstation restores the backup while this one's connection is lost.
    const QSqlDatabase restoring = fixture.openSecond(u"restoring"_s);
    const auto restoreUnder = [&] {
        return core::restoreDatabase(restoring, backup, restorerCode)
                   == core::RestoreResult::Restored
               && (fixture.endServerSide(db::connection()), true);
    };
    support::KeyFlow flow;
    if (inModalWindow) {
        // The clerk has User Rights open, and goes down its list of users and back, each user's
        // rights read as the user is reached. The first look-up may find the connection lost and
        // say so; the next one opens it again.
        QTimer::singleShot(0, &window, [&window] { window.run(u"mnuFileUserRights"_s); });
        flow.waitUntil(u"User Rights shows"_s, [] { return modalShown(u"frmUserRights"_s); })
            .check(u"the database restored under the workstation"_s, restoreUnder)
            .press(u"Down"_s, u"txtFind"_s)
            .press(u"Up"_s);
    } else {
        flow.check(u"the database restored under the workstation"_s, restoreUnder)
            .press(u"Alt+S"_s);
    }
    QStringList toldAtLogin;
    flow.waitUntil(u"the login window shows"_s, [] { return modalShown(u"frmLogin"_s); })
        .check(u"what was told by then"_s,
               [&] {
                   toldAtLogin = fixture.messages().texts();
                   return true;
               })
        .check(u"every window closed, the main window hidden"_s,
               [&] { return allClosed() && !window.isVisible() && logins == 2; })
        .check(u"the desk's typing saved nowhere"_s,
               [&fixture] { return fixture.count(u"OutDoor"_s, u"Name = 'ASHA'"_s) == 0; });
    if (logIn) {
        flow.type(u"ADMIN"_s, u"txtUserName"_s)
            .press(u"Tab"_s, u"txtPassword"_s)
            .type(adminPassword)
            .press(u"Return"_s)
            .waitUntil(u"the main window back"_s, [&window] { return window.isVisible(); });
    } else {
        flow.press(u"Escape"_s).waitUntil(u"the program ended"_s, [&ended] {
            return ended.has_value();
        });
    }
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // Told once, after what the first look-up in the modal window may have said of the lost
    // connection, and nothing more since.
    QCOMPARE(fixture.messages().texts(), toldAtLogin);
    QCOMPARE(toldAtLogin.count(restoredUnder), 1);
    QCOMPARE(toldAtLogin.constLast(), restoredUnder);
    if (!inModalWindow)
        QCOMPARE(toldAtLogin.size(), 1);
    fixture.messages().clear();
    if (!logIn) {
        QCOMPARE(*ended, 0);
        QVERIFY(!window.isVisible());
        QCOMPARE(core::globals().gstrUserCode, QString());
        return;
    }
    QVERIFY(!ended);
    QCOMPARE(core::globals().gstrUserName, u"Administrator"_s);
    QCOMPARE(visits(), QStringList{u"1|BEFORE THE BACKUP"_s});

    // Work goes on on the restored data: the next visit takes the serial after them.
    QWidget *again = window.open(u"frmOutDoorAll"_s);
    QVERIFY(again);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow next;
    typeVisit(next, u"ravi"_s).press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(next.run(), qPrintable(next.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(visits(), (QStringList{u"1|BEFORE THE BACKUP"_s, u"2|RAVI"_s}));
    window.mdiArea()->closeAllSubWindows();
}

// The clerk's workstation is running, the desk open with a visit typed, when a server restart
// cuts its connection; meanwhile the clerk logs in at another workstation, which is running. The
// desk's Save, the next operation, finds the clerk's login taken there: it saves nothing, tells
// it once, closes every window and shows the login window, where the clerk cannot log in again
// while the other workstation runs; another user can.
void tst_login_after_restore::userLoggedInElsewhereMeanwhileLogsInAgain()
{
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to restart, and no connection to lose");
    support::Fixture fixture;
    addClerk(fixture);
    app::frmMdiMain window;
    std::optional<int> ended;
    QCOMPARE(startAsClerk(window, ended), app::Startup::Outcome::Started);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.open(u"frmOutDoorAll"_s));
    support::KeyFlow typing;
    typeVisit(typing, u"asha"_s);
    QVERIFY2(typing.run(), qPrintable(typing.failure()));
    QList<QPointer<QWidget>> windows; // the desk and its companions
    for (QMdiSubWindow *sub : window.mdiArea()->subWindowList())
        windows << sub;

    support::OtherWorkstation deskA(fixture.config(), u"hospital-deska"_s);
    QVERIFY(deskA.isOpen());
    const auto clerkAtA = [&fixture] { return clerkMarkedAt(fixture, u"hospital-deska"_s); };
    support::KeyFlow flow;
    flow.check(u"a restart, and the clerk's login at A meanwhile"_s,
               [&] {
                   fixture.endServerSide(db::connection());
                   db::run(deskA.db(),
                           u"UPDATE \"User\" SET LoggedIn = 1, LoginRun = 'hospital-deska'"
                           u" WHERE Code = ?"_s,
                           {clerkCode});
                   return true;
               })
        .press(u"Alt+S"_s)
        .waitUntil(u"the login window shows"_s, [] { return modalShown(u"frmLogin"_s); })
        .check(u"told once, every window closed, nothing saved"_s,
               [&] {
                   return fixture.messages().texts() == QStringList{clerkLoggedInElsewhere}
                          && !window.isVisible()
                          && std::all_of(
                              windows.cbegin(), windows.cend(), [](const auto &w) { return !w; })
                          && fixture.count(u"OutDoor"_s, u"Name = 'ASHA'"_s) == 0;
               })
        .type(u"CLERK"_s, u"txtUserName"_s)
        .press(u"Tab"_s, u"txtPassword"_s)
        .type(u"Clerk2026"_s)
        .press(u"Return"_s, u"txtPassword"_s) // refused: the box comes up ticked
        .check(u"the clerk's login at A stands"_s, clerkAtA)
        .press(u"Shift+Tab"_s, u"txtUserName"_s)
        .type(u"ADMIN"_s)
        .press(u"Tab"_s, u"txtPassword"_s)
        .type(adminPassword)
        .press(u"Return"_s)
        .waitUntil(u"the main window back"_s, [&window] { return window.isVisible(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(!ended);
    QCOMPARE(fixture.messages().texts().size(), 2); // and the refusal at the login
    QCOMPARE(core::globals().gstrUserName, u"Administrator"_s);
    QVERIFY(clerkAtA());
    window.mdiArea()->closeAllSubWindows();
}

// The clerk's workstation B (this one) is left idle when a server restart cuts its connection;
// the clerk then logs in at A with the box unticked, which counts B as gone and lets the clerk in,
// and works there, until a second restart cuts A's connection too. B's next operation, opening
// the doctors' master by the keys, comes first, while A is not connected: A's login, the newer
// one, stands all the same. B opens nothing, says so once, closes its windows and shows the login
// window, and leaves the mark naming A, whose next operation finds it its own and goes on.
void tst_login_after_restore::newerLoginStandsAfterASecondRestart()
{
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to restart, and no connection to lose");
    support::Fixture fixture;
    addClerk(fixture);
    app::frmMdiMain window;
    std::optional<int> ended;
    QCOMPARE(startAsClerk(window, ended), app::Startup::Outcome::Started);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<QPointer<QWidget>> windows; // the companions open at the start
    for (QMdiSubWindow *sub : window.mdiArea()->subWindowList())
        windows << sub;
    QVERIFY(!windows.isEmpty());
    QVERIFY(clerkMarkedAt(fixture, db::runName()));

    // The first restart cuts B's connection. At A, the clerk logs in with the box unticked (B,
    // not connected, counts as gone) and works in the doctors' master.
    fixture.endServerSide(db::connection());
    support::OtherWorkstation deskA(fixture.config(), u"hospital-deska"_s);
    QVERIFY(deskA.isOpen());
    // (This test program's own connections keep its run on the server's list: what the unticked
    // box clears of a run no longer connected is cleared here.)
    db::run(deskA.db(),
            u"UPDATE \"User\" SET LoggedIn = 0, SavingOutDoor = 0, OrderSavingOutDoor = 0"
            u" WHERE Code = ?"_s,
            {clerkCode});
    QVERIFY(core::markLoggedIn(deskA.db(), clerkCode, true, u"hospital-deska"_s));
    QCOMPARE(db::scalar(deskA.db(), u"SELECT COUNT(*) FROM Doctor"_s)->toInt(), 1);
    // The second restart cuts A's connection (B's is still cut).
    deskA.stop();

    const QString master = QKeySequence::mnemonic(window.menu(u"mnuMaster"_s)->title()).toString();
    const QString doctor =
        QKeySequence(ui::mnemonicKey(window.item(u"mnuMasterDoctor"_s)->text())).toString();
    const auto doctorsOpen = [&window] {
        const auto subs = window.mdiArea()->subWindowList();
        return std::any_of(subs.cbegin(), subs.cend(), [](const QMdiSubWindow *sub) {
            return sub->widget() && sub->widget()->objectName() == u"frmDoctor"_s;
        });
    };
    support::KeyFlow flow;
    flow.press(master)
        .press(doctor)
        .waitUntil(u"the login window shows"_s, [] { return modalShown(u"frmLogin"_s); })
        .check(u"told once, every window closed, the doctors' master not opened"_s,
               [&] {
                   return fixture.messages().texts() == QStringList{clerkLoggedInElsewhere}
                          && !window.isVisible() && !doctorsOpen()
                          && std::all_of(
                              windows.cbegin(), windows.cend(), [](const auto &w) { return !w; });
               })
        .check(u"the clerk's login at A stands"_s,
               [&fixture] { return clerkMarkedAt(fixture, u"hospital-deska"_s); })
        .press(u"Escape"_s)
        .waitUntil(u"the program ended"_s, [&ended] { return ended.has_value(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(*ended, 0);
    QVERIFY(clerkMarkedAt(fixture, u"hospital-deska"_s));
}

HOSPITAL_TEST(tst_login_after_restore)
#include "tst_login_after_restore.moc"
