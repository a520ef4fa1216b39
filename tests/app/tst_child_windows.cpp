#include <app/frmMdiMain.h>
#include <app/startup/startup.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/MasterForm.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/settings/settings.h>
#include <platform/ui/child_mnemonics.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/started_program.h>
#include <support/widgets.h>
#include <support/window_walk.h>
#include <support/workstation.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

// The child windows of the main window as a keyboard user meets them.
class tst_child_windows : public QObject
{
    Q_OBJECT

private slots:
    void childWinsItsOwnLettersTheMenuBarTheRest();
    void escapeCancelsAddingAUser();
    void openedWindowComesAboveTheRememberedViews_data();
    void openedWindowComesAboveTheRememberedViews();
    void ctrlF4ClosesAndF10GoesToTheMenus();
    void bedMapIsListedByItsCaptionAndEscapeHidesIt_data();
    void bedMapIsListedByItsCaptionAndEscapeHidesIt();
    void setRoomClosesOnEscape();
    void smallWindowClosesOnEscape_data();
    void smallWindowClosesOnEscape();
    void windowOpenedWhileItsDataCannotBeReadSaysSoOnce_data();
    void windowOpenedWhileItsDataCannotBeReadSaysSoOnce();
    void reportRunWhileTheServerIsDownSaysSoOnce_data();
    void reportRunWhileTheServerIsDownSaysSoOnce();
};

namespace {

struct MainWindow
{
    MainWindow()
    {
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~MainWindow()
    {
        window.mdiArea()->closeAllSubWindows();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    app::frmMdiMain window;
};

kit::MasterForm *openMaster(app::frmMdiMain &main, const QString &form)
{
    auto *master = qobject_cast<kit::MasterForm *>(main.open(form));
    Q_ASSERT(master);
    return master;
}

void pressAlt(int key)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
}

} // namespace

void tst_child_windows::childWinsItsOwnLettersTheMenuBarTheRest()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'MEHTA', 'ROAD')"_s);
    MainWindow main;
    kit::MasterForm *doctor = openMaster(main.window, u"frmDoctor"_s);

    pressAlt(Qt::Key_M); // "&Modify" of the window, not the menu "&Master"
    QCOMPARE(doctor->mode(), int(kit::MasterForm::Modify));
    QVERIFY(!main.window.menuBar()->activeAction());
    auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(name);
    QCOMPARE(name->objectName(), u"txtFields(1)"_s);
    QTRY_COMPARE(name->selectedText(), u"MEHTA"_s);
    QTest::keyClicks(name, u"shah"_s); // the typing goes to the window
    QCOMPARE(name->text(), u"SHAH"_s);
    QVERIFY(main.window.mdiArea()->activeSubWindow()->widget() == doctor);

    // While modifying the window shows no "&Modify": the letter is the menu bar's again.
    pressAlt(Qt::Key_M);
    QTRY_VERIFY(main.window.menuBar()->activeAction());
    QCOMPARE(main.window.menuBar()->activeAction()->text(), u"&Master"_s);
    QCOMPARE(doctor->mode(), int(kit::MasterForm::Modify));
}

void tst_child_windows::escapeCancelsAddingAUser()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    MainWindow main;
    QWidget *users = main.window.open(u"frmUser"_s);
    users->findChild<QPushButton *>(u"cmdAdd"_s)->click();
    QCOMPARE(users->windowTitle(), u"User  -Add"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"BINA"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(users->windowTitle(), u"User  -View"_s);
    QCOMPARE(fixture.count(u"User"_s), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // and closes in view mode
    QTRY_VERIFY(main.window.mdiArea()->subWindowList().isEmpty());
}

// The bed map and the day-collection panel shown again at start-up stay behind a window the user
// opens: it comes to the front (a report maximized) with the focus in it, and Tab goes round its
// own controls.
void tst_child_windows::openedWindowComesAboveTheRememberedViews_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"frmDoctor",
                             "frmOutDoorAll",
                             "frmIndoorBill",
                             "frmIndoorPatient",
                             "frmIndoorReceipt",
                             "frmFinalBill",
                             "frmChangeRoom"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void tst_child_windows::openedWindowComesAboveTheRememberedViews()
{
    QFETCH(QString, form);
    support::Fixture fixture;
    for (const QString &view : {u"ViewBeds"_s, u"ViewCollectionToolbar"_s})
        settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, view, true);
    QVERIFY(db::writeConfig(settings::iniPath(), fixture.config()));
    app::frmMdiMain main;
    app::Startup::Steps steps;
    steps.login = [](app::frmMdiMain &) { return true; };
    QCOMPARE(app::Startup(main, steps).run(), app::Startup::Outcome::Started);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QMdiArea *area = main.mdiArea();
    QCOMPARE(area->subWindowList().size(), 2);
    QWidget *master = main.open(form);
    QVERIFY(master);
    auto *frame = qobject_cast<QMdiSubWindow *>(master->parentWidget());
    QCOMPARE(area->activeSubWindow(), frame);
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).constLast(), frame);
    if (qobject_cast<reports::ReportWindow *>(master))
        QVERIFY(frame->isMaximized()); // a report's page is larger than the room left it
    QVERIFY(ui::isInside(QApplication::focusWidget(), master));
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(ui::isInside(QApplication::focusWidget(), master),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }
}

