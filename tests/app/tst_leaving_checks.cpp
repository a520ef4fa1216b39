#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <app/menus/menu_data.h>
#include <core/session/globals.h>
#include <core/text/money.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/started_program.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace platform;

// A box's leaving checks (a look-up, a pick from a list, a validation) run as the clerk leaves it
// inside its window, never as the keys leave the window: another child window taken by Ctrl+Tab
// or Ctrl+F6, a window opened over it.
class tst_leaving_checks : public QObject
{
    Q_OBJECT

private slots:
    void boxKeepsItsTypingThroughAnotherWindow_data();
    void boxKeepsItsTypingThroughAnotherWindow();
    void clickBackIntoTheWindowLeavesTheBox_data();
    void clickBackIntoTheWindowLeavesTheBox();
    void lookUpLockingTheBoxKeepsTheKeysInTheWindow_data();
    void lookUpLockingTheBoxKeepsTheKeysInTheWindow();
};

namespace {

using boxkeys::AnotherProgram;
using boxkeys::commandKey;
using boxkeys::menuKey;

// The child window in front, with the keys.
QWidget *activeChild(const app::frmMdiMain &main)
{
    const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

// A menu command by its menu's letter and its own.
void byTheMenus(support::KeyFlow &flow, app::frmMdiMain &main, const QString &command)
{
    flow.press(menuKey(main, app::findEntry(command)->parent)).press(commandKey(main, command));
}

// The window of the menu command opened in front by the keys, and Tab on to its box.
support::KeyFlow &toTheBox(support::KeyFlow &flow,
                           app::frmMdiMain &main,
                           const QString &command,
                           QPointer<QWidget> &window,
                           const QString &box)
{
    byTheMenus(flow, main, command);
    return flow
        .check(u"the window in front"_s,
               [&main, &window] {
                   window = activeChild(main);
                   return window;
               })
        .pressUntil(u"Tab"_s, box, 30);
}

// The text a box of the window shows, a line box's or a date box's, or a cell of a grid
// ("msgExpense(1,3)"); "(none)" for no such box.
QString shownIn(const QWidget *window, const QString &name)
{
    static const QRegularExpression cell(u"^(\\w+)\\((\\d+),(\\d+)\\)$"_s);
    if (!window)
        return u"(none)"_s;
    if (const auto match = cell.match(name); match.hasMatch()) {
        const auto *grid = window->findChild<ui::FlexGrid *>(match.captured(1));
        return grid ? grid->TextMatrix(match.captured(2).toInt(), match.captured(3).toInt())
                    : u"(none)"_s;
    }
    if (const auto *box = window->findChild<QLineEdit *>(name))
        return box->text();
    if (const auto *box = window->findChild<QAbstractSpinBox *>(name))
        return box->text();
    return u"(none)"_s;
}

// Twelve patients' first visits of today in the tables of the edition's desk, one to a serial,
// each registered where the desk registers its patients: ASHA's the first, RAM's the twelfth.
void storeTwelveVisits(int edition)
{
    const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};
    core::globals().gstrCurrentYear = clerk.currentYear;
    const bool ostrevy = edition == 10;
    outdoor::SaveRules rules;
    rules.registersPatient = !ostrevy;
    for (int serial = 1; serial <= 12; ++serial) {
        outdoor::Visit visit;
        visit.date = core::globals().gdtmToday;
        visit.time = QTime(9, serial);
        visit.patient.salutation = u"Mr."_s;
        visit.patient.name = serial == 1    ? u"ASHA"_s
                             : serial == 12 ? u"RAM"_s
                                            : u"PATIENT %1"_s.arg(serial);
        visit.patient.sex = u"Male"_s;
        visit.patient.add1 = u"LAKE ROAD"_s;
        visit.lines = {{u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1, {}}};
        outdoor::SaveOutDoorProcedure(db::connection(),
                                      ostrevy ? outdoor::cashReceiptTables()
                                              : outdoor::plainTables(),
                                      visit,
                                      clerk,
                                      rules);
    }
}

// The doctor the referring doctor's list offers, and the head of expense a voucher's list offers.
void storeTheMasters(const QSqlDatabase &db)
{
    db::run(db, u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'RAO', 'MAIN ROAD')"_s);
    db::run(
        db,
        u"INSERT INTO IncomeExpense (Code, Name, Income, Expense) VALUES ('1', 'LAUNDRY', ?, ?)"_s,
        {db::yn(false), db::yn(true)});
}

// The keys leave the window and come back to it. `way`: the key that takes the next child window,
// pressed until the window is in front again; F10, the menu bar, left by Esc; another program's
// window activated and left; or the command of a window opened over it by the mouse, its button
// on the transaction toolbar, then closed by Ctrl+F4.
void awayAndBack(support::KeyFlow &flow,
                 app::frmMdiMain &main,
                 const QPointer<QWidget> &window,
                 AnotherProgram &otherProgram,
                 const QString &way,
                 const QString &box)
{
    const auto elsewhere = [&main, &window] { return window && activeChild(main) != window; };
    if (way.startsWith(u"Ctrl+"_s)) {
        flow.press(way).check(u"another window in front"_s, elsewhere).pressUntil(way, box);
    } else if (way == u"F10") {
        flow.press(way)
            .check(u"the menu bar with the keys"_s, [&main] { return main.menuBar()->hasFocus(); })
            .press(u"Escape"_s, box);
    } else if (way == u"another program") {
        otherProgram.takesTheKeysAndGivesThemBack(flow, main);
        flow.waitUntil(u"the keys back in the box"_s,
                       [box] { return support::KeyFlow::focused() == box; });
    } else {
        flow.check(u"a window opened over it by its toolbar button"_s,
                   [&main, way] {
                       for (QToolButton *button :
                            main.transactionToolbar()->findChildren<QToolButton *>()) {
                           if (button->defaultAction()
                               && button->defaultAction()->objectName() == way
                               && button->isVisible()) {
                               QTest::mouseClick(button, Qt::LeftButton);
                               return true;
                           }
                       }
                       return false;
                   })
            .check(u"the window over it"_s, elsewhere)
            .press(u"Ctrl+F4"_s, box);
    }
}

} // namespace

