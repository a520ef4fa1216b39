#include <admin/frmLogin.h>
#include <core/session/backup.h>
#include <core/session/globals.h>
#include <core/session/login.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <platform/db/backup.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

const QString alreadyLogged = u"This user already logged, \ntry again with different user!"_s;
const QString untickTheBox =
    alreadyLogged
    + u"\nThe user may be working at another workstation: leave the program there with File > "
      u"Exit first. If the program was closed without File > Exit (a crash, a power cut), untick "
      u"\"Any user already logged in\" and press OK again: the password typed is kept."_s;
const QString workingElsewhere =
    alreadyLogged
    + u"\nThe user is working at another workstation, which is still connected to the database: "
      u"leave the program there with File > Exit first."_s;

QString user()
{
    return db::quoted(u"User"_s);
}

// Two users besides the built-in one: a clerk who is working and holds a place in the outdoor
// saving queue, and a nurse with a password of her own.
void addStaff(support::Fixture &fixture)
{
    fixture.addUser(u"1"_s, u"CLERK ONE"_s, u"CLERK"_s, u"CLERK"_s);
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    db::run(fixture.db(),
            u"UPDATE "_s + user()
                + u" SET LoggedIn = 1, SavingOutDoor = 1, OrderSavingOutDoor = 2 WHERE Code = ?"_s,
            {u"1"_s});
}

// Fills the dialog and presses OK.
void typeLogin(admin::frmLogin &login, const QString &name, const QString &password, bool ticked)
{
    login.findChild<QLineEdit *>(u"txtUserName"_s)->setText(name);
    login.findChild<QLineEdit *>(u"txtPassword"_s)->setText(password);
    login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s)->setChecked(ticked);
    login.findChild<QPushButton *>(u"cmdOK"_s)->click();
}

bool loggedIn(const support::Fixture &fixture, const QString &code)
{
    return fixture.count(u"User"_s, u"Code = ? AND LoggedIn <> 0"_s, {code}) == 1;
}

// The user logged in at the workstation of another run of the program, with a place in the
// outdoor saving queue.
void flagAt(const support::Fixture &fixture, const QString &code, const QString &run)
{
    db::run(fixture.db(),
            u"UPDATE "_s + user()
                + u" SET LoggedIn = 1, SavingOutDoor = 1, OrderSavingOutDoor = 1, LoginRun = ?"
                  u" WHERE Code = ?"_s,
            {run, code});
}

// What keeps the login window from reading the marks.
enum class Unread {
    No,
    ServerGone, // the server out of reach
    TableHeld,  // another workstation holds the users' table until the read gives up on it
};

// Starts the other workstation on PostgreSQL.
void startWorkstation(std::optional<support::OtherWorkstation> &other,
                      const support::Fixture &fixture,
                      const QString &run)
{
    if (support::Fixture::postgres())
        other.emplace(fixture.config(), run);
}

} // namespace

class tst_login : public QObject
{
    Q_OBJECT

private slots:
    void checksNameAndPassword_data();
    void checksNameAndPassword();
    void boxComesUpTickedWhenSomebodyIsLoggedIn();
    void flaggedUserIsRefusedUnlessTheBoxIsUnticked();
    void refusalChangesNothing();
    void twoWorkstationsCannotBothLogInAsOneUser();
    void untickedBoxClearsOnlyTheLoginsOfWorkstationsNotRunning();
    void userAtARunningWorkstationIsRefusedAtASecond();
    void programClosedWithoutExitIsToldToUntickTheBox();
    void marksThatCouldNotBeReadAreReadAtTheLogin_data();
    void marksThatCouldNotBeReadAreReadAtTheLogin();
    void loginMarkComesBackWithTheConnection_data();
    void loginMarkComesBackWithTheConnection();
    void loginGivenUpOnALockIsToldUnderTheLoginsTitle();
    void untickingAfterTheRefusalKeepsThePassword();
    void firstLoginHintShowsWhole();
    void plainPasswordIsHashedAtLogin();
    void logoutClearsTheFlag();
    void boxesDropSpacesAndTakeTwelveCharacters();
    void cancelEndsWithoutLogin();
};

