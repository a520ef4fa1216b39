#include <accounts/frmExpense.h>
#include <core/session/backup.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/session/rights_store.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/server_link.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace platform;
using core::FacilityRights;
using core::OtherRights;

namespace {

const FacilityRights none{};
const FacilityRights viewOnly{true, false, false, false};
const FacilityRights addOnly{false, true, false, false};

// A small main window: a menu whose commands carry facility codes (one without a code) and a
// toolbar that shares two of its actions and has one of its own, as the real one does.
class RightsWindow final : public QMainWindow
{
public:
    RightsWindow()
    {
        menu = menuBar()->addMenu(u"&Transactions"_s);
        for (const auto &[name, code] : {std::pair{u"OutDoor"_s, u"T01"_s},
                                         {u"InDoor"_s, u"T04"_s},
                                         {u"Report"_s, u"RD01"_s},
                                         {u"NoticeBoard"_s, QString()}}) {
            QAction *action = menu->addAction(name);
            action->setObjectName(name);
            core::setFacilityCode(action, code);
        }
        toolbar = addToolBar(u"Transactions"_s);
        toolbar->addAction(action(u"OutDoor"_s));
        toolbar->addAction(action(u"InDoor"_s));
        QAction *changeRoom = toolbar->addAction(u"ChangeRoom"_s);
        changeRoom->setObjectName(u"ChangeRoom"_s);
        core::setFacilityCode(changeRoom, core::governingFacility(u"frmMChangeRoom"_s));
        connect(menu, &QMenu::aboutToShow, this, [this] { core::rights().apply(menu->actions()); });
    }

    QAction *action(const QString &name) const { return findChild<QAction *>(name); }
    void applyToolbar() { core::rights().apply(toolbar->actions()); }

    QMenu *menu;
    QToolBar *toolbar;
};

} // namespace

class tst_rights : public QObject
{
    Q_OBJECT

private slots:
    void commandEnabled_data();
    void commandEnabled();
    void serviceReadsTheUsersRowsAtEachQuestion();
    void openingAsksForTheRightItNeeds_data();
    void openingAsksForTheRightItNeeds();
    void rightsDriveMenuAndToolbarActions();
    void saveWhileTheServerIsDownSaysOnlyThatTheConnectionIsLost();
    void rightsRestoredUnderCountAsLastRead();
};

void tst_rights::commandEnabled_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<FacilityRights>("row");
    QTest::addColumn<bool>("discharge");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no code") << QString() << false << none << false << true;
    QTest::newRow("no row") << u"F1"_s << false << none << false << false;
    QTest::newRow("row without rights") << u"M2"_s << true << none << false << false;
    QTest::newRow("add only opens a Transactions command")
        << u"T01"_s << true << addOnly << false << true;
    QTest::newRow("delete only opens a File command")
        << u"F3"_s << true << FacilityRights{false, false, false, true} << false << true;
    QTest::newRow("add only does not open a report")
        << u"RD05"_s << true << addOnly << false << false;
    QTest::newRow("view opens a report") << u"RM7"_s << true << viewOnly << false << true;
    QTest::newRow("add only does not open a Windows report")
        << u"WR13"_s << true << addOnly << false << false;
    QTest::newRow("In Door by the discharge right") << u"T04"_s << true << none << true << true;
    QTest::newRow("In Door without its row, discharge right or not")
        << u"T04"_s << false << none << true << false;
    QTest::newRow("discharge right opens only In Door")
        << u"T05"_s << true << none << true << false;
}

void tst_rights::commandEnabled()
{
    QFETCH(QString, code);
    QFETCH(bool, hasRow);
    QFETCH(FacilityRights, row);
    QFETCH(bool, discharge);
    QFETCH(bool, enabled);
    OtherRights other;
    other.Discharge = discharge;
    QCOMPARE(core::commandEnabled(code, hasRow ? std::optional(row) : std::nullopt, other),
             enabled);
}

