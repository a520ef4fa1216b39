/*
 * Tests changing the logged-in user's password, first in a window the test fills itself, then
 * through askForNewPassword, which blocks in a modal loop until the dialog closes. For the
 * blocking call the test queues a zero timer beforehand, and the timer acts on the dialog from
 * inside that loop. Results are read back from the database and checked with verifyPassword,
 * because what is stored is a hash and not the typed text. One further test covers how a typed
 * secret leaves its box and is wiped.
 */
#include <admin/frmPassword.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <kit/entry/login_boxes.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_frmPassword : public QObject
{
    Q_OBJECT

private slots:
    void changesOwnPassword_data();
    void changesOwnPassword();
    void renamedUserStillChangesThePassword();
    void opensCentredBeforeTheMainWindowShows();
    void startingPasswordMustBeReplaced();
    void typedPasswordIsTakenOutOfItsBox();
};

void tst_frmPassword::changesOwnPassword_data()
{
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("message"); // empty: changed and closed
    QTest::addColumn<QString>("title");

    const QString mismatch = u"New Password and Confirm do not match, Re-Enter"_s;
    const QString tooShort = u"New Password should be atleast 5 letters long, Re-Enter"_s;
    const QString program = ui::applicationTitle();
    // Five characters is the shortest length accepted; the row with "abcd" shows four being
    // refused.
    QTest::newRow("five characters")
        << u"Ward7x"_s << u"abcde"_s << u"abcde"_s << QString() << QString();
    QTest::newRow("twelve characters")
        << u"Ward7x"_s << u"abcdefghijkl"_s << u"abcdefghijkl"_s << QString() << QString();
    // Case is ignored both ways: WARD7X opens the account stored with Ward7x, and NIGHT5 confirms
    // Night5.
    QTest::newRow("confirmation in other case, present password in other case")
        << u"WARD7X"_s << u"Night5"_s << u"NIGHT5"_s << QString() << QString();
    // Choosing the old password again is allowed.
    QTest::newRow("same as the old one")
        << u"Ward7x"_s << u"Ward7x"_s << u"Ward7x"_s << QString() << QString();
    QTest::newRow("four characters")
        << u"Ward7x"_s << u"abcd"_s << u"abcd"_s << tooShort << program;
    QTest::newRow("confirmation differs")
        << u"Ward7x"_s << u"abcdef"_s << u"abcdeg"_s << mismatch << program;
    // The checks stop at the first complaint, and the comparison of the two entries comes before
    // the length.
    QTest::newRow("differs and too short: only the mismatch")
        << u"Ward7x"_s << u"abc"_s << u"abd"_s << mismatch << program;
    // "nurse" and "NURSE" match without regard to case and have five letters, so the match and
    // length checks both pass and the login name rule is what refuses them.
    QTest::newRow("the login name, whatever its case")
        << u"Ward7x"_s << u"nurse"_s << u"NURSE"_s
        << u"New Password cannot be your login name, Re-Enter"_s << program;
    // The new pair is valid here, so the refusal comes from the present password. This message
    // carries the title Login instead of the program's title.
    QTest::newRow("wrong present password") << u"Ward7"_s << u"abcdef"_s << u"abcdef"_s
                                            << u"Invalid Password, try again!"_s << u"Login"_s;
}

void tst_frmPassword::changesOwnPassword()
{
    QFETCH(QString, present);
    QFETCH(QString, chosen);
    QFETCH(QString, confirmed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(u"2"_s, u"NURSE TWO"_s);

    admin::frmPassword window;
    window.show();
    const auto box = [&window](const QString &name) { return window.findChild<QLineEdit *>(name); };
    box(u"txtPassword"_s)->setText(present);
    box(u"txtNewPassword"_s)->setText(chosen);
    box(u"txtConfirm"_s)->setText(confirmed);
    // click() runs the OK handler before it returns, so the database and the window can be
    // examined straight away.
    window.findChild<QPushButton *>(u"cmdOK"_s)->click();

    const QString stored = core::readStoredPassword(fixture.db(), u"2"_s).value();
    if (message.isEmpty()) {
        QCOMPARE(fixture.messages().texts(), QStringList());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(core::verifyPassword(stored, chosen));
    } else {
        QCOMPARE(fixture.messages().texts(), QStringList{message});
        QCOMPARE(fixture.messages().shown.last().title, title);
        // A refusal keeps the window open, leaves the old password working and empties the three
        // boxes, so the user starts again from the present password.
        QVERIFY(window.isVisible());
        QVERIFY(core::verifyPassword(stored, u"Ward7x"_s));
        for (const auto &name : {u"txtPassword"_s, u"txtNewPassword"_s, u"txtConfirm"_s})
            QCOMPARE(box(name)->text(), QString());
    }
    // Holds for both outcomes: the changed password and the untouched one are stored as hashes.
    QVERIFY(core::isPasswordHash(stored));
}

// The window finds the logged-in user by the login's code, so a user whose name was changed in
// the user master since logging in can still change the password.
void tst_frmPassword::renamedUserStillChangesThePassword()
{
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"Ward7x"_s);
    fixture.loginAs(u"2"_s, u"NURSE TWO"_s);
    // The session still knows the user as NURSE TWO while the table now says SISTER TWO; code 2 is
    // what they share. The table name is quoted because User is a reserved word in PostgreSQL.
    db::run(fixture.db(),
            u"UPDATE "_s + db::quoted(u"User"_s) + u" SET Name = ? WHERE Code = ?"_s,
            {u"SISTER TWO"_s, u"2"_s});

    admin::frmPassword window;
    window.findChild<QLineEdit *>(u"txtPassword"_s)->setText(u"Ward7x"_s);
    window.findChild<QLineEdit *>(u"txtNewPassword"_s)->setText(u"Night5"_s);
    window.findChild<QLineEdit *>(u"txtConfirm"_s)->setText(u"Night5"_s);
    window.findChild<QPushButton *>(u"cmdOK"_s)->click();
    QVERIFY(
        core::verifyPassword(core::readStoredPassword(fixture.db(), u"2"_s).value(), u"Night5"_s));
}