void tst_login::checksNameAndPassword_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("userCode"); // after an accepted login
    QTest::addColumn<bool>("defaultPassword");

    QTest::newRow("built-in user, new installation")
        << u"ADMIN"_s << u"ADMIN"_s << QString() << u""_s << u"0000000000"_s << true;
    QTest::newRow("other letter case")
        << u"nurse"_s << u"WARD7X"_s << QString() << u""_s << u"2"_s << false;
    QTest::newRow("wrong password") << u"NURSE"_s << u"Ward7"_s << u"Invalid Password, try again!"_s
                                    << u"txtPassword"_s << QString() << false;
    QTest::newRow("unknown login name")
        << u"DOCTOR"_s << u"Ward7x"_s << u"Invalid User, try again!"_s << u"txtUserName"_s
        << QString() << false;
    QTest::newRow("empty login name") << QString() << QString() << u"Invalid User, try again!"_s
                                      << u"txtUserName"_s << QString() << false;
    QTest::newRow("display name is not the login name")
        << u"NURSE TWO"_s << u"Ward7x"_s << u"Invalid User, try again!"_s << u"txtUserName"_s
        << QString() << false;
}

void tst_login::checksNameAndPassword()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, userCode);
    QFETCH(bool, defaultPassword);
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(QString(), QString());

    admin::frmLogin login;
    login.show();
    typeLogin(login, name, password, true);

    if (message.isEmpty()) {
        QCOMPARE(fixture.messages().texts(), QStringList());
        QVERIFY(login.OK);
        QVERIFY(!login.isVisible());
        QCOMPARE(core::globals().gstrUserCode, userCode);
        QCOMPARE(core::globals().gstrUserName,
                 userCode == u"2"_s ? u"NURSE TWO"_s : u"Administrator"_s);
        QVERIFY(loggedIn(fixture, userCode));
        QCOMPARE(login.usesDefaultPassword(), defaultPassword);
        QCOMPARE(login.findChild<QLineEdit *>(u"txtPassword"_s)->text(), QString());
    } else {
        QCOMPARE(fixture.messages().texts(), QStringList{message});
        QCOMPARE(fixture.messages().shown.last().title, u"Login"_s);
        QVERIFY(!login.OK);
        QVERIFY(login.isVisible());
        QCOMPARE(core::globals().gstrUserCode, QString());
        QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 0);
        QCOMPARE(login.focusWidget()->objectName(), focus);
        QCOMPARE(login.findChild<QLineEdit *>(u"txtPassword"_s)->text(), password);
    }
}

void tst_login::boxComesUpTickedWhenSomebodyIsLoggedIn()
{
    support::Fixture fixture;
    {
        admin::frmLogin login;
        QVERIFY(!login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s)->isChecked());
    }
    addStaff(fixture);
    QCOMPARE(core::getWhetherAnyUserLogged(), 1);
    admin::frmLogin login;
    QVERIFY(login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s)->isChecked());
}

void tst_login::flaggedUserIsRefusedUnlessTheBoxIsUnticked()
{
    support::Fixture fixture;
    addStaff(fixture);
    fixture.loginAs(QString(), QString());

    admin::frmLogin login;
    typeLogin(login, u"clerk"_s, u"clerk"_s, true);
    QCOMPARE(fixture.messages().texts(), QStringList{untickTheBox});
    QVERIFY(!login.OK);
    QCOMPARE(core::globals().gstrUserCode, QString());

    // Unticked: the flags and the saving queue of all users are cleared, then the user gets in.
    typeLogin(login, u"clerk"_s, u"clerk"_s, false);
    QVERIFY(login.OK);
    QCOMPARE(core::globals().gstrUserName, u"CLERK ONE"_s);
    QVERIFY(loggedIn(fixture, u"1"_s));
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 1);
    QCOMPARE(fixture.count(u"User"_s, u"SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0"_s), 0);
}

void tst_login::refusalChangesNothing()
{
    support::Fixture fixture;
    addStaff(fixture);
    admin::frmLogin login;
    typeLogin(login, u"NURSE"_s, u"wrong1"_s, false);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Invalid Password, try again!"_s});
    QVERIFY(loggedIn(fixture, u"1"_s));
    QCOMPARE(fixture.count(u"User"_s, u"SavingOutDoor <> 0 AND OrderSavingOutDoor = 2"_s), 1);
}

