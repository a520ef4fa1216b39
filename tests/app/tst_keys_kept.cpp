#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <app/menus/menu_data.h>
#include <core/registry/windows.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/keys_back.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/started_program.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace boxkeys;

// A window's box keeps its caret and its selection wherever the keys go meanwhile: a report
// shown over its window, the menu bar, another window.
class tst_keys_kept : public QObject
{
    Q_OBJECT

private slots:
    void reportShownOverTheWindowGivesTheKeysBack_data();
    void reportShownOverTheWindowGivesTheKeysBack();
    void boxOfEveryKindKeepsItsCaretAndSelection_data();
    void boxOfEveryKindKeepsItsCaretAndSelection();
};

namespace {

// The text, caret and selection of the box that has the keys, as a failure tells them.
QString typingInTheBox()
{
    const QLineEdit *line = ui::lineOf(QApplication::focusWidget());
    if (!line)
        return u"no box"_s;
    return u"\"%1\", the caret at %2, \"%3\" selected from %4"_s.arg(line->text())
        .arg(line->cursorPosition())
        .arg(line->selectedText())
        .arg(line->selectionStart());
}

// The typing as the keys left the box and where they are now, as a failure tells them.
QString leftAndNow(const QString &left)
{
    return u"; the box left as %1, the keys now on %2, holding %3"_s.arg(
        left, support::KeyFlow::focused(), typingInTheBox());
}

// A window of two spin boxes, each holding 1234, as no window of the program has one.
const QString spinBoxes = u"frmSpinBoxes"_s;

void registerTheSpinBoxes()
{
    if (core::windowRegistry().find(spinBoxes))
        return;
    core::windowRegistry().add(spinBoxes, [](const core::OpenFor &) -> QWidget * {
        auto *window = new QWidget;
        window->setObjectName(spinBoxes);
        auto *layout = new QFormLayout(window);
        for (const QString &name : {u"spnCopies"_s, u"spnPages"_s}) {
            auto *box = new QSpinBox;
            box->setObjectName(name);
            box->setRange(0, 99999);
            box->setValue(1234);
            layout->addRow(name, box);
        }
        return window;
    });
}

// The keys away from the window and back (the column "away" of a row): the menu bar by Alt alone
// or F10, a menu of the bar opened by its letter ("mnu..."), each left by Esc; a window opened
// over it by the menu bar and closed by Ctrl+F4 ("over"), or another program's window activated
// and left ("another program").
void awayAndBack(support::KeyFlow &flow,
                 app::frmMdiMain &main,
                 const QPointer<QWidget> &window,
                 const QString &away,
                 AnotherProgram &otherProgram)
{
    if (away == u"another program"_s) {
        otherProgram.takesTheKeysAndGivesThemBack(flow, main);
    } else if (away == u"over"_s) {
        const QString over = u"mnuMasterDoctor"_s;
        flow.press(menuKey(main, app::findEntry(over)->parent))
            .press(commandKey(main, over))
            .check(u"the window over it"_s,
                   [&main, &window] {
                       const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                       return window && active && active->widget() != window;
                   })
            .press(u"Ctrl+F4"_s);
    } else if (away.startsWith(u"mnu"_s)) {
        flow.press(menuKey(main, away))
            .check(u"the menu open"_s,
                   [&main, away] { return QApplication::activePopupWidget() == main.menu(away); })
            .press(u"Escape"_s);
    } else {
        flow.press(away)
            .check(u"the menu bar with the keys"_s, [&main] { return main.menuBar()->hasFocus(); })
            .press(u"Escape"_s);
    }
}

} // namespace

void tst_keys_kept::reportShownOverTheWindowGivesTheKeysBack_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("moves"); // then keys that move the caret, and typing there
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("close"); // the keys that close the report
    QTest::addColumn<QString>("more");  // typed once the report has closed, then saved
    QTest::addColumn<QString>("table"); // the one row saved: its table and column
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    for (const QString &close : {u"Alt+C"_s, u"Escape"_s, u"Ctrl+F4"_s}) {
        QTest::addRow("1: doctor under Modify, %s", qPrintable(close))
            << 1 << u"mnuMasterDoctor"_s << u"Alt+M"_s << true << u"txtFields(21)"_s << QString()
            << u"End"_s << u"-X"_s << close << u"Y"_s << u"Doctor"_s << u"Qualification"_s
            << u"MBBS-XY"_s;
        QTest::addRow("1: income/expense under Add, %s", qPrintable(close))
            << 1 << u"mnuMasterIncomeExpense"_s << u"Alt+A"_s << false << u"txtFields(1)"_s
            << u"RENT"_s << u"Left"_s << u"-"_s << close << u"AL"_s << u"IncomeExpense"_s
            << u"Name"_s << u"REN-ALT"_s;
    }
}