// After a login with the login name as password the program goes on only with a new password;
// cancelling ends the login.
void tst_frmPassword::startingPasswordMustBeReplaced()
{
    support::Fixture fixture;
    fixture.addUser(u"2"_s, u"NURSE TWO"_s, u"NURSE"_s, u"NURSE"_s);
    fixture.loginAs(u"2"_s, u"NURSE TWO"_s);
    // Marked as logged in first, so that the later count of zero proves that ending the dialog
    // cleared the mark.
    QVERIFY(core::markLoggedIn(fixture.db(), u"2"_s, false)); // as the login marks the user
    const auto answer = [](const QString &chosen) {
        // Must be queued before askForNewPassword is called, since that call does not return until
        // the dialog closes. The password is captured by value because the timer fires after this
        // lambda has returned.
        QTimer::singleShot(0, [chosen] {
            auto *window = qobject_cast<admin::frmPassword *>(QApplication::activeModalWidget());
            QVERIFY(window);
            if (chosen.isEmpty()) {
                window->findChild<QPushButton *>(u"cmdCancel"_s)->click();
                return;
            }
            window->findChild<QLineEdit *>(u"txtPassword"_s)->setText(u"NURSE"_s);
            window->findChild<QLineEdit *>(u"txtNewPassword"_s)->setText(chosen);
            window->findChild<QLineEdit *>(u"txtConfirm"_s)->setText(chosen);
            window->findChild<QPushButton *>(u"cmdOK"_s)->click();
            if (window->isVisible()) // refused: the window stays, so the test closes it
                window->reject();
        });
    };

    // "Nurse" equals the login name NURSE apart from case, so it is refused; the timer then
    // rejects the dialog, the call returns false and the user is no longer marked as logged in.
    answer(u"Nurse"_s);
    QVERIFY(!admin::frmPassword::askForNewPassword(nullptr));
    QVERIFY(
        fixture.messages().texts().contains(u"New Password cannot be your login name, Re-Enter"_s));
    QCOMPARE(fixture.count(u"User"_s, u"Code = '2' AND LoggedIn <> 0"_s), 0);

    answer(u"Ward7x"_s);
    QVERIFY(admin::frmPassword::askForNewPassword(nullptr));
    QVERIFY(
        core::verifyPassword(core::readStoredPassword(fixture.db(), u"2"_s).value(), u"Ward7x"_s));
}

// Wiping is only worth its name when the program holds the characters alone.
void tst_frmPassword::typedPasswordIsTakenOutOfItsBox()
{
    QLineEdit box;
    QTest::keyClicks(&box, u"Ward7x"_s);
    QString taken = kit::takeSecret(&box);
    QCOMPARE(taken, u"Ward7x"_s);
    QCOMPARE(box.text(), QString());
    // Detached means that no other QString shares the buffer. Overwriting a shared string would
    // first make a private copy and wipe that, leaving the characters in the other holder.
    QVERIFY(taken.isDetached());
    core::wipe(taken);
    QVERIFY(taken.isEmpty());
}

HOSPITAL_TEST(tst_frmPassword)
void tst_frmPassword::opensCentredBeforeTheMainWindowShows()
{
    support::Fixture fixture;
    QWidget mainWindow; // at start-up it does not show yet, at the top left of the screen
    // Centring on this hidden window would put the dialog around 350,250, so on a larger screen
    // the check can tell the two placements apart.
    mainWindow.setGeometry(0, 0, 700, 500);
    QRect placed;
    QTimer::singleShot(0, [&placed] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Measured while the dialog is open, then reject() ends the modal loop. If no dialog
            // turned up, placed would stay an empty rectangle at the origin and fail the distance
            // check.
            placed = dialog->frameGeometry();
            dialog->reject();
        }
    });
    admin::frmPassword::askForNewPassword(&mainWindow);
    const QPoint middle = QApplication::primaryScreen()->availableGeometry().center();
    // manhattanLength adds the horizontal and vertical offsets: 2 and 2 pass, 3 and 2 do not. The
    // small allowance absorbs rounding.
    QVERIFY2((placed.center() - middle).manhattanLength() <= 4,
             qPrintable(u"at %1,%2"_s.arg(placed.x()).arg(placed.y())));
}

#include "tst_frmPassword.moc"