void tst_leaving_checks::boxKeepsItsTypingThroughAnotherWindow_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("command"); // the menu command that opens the window
    QTest::addColumn<QString>("box");     // reached by Tab
    QTest::addColumn<QString>("typed");   // before the keys leave the window
    QTest::addColumn<QString>("way");     // how they leave it (awayAndBack)
    QTest::addColumn<QString>("more");    // typed as they are back
    QTest::addColumn<QString>("whole");   // the box's text then
    QTest::addColumn<QString>("result");  // what shows what leaving the box did
    QTest::addColumn<QString>("before");  // its text before the box is left
    QTest::addColumn<QString>("after");   // and once Tab left it
    QTest::addColumn<QString>("told");    // the message leaving it tells
    const QString desk = u"mnuTransactionsOutDoor"_s;
    const QString over = u"mnuTransactionsIncome"_s;
    for (const QString &way : {u"Ctrl+Tab"_s, u"Ctrl+F6"_s, over, u"F10"_s, u"another program"_s}) {
        // The clerk means 12: 1 would bring ASHA's first visit, 12 brings RAM's.
        const QByteArray how = way == over ? "a window over it" : way.toUtf8();
        QTest::addRow("10: old serial, %s", how.constData())
            << 10 << desk << u"txtYear"_s << u"1"_s << way << u"2"_s << u"12"_s << u"txtName"_s
            << QString() << u"RAM"_s << QString();
        QTest::addRow("101: registration number, %s", how.constData())
            << 101 << desk << u"txtRegistrationNo"_s << u"1"_s << way << u"2"_s << u"12"_s
            << u"txtName"_s << QString() << u"RAM"_s << QString();
    }
    QTest::newRow("101: referring doctor's list, Ctrl+Tab")
        << 101 << desk << u"txtRef"_s << u"ra"_s << u"Ctrl+Tab"_s << u"o"_s << u"RAO"_s
        << u"txtRefCode"_s << QString() << u"1"_s << QString();
    QTest::newRow("101: impossible date, a window over it")
        << 101 << desk << u"dtpDate"_s << u"3102202"_s << over << u"6"_s << u"31/02/2026"_s
        << QString() << QString() << QString()
        << u"31/02/2026 is not a date. Enter a date that exists."_s;
    QTest::newRow("101: expense voucher's line, Ctrl+F6")
        << 101 << u"mnuTransactionsExpense"_s << u"txtExpense"_s << u"la"_s << u"Ctrl+F6"_s
        << u"u"_s << u"LAU"_s << u"msgExpense(1,3)"_s << QString() << u"1"_s << QString();
}