void tst_rights::serviceReadsTheUsersRowsAtEachQuestion()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CASHIER"_s, u"CASH"_s, u"Cash123"_s);
    fixture.loginAs(u"5"_s, u"CASHIER"_s);
    const auto &rights = core::rights();
    QVERIFY(!rights.mayUse(u"T07"_s));
    QCOMPARE(rights.facility(u"T07"_s), none);
    QVERIFY(!rights.may(core::OtherRight::ViewRoomCharge));

    fixture.grantRights(u"5"_s, u"T07"_s, addOnly); // as the editor on another workstation
    fixture.grantOtherRights(u"5"_s, OtherRights{false, false, false, false, true, false});
    QVERIFY(rights.mayUse(u"T07"_s));
    QVERIFY(rights.may(u"T07"_s, core::Right::Add));
    QVERIFY(!rights.may(u"T07"_s, core::Right::Edit));
    QVERIFY(rights.may(core::OtherRight::ViewRoomCharge));
    QVERIFY(!rights.may(core::OtherRight::ModifyRoomCharge));

    // Another user's rows count for nothing.
    fixture.loginAs(u"0000000000"_s, u"Administrator"_s);
    QVERIFY(rights.may(u"T07"_s, core::Right::Delete));
    fixture.loginAs(u"6"_s, u"NOBODY"_s);
    QVERIFY(!rights.mayUse(u"T07"_s));
}

void tst_rights::openingAsksForTheRightItNeeds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("opens");

    // The user may add under T07 and nothing else.
    using core::OpeningRight;
    QTest::newRow("any use") << u"T07"_s << int(OpeningRight::Any) << true;
    QTest::newRow("to add") << u"T07"_s << int(OpeningRight::Add) << true;
    QTest::newRow("to view") << u"T07"_s << int(OpeningRight::View) << false;
    QTest::newRow("to modify") << u"T07"_s << int(OpeningRight::Modify) << false;
    QTest::newRow("to view, a code without a row") << u"T08"_s << int(OpeningRight::View) << false;
    QTest::newRow("to modify, no code governs") << QString() << int(OpeningRight::Modify) << true;
}

void tst_rights::openingAsksForTheRightItNeeds()
{
    QFETCH(QString, code);
    QFETCH(int, right);
    QFETCH(bool, opens);
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CASHIER"_s, u"CASH"_s, u"Cash123"_s);
    fixture.grantRights(u"5"_s, u"T07"_s, addOnly);
    fixture.loginAs(u"5"_s, u"CASHIER"_s);
    QCOMPARE(core::rights().mayOpen(code, core::OpeningRight(right)), opens);
}

void tst_rights::rightsDriveMenuAndToolbarActions()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CASHIER"_s, u"CASH"_s, u"Cash123"_s);
    fixture.loginAs(u"5"_s, u"CASHIER"_s);
    fixture.grantRights(u"5"_s, u"T01"_s, addOnly);
    fixture.grantRights(u"5"_s, u"T04"_s, none);
    fixture.grantRights(u"5"_s, u"RD01"_s, addOnly);
    fixture.grantRights(u"5"_s, u"T09"_s, FacilityRights{true, true, true, true});

    RightsWindow window;
    const auto states = [&window] {
        QStringList enabled;
        for (const auto &name :
             {u"OutDoor"_s, u"InDoor"_s, u"Report"_s, u"NoticeBoard"_s, u"ChangeRoom"_s}) {
            if (window.action(name)->isEnabled())
                enabled << name;
        }
        return enabled;
    };
    emit window.menu->aboutToShow();
    window.applyToolbar();
    // Change Room follows its own code, not the medicine-receive code the user holds.
    QCOMPARE(states(), (QStringList{u"OutDoor"_s, u"NoticeBoard"_s}));

    fixture.grantOtherRights(u"5"_s, OtherRights{true, false, false, false, false, false});
    fixture.grantRights(u"5"_s, u"RD01"_s, viewOnly);
    fixture.grantRights(u"5"_s, u"T10"_s, addOnly);
    window.applyToolbar(); // the toolbar asks the same service without the menu being opened
    QCOMPARE(states(), (QStringList{u"OutDoor"_s, u"InDoor"_s, u"NoticeBoard"_s, u"ChangeRoom"_s}));
    emit window.menu->aboutToShow();
    QCOMPARE(
        states(),
        (QStringList{u"OutDoor"_s, u"InDoor"_s, u"Report"_s, u"NoticeBoard"_s, u"ChangeRoom"_s}));

    fixture.grantRights(u"5"_s, u"T01"_s, none);
    emit window.menu->aboutToShow();
    QVERIFY(!window.action(u"OutDoor"_s)->isEnabled());
}