void tst_login::twoWorkstationsCannotBothLogInAsOneUser()
{
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    const auto second = fixture.openSecond(u"second"_s);
    // The other workstation flags the user after this one read the row as free.
    QVERIFY(core::markLoggedIn(second, u"2"_s, true));
    QVERIFY(!core::markLoggedIn(fixture.db(), u"2"_s, true));
    const auto result = core::logIn(fixture.db(), u"NURSE"_s, u"Ward7x"_s, true);
    QCOMPARE(result.outcome, core::LoginOutcome::AlreadyLoggedIn);
}

// The box unticked clears the flags left by workstations that stopped without logging out, and
// the outdoor saving queue they held; a clerk at a workstation still running (on PostgreSQL, one
// whose program is connected to the server) keeps the flag, which goes on holding back a restore
// after a server restart cut that workstation's connection.
void tst_login::untickedBoxClearsOnlyTheLoginsOfWorkstationsNotRunning()
{
    support::Fixture fixture;
    addStaff(fixture);
    fixture.addUser(u"3"_s, u"DESK CLERK"_s, u"DESKB"_s, u"Desk3x"_s);
    flagAt(fixture, u"3"_s, u"hospital-deskb"_s);
    const QString path = QDir(fixture.folder()).filePath(u"backup.db"_s);
    db::writeBackup(fixture.db(), path);
    std::optional<support::OtherWorkstation> deskB;
    startWorkstation(deskB, fixture, u"hospital-deskb"_s);
    QVERIFY(!deskB || deskB->isOpen());

    QCOMPARE(core::logIn(fixture.db(), u"NURSE"_s, u"Ward7x"_s, false).outcome,
             core::LoginOutcome::Accepted);
    QVERIFY(!loggedIn(fixture, u"1"_s));
    QCOMPARE(fixture.count(u"User"_s,
                           u"Code = '1' AND (SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0)"_s),
             0);
    const bool running = support::Fixture::postgres(); // SQLite knows no workstations
    QCOMPARE(loggedIn(fixture, u"3"_s), running);
    QCOMPARE(fixture.count(u"User"_s, u"Code = '3' AND SavingOutDoor <> 0"_s), running ? 1 : 0);
    if (!deskB)
        return;
    deskB->stop();
    QVERIFY(deskB->goneFrom(fixture.db()));
    QCOMPARE(core::restoreDatabase(fixture.db(), path, u"2"_s),
             core::RestoreResult::OthersLoggedIn);
    QVERIFY(loggedIn(fixture, u"3"_s));
}

// A user logged in at one workstation is refused at another while the first runs, the box ticked
// or not; once it has stopped, the box unticked lets the user in. A workstation whose user logged
// in elsewhere meanwhile leaves that login standing when it ends.
void tst_login::userAtARunningWorkstationIsRefusedAtASecond()
{
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(QString(), QString());
    flagAt(fixture, u"2"_s, u"hospital-deska"_s);
    std::optional<support::OtherWorkstation> deskA;
    startWorkstation(deskA, fixture, u"hospital-deska"_s);

    if (deskA) {
        admin::frmLogin login;
        typeLogin(login, u"NURSE"_s, u"Ward7x"_s, true);
        typeLogin(login, u"NURSE"_s, u"Ward7x"_s, false);
        QCOMPARE(fixture.messages().texts(), (QStringList{untickTheBox, workingElsewhere}));
        QVERIFY(!login.OK);
        QCOMPARE(core::globals().gstrUserCode, QString());
        core::logOut(fixture.db()); // this workstation ends without a login
        QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0 AND LoginRun = 'hospital-deska'"_s), 1);
        deskA->stop();
        QVERIFY(deskA->goneFrom(fixture.db()));
    }
    admin::frmLogin login;
    typeLogin(login, u"NURSE"_s, u"Ward7x"_s, false);
    QVERIFY(login.OK);
    QCOMPARE(core::globals().gstrUserCode, u"2"_s);

    // Counted as gone (its connection cut), this workstation's login was taken at another: its
    // end leaves the other's login.
    flagAt(fixture, u"2"_s, u"hospital-deskc"_s);
    core::logOut(fixture.db());
    QVERIFY(loggedIn(fixture, u"2"_s));
}