// What is typed into a box of a window (the Out Door desk's, a voucher's line) is neither looked
// up nor picked from its list nor refused as the keys go to another child window, Master > Doctor
// open beside it, to a window opened over it, the menu bar or another program, and come back: the
// box has them back with its typing as it was, the next letters go on after it, and Tab then leaves
// it, its check run on the whole typing.
void tst_leaving_checks::boxKeepsItsTypingThroughAnotherWindow()
{
    QFETCH(int, edition);
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, more);
    QFETCH(QString, whole);
    QFETCH(QString, result);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, told);
    support::Fixture fixture;
    storeTheMasters(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    storeTwelveVisits(edition);
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    AnotherProgram otherProgram;
    QString kept; // the box as the keys leave the window
    const auto shows = [&window](const QString &name, const QString &text) {
        return [&window, name, text] { return name.isEmpty() || shownIn(window, name) == text; };
    };
    const auto toldSoFar = [&fixture](const QStringList &texts) {
        return [&fixture, texts] { return fixture.messages().texts() == texts; };
    };
    support::KeyFlow flow;
    if (way.startsWith(u"Ctrl+"_s))
        byTheMenus(flow, main, u"mnuMasterDoctor"_s);
    else if (way.startsWith(u"mnu"_s) && !main.transactionToolbar()->isVisible())
        main.mnuViewTransactionToolbar_Click();
    toTheBox(flow, main, command, window, box)
        .type(typed, box)
        .check(u"the typing shown"_s, [&window, &kept, box] {
            kept = shownIn(window, box);
            return true;
        });
    awayAndBack(flow, main, window, otherProgram, way, box);
    flow.check(u"nothing left, told or looked up"_s,
               [&window, &kept, box, shows, toldSoFar, result, before] {
                   return shownIn(window, box) == kept && shows(result, before)()
                          && toldSoFar({})();
               })
        .type(more, box)
        .check(u"the typing goes on"_s, shows(box, whole))
        .press(u"Tab"_s)
        .check(u"leaving it checks the whole typing"_s, shows(result, after))
        .check(u"and tells what it tells"_s,
               toldSoFar(told.isEmpty() ? QStringList() : QStringList{told}));
    QVERIFY2(flow.run(),
             qPrintable(flow.failure()
                        + u"; the keys on %1, the box holding \"%2\", %3 \"%4\", told \"%5\""_s.arg(
                            support::KeyFlow::focused(),
                            shownIn(window, box),
                            result,
                            shownIn(window, result),
                            fixture.messages().texts().join(u" / "_s))));
}

void tst_leaving_checks::clickBackIntoTheWindowLeavesTheBox_data()
{
    QTest::addColumn<QString>("command"); // the menu command that opens the window
    QTest::addColumn<QString>("box");     // reached by Tab
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clicked"); // a control of the window, clicked from Doctor
    QTest::addColumn<QString>("then");    // keys pressed then
    QTest::addColumn<QString>("keys");    // the control with the keys then
    QTest::addColumn<QString>("result");  // what shows what leaving the box did
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told");
    const QString desk = u"mnuTransactionsOutDoor"_s;
    QTest::newRow("registration number")
        << desk << u"txtRegistrationNo"_s << u"1"_s << u"txtRemarks"_s << QString()
        << u"txtRemarks"_s << u"txtName"_s << u"ASHA"_s << QString();
    // Clicked, the box is not entered afresh: it was never left, and Tab leaves it.
    QTest::newRow("registration number, clicked itself, Tab")
        << desk << u"txtRegistrationNo"_s << u"1"_s << u"txtRegistrationNo"_s << u"Tab"_s
        << u"cboSalutation"_s << u"txtName"_s << u"ASHA"_s << QString();
    QTest::newRow("impossible date")
        << desk << u"dtpDate"_s << u"31022026"_s << u"txtRemarks"_s << QString() << u"dtpDate"_s
        << QString() << QString() << u"31/02/2026 is not a date. Enter a date that exists."_s;
    QTest::newRow("expense voucher's line")
        << u"mnuTransactionsExpense"_s << u"txtExpense"_s << u"la"_s << u"txtRemark"_s << QString()
        << u"txtRemark"_s << u"msgExpense(1,3)"_s << u"1"_s << QString();
}