// While the server is down, a clerk's Save says so, once, in the program's words: the
// rights, which cannot be read, count as they were read last instead of as refused. What was
// typed stays, and once the server is back the rights are read afresh and the same Save goes
// through.
void tst_rights::saveWhileTheServerIsDownSaysOnlyThatTheConnectionIsLost()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to lose");
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    db::run(fixture.db(),
            u"INSERT INTO IncomeExpense (Code, Name, Income, Expense) VALUES (?, ?, ?, ?)"_s,
            {u"3"_s, u"STATIONERY"_s, 0, 1});
    fixture.addUser(u"7"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    fixture.grantRights(u"7"_s, u"T13"_s, {true, true, false, false});
    fixture.loginAs(u"7"_s, u"CLERK"_s);
    support::ServerLink link(fixture.config());
    db::open(link.config()); // the program's connection goes through the link

    core::OpenFor expense;
    expense.mode = core::OpenMode::Expense;
    accounts::frmExpense form(expense);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.findChild<QDateEdit *>(u"dtpDate"_s)->setFocus();
    auto *save = form.findChild<QPushButton *>(u"cmdSave"_s);
    QTRY_VERIFY(save->isVisible());
    auto *lines = form.findChild<ui::FlexGrid *>(u"msgExpense"_s);
    auto *head = form.findChild<QLineEdit *>(u"txtExpense"_s);
    lines->setFocus();
    QTRY_VERIFY(head->isVisible());
    QTest::keyClicks(head, u"s"_s);
    QTest::keyClick(head, Qt::Key_Return);
    QCOMPARE(lines->TextMatrix(1, 0), u"STATIONERY"_s);

    link.cut();
    save->click();
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The database server cannot be reached: it may be stopped or starting "
                         u"again, or the network to it may be down.\nNothing was saved, and what "
                         u"was typed is kept: save again once the server is back."_s});
    QCOMPARE(lines->TextMatrix(1, 0), u"STATIONERY"_s);
    QVERIFY(save->isVisible());

    link.mend();
    fixture.messages().clear();
    save->click();
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(fixture.count(u"Expense"_s, u"ExpenseCode = '3' AND UserCode = '7'"_s), 1);

    // A right taken away meanwhile counts at once when the server answers again.
    fixture.grantRights(u"7"_s, u"T13"_s, {true, false, false, false});
    QVERIFY(!core::rights().may(u"T13"_s, core::Right::Add));
}

// On a workstation whose database was restored under it, the rights count as they were read last,
// as while the server is down: what the clerk asked for goes on to meet the restore, which the
// program tells, rather than saying that there is no right to it.
void tst_rights::rightsRestoredUnderCountAsLastRead()
{
    if (!support::Fixture::postgres())
        QSKIP("on the embedded database a workstation is never restored under");
    support::Fixture fixture;
    fixture.addUser(u"7"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    fixture.grantRights(u"7"_s, u"T13"_s, {true, true, false, false});
    fixture.loginAs(u"7"_s, u"CLERK"_s);
    QVERIFY(core::rights().may(u"T13"_s, core::Right::Add));
    const QString backup = QDir(fixture.folder()).filePath(u"20260615.db"_s);
    db::writeBackup(fixture.db(), backup);
    QCOMPARE(core::restoreDatabase(fixture.openSecond(u"restoring"_s), backup, u"0000000000"_s),
             core::RestoreResult::Restored);
    fixture.endServerSide(fixture.db());
    // The first question may meet the lost connection; the next opens it again on the restore.
    for (int question = 0; question < 2; ++question)
        QVERIFY(core::rights().may(u"T13"_s, core::Right::Add));
}

HOSPITAL_TEST(tst_rights)
#include "tst_rights.moc"