// The only user of a new installation after the program ended without File > Exit: the box comes
// up ticked and the login is refused with what to do; unticked, the login goes through (on
// PostgreSQL the program that stopped has no connection any more).
void tst_login::programClosedWithoutExitIsToldToUntickTheBox()
{
    support::Fixture fixture;
    fixture.loginAs(QString(), QString());
    flagAt(fixture, u"0000000000"_s, u"hospital-crashed"_s);

    admin::frmLogin login;
    login.show();
    QVERIFY(login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s)->isChecked());
    typeLogin(login, u"ADMIN"_s, u"ADMIN"_s, true);
    QCOMPARE(fixture.messages().texts(), QStringList{untickTheBox});
    QVERIFY(!login.OK);
    typeLogin(login, u"ADMIN"_s, u"ADMIN"_s, false);
    QVERIFY(login.OK);
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 1);
}

void tst_login::marksThatCouldNotBeReadAreReadAtTheLogin_data()
{
    QTest::addColumn<Unread>("unread"); // as the window opens, and at a first OK
    QTest::addColumn<bool>("marked");   // the user marked logged in at another workstation
    QTest::addColumn<bool>("unticked"); // the clerk unticks the box before the login
    QTest::newRow("marked, read as the window opens") << Unread::No << true << false;
    QTest::newRow("marked, not read as the window opens, read at the login")
        << Unread::ServerGone << true << false;
    QTest::newRow("marked, read, the box unticked") << Unread::No << true << true;
    QTest::newRow("marked, not read, the box unticked") << Unread::ServerGone << true << true;
    QTest::newRow("nobody marked, read as the window opens") << Unread::No << false << false;
    QTest::newRow("nobody marked, not read as the window opens, read at the login")
        << Unread::ServerGone << false << false;
    QTest::newRow("marked, held as the window opens, read at the login")
        << Unread::TableHeld << true << false;
    QTest::newRow("marked, held, the box unticked") << Unread::TableHeld << true << true;
    QTest::newRow("nobody marked, held as the window opens, read at the login")
        << Unread::TableHeld << false << false;
}

// The server out of reach as the login window opens (stopped or restarted just after the start)
// is told once, and leaves the box ticked, the safe side: the marks are read again at the login,
// so that the login goes as it goes with them read (a user marked logged in at a workstation
// whose connection the restart ended is refused; with nobody marked the box is unticked and the
// saving queue cleared), and the first login's hint shows once it can be read. OK pressed while
// the server is still out of reach tells it once and tries nothing. A box the clerk unticked is
// the clerk's. The users' table held by another workstation until the reads give up on it goes
// alike, told in its own words: the marks could not be read, not a save that failed.
void tst_login::marksThatCouldNotBeReadAreReadAtTheLogin()
{
    QFETCH(Unread, unread);
    QFETCH(bool, marked);
    QFETCH(bool, unticked);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to lose, nor a lock a read gives up on, as "
              "the window opens");
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(QString(), QString());
    if (marked)
        flagAt(fixture, u"2"_s, u"hospital-deska"_s);
    else // a place in the saving queue left behind
        db::run(fixture.db(),
                u"UPDATE "_s + user()
                    + u" SET SavingOutDoor = 1, OrderSavingOutDoor = 1 WHERE Code = '2'"_s);
    support::ServerLink link(fixture.config());
    db::Config program = link.config(); // the program's connection goes through the link
    program.lockTimeoutMs = 200;        // and waits so long for a lock
    db::open(program);
    std::optional<support::HeldTable> held; // the users' table, by another workstation
    const QString notRead =
        unread == Unread::TableHeld
            ? u"Another workstation holds this data, so it could not be read. Please try again."_s
            : u"The database server cannot be reached: it may be stopped or starting again, or "
              u"the network to it may be down."_s;
    QStringList told;

    if (unread == Unread::ServerGone)
        link.cut();
    if (unread == Unread::TableHeld) {
        held.emplace(fixture, u"User"_s);
    }
    admin::frmLogin login;
    login.show();
    auto *box = login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s);
    if (unread != Unread::No)
        told << notRead;
    QCOMPARE(fixture.messages().texts(), told);
    QCOMPARE(box->isChecked(), marked || unread != Unread::No);
    if (unticked)
        box->click();
    login.findChild<QLineEdit *>(u"txtUserName"_s)->setText(u"NURSE"_s);
    login.findChild<QLineEdit *>(u"txtPassword"_s)->setText(u"Ward7x"_s);
    auto *ok = login.findChild<QPushButton *>(u"cmdOK"_s);
    if (unread != Unread::No) {
        ok->click();
        told << notRead;
        QCOMPARE(fixture.messages().texts(), told);
        QCOMPARE(fixture.messages().shown.last().title, u"Login"_s); // OK's, as its every box
        QVERIFY(!login.OK);
        QCOMPARE(box->isChecked(), !unticked);
        if (unread == Unread::ServerGone)
            link.mend();
        else
            held.reset(); // the other workstation lets the table go
    }
    ok->click();

    const auto *hint = login.findChild<QLabel *>(u"lblFirstLogin"_s);
    QVERIFY(!hint->isHidden());
    QCOMPARE(hint->text(),
             u"First login: user name ADMIN, password ADMIN. A new password is asked for next."_s);
    const bool refused = marked && !unticked;
    QCOMPARE(box->isChecked(), refused);
    if (refused) {
        QCOMPARE(fixture.messages().texts(), told << untickTheBox);
        QVERIFY(!login.OK);
        QCOMPARE(core::globals().gstrUserCode, QString());
        QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0 AND LoginRun = 'hospital-deska'"_s), 1);
        return;
    }
    QCOMPARE(fixture.messages().texts(), told);
    QVERIFY(login.OK);
    QCOMPARE(core::globals().gstrUserCode, u"2"_s);
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0 AND LoginRun = ?"_s, {db::runName()}), 1);
    QCOMPARE(fixture.count(u"User"_s, u"SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0"_s), 0);
}

