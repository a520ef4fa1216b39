/*
 * Tests the user master window: adding, changing, listing and stepping through users, with the
 * User table as the judge of what was saved. UserWindow wraps the form and reaches its widgets by
 * object name; the tests fill the boxes, press the buttons and compare title, list, status and
 * messages. The fixture's database already holds a built-in user who is hidden from the list,
 * which is why table counts run one higher than the names shown. Each test creates its fixture
 * before the window, so the window is deleted first.
 */
#include <admin/frmUser.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace {

// Owns the form for the length of a test and finds widgets by name. A name that does not exist
// yields a null pointer, which the helpers use directly, so the names must match the form's.
struct UserWindow
{
    UserWindow()
        : window(new admin::frmUser)
    {
        window->show();
    }
    // The QPointer turns null if the form has already been destroyed, and deleting null does
    // nothing, so the form is not deleted twice.
    ~UserWindow() { delete window.data(); }

    // The index is part of the object name: 2 gives "txtFields(2)". In these tests 0 is the code,
    // 1 the name, 2 the login name and 8 the phone.
    QLineEdit *field(int index) const
    {
        return window->findChild<QLineEdit *>(u"txtFields(%1)"_s.arg(index));
    }
    // A disabled button ignores click(), which addAndModifyFollowTheRights relies on.
    void click(const QString &name) const { window->findChild<QPushButton *>(name)->click(); }
    bool enabled(const QString &name) const
    {
        return window->findChild<QPushButton *>(name)->isEnabled();
    }
    FlexGrid *list() const { return window->findChild<FlexGrid *>(u"msgName"_s); }
    // Reads from row 0, so the grid has no heading row here and an empty list gives no names.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < list()->Rows(); ++row)
            shown << list()->TextMatrix(row, 0);
        return shown;
    }
    // focusWidget() remembers the focused child within this window even when the window is not
    // active, so the tests need not activate it.
    QString focused() const
    {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

    QPointer<admin::frmUser> window;
};

// A user without a readable password gives an empty string, so the checks fail normally instead of
// value() throwing.
QString storedPassword(const support::Fixture &fixture, const QString &code)
{
    return core::readStoredPassword(fixture.db(), code).value_or(QString());
}

} // namespace

class tst_frmUser : public QObject
{
    Q_OBJECT

private slots:
    void firstUserGetsCodeOneAndTheLoginNameAsPassword();
    void codeIsDrawnWhenSaving();
    void validationsCollectEveryMessage_data();
    void validationsCollectEveryMessage();
    void modifyKeepsNameAndPassword();
    void builtInUserIsNeverListedNorReached();
    void addAndModifyFollowTheRights();
    void emptyListCountsNoRecordAndCodeIsNotTyped();
};

void tst_frmUser::firstUserGetsCodeOneAndTheLoginNameAsPassword()
{
    support::Fixture fixture;
    UserWindow users;
    QCOMPARE(users.window->windowTitle(), u"User  -View"_s);
    QCOMPARE(users.names(), QStringList());

    users.click(u"cmdAdd"_s);
    QCOMPARE(users.window->windowTitle(), u"User  -Add"_s);
    QCOMPARE(users.field(0)->text(), u"1"_s);
    QCOMPARE(users.window->findChild<QLabel *>(u"lblStatus"_s)->text(), u"Add record"_s);
    QTest::keyClicks(users.field(1), u"rekha s"_s); // typed letters become capitals
    QTest::keyClicks(users.field(2), u"rekha"_s);
    users.field(8)->setText(u"0471 2345678"_s);
    users.window->findChild<QCheckBox *>(u"chkFields(11)"_s)->setChecked(true);
    users.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(users.window->windowTitle(), u"User  -View"_s);
    // The conditions are joined in one count, so a result of 1 means a single row carries the
    // typed values together, including the ticked box stored in Tag.
    QCOMPARE(fixture.count(u"User"_s,
                           u"Code = ? AND Name = ? AND UserName = ? AND Phone = ? AND Tag = 1"_s,
                           {u"1"_s, u"REKHA S"_s, u"REKHA"_s, u"0471 2345678"_s}),
             1);
    const QString stored = storedPassword(fixture, u"1"_s);
    QVERIFY(core::isPasswordHash(stored));
    // The login name was stored as REKHA, yet the lower-case "rekha" verifies, as passwords are
    // compared without regard to case.
    QVERIFY(core::verifyPassword(stored, u"rekha"_s));
    QCOMPARE(users.names(), QStringList{u"REKHA S"_s});
    QCOMPARE(users.field(0)->text(), u"1"_s);
}

void tst_frmUser::codeIsDrawnWhenSaving()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    UserWindow users;
    users.click(u"cmdAdd"_s);
    // This is a forecast made when Add is pressed; the code is settled at Save.
    QCOMPARE(users.field(0)->text(), u"2"_s);
    users.field(1)->setText(u"BINA"_s);
    users.field(2)->setText(u"BINA"_s);
    // Meanwhile another workstation adds a user with the code this window expects.
    db::run(fixture.openSecond(u"other"_s),
            u"INSERT INTO "_s + db::quoted(u"User"_s)
                + u" (Code, Name, UserName) VALUES (?, ?, ?)"_s,
            {u"2"_s, u"CHARU"_s, u"CHARU"_s});
    users.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), QStringList());
    // Code 2 was taken in the meantime, so Save moves on to 3 without a message. The reloaded list
    // also contains CHARU and is in name order, although the codes in that order are 1, 3, 2.
    QCOMPARE(fixture.count(u"User"_s, u"Code = ? AND Name = ?"_s, {u"3"_s, u"BINA"_s}), 1);
    QCOMPARE(users.field(0)->text(), u"3"_s);
    QCOMPARE(users.names(), (QStringList{u"ANIL"_s, u"BINA"_s, u"CHARU"_s}));
}