// Ctrl+F4 closes the active child window, and hides the bed map as its own close does; F10 and
// Alt alone put the focus on the menu bar at its first menu, and Esc takes it back.
void tst_child_windows::ctrlF4ClosesAndF10GoesToTheMenus()
{
    support::Fixture fixture;
    MainWindow main;
    main.window.loadCompanions();
    main.window.mnuViewBeds_Click();
    QMdiArea *area = main.window.mdiArea();
    auto *map = area->activeSubWindow();
    QVERIFY(map && map->isVisible());
    QPointer<QWidget> master = openMaster(main.window, u"frmDoctor"_s);
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(ui::isInside(typing, master));
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
        if (key == Qt::Key_Alt) {
            QTest::keyPress(typing, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(typing, Qt::Key_Alt, Qt::NoModifier);
        } else {
            QTest::keyClick(typing, key);
        }
        QCOMPARE(QApplication::focusWidget(), main.window.menuBar());
        QCOMPARE(main.window.menuBar()->activeAction()->text(), u"&File"_s);
        QTest::keyClick(main.window.menuBar(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), typing);
    }
    QTest::keyClick(typing, Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(master.isNull());
    QCOMPARE(area->activeSubWindow(), map);
    QTest::keyClick(area, Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(!map->isVisible()); // hidden, kept for the next View > Beds
    QCOMPARE(area->subWindowList().size(), 2);
}

void tst_child_windows::bedMapIsListedByItsCaptionAndEscapeHidesIt_data()
{
    QTest::addColumn<int>("edition");
    const QList<int> editions = core::editionNumbers();
    for (const int edition : editions) {
        if (!core::edition(edition).bedMapWindow.isEmpty())
            QTest::addRow("%d", edition) << edition;
    }
}

// The edition's bed map shown by View > Beds: the Window menu lists it by its caption, as it
// lists every window shown, and Esc hides it as its "X" and Ctrl+F4 do; the menu lists it no more.
void tst_child_windows::bedMapIsListedByItsCaptionAndEscapeHidesIt()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QWidget *map = main.openedWindow(core::edition(edition).bedMapWindow);
    QVERIFY(map);
    const auto listed = [&main] {
        QMenu *windows = main.menu(u"mnuWindow"_s);
        emit windows->aboutToShow();
        QStringList captions;
        const auto entries = windows->actions();
        for (const QAction *entry : entries) {
            if (!entry->isSeparator() && entry->text() != u"&Cascade" && entry->text() != u"&Tile")
                captions << entry->text();
        }
        return captions;
    };
    const QString view = QKeySequence::mnemonic(main.menu(u"mnuView"_s)->title()).toString();
    const QString beds =
        QKeySequence(ui::mnemonicKey(main.item(u"mnuViewBeds"_s)->text())).toString();
    support::KeyFlow flow;
    flow.press(view)
        .press(beds)
        .check(u"the map shown with the keys"_s,
               [map] { return map->isVisible() && ui::isInside(QApplication::focusWidget(), map); })
        .check(u"the Window menu names it"_s,
               [&listed] { return listed() == QStringList{u"Beds"_s}; })
        .press(u"Escape"_s)
        .check(u"the map hidden"_s, [map] { return !map->isVisible(); })
        .check(u"the Window menu lists nothing"_s, [&listed] { return listed().isEmpty(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// File > Company Info > Set Room by keys: Esc closes the bed-occupancy window, as its Close
// does, and the company information window has the keys again; Esc closes that too.
void tst_child_windows::setRoomClosesOnEscape()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const auto modalIs = [](const QString &form) {
        return [form] {
            const QWidget *modal = QApplication::activeModalWidget();
            return modal && modal->objectName() == form
                   && ui::isInside(QApplication::focusWidget(), modal);
        };
    };
    support::KeyFlow flow;
    flow.press(QKeySequence::mnemonic(main.menu(u"mnuFile"_s)->title()).toString());
    for (const QAction *entry : main.menu(u"mnuFile"_s)->actions()) {
        if (entry->objectName() == u"mnuFileCompanyInfo")
            break;
        if (entry->isVisible() && !entry->isSeparator() && entry->isEnabled())
            flow.press(u"Down"_s);
    }
    flow.press(u"Return"_s)
        .check(u"Company Info"_s, modalIs(u"frmCompanyInformation"_s))
        .press(u"Alt+E"_s, u"txtRoomName"_s)
        .check(u"Set Room"_s, modalIs(u"frmSetRoom"_s))
        .press(u"Escape"_s)
        .check(u"Company Info again"_s, modalIs(u"frmCompanyInformation"_s))
        .press(u"Escape"_s)
        .check(u"no window left"_s, [] { return !QApplication::activeModalWidget(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_child_windows::smallWindowClosesOnEscape_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("under"); // the window that has the keys again, if any
    QTest::newRow("Contact Us, from its menu") << 1 << u"frmContactUs"_s << QString();
    QTest::newRow("Questionnaire, from the desk")
        << 15 << u"frmQuestionairre"_s << u"frmOutDoorAll"_s;
}

// Contact Us by the menu bar's letter of it, and edition 15's questionnaire by the desk's button
// for a visit shown: Esc closes the window, as its close box and Close do.
void tst_child_windows::smallWindowClosesOnEscape()
{
    QFETCH(int, edition);
    QFETCH(QString, form);
    QFETCH(QString, under);
    support::Fixture fixture;
    support::addSampleRows(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const auto shown = [&main, form]() -> QWidget * {
        QWidget *window = QApplication::activeModalWidget();
        if (!window && main.mdiArea()->activeSubWindow())
            window = main.mdiArea()->activeSubWindow()->widget();
        return window && window->objectName() == form && window->isVisible() ? window : nullptr;
    };
    support::KeyFlow flow;
    if (form == u"frmContactUs") {
        flow.press(QKeySequence::mnemonic(main.item(u"mnuContactUs"_s)->text()).toString());
    } else {
        flow.press(QKeySequence::mnemonic(main.menu(u"mnuTransactions"_s)->title()).toString())
            .press(QKeySequence(ui::mnemonicKey(main.item(u"mnuTransactionsOutDoor"_s)->text()))
                       .toString(),
                   u"txtNewSnoYear"_s)
            .type(u"1"_s)
            .press(u"Return"_s)
            .press(u"Alt+Q"_s);
    }
    flow.check(u"the window shown in front"_s, [&shown] { return shown(); })
        .press(u"Escape"_s)
        .check(u"the window closed"_s, [form] {
            const auto windows = QApplication::allWidgets();
            return std::none_of(windows.begin(), windows.end(), [form](const QWidget *window) {
                return window->objectName() == form && window->isVisible();
            });
        });
    if (!under.isEmpty())
        flow.check(u"the window under it has the keys again"_s, [&main, under] {
            const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
            return !QApplication::activeModalWidget() && active
                   && active->widget()->objectName() == under
                   && ui::isInside(QApplication::focusWidget(), active->widget());
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_child_windows::windowOpenedWhileItsDataCannotBeReadSaysSoOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("number"); // the box of the number it proposes, and the number
    QTest::addColumn<QString>("held");   // the table another workstation holds; none: no server
    QTest::newRow("expense voucher")
        << u"mnuTransactionsExpense"_s << u"frmExpense"_s << u"txtNo=1"_s << QString();
    QTest::newRow("outdoor desk") << u"mnuTransactionsOutDoor"_s << u"frmOutDoorAll"_s << QString()
                                  << QString();
    QTest::newRow("doctor master")
        << u"mnuMasterDoctor"_s << u"frmDoctor"_s << QString() << QString();
    QTest::newRow("income voucher")
        << u"mnuTransactionsIncome"_s << u"frmExpense"_s << u"txtNo=1"_s << QString();
    QTest::newRow("Head Wise Expense's dialog: its heads listed as made and as first shown")
        << u"mnuReportSummaryHeadWiseExpense"_s << u"frmRptIncomeExpense"_s << QString()
        << QString();
    QTest::newRow("a report's dialog that lists its rows as made")
        << u"mnuReportDetailCollectionOutDoor"_s << u"frmRptUser"_s << QString() << QString();
    QTest::newRow("an analysis's dialog, its table named by the command")
        << u"mnuWindowsReportAnalysisDisease"_s << u"frmRptAnalysis"_s << QString() << QString();
    QTest::newRow("doctor master, its table held")
        << u"mnuMasterDoctor"_s << u"frmDoctor"_s << QString() << u"Doctor"_s;
    QTest::newRow("expense voucher, its table held")
        << u"mnuTransactionsExpense"_s << u"frmExpense"_s << u"txtNo=1"_s << u"Expense"_s;
}

// A window opened from its menu while the server cannot be reached says so once, at the first
// of its steps that finds it so, in the program's words alone (no error number, no procedure),
// and does not open: the steps after it do not run. Once the server is back, the window opens as
// ever, with its number. A report's dialog likewise (it is closed as it shows). A table the
// window reads held by another workstation until the read gives up on it is told alike, in its
// own words, and the window does not open as if the table held no rows.
void tst_child_windows::windowOpenedWhileItsDataCannotBeReadSaysSoOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, form);
    QFETCH(QString, number);
    QFETCH(QString, held);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to lose, nor a lock a read gives up on");
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    support::ServerLink link(fixture.config());
    db::Config program = link.config(); // the program's connection goes through the link
    program.lockTimeoutMs = 200;        // and waits so long for a lock
    db::open(program);
    MainWindow main;
    QMdiArea *area = main.window.mdiArea();
    const auto opened = [area, &form]() -> QWidget * {
        for (QMdiSubWindow *sub : area->subWindowList()) {
            if (sub->widget() && sub->widget()->objectName() == form)
                return sub->widget();
        }
        return nullptr;
    };
    // The command run; whether the window opened: in the work area, or as a dialog closed once
    // it showed (a watch left from an earlier run counts as well).
    const auto dialogShown = std::make_shared<bool>(false);
    const auto opens = [&main, &command, &form, &opened, dialogShown] {
        *dialogShown = false;
        support::whenDialogShows(form, [dialogShown](QDialog *) { *dialogShown = true; });
        main.window.run(command);
        return *dialogShown || opened();
    };
    QVERIFY(opens()); // worked in before the server went: its rights are known
    area->closeAllSubWindows();
    QTRY_VERIFY(!opened());
    QCOMPARE(fixture.messages().texts(), QStringList());

    std::optional<support::HeldTable> holding; // by another workstation
    if (held.isEmpty()) {
        link.cut();
    } else {
        holding.emplace(fixture, held);
    }
    const bool openedWhileDown = opens();
    QCOMPARE(fixture.messages().texts(),
             QStringList{held.isEmpty() ? u"The database server cannot be reached: it may be "
                                          u"stopped or starting again, or the network to it may "
                                          u"be down."_s
                                        : u"Another workstation holds this data, so it could not "
                                          u"be read. Please try again."_s});
    QVERIFY(!openedWhileDown);

    link.mend();
    holding.reset();
    fixture.messages().clear();
    QVERIFY(opens());
    QCOMPARE(fixture.messages().texts(), QStringList());
    if (!number.isEmpty())
        QCOMPARE(opened()->findChild<QLineEdit *>(number.section(u'=', 0, 0))->text(),
                 number.section(u'=', 1));
}

void tst_child_windows::reportRunWhileTheServerIsDownSaysSoOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("form"); // the window that shows the report
    QTest::newRow("Report > Master > Doctor, a text report")
        << u"mnuReportDoctorList"_s << u"frmShowReport"_s;
    QTest::newRow("Windows Report > Out Door Register, fed off the window's thread")
        << u"mnuWindowsReportOutDoorRegister"_s << u"frmRptOutdoorRegister"_s;
}

// A report run from its dialog by Screen (Alt+S) while the server cannot be reached says so
// once, in the program's words alone, as a window's opening does: no error number, no procedure,
// no words of the database driver; and nothing is shown.
void tst_child_windows::reportRunWhileTheServerIsDownSaysSoOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, form);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to lose");
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'MEHTA', 'ROAD')"_s);
    support::ServerLink link(fixture.config());
    db::open(link.config()); // the program's connection goes through the link
    MainWindow main;
    QMdiArea *area = main.window.mdiArea();
    const auto shown = [area, &form]() -> QWidget * {
        for (QMdiSubWindow *sub : area->subWindowList()) {
            if (sub->widget() && sub->widget()->objectName() == form)
                return sub->widget();
        }
        return nullptr;
    };
    // The command run, and Alt+S in its dialog; the failure of the keys, if any.
    const auto runFromItsDialog = [&main, &command] {
        bool ran = false;
        QTimer::singleShot(0, &main.window, [&main, &command, &ran] {
            main.window.run(command);
            ran = true;
        });
        support::KeyFlow flow;
        flow.waitUntil(u"the dialog"_s, [] { return QApplication::activeModalWidget() != nullptr; })
            .press(u"Alt+S"_s)
            .waitUntil(u"the run ended"_s, [&ran] { return ran; });
        return flow.run() ? QString() : flow.failure();
    };
    QString failure = runFromItsDialog(); // run before the server went: its rights are known
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_VERIFY(shown());
    area->closeAllSubWindows();
    QTRY_VERIFY(!shown());
    fixture.messages().clear(); // "Nothing to print" of the empty list

    link.cut();
    failure = runFromItsDialog();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The database server cannot be reached: it may be stopped or starting "
                         u"again, or the network to it may be down."_s});
    QVERIFY(!shown());
}

HOSPITAL_TEST(tst_child_windows)
#include "tst_child_windows.moc"