// Another workstation holds the user's row (on the embedded database, another program the file,
// for a write it has begun) as OK marks the user logged in, until that write gives up on it: the
// box that says so is titled as OK's every box, nobody is logged in and what was typed is kept,
// and OK pressed once the row is let go logs the user in.
void tst_login::loginGivenUpOnALockIsToldUnderTheLoginsTitle()
{
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(QString(), QString());
    db::Config program = fixture.config();
    program.lockTimeoutMs = 200; // the program's connection waits so long for a lock
    db::open(program);
    const QSqlDatabase holder = fixture.openSecond(u"holder"_s);
    std::optional<db::Transaction> holding(std::in_place, holder);
    db::run(holder, u"UPDATE "_s + user() + u" SET Name = Name WHERE Code = ?"_s, {u"2"_s});

    admin::frmLogin login;
    login.show();
    typeLogin(login, u"NURSE"_s, u"Ward7x"_s, true);
    QCOMPARE(fixture.messages().shown.size(), 1);
    const ui::ScriptedMessages::Shown told = fixture.messages().shown.first();
    const QString notSaved = support::Fixture::postgres()
                                 ? u"Another workstation kept the database busy, so this was "
                                   u"not saved."_s
                                 : u"Another program or workstation kept the database busy, so "
                                   u"this was not saved."_s;
    QVERIFY2(told.text.contains(u"\nError: "_s + notSaved)
                 && told.text.endsWith(u"\nin module:cmdOK_Click"_s),
             qPrintable(told.text));
    QCOMPARE(told.title, u"Login"_s);
    QVERIFY(!login.OK);
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 0);
    QCOMPARE(login.findChild<QLineEdit *>(u"txtPassword"_s)->text(), u"Ward7x"_s);

    holding.reset(); // the other workstation lets the row go
    login.findChild<QPushButton *>(u"cmdOK"_s)->click();
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(login.OK);
    QVERIFY(loggedIn(fixture, u"2"_s));
}