void tst_frmUser::validationsCollectEveryMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("both empty")
        << QString() << QString()
        << u"Cannot save - \nName cannot be blank\nUser Name cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("login name empty")
        << u"DEV"_s << QString() << u"Cannot save - \nUser Name cannot be blank\n"_s
        << u"txtFields(2)"_s;
    // The built-in user is not listed, but the name is still taken, and the comparison ignores
    // case.
    QTest::newRow("name of the built-in user, other case")
        << u"ADMINISTRATOR"_s << u"DEV"_s << u"Cannot save - \nThis Name already exists\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("login name of another user")
        << u"DEV"_s << u"anil"_s << u"Cannot save - \nThis User Name already exists\n"_s
        << u"txtFields(2)"_s;
    // Both complaints come together, and the focus goes to the first field at fault, the name.
    QTest::newRow("both taken")
        << u"Anil"_s << u"ADMIN"_s
        << u"Cannot save - \nThis Name already exists\nThis User Name already exists\n"_s
        << u"txtFields(1)"_s;
}

void tst_frmUser::validationsCollectEveryMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, login);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    UserWindow users;
    users.click(u"cmdAdd"_s);
    users.field(1)->setText(name);
    users.field(2)->setText(login);
    users.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), QStringList{message});
    QCOMPARE(users.focused(), focus);
    QCOMPARE(users.window->windowTitle(), u"User  -Add"_s);
    // The two rows are the built-in user and ANIL, so the refused user was not written.
    QCOMPARE(fixture.count(u"User"_s), 2);

    users.click(u"cmdCancel"_s); // the list and the detail come back to the user shown before
    QCOMPARE(users.window->windowTitle(), u"User  -View"_s);
    QCOMPARE(users.field(1)->text(), u"ANIL"_s);
    QCOMPARE(fixture.count(u"User"_s), 2);
}

void tst_frmUser::modifyKeepsNameAndPassword()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    fixture.addUser(u"2"_s, u"BINA"_s, u"BINA"_s, u"Bina12"_s);
    UserWindow users;
    // Rows count from 0, so this selects BINA; moving the row also fills the detail boxes.
    users.list()->setRow(1);
    QCOMPARE(users.field(1)->text(), u"BINA"_s);

    users.click(u"cmdModify"_s);
    QCOMPARE(users.window->windowTitle(), u"User  -Edit"_s);
    // The duplicate check must leave out the record being edited, or BINA would clash with itself.
    users.field(2)->setText(u"BINAK"_s); // same name, new login name
    users.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(fixture.count(u"User"_s, u"Code = ? AND UserName = ?"_s, {u"2"_s, u"BINAK"_s}), 1);
    // The login name becomes the password when a user is added, not when one is edited, so Bina12
    // must still verify after the change to BINAK.
    QVERIFY(core::verifyPassword(storedPassword(fixture, u"2"_s), u"Bina12"_s));
    QCOMPARE(users.list()->Row(), 1);

    users.click(u"cmdModify"_s);
    users.field(1)->setText(u"ANIL"_s);
    users.click(u"cmdSave"_s);
    // The first save showed nothing, so the list holds just the complaint of this second one.
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"Cannot save - \nThis Name already exists\n"_s});
}

void tst_frmUser::builtInUserIsNeverListedNorReached()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ZARA"_s, u"ZARA"_s, u"Zara12"_s);
    // AAA ZERO would sort ahead of ZARA, so if code 00 were listed, cmdFirst would land on it.
    fixture.addUser(u"00"_s, u"AAA ZERO"_s, u"ZERO"_s, u"Zero12"_s);
    UserWindow users;
    QCOMPARE(users.names(), QStringList{u"ZARA"_s});
    users.click(u"cmdFirst"_s);
    users.click(u"cmdPrevious"_s);
    QCOMPARE(users.field(1)->text(), u"ZARA"_s);
    users.click(u"cmdNext"_s);
    QCOMPARE(users.field(1)->text(), u"ZARA"_s);
    // Two beeps for three clicks: with one record, cmdFirst has somewhere to land while
    // cmdPrevious and cmdNext do not.
    QCOMPARE(fixture.messages().beeps, 2);
    QCOMPARE(users.window->findChild<QLabel *>(u"lblStatus"_s)->text(), u"Record: 1"_s);
}

void tst_frmUser::addAndModifyFollowTheRights()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    // The four flags go by position; this set leaves Add off and Modify on, as the checks below
    // show.
    fixture.grantRights(u"1"_s, u"F1"_s, core::FacilityRights{true, false, true, false});
    fixture.loginAs(u"1"_s, u"ANIL"_s);
    UserWindow users;
    QVERIFY(!users.enabled(u"cmdAdd"_s));
    QVERIFY(users.enabled(u"cmdModify"_s));
    // The disabled button swallows the click, so the window must stay in view mode.
    users.click(u"cmdAdd"_s);
    QCOMPARE(users.window->windowTitle(), u"User  -View"_s);
}

void tst_frmUser::emptyListCountsNoRecordAndCodeIsNotTyped()
{
    support::Fixture fixture;
    UserWindow users;
    // With no user to show, the status is blank rather than counting the hidden built-in user.
    QCOMPARE(users.window->findChild<QLabel *>(u"lblStatus"_s)->text(), QString());
    users.click(u"cmdAdd"_s);
    QVERIFY(support::looksReadOnly(users.field(0))); // Add fills it
    QCOMPARE(users.field(0)->text(), u"1"_s);
}

HOSPITAL_TEST(tst_frmUser)
#include "tst_frmUser.moc"
