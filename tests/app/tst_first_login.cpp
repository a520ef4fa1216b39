/*
 * Both tests log in with the built-in administrator's password, each on a fixture of its own, so
 * the password changed in the second does not reach the first. The first test fills the login
 * boxes directly and goes on to the user windows of the File menu; the second types the keys that
 * the window's hint names, then looks at the hint again once the password is changed.
 */
#include <admin/frmLogin.h>
#include <admin/frmUser.h>
#include <admin/frmUserRights.h>
#include <app/frmMdiMain.h>
#include <core/session/password.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_first_login : public QObject
{
    Q_OBJECT

private slots:
    void newInstallationLogsInAsAdminAndOpensUserWindows();
    void loginWindowTellsTheFirstLogin();
};

void tst_first_login::newInstallationLogsInAsAdminAndOpensUserWindows()
{
    support::Fixture fixture;
    fixture.loginAs(QString(), QString());
    admin::frmLogin login;
    // Typed in small letters, though the stored name is ADMIN: the login has to accept either.
    login.findChild<QLineEdit *>(u"txtUserName"_s)->setText(u"admin"_s);
    login.findChild<QLineEdit *>(u"txtPassword"_s)->setText(u"admin"_s);
    login.findChild<QPushButton *>(u"cmdOK"_s)->click();
    QVERIFY(login.OK);
    QVERIFY(login.usesDefaultPassword()); // the start-up then asks for a password of one's own

    app::frmMdiMain window;
    auto file = window.findChild<QMenu *>(u"mnuFile"_s);
    // The menu is not opened on screen, so its signal is sent by hand to let whatever sets its
    // entries run before they are checked.
    emit file->aboutToShow();
    const auto user = window.findChild<QAction *>(u"mnuFileUser"_s);
    const auto rights = window.findChild<QAction *>(u"mnuFileUserRights"_s);
    QVERIFY(user->isEnabled());
    QVERIFY(rights->isEnabled());

    user->trigger();
    const auto windows = window.mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 1);
    QVERIFY(qobject_cast<admin::frmUser *>(windows.first()->widget()));

    bool opened = false;
    // The rights window is modal, so trigger() below returns only once it has closed. The timer is
    // set beforehand and fires inside the dialog's own event loop, where it notes the window and
    // closes it.
    QTimer::singleShot(0, &window, [&opened] {
        if (auto editor = qobject_cast<admin::frmUserRights *>(QApplication::activeModalWidget())) {
            opened = true;
            editor->reject();
        }
    });
    rights->trigger();
    QVERIFY(opened);
}

// While the built-in password is unchanged the login window says how to log in, and the keys
// it names log in; once the password is changed it says nothing of it.
void tst_first_login::loginWindowTellsTheFirstLogin()
{
    support::Fixture fixture;
    fixture.loginAs(QString(), QString());
    {
        admin::frmLogin login;
        login.show();
        // The keys typed below need the window to be active and its box to have the focus.
        QVERIFY(QTest::qWaitForWindowActive(&login));
        const auto *hint = login.findChild<QLabel *>(u"lblFirstLogin"_s);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(),
                 u"First login: user name ADMIN, password ADMIN. A new password is asked for "
                 u"next."_s);
        support::KeyFlow flow;
        flow.type(u"ADMIN"_s, u"txtUserName"_s).press(u"Tab"_s, u"txtPassword"_s);
        flow.type(u"ADMIN"_s).press(u"Return"_s);
        QVERIFY2(flow.run(), qPrintable(flow.failure()));
        QVERIFY(login.OK);
        QVERIFY(login.usesDefaultPassword());
    }
    // Written straight to the table, and hashed, as the login compares with a stored hash.
    platform::db::run(fixture.db(),
                      u"UPDATE \"User\" SET UserPassword = ? WHERE UserName = 'ADMIN'"_s,
                      {core::hashPassword(u"Kept2026"_s)});
    admin::frmLogin login;
    // Shown before the check, because a label in a window not yet shown is never visible and the
    // check would then pass whatever the password was.
    login.show();
    QVERIFY(!login.findChild<QLabel *>(u"lblFirstLogin"_s)->isVisible());
}

HOSPITAL_TEST(tst_first_login)
#include "tst_first_login.moc"