// By the keys alone: the refusal of a marked user leaves the password typed in its box, so that
// unticking the box and pressing OK again, as the refusal says, lets the user in.
void tst_login::untickingAfterTheRefusalKeepsThePassword()
{
    support::Fixture fixture;
    addStaff(fixture);
    fixture.loginAs(QString(), QString());
    admin::frmLogin login;
    login.show();
    QApplication::setActiveWindow(&login);
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QVERIFY(login.findChild<QCheckBox *>(u"chkAnyUserLoggedIn"_s)->isChecked());
    support::KeyFlow flow;
    flow.type(u"CLERK"_s, u"txtUserName"_s)
        .press(u"Tab"_s, u"txtPassword"_s)
        .type(u"CLERK"_s)
        .press(u"Return"_s, u"txtPassword"_s)
        .check(u"refused, the password kept"_s,
               [&] {
                   return fixture.messages().texts() == QStringList{untickTheBox}
                          && login.findChild<QLineEdit *>(u"txtPassword"_s)->text() == u"CLERK"_s;
               })
        .press(u"Tab"_s, u"chkAnyUserLoggedIn"_s)
        .press(u"Space"_s)
        .press(u"Return"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{untickTheBox});
    QVERIFY(login.OK);
    QCOMPARE(core::globals().gstrUserCode, u"1"_s);
    QCOMPARE(login.findChild<QLineEdit *>(u"txtPassword"_s)->text(), QString());
}

// The hint of a new installation's first login shows whole, every line of it within the label,
// also at the smallest size the window takes.
void tst_login::firstLoginHintShowsWhole()
{
    support::Fixture fixture;
    admin::frmLogin login;
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    const auto *hint = login.findChild<QLabel *>(u"lblFirstLogin"_s);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             u"First login: user name ADMIN, password ADMIN. A new password is asked for next."_s);
    // As small as the window lets itself be made, by the clerk or a window manager.
    login.resize(login.minimumSize());
    const QRect room = hint->contentsRect();
    QVERIFY2(hint->heightForWidth(room.width()) <= room.height(),
             qPrintable(u"%1 px wanted, %2 px given"_s.arg(hint->heightForWidth(room.width()))
                            .arg(room.height())));
}

void tst_login::loginMarkComesBackWithTheConnection_data()
{
    QTest::addColumn<QString>("meanwhile"); // what became of the user's mark while cut off
    QTest::addColumn<bool>("kept");
    // Empty (not set, or set naming no run), or this run's: the mark is put back.
    QTest::newRow("cleared by a login with the box unticked") << u"LoggedIn = 0"_s << true;
    QTest::newRow("logged in and out at another workstation")
        << u"LoggedIn = 0, LoginRun = 'hospital-deska'"_s << true;
    QTest::newRow("set naming no workstation") << u"LoginRun = ''"_s << true;
    QTest::newRow("left as it was") << u"LoggedIn = 1"_s << true;
    // Another run's: the newer login stands, whether that workstation still runs or not.
    QTest::newRow("taken by the user at a workstation that stopped since")
        << u"LoginRun = 'hospital-stopped'"_s << false;
    QTest::newRow("taken by the user at a running workstation")
        << u"LoginRun = 'hospital-deska'"_s << false;
}