// The keys gone to another child window come back to the window by a click on another of its
// controls: the box they left is left now, as a click leaves it inside the window. Its check runs
// once, and one that refuses keeps the keys in the box. Clicked itself, the box was never left.
void tst_leaving_checks::clickBackIntoTheWindowLeavesTheBox()
{
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, clicked);
    QFETCH(QString, then);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, after);
    QFETCH(QString, told);
    support::Fixture fixture;
    storeTheMasters(fixture.db());
    support::StartedProgram program(fixture, 101);
    QVERIFY(program.started());
    storeTwelveVisits(101);
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    support::KeyFlow flow;
    byTheMenus(flow, main, u"mnuMasterDoctor"_s);
    toTheBox(flow, main, command, window, box)
        .type(typed, box)
        .press(u"Ctrl+Tab"_s)
        .check(u"Doctor in front, nothing told"_s,
               [&main, &window, &fixture] {
                   return window && activeChild(main) != window
                          && fixture.messages().texts().isEmpty();
               })
        .check(u"a click on another control of the window"_s,
               [&window, clicked] {
                   auto *control = window ? window->findChild<QWidget *>(clicked) : nullptr;
                   if (!control)
                       return false;
                   QTest::mouseClick(control, Qt::LeftButton);
                   return true;
               })
        .waitUntil(u"the window in front again"_s,
                   [&main, &window] { return window && activeChild(main) == window; });
    if (!then.isEmpty())
        flow.press(then);
    flow.check(u"the box left"_s, [&window, &fixture, keys, result, after, told] {
        return support::KeyFlow::focused() == keys
               && (result.isEmpty() || shownIn(window, result) == after)
               && fixture.messages().texts()
                      == (told.isEmpty() ? QStringList() : QStringList{told});
    });
    QVERIFY2(flow.run(),
             qPrintable(flow.failure()
                        + u"; the keys on %1, %2 \"%3\", told \"%4\""_s.arg(
                            support::KeyFlow::focused(),
                            result,
                            shownIn(window, result),
                            fixture.messages().texts().join(u" / "_s))));
}

void tst_leaving_checks::lookUpLockingTheBoxKeepsTheKeysInTheWindow_data()
{
    QTest::addColumn<bool>("beside"); // Master > Doctor open beside the desk
    QTest::newRow("10: old serial, Shift+Tab") << false;
    QTest::newRow("10: old serial, Shift+Tab, Doctor beside") << true;
}

// Edition 10's desk, a new entry: the earlier visit's serial typed, Shift+Tab leaves the box for
// the year beside it, and the look-up that brings the visit's patient locks the frame of both.
// The keys go on to the desk's next control that takes them, the time, and what is typed goes in
// there: it is not lost, nor typed into another window (Doctor's find box).
void tst_leaving_checks::lookUpLockingTheBoxKeepsTheKeysInTheWindow()
{
    QFETCH(bool, beside);
    support::Fixture fixture;
    storeTheMasters(fixture.db());
    support::StartedProgram program(fixture, 10);
    QVERIFY(program.started());
    storeTwelveVisits(10);
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> doctor;
    QPointer<QWidget> window;
    support::KeyFlow flow;
    if (beside)
        byTheMenus(flow, main, u"mnuMasterDoctor"_s);
    flow.check(u"Doctor beside"_s, [&main, &doctor, beside] {
        doctor = beside ? activeChild(main) : nullptr;
        return !beside || doctor;
    });
    toTheBox(flow, main, u"mnuTransactionsOutDoor"_s, window, u"txtYear"_s)
        .type(u"1"_s, u"txtYear"_s)
        .press(u"Shift+Tab"_s, u"mskTime"_s)
        .check(u"the first visit's patient, the frame locked, the desk in front"_s,
               [&main, &window] {
                   const QWidget *frame =
                       window ? window->findChild<QWidget *>(u"fraYearlySlNo"_s) : nullptr;
                   const QWidget *keys = QApplication::focusWidget();
                   return frame && !frame->isEnabled() && shownIn(window, u"txtName"_s) == u"ASHA"
                          && activeChild(main) == window && window->isAncestorOf(keys)
                          && keys->isVisible() && keys->isEnabled();
               })
        .type(u"0915"_s, u"mskTime"_s)
        .check(u"the typing in the time, none in Doctor's find box"_s, [&window, &doctor] {
            return shownIn(window, u"mskTime"_s) == u"09:15"
                   && (!doctor || shownIn(doctor, u"txtFind"_s).isEmpty());
        });
    QVERIFY2(flow.run(),
             qPrintable(flow.failure()
                        + u"; the keys on %1, the time \"%2\""_s.arg(
                            support::KeyFlow::focused(), shownIn(window, u"mskTime"_s))));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

HOSPITAL_TEST(tst_leaving_checks)
#include "tst_leaving_checks.moc"