// A report run from its dialog by Screen over a window being typed in shows maximized, with the
// keys; closed by its Close, Esc or Ctrl+F4, it gives the keys back to the box they left, the caret
// where it stood and nothing selected, so that the typing goes on there and is saved as typed.
void tst_keys_kept::reportShownOverTheWindowGivesTheKeysBack()
{
    QFETCH(int, edition);
    QFETCH(QString, moves);
    QFETCH(QString, inserted);
    QFETCH(QString, close);
    QFETCH(QString, more);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    support::Fixture fixture;
    storeTheRowsDoctor(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    QPointer<QWidget> report;
    QString left;
    support::KeyFlow flow;
    const QString box = reachTheRowsBox(flow, main, window);
    flow.press(moves, box).type(inserted, box).check(u"the typing as the keys leave"_s, [&left] {
        left = typingInTheBox();
        return true;
    });
    throughTheMenus(flow, main, {u"mnuReport"_s, u"mnuReportMaster"_s, u"mnuReportDoctorList"_s});
    showTheReport(flow, main, report, &window, true);
    flow.press(close)
        .check(u"the report closed"_s, [&report] { return report.isNull(); })
        .check(u"the keys back in the box, marked, the caret where it stood"_s,
               [&main, &window, &box, &left] {
                   return window && main.mdiArea()->activeSubWindow() == frameOf(window)
                          && support::KeyFlow::focused() == box && keysShownIn(window)
                          && typingInTheBox() == left;
               })
        .type(more, box)
        .press(u"Alt+S"_s);
    const bool ran = flow.run();
    QVERIFY2(ran, qPrintable(flow.failure() + leftAndNow(left)));
    QCOMPARE(fixture.messages().texts(), QStringList());
    auto rows = db::run(fixture.db(), u"SELECT %1 FROM %2"_s.arg(column, table));
    QStringList saved;
    while (rows.next())
        saved << db::text(rows, 0);
    QCOMPARE(saved, QStringList{stored});
}

void tst_keys_kept::boxOfEveryKindKeepsItsCaretAndSelection_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("moves"); // then keys that move the caret or select
    QTest::addColumn<QString>("away");  // where the keys go: "Alt", "F10", a menu of the bar by
                                        // its letter, "over" a window opened over it by the
                                        // menu bar and closed by Ctrl+F4, "another program"
    QTest::addColumn<QString>("back");  // typed once they are back
    QTest::addColumn<QString>("kept");  // the box's text then
    struct Box
    {
        const char *name;
        int edition;
        QString command; // none: the window of spin boxes
        QString box;
        QString typed;
        QString moves;
        QString back;
        QString kept;
    };
    const QString desk = u"mnuTransactionsOutDoor"_s;
    const QString twoSelected = u"Home, Shift+Right, Shift+Right"_s;
    const QList<Box> boxes{
        {"date box, the caret in the month",
         101,
         desk,
         u"dtpDate"_s,
         QString(),
         u"Home, Right, Right, Right"_s,
         u"07"_s,
         u"15/07/2026"_s},
        {"date box, a digit of the day selected",
         101,
         desk,
         u"dtpDate"_s,
         QString(),
         u"Home, Right, Shift+Right"_s,
         u"0"_s,
         u"10/06/2026"_s},
        {"editable combo, two letters selected",
         101,
         desk,
         u"cboAddress"_s,
         u"MG ROAD"_s,
         twoSelected,
         u"Z"_s,
         u"Z ROAD"_s},
        {"spin box, two digits selected",
         101,
         QString(),
         u"spnCopies"_s,
         QString(),
         twoSelected,
         u"5"_s,
         u"534"_s},
    };
    for (const Box &box : boxes) {
        for (const QString &away :
             {u"Alt"_s, u"F10"_s, u"mnuTransactions"_s, u"over"_s, u"another program"_s}) {
            QTest::addRow("%d: %s, %s", box.edition, box.name, qPrintable(away))
                << box.edition << box.command << u"Tab"_s << true << box.box << box.typed
                << box.moves << away << box.back << box.kept;
        }
    }
}

// A date box, an editable combo and a spin box keep their caret and their selection as a line
// box does, wherever the keys go meanwhile: the menu bar by Alt alone or F10, one of its menus
// opened by its letter and closed by Esc, another window of the work area opened over theirs and
// closed, another program's window. Back in the box, the keys find the caret and the selection
// as they left them, and what is typed goes in there.
void tst_keys_kept::boxOfEveryKindKeepsItsCaretAndSelection()
{
    QFETCH(int, edition);
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, moves);
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(QString, kept);
    support::Fixture fixture;
    registerTheSpinBoxes();
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    AnotherProgram otherProgram;
    support::KeyFlow flow;
    if (command.isEmpty()) {
        flow.check(u"the window of spin boxes"_s, [&main, &window] {
            window = main.open(spinBoxes);
            return window && main.mdiArea()->activeSubWindow() == frameOf(window);
        });
        flow.pressUntil(u"Tab"_s, box);
    } else {
        reachTheRowsBox(flow, main, window);
    }
    QString left;
    flow.press(moves, box).check(u"the typing as the keys leave"_s, [&left] {
        left = typingInTheBox();
        return true;
    });
    awayAndBack(flow, main, window, away, otherProgram);
    flow.check(u"the keys back in the box, marked, its caret and selection as they left them"_s,
               [&main, &window, &box, &left] {
                   return window && main.mdiArea()->activeSubWindow() == frameOf(window)
                          && support::KeyFlow::focused() == box && keysShownIn(window)
                          && typingInTheBox() == left;
               })
        .type(back, box)
        .check(u"the typing where the caret stood"_s, [kept] { return typedInTheBox() == kept; });
    const bool ran = flow.run();
    QVERIFY2(ran, qPrintable(flow.failure() + leftAndNow(left)));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

HOSPITAL_TEST(tst_keys_kept)
#include "tst_keys_kept.moc"