// A server restart cuts this workstation's connection while its user is logged in; until its next
// operation opens the connection again, it counts as gone. Opened again, the connection puts the
// user's mark back, for this run, where nobody is marked logged in as the user (or the mark names
// no run) or where it is still this run's, so that a restore at another workstation is refused
// after a second restart, nobody having unticked anything. Where the user logged in at another
// workstation meanwhile, that login stands, also when that workstation is no longer connected
// (a second restart cut it too): this workstation does nothing more as the user (it is told once,
// elsewhere) and leaves the mark as it found it.
void tst_login::loginMarkComesBackWithTheConnection()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, kept);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no server to restart, and no connection to lose");
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.addUser(u"3"_s, u"DESK CLERK"_s, u"CLERKB"_s, u"Desk3x"_s);
    const QString backup = QDir(fixture.folder()).filePath(u"backup.db"_s);
    db::writeBackup(fixture.db(), backup);
    QCOMPARE(core::logIn(fixture.db(), u"CLERKB"_s, u"Desk3x"_s, true).outcome,
             core::LoginOutcome::Accepted);
    support::OtherWorkstation deskA(fixture.config(), u"hospital-deska"_s);
    QVERIFY(deskA.isOpen());
    const auto markOf = [&deskA] {
        auto row =
            db::run(deskA.db(), u"SELECT LoggedIn, LoginRun FROM \"User\" WHERE Code = '3'"_s);
        return row.next() ? row.value(0).toString() + u' ' + row.value(1).toString() : QString();
    };

    // A server restart cuts this workstation's connection; meanwhile its user's mark is cleared
    // by a login at A with the box unticked (which counted this workstation as gone), or taken by
    // the user's own login at A or at a workstation that has stopped since.
    fixture.endServerSide(fixture.db());
    db::run(deskA.db(), u"UPDATE \"User\" SET "_s + meanwhile + u" WHERE Code = '3'"_s);
    const QString markMeanwhile = markOf();

    // This workstation's next operation.
    const auto lookUp = [] { db::scalar(db::connection(), u"SELECT COUNT(*) FROM Doctor"_s); };
    if (!kept) {
        const QString told = u"DESK CLERK logged in at another workstation while the database "
                             u"server was out of reach; a user works at one workstation at a "
                             u"time. Log in again."_s;
        QCOMPARE(support::refusalOf(lookUp), told);
        QCOMPARE(support::refusalOf(lookUp), told); // and every operation after it
        core::logOut(fixture.db());
        QCOMPARE(markOf(), markMeanwhile);
        return;
    }
    QCOMPARE(support::refusalOf(lookUp), QString());
    QCOMPARE(markOf(), u"1 "_s + db::runName());

    // A second restart, then a restore at A (here on a connection of this run, which the restore
    // does not count as another workstation's).
    fixture.endServerSide(fixture.db());
    deskA.stop();
    const QSqlDatabase restoring = fixture.openSecond(u"restoring"_s);
    QVERIFY(deskA.goneFrom(restoring));
    QCOMPARE(core::restoreDatabase(restoring, backup, u"2"_s), core::RestoreResult::OthersLoggedIn);
}

void tst_login::plainPasswordIsHashedAtLogin()
{
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO "_s + user()
                + u" (Code, Name, UserName, UserPassword) VALUES (?, ?, ?, ?)"_s,
            {u"3"_s, u"OLD HAND"_s, u"OLD"_s, u"Veteran"_s});

    QCOMPARE(core::logIn(fixture.db(), u"OLD"_s, u"VETERAN"_s, true).outcome,
             core::LoginOutcome::Accepted);
    const QString stored = core::readStoredPassword(fixture.db(), u"3"_s).value();
    QVERIFY(core::isPasswordHash(stored));
    QVERIFY(core::verifyPassword(stored, u"veteran"_s));
}

void tst_login::logoutClearsTheFlag()
{
    support::Fixture fixture;
    addStaff(fixture);
    QCOMPARE(core::logIn(fixture.db(), u"NURSE"_s, u"Ward7x"_s, true).outcome,
             core::LoginOutcome::Accepted);
    core::logOut(fixture.db());
    QVERIFY(!loggedIn(fixture, u"2"_s));
    QVERIFY(loggedIn(fixture, u"1"_s)); // nobody else's flag is touched
}

void tst_login::boxesDropSpacesAndTakeTwelveCharacters()
{
    support::Fixture fixture;
    admin::frmLogin login;
    auto name = login.findChild<QLineEdit *>(u"txtUserName"_s);
    auto password = login.findChild<QLineEdit *>(u"txtPassword"_s);
    QTest::keyClicks(name, u"AD MIN"_s);
    QTest::keyClicks(password, u"ABCDEFGHIJ KLMNOP"_s);
    QCOMPARE(name->text(), u"ADMIN"_s);
    QCOMPARE(password->text(), u"ABCDEFGHIJKL"_s);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_login::cancelEndsWithoutLogin()
{
    support::Fixture fixture;
    fixture.loginAs(QString(), QString());
    admin::frmLogin login;
    login.show();
    login.findChild<QLineEdit *>(u"txtUserName"_s)->setText(u"ADMIN"_s);
    login.findChild<QLineEdit *>(u"txtPassword"_s)->setText(u"ADMIN"_s);
    login.findChild<QPushButton *>(u"cmdCancel"_s)->click();
    QVERIFY(!login.OK);
    QVERIFY(!login.isVisible());
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 0);
}

HOSPITAL_TEST(tst_login)
#include "tst_login.moc"
