#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/reportengine/report.h>
#include <reports/registers/RegisterWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

// The analyses of the Windows Report menu as a keyboard user runs them.
class tst_analysis_flows : public QObject
{
    Q_OBJECT

private slots:
    void sexAnalysisByKeys();
    void patientRecordOpensAtOnce();
};

namespace {

const QDate today(2026, 4, 1);

struct MainWindow
{
    MainWindow()
    {
        auto &g = core::globals();
        g.gdtmToday = today;
        g.gstrCurrentYear = u"2026-2027"_s;
        g.gstrCName = u"City Hospital"_s;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~MainWindow()
    {
        window.mdiArea()->closeAllSubWindows();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The register window opened last, built.
    reports::RegisterWindow *newestRegister() const
    {
        const auto opened = window.mdiArea()->subWindowList();
        auto *found = opened.isEmpty()
                          ? nullptr
                          : qobject_cast<reports::RegisterWindow *>(opened.constLast()->widget());
        if (found)
            found->build();
        return found;
    }

    app::frmMdiMain window;
};

// The presses of Down that go from a menu's first command to the one named.
int downTo(const QMenu *menu, const QString &caption)
{
    int presses = -1;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        ++presses;
        if (action->text() == caption)
            return presses;
    }
    Q_ASSERT(false);
    return 0;
}

// A menu's first command, where the keyboard starts in it.
const QAction *firstCommand(const QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            return action;
    }
    return nullptr;
}

// The presses of Right that leave an open menu for the next one: Right opens the submenu of a
// first command that has one, and goes on from there.
int rightsToLeave(const QMenu *menu)
{
    int presses = 1;
    for (const QAction *first = firstCommand(menu); first && first->menu();
         first = firstCommand(first->menu()))
        ++presses;
    return presses;
}

// The keys from the menu bar to a command of the Windows Report menu's Analysis submenu: the
// Master menu by its letter, to the right as far as the Windows Report menu, down to Analysis,
// into it and down to the command.
support::KeyFlow &
toAnalysis(support::KeyFlow &flow, const app::frmMdiMain &window, const QString &command)
{
    int right = 0;
    bool counting = false;
    const QMenu *reportsMenu = nullptr;
    for (const QAction *menu : window.menuBar()->actions()) {
        if (!menu->isVisible() || !menu->menu())
            continue;
        if (QString(menu->text()).remove(u'&') == u"Windows Report"_s) {
            reportsMenu = menu->menu();
            break;
        }
        counting = counting || menu->text() == u"&Master"_s;
        if (counting)
            right += rightsToLeave(menu->menu());
    }
    Q_ASSERT(reportsMenu);
    const QMenu *analysis = nullptr;
    for (const QAction *action : reportsMenu->actions()) {
        if (action->text() == u"Analysis"_s)
            analysis = action->menu();
    }
    Q_ASSERT(analysis);
    flow.press(u"Alt+M"_s);
    for (int i = 0; i < right; ++i)
        flow.press(u"Right"_s);
    flow.check(u"the Windows Report menu is open"_s, [&window] {
        const QAction *open = window.menuBar()->activeAction();
        return open && QString(open->text()).remove(u'&') == u"Windows Report"_s;
    });
    for (int i = downTo(reportsMenu, u"Analysis"_s); i > 0; --i)
        flow.press(u"Down"_s);
    flow.press(u"Right"_s);
    for (int i = downTo(analysis, command); i > 0; --i)
        flow.press(u"Down"_s);
    return flow.press(u"Return"_s);
}

} // namespace

// Windows Report, Analysis, Sex; in its dialog Tab to All, Space to tick every sex and Alt+S:
// the register window lists the day's visits under each sex.
void tst_analysis_flows::sexAnalysisByKeys()
{
    support::Fixture fixture;
    platform::db::run(fixture.db(),
                      u"INSERT INTO OutDoor (SnoYear, PatientCode, Day, Month, Year, Salutation,"
                      " Name, Age, AgePeriod, Sex, fYear) VALUES"
                      " ('1', 'P1', '01', '04', '2026', 'Mr.', 'RAVI', '30', 'Years', 'M', ?),"
                      " ('2', 'P2', '01', '04', '2026', 'Mrs.', 'ASHA', '28', 'Years', 'F', ?),"
                      " ('3', 'P3', '02', '04', '2026', 'Mr.', 'LATER', '40', 'Years', 'M', ?)"_s,
                      {u"2026-2027"_s, u"2026-2027"_s, u"2026-2027"_s});
    MainWindow main;
    support::KeyFlow flow;
    toAnalysis(flow, main.window, u"Sex"_s)
        .check(u"the dialog is open"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .press(u"Tab"_s, u"dtpDateTo"_s) // one Tab a date
        .press(u"Tab"_s, u"txtSelection"_s)
        .press(u"Tab"_s, u"msgSelection"_s)
        .press(u"Tab"_s, u"cmdScreen"_s)
        .press(u"Tab"_s, u"cmdClose"_s)
        .press(u"Tab"_s, u"cmdSelectionAll"_s)
        .press(u"Space"_s)
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    auto *window = main.newestRegister();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Analysis - Sex Wise"_s);
    const auto &rows = window->report().rows(1);
    QStringList lines;
    for (int r = 0; r < rows.size(); ++r)
        lines << rows.value(r, rows.column(u"Col3"_s)).toString() + u' '
                     + rows.value(r, rows.column(u"Col5"_s)).toString();
    QCOMPARE(lines, (QStringList{u"Female Mrs. ASHA"_s, u"Male Mr. RAVI"_s}));
}

// Windows Report, Analysis, Patient Record opens the monthly count without a dialog.
void tst_analysis_flows::patientRecordOpensAtOnce()
{
    support::Fixture fixture;
    MainWindow main;
    support::KeyFlow flow;
    toAnalysis(flow, main.window, u"Patient Record"_s).check(u"no dialog"_s, [] {
        return QApplication::activeModalWidget() == nullptr;
    });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    auto *window = main.newestRegister();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Patient Count Analysis for the year - 2026-2027"_s);
    QCOMPARE(window->report().rows(1).size(), 12);
}

HOSPITAL_TEST(tst_analysis_flows)
#include "tst_analysis_flows.moc"
