#include <admin/frmLogin.h>
#include <core/session/globals.h>
#include <core/session/login.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

const QString alreadyLogged = u"This user already logged, \ntry again with different user!"_s;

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
    QCOMPARE(fixture.messages().texts(), QStringList{alreadyLogged});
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
