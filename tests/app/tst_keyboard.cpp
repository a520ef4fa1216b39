#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <app/menus/menu_builder.h>
#include <app/menus/menu_data.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/DocumentWindow.h>
#include <kit/window_opening.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/clock.h>
#include <platform/settings/settings.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/messages.h>
#include <platform/ui/titles_in_view.h>
#include <reports/frmShowReport.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/started_program.h>
#include <support/widgets.h>
#include <support/window_walk.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace boxkeys;

// The keys that move around and between the windows, as a keyboard user meets them on the
// program as it starts.
class tst_keyboard : public QObject
{
    Q_OBJECT

private slots:
    void tabStaysInTheWindowCtrlTabMoves_data();
    void tabStaysInTheWindowCtrlTabMoves();
    void documentShownFromAWindowComesToTheFront_data();
    void documentShownFromAWindowComesToTheFront();
    void transactionToolbarOffersWhatTheMenusOffer_data();
    void transactionToolbarOffersWhatTheMenusOffer();
    void everyMenuHasALetterOfItsOwn_data();
    void everyMenuHasALetterOfItsOwn();
    void markFreeLetterTakesTheFirstFreeLetter_data();
    void markFreeLetterTakesTheFirstFreeLetter();
    void altLetterNothingTakesTypesNothing_data();
    void altLetterNothingTakesTypesNothing();
    void freeTextPrescriptionSavesByItsLetter();
    void pickListTakesTheCurrentNameOnEnter();
    void pickListsShowNamesWhole_data();
    void pickListsShowNamesWhole();
    void consultationDeskTabFollowsTheLayout();
    void dateBoxIsLeftByOneTab();
    void shownVisitKeepsTheKeysInTheDesk_data();
    void shownVisitKeepsTheKeysInTheDesk();
    void visitSavedWithATypedFeeIsShownWithTheKeysInTheDesk();
    void cancelEmptiesTheDeskForTheNextVisit_data();
    void cancelEmptiesTheDeskForTheNextVisit();
    void incentiveSelectionClosesOnEscape();
    void viewsAndBedCommandsHaveLettersOfTheirOwn_data();
    void viewsAndBedCommandsHaveLettersOfTheirOwn();
    void admissionFromTheBedMapKeepsTheKeysAfterAMessage();
    void hiddenBedMapLeavesTheKeysToTheWindowInFront_data();
    void hiddenBedMapLeavesTheKeysToTheWindowInFront();
    void subWindowKeysMaximizeRestoreAndOpenItsMenu_data();
    void subWindowKeysMaximizeRestoreAndOpenItsMenu();
    void mainWindowTakesTheKeysBackAfterBackupAndRestore_data();
    void mainWindowTakesTheKeysBackAfterBackupAndRestore();
    void documentAfterAQuestionGivesTheKeysBack_data();
    void documentAfterAQuestionGivesTheKeysBack();
    void windowsStandWithinTheScreen_data();
    void windowsStandWithinTheScreen();
    void reportDialogShowsItsWholeCaption_data();
    void reportDialogShowsItsWholeCaption();
    void bedMapStandsWithinTheWorkArea_data();
    void bedMapStandsWithinTheWorkArea();
    void reportFromItsDialogHasTheKeys_data();
    void reportFromItsDialogHasTheKeys();
    void reportPrintedToAFileKeepsTheKeys();
    void menuCommandsHaveLettersOfTheirOwn_data();
    void menuCommandsHaveLettersOfTheirOwn();
    void menuClosedByEscapeGivesTheKeysBack_data();
    void menuClosedByEscapeGivesTheKeysBack();
    void menuBarWithTheKeysMarksItsTitle_data();
    void menuBarWithTheKeysMarksItsTitle();
    void bedMapShownAgainHasTheKeys_data();
    void bedMapShownAgainHasTheKeys();
    void shownCompanionShowsWhereTheKeysAre_data();
    void shownCompanionShowsWhereTheKeysAre();
    void dischargeReceiptShowsWhereTheKeysAre();
    void secondEscapeOutOfAMenuReachesNoWindow_data();
    void secondEscapeOutOfAMenuReachesNoWindow();
    void secondEscapeOutOfAMenuReachesNoShortcut_data();
    void secondEscapeOutOfAMenuReachesNoShortcut();
    void questionAnsweredNoGivesTheKeysBackWhereTheyWere_data();
    void questionAnsweredNoGivesTheKeysBackWhereTheyWere();
    void boxKeepsItsCaretThroughTheMenuBar_data();
    void boxKeepsItsCaretThroughTheMenuBar();
    void windowActiveAgainHasItsKeysAsItLeftThem_data();
    void windowActiveAgainHasItsKeysAsItLeftThem();
    void companyInfoSavedKeepsTheKeysInItsWindow();
};

namespace {

// One visit of today on the outdoor desk's register, ASHA's, for a desk to browse and modify.
void storeTodaysVisit()
{
    const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};
    core::globals().gstrCurrentYear = clerk.currentYear;
    outdoor::Visit visit;
    visit.date = core::globals().gdtmToday;
    visit.time = QTime(9, 30);
    visit.patient.salutation = u"Mrs."_s;
    visit.patient.name = u"ASHA"_s;
    visit.patient.sex = u"Female"_s;
    visit.patient.add1 = u"LAKE ROAD"_s;
    visit.lines = {{u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1, {}}};
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::cashReceiptTables(), visit, clerk);
}

// A new installation's first ward, with a room of one free bed, GEN01, which the bed map shows.
void addOneBed(const QSqlDatabase &db)
{
    db::run(db, u"INSERT INTO RoomType (Code, Name, ShortName) VALUES ('1', 'GENERAL', '1')"_s);
    db::run(db,
            u"INSERT INTO Room (Code, Name, ShortName, RoomTypeCode, Rate, RoomNo)"
            u" VALUES ('1', 'GEN', 'GEN', '1', 300, 1)"_s);
    db::run(db,
            u"INSERT INTO Bed (Code, Name, ShortName, RoomCode, BedNo, \"Full\", BedVisible)"
            u" VALUES ('1', 'GEN01', 'GEN01', '1', 1, 0, 1)"_s);
}

// The edition's bed map, hidden when the start showed it, as the clerk hides it to work.
QWidget *mapHiddenToWork(app::frmMdiMain &main, int edition)
{
    QWidget *map = main.openedWindow(core::edition(edition).bedMapWindow);
    if (map && frameOf(map)->isVisible())
        main.mnuViewBeds_Click();
    return map;
}

// A receipt's preview, shown as a printed document shows it (maximized, once it has laid out).
QWidget *shownPreview()
{
    QWidget *preview = core::windowRegistry().find(u"frmRptReceipt"_s)->create({});
    kit::showWindow(preview);
    return preview;
}

// Whether the open pick list holds so many names, each shown whole.
std::function<bool()> namesShownWhole(int count)
{
    return [count] {
        const auto *list = qobject_cast<const QListWidget *>(QApplication::focusWidget());
        if (!list && QApplication::activeModalWidget())
            list = QApplication::activeModalWidget()->findChild<QListWidget *>();
        if (!list || list->count() != count)
            return false;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            if (list->visualItemRect(item).width()
                < list->fontMetrics().horizontalAdvance(item->text()))
                return false;
        }
        return true;
    };
}

// The general desk from its serial box to Consult, a new visit for ASHA.
support::KeyFlow &toConsult(support::KeyFlow &flow)
{
    return flow
        .press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab, Tab"_s, u"dtpDate"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .press(u"Tab, Tab, Tab"_s, u"txtName"_s)
        .type(u"asha"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"cboSex"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtPhone"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"cmdConsult"_s);
}

// Esc held down a moment, as a keyboard sends it to the control with the keys: its press, its
// repeats (each a release and a press at one time), its release. `told`: each repeat is told as
// one; a platform that reads a repeat's press after its release tells neither as one (X11 does
// so at times), and only their time shows them.
void holdEscape(bool told)
{
    ulong time = 100000;
    const auto send = [&time, told](QEvent::Type type, bool repeat) {
        if (QWidget *target = QApplication::focusWidget()) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s, repeat && told);
            key.setTimestamp(time);
            QApplication::sendEvent(target, &key);
        }
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        time += 30;
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    time += 30;
    send(QEvent::KeyRelease, false);
}

// The start of an edition whose bed map was in view when the program last ended: the map
// shows again, the active window.
void rememberTheBedMapShown()
{
    settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s, true);
}

} // namespace

void tst_keyboard::tabStaysInTheWindowCtrlTabMoves_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("otherForm");
    QTest::newRow("two previews") << u"frmRptBill"_s << u"frmRptReceipt"_s;
    QTest::newRow("text preview beside a report") << u"frmShowReport"_s << u"frmRptReceipt"_s;
    QTest::newRow("master beside a report") << u"frmDoctor"_s << u"frmRptReceipt"_s;
    QTest::newRow("bill beside a text preview") << u"frmIndoorBill"_s << u"frmShowReport"_s;
}

// Tab and Shift+Tab go round the active window's own controls, never into another open window;
// Ctrl+Tab and Ctrl+F6 go to the next window, with Shift back to the one before.
void tst_keyboard::tabStaysInTheWindowCtrlTabMoves()
{
    QFETCH(QString, form);
    QFETCH(QString, otherForm);
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *other = main.open(otherForm);
    QWidget *window = main.open(form);
    QVERIFY(other && window);
    QCOMPARE(main.mdiArea()->activeSubWindow(), frameOf(window));
    support::KeyFlow flow;
    for (const char *key : {"Tab", "Shift+Tab"}) {
        for (int press = 0; press < 30; ++press)
            flow.press(QString::fromLatin1(key)).check(u"the focus is in the window"_s, [window] {
                return ui::isInside(QApplication::focusWidget(), window);
            });
    }
    const auto activeIs = [&main](QWidget *expected) {
        return [&main, expected] {
            return main.mdiArea()->activeSubWindow() == frameOf(expected)
                   && ui::isInside(QApplication::focusWidget(), expected);
        };
    };
    flow.press(u"Ctrl+Tab"_s).check(u"the other window is active"_s, activeIs(other));
    flow.press(u"Ctrl+Shift+Tab"_s).check(u"the window is active again"_s, activeIs(window));
    flow.press(u"Ctrl+F6"_s).check(u"the other window is active"_s, activeIs(other));
    flow.press(u"Ctrl+Shift+F6"_s).check(u"the window is active again"_s, activeIs(window));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::documentShownFromAWindowComesToTheFront_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("closeKeys");
    QTest::newRow("report, Esc") << u"frmRptReceipt"_s << u"Escape"_s;
    QTest::newRow("report, its Close") << u"frmRptReceipt"_s << u"Alt+C"_s;
    QTest::newRow("text, Esc") << u"frmShowReport"_s << u"Escape"_s;
}

// A document shown once a print question is answered comes in front of the window that asked,
// though that window takes the focus back for its next entry as its handler ends; the asking
// window keeps its size, and Esc or the document's Close bring the user back to it.
void tst_keyboard::documentShownFromAWindowComesToTheFront()
{
    QFETCH(QString, document);
    QFETCH(QString, closeKeys);
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *asker = main.open(u"frmDoctor"_s);
    QVERIFY(asker);
    QWidget *nextEntry = QApplication::focusWidget();
    QVERIFY(ui::isInside(nextEntry, asker));
    QPointer<QWidget> shown = core::windowRegistry().find(document)->create({});
    kit::showWindow(shown);
    nextEntry->setFocus(); // as the asking window does before its handler ends
    QTRY_COMPARE(main.mdiArea()->activeSubWindow(), frameOf(shown));
    QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), frameOf(shown));
    QVERIFY(ui::isInside(QApplication::focusWidget(), shown));
    QVERIFY(!frameOf(asker)->isMaximized());

    support::KeyFlow flow;
    flow.press(closeKeys).check(u"the document is closed"_s, [&] { return shown.isNull(); });
    flow.check(u"the asking window is active, as it was"_s, [&] {
        return main.mdiArea()->activeSubWindow() == frameOf(asker) && !frameOf(asker)->isMaximized()
               && ui::isInside(QApplication::focusWidget(), asker);
    });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::transactionToolbarOffersWhatTheMenusOffer_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("indoor");
    QTest::newRow("101") << 101 << true;
    QTest::newRow("15, no indoor side") << 15 << false;
}

// Each button of the transaction toolbar shows where its command shows in the menus, the
// buttons one below the other without gaps.
void tst_keyboard::transactionToolbarOffersWhatTheMenusOffer()
{
    QFETCH(int, edition);
    QFETCH(bool, indoor);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    main.mnuViewTransactionToolbar_Click();
    QDockWidget *toolbar = main.transactionToolbar();
    QVERIFY(toolbar->isVisible());
    const auto *indoorButton = toolbar->findChild<QToolButton *>(u"CmdTransaction(4)"_s);
    QCOMPARE(indoorButton->isVisible(), indoor);
    QCOMPARE(main.item(u"mnuTransactionInDoor"_s)->isVisible(), indoor);
    int lastTop = -1;
    const auto buttons = toolbar->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        const QAction *command = button->defaultAction();
        if (!command)
            continue;
        const QAction *menuItem = main.item(command->objectName());
        QVERIFY2(!button->isVisible() || menuItem->isVisible(), qPrintable(command->text()));
        if (button->isVisible()) {
            QVERIFY2(button->y() != lastTop, qPrintable(command->text()));
            lastTop = button->y();
        }
    }
}

void tst_keyboard::everyMenuHasALetterOfItsOwn_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : {101, 5, 7, 10, 12, 15})
        QTest::addRow("%d", edition) << edition;
}

// Each shown menu of the menu bar marks a letter no other menu marks, and Alt with it opens that
// menu (or runs the command the bar holds).
void tst_keyboard::everyMenuHasALetterOfItsOwn()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QSet<int> letters;
    const auto menus = main.menuBar()->actions();
    for (QAction *menu : menus) {
        if (!menu->isVisible())
            continue;
        const int letter = ui::mnemonicKey(menu->text());
        QVERIFY2(letter != 0, qPrintable(menu->text()));
        QVERIFY2(!letters.contains(letter), qPrintable(menu->text()));
        letters.insert(letter);
        if (!menu->menu())
            continue;
        support::KeyFlow flow;
        flow.press(u"Alt+"_s + QKeySequence(letter).toString())
            .check(menu->text() + u" opens"_s,
                   [&] { return main.menuBar()->activeAction() == menu; })
            .press(u"Escape"_s)
            .press(u"Escape"_s);
        QVERIFY2(flow.run(), qPrintable(flow.failure()));
    }
}

void tst_keyboard::markFreeLetterTakesTheFirstFreeLetter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("marked");
    QTest::newRow("first letter") << u"Report"_s << u"FMT"_s << u"&Report"_s;
    QTest::newRow("next word's start") << u"Windows Report"_s << u"WF"_s << u"Windows &Report"_s;
    QTest::newRow("inside a word") << u"Windows Report"_s << u"WR"_s << u"W&indows Report"_s;
    QTest::newRow("a repeated mark moves") << u"&Indoor"_s << u"I"_s << u"I&ndoor"_s;
    QTest::newRow("every letter taken") << u"Ab"_s << u"AB"_s << u"Ab"_s;
}

void tst_keyboard::markFreeLetterTakesTheFirstFreeLetter()
{
    QFETCH(QString, caption);
    QFETCH(QString, taken);
    QFETCH(QString, marked);
    QCOMPARE(app::markFreeLetter(caption, taken), marked);
}

void tst_keyboard::altLetterNothingTakesTypesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("mode");      // the window's core::OpenMode
    QTest::addColumn<QString>("reach"); // the keys to the box; none: Tab until it has the keys
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // typed before the Alt key
    QTest::addColumn<QString>("altKey"); // a letter no control of the window nor menu has
    QTest::addColumn<QString>("after");  // typed after it
    QTest::addColumn<QString>("shown");  // what the box shows then

    const int plain = int(core::OpenMode::Plain);
    QTest::newRow("a master's line box")
        << u"frmDoctor"_s << plain << u"Alt+A"_s << u"txtFields(1)"_s << u"ra"_s << u"Alt+Q"_s
        << u"m"_s << u"RAM"_s;
    QTest::newRow("the desk's name") << u"frmOutDoorAll"_s << plain << QString() << u"txtName"_s
                                     << u"ra"_s << u"Alt+L"_s << u"m"_s << u"RAM"_s;
    QTest::newRow("the desk's age, a digit")
        << u"frmOutDoorAll"_s << plain << QString() << u"txtAge"_s << u"3"_s << u"Alt+7"_s << u"5"_s
        << u"35"_s;
    QTest::newRow("the desk's editable address list")
        << u"frmOutDoorAll"_s << plain << QString() << u"cboAddress"_s << u"mg road"_s << u"Alt+L"_s
        << u" 2"_s << u"MG ROAD 2"_s;
    QTest::newRow("the desk's address line")
        << u"frmOutDoorAll"_s << plain << QString() << u"txtAdd2"_s << u"pune"_s << u"Alt+L"_s
        << u" 4"_s << u"pune 4"_s;
    // In a list without typing a letter chooses the entry it begins, and one typed soon after
    // goes on with the same search: "d" chooses "Dr." only where "b" ("B/o.") was not taken.
    QTest::newRow("the desk's salutation, a list without typing")
        << u"frmOutDoorAll"_s << plain << QString() << u"cboSalutation"_s << QString() << u"Alt+B"_s
        << u"d"_s << u"Dr."_s;
    QTest::newRow("the desk's date box, a digit")
        << u"frmOutDoorAll"_s << plain << QString() << u"dtpDate"_s << u"0106202"_s << u"Alt+8"_s
        << u"6"_s << u"01/06/2026"_s;
    QTest::newRow("a voucher line's cell box")
        << u"frmExpense"_s << int(core::OpenMode::Expense) << QString() << u"txtDescription"_s
        << u"june"_s << u"Alt+L"_s << u" bill"_s << u"june bill"_s;
}

// Alt and a letter that no button, label or menu takes is a command that was not there: it types
// nothing into the box that has the keys, whatever kind of box it is (a line box, a list that
// is typed into or one that picks its entry by the letter typed, a date box, the box over a
// grid's cell), and the typing around it goes on.
void tst_keyboard::altLetterNothingTakesTypesNothing()
{
    QFETCH(QString, form);
    QFETCH(int, mode);
    QFETCH(QString, reach);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, altKey);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    core::OpenFor openFor;
    openFor.mode = core::OpenMode(mode);
    QVERIFY(main.open(form, openFor));
    // What the box that has the keys shows.
    const auto shownText = [] {
        const QWidget *focus = QApplication::focusWidget();
        if (const auto *line = qobject_cast<const QLineEdit *>(focus))
            return line->text();
        if (const auto *list = qobject_cast<const QComboBox *>(focus))
            return list->currentText();
        if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(focus))
            return spin->text();
        return u"no box"_s;
    };
    support::KeyFlow flow;
    if (reach.isEmpty())
        flow.pressUntil(u"Tab"_s, box, 40);
    else
        flow.press(reach, box);
    flow.type(before, box)
        .press(altKey, box)
        .check(u"no menu opened"_s,
               [&main] {
                   return !main.menuBar()->activeAction() && !QApplication::activePopupWidget();
               })
        .type(after, box)
        .check(u"the box shows "_s + shown, [&] { return shownText() == shown; });
    QVERIFY2(flow.run(), qPrintable(flow.failure() + u": the box shows "_s + shownText()));
}

// On the edition-15 desk a visit found by its number opens its free-text prescription by the
// prescription's letter; there the scanned documents open by theirs and Alt+S saves, as the
// print question that follows the save shows.
void tst_keyboard::freeTextPrescriptionSavesByItsLetter()
{
    support::Fixture fixture;
    support::addSampleRows(fixture.db());
    support::StartedProgram program(fixture, 15);
    QVERIFY(program.started());
    QWidget *desk = program.window().open(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    fixture.messages().planAnswer(ui::Answer::No); // Print Prescription
    const auto modalIs = [](const QString &name) {
        return [name] {
            const QWidget *modal = QApplication::activeModalWidget();
            return modal && modal->objectName() == name;
        };
    };
    support::KeyFlow flow;
    flow.type(u"1"_s, u"txtNewSnoYear"_s)
        .press(u"Return"_s)
        .press(u"Alt+E"_s, u"txtPrescriptionForDays"_s)
        .type(u"5"_s)
        .press(u"Alt+D"_s)
        .check(u"the scanned documents show"_s, modalIs(u"frmScannedDocument"_s))
        .press(u"Escape"_s)
        .check(u"the prescription shows again"_s, modalIs(u"frmPrescriptionOrbelle"_s))
        .press(u"Alt+S"_s)
        .check(u"the save asked whether to print"_s,
               [&fixture] {
                   return fixture.messages().texts() == QStringList{u"Print Prescription"_s};
               })
        .check(u"the prescription closed"_s, [] { return !QApplication::activeModalWidget(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.count(u"PrescriptionSimple"_s,
                           u"PatientCode = ? AND PrescriptionDays = '5'"_s,
                           {support::sampleVisit}),
             1);
}

// On the desk's procedure pick list, Enter takes the name the cursor stands on when none is
// ticked, and every name shows whole however long it is.
void tst_keyboard::pickListTakesTheCurrentNameOnEnter()
{
    support::Fixture fixture;
    const QString longName = u"DRESSING OF A LARGE WOUND WITH SUTURES"_s;
    db::run(fixture.db(),
            u"INSERT INTO HProc (Code, Name, Fees, FixedRate) VALUES ('P1', 'BANDAGE', 20, 1),"
            u" ('P2', ?, 150, 1)"_s,
            {longName});
    // Short names before it, so that the list flows in several columns.
    for (int i = 1; i <= 40; ++i)
        db::run(fixture.db(),
                u"INSERT INTO HProc (Code, Name, Fees, FixedRate) VALUES (?, ?, 10, 1)"_s,
                {u"S%1"_s.arg(i), u"A%1"_s.arg(i, 2, 10, QChar(u'0'))});
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    QWidget *desk = program.window().open(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    support::KeyFlow flow;
    toConsult(flow)
        .press(u"Tab"_s, u"cmdProcedure"_s)
        .press(u"Space"_s, u"lstProcedure"_s)
        .check(u"every name shows whole"_s, namesShownWhole(42))
        .press(u"End"_s) // the long name, the last
        .press(u"Return"_s, u"cmdProcedure"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    const auto *lines = desk->findChild<platform::ui::FlexGrid *>(u"msgProcedure"_s);
    QStringList texts;
    for (int col = 0; col < lines->Cols(); ++col)
        texts << lines->TextMatrix(1, col);
    QVERIFY2(texts.contains(longName), qPrintable(texts.join(u'|')));
}

void tst_keyboard::pickListsShowNamesWhole_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("names"); // the first shortest, as the list shows them
    QTest::newRow("investigations")
        << u"cmdInvestigation"_s << QStringList{u"CBC"_s, u"BLOOD SUGAR FASTING"_s, u"ESR"_s};
    QTest::newRow("consultants") << u"cmdConsult"_s
                                 << QStringList{u"AB"_s, u"ANIL MEHTA"_s, u"RADHAKRISHNAN IYER"_s};
}

// The desk's pick lists show every name whole, the first of them short or not.
void tst_keyboard::pickListsShowNamesWhole()
{
    QFETCH(QString, command);
    QFETCH(QStringList, names);
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('1', 'LAB', 'L')"_s);
    for (int i = 0; i < names.size(); ++i) {
        const QString code = QString::number(i + 1);
        db::run(fixture.db(),
                u"INSERT INTO Investigation (Code, Name, Amount) VALUES (?, ?, 100)"_s,
                {code, names.at(i)});
        db::run(
            fixture.db(),
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES ('1', ?, 100)"_s,
            {code});
        db::run(fixture.db(),
                u"INSERT INTO Doctor (Code, Name, Consultant, Fees) VALUES (?, ?, 1, 100)"_s,
                {code, names.at(i)});
    }
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    QWidget *desk = program.window().open(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    support::KeyFlow flow;
    toConsult(flow);
    if (command == u"cmdInvestigation")
        flow.press(u"Tab, Tab"_s, command);
    flow.press(u"Space"_s)
        .check(u"every name shows whole"_s, namesShownWhole(int(names.size())))
        .press(u"Escape"_s, command);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// On the consultation desk Tab goes from the patient to the remark beneath it, then to the
// charges beside them: Consult comes after the remark, which stands with the patient.
void tst_keyboard::consultationDeskTabFollowsTheLayout()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    QWidget *desk = program.window().open(u"frmDrConsult"_s);
    QVERIFY(desk);
    // Whether the first control stands wholly left of the second, as the patient's column
    // stands left of the charges.
    const auto leftOf = [desk](const QString &left, const QString &right) {
        return [=] {
            const auto *a = desk->findChild<QWidget *>(left);
            const auto *b = desk->findChild<QWidget *>(right);
            return a && b
                   && a->mapTo(desk, QPoint(a->width(), 0)).x() < b->mapTo(desk, QPoint()).x();
        };
    };
    support::KeyFlow flow;
    flow.press(u"Tab, Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab, Tab, Tab"_s, u"mskTime"_s)
        .press(u"Tab, Tab"_s, u"txtName"_s)
        .type(u"asha"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtFHName"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtPhone"_s)
        .press(u"Tab"_s, u"txtRef"_s)
        .press(u"Tab"_s, u"txtRemarks"_s)
        .check(u"the remark stands with the patient"_s, leftOf(u"txtRemarks"_s, u"cmdConsult"_s))
        .press(u"Tab"_s, u"cmdConsult"_s)
        .press(u"Shift+Tab"_s, u"txtRemarks"_s)
        .press(u"Escape"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// One Tab leaves a date box, whichever part was typed into, and Shift+Tab back into it starts
// the typing at the day again; a name typed into the time box by mistake leaves the time as it
// was.
void tst_keyboard::dateBoxIsLeftByOneTab()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    QWidget *desk = program.window().open(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    auto *date = desk->findChild<QDateEdit *>(u"dtpDate"_s);
    auto *time = desk->findChild<QLineEdit *>(u"mskTime"_s);
    QVERIFY(date && time);
    const QDate today = date->date();
    const QString now = time->text();
    const auto dayIs = [date, today](int day) {
        return [=] { return date->date() == QDate(today.year(), today.month(), day); };
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab, Tab"_s, u"dtpDate"_s)
        .type(u"01"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .press(u"Shift+Tab"_s, u"dtpDate"_s)
        .type(u"02"_s)
        .check(u"the typing began at the day"_s, dayIs(2))
        .press(u"Tab"_s, u"mskTime"_s)
        .type(u"asha"_s)
        .check(u"the time kept"_s, [time, now] { return time->text() == now; })
        .press(u"Shift+Tab"_s, u"dtpDate"_s)
        .type(u"03"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .check(u"the day typed"_s, dayIs(3));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_keyboard::shownVisitKeepsTheKeysInTheDesk_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("keys"); // from the serial box to the visit shown
    QTest::addColumn<bool>("maximized");
    QTest::newRow("10: looked up as the old year is left")
        << 10 << u"frmOutDoorAllOstrevy"_s << u"Return, Return"_s << false;
    QTest::newRow("10: by Tab") << 10 << u"frmOutDoorAllOstrevy"_s << u"Tab, Tab"_s << false;
    QTest::newRow("10: maximized")
        << 10 << u"frmOutDoorAllOstrevy"_s << u"Return, Return"_s << true;
    QTest::newRow("5") << 5 << u"frmOutDoorAll"_s << u"Return"_s << false;
    QTest::newRow("5: maximized") << 5 << u"frmOutDoorAll"_s << u"Return"_s << true;
}

// The edition's desk in the main window: visit 1 typed into the serial box and shown by Enter
// (at edition 10 once more, past the old year, or by Tab); the focus stays in the desk, so that
// Alt+M is its Modify, not the menu bar's Master. A desk maximized first is still empty in view,
// its serial box holding the keys: the focus its frame moved as it was maximized left no box.
void tst_keyboard::shownVisitKeepsTheKeysInTheDesk()
{
    QFETCH(int, edition);
    QFETCH(QString, form);
    QFETCH(QString, keys);
    QFETCH(bool, maximized);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    storeTodaysVisit();
    auto *desk = qobject_cast<kit::DocumentWindow *>(program.window().open(form));
    QVERIFY(desk);
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    if (maximized)
        frameOf(desk)->showMaximized();
    support::KeyFlow flow;
    flow.check(u"the desk empty in view"_s,
               [desk] {
                   return desk->mode() == kit::DocumentWindow::View
                          && QApplication::focusWidget()
                                 == desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s);
               })
        .type(u"1"_s)
        .press(keys)
        .check(u"the visit shown, the focus in the desk"_s,
               [desk] {
                   return desk->mode() == kit::DocumentWindow::View
                          && desk->findChild<QLineEdit *>(u"txtName"_s)->text() == u"ASHA"
                          && ui::isInside(QApplication::focusWidget(), desk);
               })
        .press(u"Alt+M"_s)
        .check(u"its Modify took the letter"_s, [desk] {
            return desk->mode() == kit::DocumentWindow::Modify
                   && !QApplication::activePopupWidget();
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Edition 10's desk in the main window, as a clerk meets it, by keys: the bed map in view, the
// desk opened by Transactions > Out Door and left as it opens (not maximized), a visit saved with a
// doctor's fee typed under the grid, "Print Bill" answered No in the real question box; then the
// empty desk opened again, 1 and Enter past the old year: the visit shown, every box closed by the
// view. The keys stay in the desk: Tab goes round its own controls, Alt+C is its Cancel, not
// Contact Us, and, the visit shown once more, Alt+M its Modify, not the Master menu.
void tst_keyboard::visitSavedWithATypedFeeIsShownWithTheKeysInTheDesk()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addOneBed(db);
    support::StartedProgram program(fixture, 10);
    QVERIFY(program.started());
    core::globals().gstrCurrentYear = u"2026"_s;
    app::frmMdiMain &main = program.window();
    const auto desk = [&main] {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        return active ? qobject_cast<kit::DocumentWindow *>(active->widget()) : nullptr;
    };
    const auto keysInTheDesk = [desk] {
        const QWidget *focused = QApplication::focusWidget();
        return desk() && !frameOf(desk())->isMaximized() && ui::isInside(focused, desk())
               && focused->isEnabled() && (focused->focusPolicy() & Qt::TabFocus);
    };
    const auto shown = [desk, keysInTheDesk] {
        return desk()->mode() == kit::DocumentWindow::View && desk()->isLoaded()
               && desk()->findChild<QLineEdit *>(u"txtName"_s)->text() == u"RAVI"
               && keysInTheDesk();
    };
    ui::setMessages(nullptr); // the real question box
    support::KeyFlow flow;
    flow.press(menuKey(main, u"mnuView"_s))
        .press(commandKey(main, u"mnuViewBeds"_s))
        .press(menuKey(main, u"mnuTransactions"_s))
        .press(commandKey(main, u"mnuTransactionsOutDoor"_s), u"txtNewSnoYear"_s)
        .check(u"the desk, not maximized"_s, keysInTheDesk)
        .press(u"Tab"_s, u"txtOldYear"_s)
        .pressUntil(u"Tab"_s, u"txtName"_s)
        .type(u"ravi"_s)
        .pressUntil(u"Tab"_s, u"cboAddress"_s)
        .type(u"lake road"_s)
        .pressUntil(u"Tab"_s, u"txtItemName"_s, 20)
        .type(u"an"_s)
        .press(u"Tab"_s, u"txtFees"_s)
        .type(u"200"_s)
        .press(u"Tab"_s, u"cmdAddDrInList"_s)
        .press(u"Space"_s, u"txtItemName"_s)
        .press(u"Alt+S"_s)
        .check(u"Print Bill"_s,
               [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); })
        .press(u"Alt+N"_s, u"txtNewSnoYear"_s)
        .press(menuKey(main, u"mnuTransactions"_s))
        .press(commandKey(main, u"mnuTransactionsOutDoor"_s), u"txtNewSnoYear"_s)
        .type(u"1"_s)
        .press(u"Return"_s, u"txtOldYear"_s)
        .press(u"Return"_s)
        .check(u"the visit shown, the keys in the desk"_s, shown);
    for (int press = 0; press < 12; ++press)
        flow.press(u"Tab"_s).check(u"Tab in the desk"_s, keysInTheDesk);
    flow.press(u"Alt+C"_s, u"txtNewSnoYear"_s)
        .check(
            u"its Cancel took the letter"_s,
            [desk, &main] { return !desk()->isLoaded() && !main.openedWindow(u"frmContactUs"_s); })
        .type(u"1"_s)
        .press(u"Return, Return"_s)
        .check(u"the visit shown again"_s, shown)
        .press(u"Alt+M"_s)
        .check(u"its Modify took the letter"_s, [desk, &main] {
            return desk()->mode() == kit::DocumentWindow::Modify && !main.menuBar()->activeAction()
                   && !QApplication::activePopupWidget();
        });
    const bool ran = flow.run();
    ui::setMessages(&fixture.messages());
    QVERIFY2(ran, qPrintable(flow.failure()));
}

void tst_keyboard::cancelEmptiesTheDeskForTheNextVisit_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("keys"); // from the serial box to the entry cancelled
    QTest::newRow("10: a new entry") << 10 << u"frmOutDoorAllOstrevy"_s << u"Tab, Tab"_s;
    QTest::newRow("10: a new entry, its patient begun")
        << 10 << u"frmOutDoorAllOstrevy"_s << u"Tab, Tab, Tab, Tab, Tab, Tab"_s;
    QTest::newRow("5: a new entry") << 5 << u"frmOutDoorAll"_s << u"Tab, Tab, Tab"_s;
}

// The edition's desk in the main window: a new entry begun from the serial box and cancelled by
// Alt+C. The desk is empty in view, its serial box has the keys for the next visit, and no box
// the focus passed through on its way there acted as left: the old year's box starts no new entry.
void tst_keyboard::cancelEmptiesTheDeskForTheNextVisit()
{
    QFETCH(int, edition);
    QFETCH(QString, form);
    QFETCH(QString, keys);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    auto *desk = qobject_cast<kit::DocumentWindow *>(program.window().open(form));
    QVERIFY(desk);
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(keys)
        .check(u"a new entry"_s, [desk] { return desk->mode() == kit::DocumentWindow::NewEntry; })
        .press(u"Alt+C"_s, u"txtNewSnoYear"_s)
        .check(u"the desk empty in view"_s,
               [desk] {
                   return desk->mode() == kit::DocumentWindow::View
                          && desk->findChild<QPushButton *>(u"cmdClose"_s)->isVisible();
               })
        .type(u"1"_s)
        .check(u"the serial typed into its box"_s,
               [desk] { return desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->text() == u"1"; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Esc leaves the incentive's selection as its Cancel does: no incentive window opens.
void tst_keyboard::incentiveSelectionClosesOnEscape()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const auto *incentive = main.findChild<QAction *>(u"mnuTransactionDoctorCommission"_s);
    QVERIFY(incentive);
    const int letter = ui::mnemonicKey(incentive->text()); // each entry of the menu has its own
    QVERIFY(letter != 0);
    support::KeyFlow flow;
    flow.press(u"Alt+T"_s)
        .press(QKeySequence(letter).toString())
        .check(u"the selection shows"_s,
               [] {
                   const QWidget *modal = QApplication::activeModalWidget();
                   return modal && modal->objectName() == u"frmCommScreen"_s;
               })
        .press(u"Escape"_s)
        .check(u"the selection is gone, and no incentive opened"_s, [&main] {
            return !QApplication::activeModalWidget()
                   && !main.openedWindow(u"frmIndoorCommission"_s);
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::viewsAndBedCommandsHaveLettersOfTheirOwn_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("roomList"); // the bed map lists the rooms, the beds beside them
    QTest::newRow("101") << 101 << true;
    QTest::newRow("5, its own ward layout") << 5 << false;
    QTest::newRow("15, no bed map") << 15 << false;
}

// Each shown command of the View menu and of the bed's menu marks a letter no other command of
// its menu marks. By those letters the patient view opens, and the bed map's menu of a free bed
// admits a patient into it.
void tst_keyboard::viewsAndBedCommandsHaveLettersOfTheirOwn()
{
    QFETCH(int, edition);
    QFETCH(bool, roomList);
    support::Fixture fixture;
    const auto db = fixture.db();
    addOneBed(db);
    fixture.grantRights(u"0000000000"_s, u"T04"_s, {true, true, true, false});
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QHash<QString, QString> letterOf; // of each command, by its name
    for (const QString &name : {u"mnuView"_s, u"mnuDirectIndoor"_s}) {
        QSet<int> letters;
        const auto commands = main.menu(name)->actions();
        for (const QAction *command : commands) {
            if (!command->isVisible() || command->isSeparator())
                continue;
            const int letter = ui::mnemonicKey(command->text());
            QVERIFY2(letter != 0 && !letters.contains(letter), qPrintable(command->text()));
            letters.insert(letter);
            letterOf.insert(command->objectName(), QKeySequence(letter).toString());
        }
    }
    const QString view = menuKey(main, u"mnuView"_s);
    support::KeyFlow flow;
    flow.press(view)
        .press(letterOf.value(u"mnuViewPatient"_s))
        .check(u"the patient view"_s,
               [&main] {
                   const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                   return active && core::formName(active->widget()) == u"frmViewPatient";
               })
        .press(u"Ctrl+F4"_s);
    if (roomList)
        flow.press(view)
            .press(letterOf.value(u"mnuViewBeds"_s), u"msgItem"_s)
            .press(u"Down"_s, u"msgItem"_s) // the first room
            .press(u"Return"_s)             // its first bed
            .press(u"Return"_s)
            .check(u"the bed's menu"_s, [] { return QApplication::activePopupWidget(); })
            .press(letterOf.value(u"mnuDirecitAdmit"_s), u"txtRegNo"_s)
            .check(u"the admission into the bed"_s, [&main] {
                const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                const QWidget *window = active ? active->widget() : nullptr;
                const auto *beds = window ? window->findChild<QComboBox *>(u"dbcboBed"_s) : nullptr;
                return beds && beds->currentText() == u"GEN01";
            });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// From the bed map by keys: a free bed's Admit, a Reg. No. that names no visit and Tab, answered
// in the real message box by Enter. The admission keeps the keys, not the bed map made first: the
// box closes before the window has become active again, and the admission takes its mode and
// moves its focus on meanwhile. Its own letter (Save) then reaches it and asks for the rest.
void tst_keyboard::admissionFromTheBedMapKeepsTheKeysAfterAMessage()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addOneBed(db);
    support::StartedProgram program(fixture, 101);
    QVERIFY(program.started());
    core::globals().gstrCurrentYear = u"2026"_s;
    app::frmMdiMain &main = program.window();
    const QString view = menuKey(main, u"mnuView"_s);
    const auto admissionHasTheKeys = [&main] {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        return active && core::formName(active->widget()) == u"frmIndoorPatient"
               && ui::isInside(QApplication::focusWidget(), active->widget());
    };
    const auto told = [](const QString &text) {
        return [text] {
            const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box && box->text() == text;
        };
    };
    ui::setMessages(nullptr); // the real message box
    support::KeyFlow flow;
    flow.press(view)
        .press(commandKey(main, u"mnuViewBeds"_s), u"msgItem"_s)
        .press(u"Down"_s, u"msgItem"_s) // the first room
        .press(u"Return"_s)             // its first bed
        .press(u"Return"_s)
        .check(u"the bed's menu"_s, [] { return QApplication::activePopupWidget(); })
        .press(commandKey(main, u"mnuDirecitAdmit"_s), u"txtRegNo"_s)
        .type(u"2"_s)
        .press(u"Tab"_s)
        .check(u"the message"_s, told(u"Reg. No. 2 names no outdoor visit of 2026."_s))
        .press(u"Return"_s)
        .check(u"the admission has the keys"_s, admissionHasTheKeys)
        .press(u"Alt+S"_s)
        .check(u"its Save asks for the rest"_s,
               [] {
                   const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                   return box && box->text().startsWith(u"Cannot save"_s);
               })
        .press(u"Return"_s)
        .check(u"the admission has the keys again"_s, admissionHasTheKeys);
    const bool ran = flow.run();
    ui::setMessages(&fixture.messages());
    QVERIFY2(ran, qPrintable(flow.failure()));
}

void tst_keyboard::hiddenBedMapLeavesTheKeysToTheWindowInFront_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("front");  // "desk", "preview" or "" for an empty work area
    QTest::addColumn<bool>("byEscape");  // else by View > Beds again
    QTest::addColumn<QString>("letter"); // a letter of the window in front, and its control
    QTest::addColumn<QString>("control");
    for (const int edition : {1, 101}) {
        for (const bool byEscape : {true, false}) {
            const char *how = byEscape ? "Esc" : "View > Beds";
            QTest::addRow("%d: over a desk, %s", edition, how)
                << edition << u"desk"_s << byEscape << u"Alt+C"_s << QString();
            QTest::addRow("%d: over a maximized preview, %s", edition, how)
                << edition << u"preview"_s << byEscape << u"Alt+E"_s << u"exportPdf"_s;
        }
        QTest::addRow("%d: over nothing, Esc", edition)
            << edition << QString() << true << QString() << QString();
    }
    QTest::newRow("10: over an empty desk, Esc")
        << 10 << u"desk"_s << true << u"Alt+C"_s << u"cmdClose"_s;
}

// The bed map shown by View > Beds over the window the clerk works in, a bed with the keys, then
// hidden by Esc or View > Beds: the window in front has the keys (an empty work area when there
// is none), Return opens no menu of a bed nobody sees, and the window's own letter reaches its
// control, not the menu bar's command of the same letter.
void tst_keyboard::hiddenBedMapLeavesTheKeysToTheWindowInFront()
{
    QFETCH(int, edition);
    QFETCH(QString, front);
    QFETCH(bool, byEscape);
    QFETCH(QString, letter);
    QFETCH(QString, control);
    support::Fixture fixture;
    const auto db = fixture.db();
    addOneBed(db);
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = mapHiddenToWork(main, edition);
    QVERIFY(map);
    QPointer<QWidget> inFront;
    if (front == u"desk") {
        main.run(u"mnuTransactionsOutDoor"_s);
        QVERIFY(main.mdiArea()->activeSubWindow());
        inFront = main.mdiArea()->activeSubWindow()->widget();
    } else if (front == u"preview") {
        inFront = shownPreview();
        QTRY_VERIFY(frameOf(inFront)->isMaximized());
    }
    const LetterRecorder reached;
    const QString view = menuKey(main, u"mnuView"_s);
    const QString beds = commandKey(main, u"mnuViewBeds"_s);
    const auto keysInFront = [&main, &inFront, map] {
        const QWidget *focus = QApplication::focusWidget();
        if (ui::isInside(focus, map) || !main.isActiveWindow())
            return false;
        if (!inFront)
            return !main.mdiArea()->activeSubWindow() && ui::isInside(focus, main.mdiArea());
        return main.mdiArea()->activeSubWindow() == frameOf(inFront)
               && ui::isInside(focus, inFront);
    };
    support::KeyFlow flow;
    flow.press(view).press(beds).check(u"the map shown, a bed with the keys"_s, [map] {
        return map->isVisible() && ui::isInside(QApplication::focusWidget(), map);
    });
    if (byEscape)
        flow.press(u"Escape"_s);
    else
        flow.press(view).press(beds);
    flow.check(u"the map hidden"_s, [map] { return !map->isVisible(); })
        .check(u"the window in front has the keys"_s, keysInFront)
        .check(u"the Window menu ticks it"_s, [&main, &inFront] {
            QMenu *windows = main.menu(u"mnuWindow"_s);
            emit windows->aboutToShow();
            QStringList ticked;
            const auto entries = windows->actions();
            for (const QAction *entry : entries) {
                if (entry->isChecked())
                    ticked << entry->text();
            }
            return ticked
                   == (inFront ? QStringList{frameOf(inFront)->windowTitle()} : QStringList());
        });
    if (front != u"desk") // Return in a desk goes on to its next box
        flow.press(u"Return"_s)
            .check(u"no bed's menu"_s, [] { return !QApplication::activePopupWidget(); })
            .check(u"the window in front has the keys still"_s, keysInFront);
    if (!letter.isEmpty())
        flow.press(letter).check(u"the letter reaches the window in front"_s, [&] {
            const QWidget *reachedControl = reached.control;
            return reachedControl && ui::isInside(reachedControl, inFront)
                   && (control.isEmpty() || reachedControl->objectName() == control);
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::subWindowKeysMaximizeRestoreAndOpenItsMenu_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("form");
    QTest::newRow("1: a master") << 1 << u"frmDoctor"_s;
    QTest::newRow("101: a maximized preview") << 101 << u"frmRptReceipt"_s;
}

// Ctrl+F10 maximizes the active child window, Ctrl+F5 restores it, and Alt+- opens its window
// menu, whose letters do the same; the window keeps the keys and its own letters throughout. The
// bed map, with no title bar, answers none of them.
void tst_keyboard::subWindowKeysMaximizeRestoreAndOpenItsMenu()
{
    QFETCH(int, edition);
    QFETCH(QString, form);
    support::Fixture fixture;
    addOneBed(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = mapHiddenToWork(main, edition);
    QVERIFY(map);
    QPointer<QWidget> window;
    if (form == u"frmRptReceipt") {
        window = shownPreview();
        QTRY_VERIFY(frameOf(window)->isMaximized());
    } else {
        window = main.open(form);
        QVERIFY(window);
    }
    QMdiSubWindow *frame = frameOf(window);
    const auto state = [&window, frame](bool maximized) {
        return [&window, frame, maximized] {
            return frame->isMaximized() == maximized && !QApplication::activePopupWidget()
                   && ui::isInside(QApplication::focusWidget(), window);
        };
    };
    const auto menuShown = [frame] {
        if (QApplication::activePopupWidget() != frame->systemMenu())
            return false;
        QStringList entries;
        const auto actions = frame->systemMenu()->actions();
        for (const QAction *entry : actions) {
            if (entry->isVisible() && !entry->isSeparator())
                entries << app::shownCaption(entry->text());
        }
        return entries
               == QStringList{
                   u"Restore"_s, u"Move"_s, u"Size"_s, u"Minimize"_s, u"Maximize"_s, u"Close"_s};
    };
    const LetterRecorder reached;
    support::KeyFlow flow;
    if (frame->isMaximized())
        flow.press(u"Ctrl+F5"_s).check(u"restored"_s, state(false));
    flow.press(u"Ctrl+F10"_s)
        .check(u"maximized"_s, state(true))
        .press(u"Ctrl+F5"_s)
        .check(u"restored"_s, state(false))
        .press(u"Alt+-"_s)
        .check(u"its window menu"_s, menuShown)
        .press(u"X"_s)
        .check(u"maximized from its menu"_s, state(true))
        .press(u"Alt+-"_s)
        .check(u"its window menu again"_s, menuShown)
        .press(u"R"_s)
        .check(u"restored from its menu"_s, state(false))
        .press(u"Alt+-"_s)
        .press(u"Escape"_s)
        .check(u"the menu closed, the window as it was"_s, state(false))
        .press(u"Alt+C"_s)
        .check(u"its own letter reaches it"_s,
               [&] { return reached.control && reached.control->objectName() == u"cmdClose"; })
        .press(menuKey(main, u"mnuView"_s))
        .press(commandKey(main, u"mnuViewBeds"_s))
        .check(u"the map with the keys"_s,
               [map] { return ui::isInside(QApplication::focusWidget(), map); })
        .press(u"Ctrl+F10"_s)
        .press(u"Alt+-"_s)
        .check(u"the map as it was, no menu"_s, [map] {
            return !frameOf(map)->isMaximized() && !QApplication::activePopupWidget()
                   && ui::isInside(QApplication::focusWidget(), map);
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::mainWindowTakesTheKeysBackAfterBackupAndRestore_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : {101, 5, 15})
        QTest::addRow("%d", edition) << edition;
}

// Backup, then Restore of the backup just taken, chosen in the File menu by the arrow keys and
// run by their buttons' letters: once each window has closed, the main window has the keys, and
// Alt with the File menu's letter opens the menu again.
void tst_keyboard::mainWindowTakesTheKeysBackAfterBackupAndRestore()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QMenu *file = main.menu(u"mnuFile"_s);
    const QString fileLetter = QKeySequence::mnemonic(file->title()).toString();
    // The arrows from the menu's first command down to the command.
    const auto downTo = [file](const QString &command) {
        int downs = 0;
        for (const QAction *entry : file->actions()) {
            if (entry->objectName() == command)
                break;
            if (entry->isVisible() && !entry->isSeparator())
                ++downs;
        }
        return downs;
    };
    const auto modalIs = [](const QString &caption) {
        return [caption] {
            const QWidget *modal = QApplication::activeModalWidget();
            return modal && modal->objectName() == u"frmBackup" && modal->windowTitle() == caption;
        };
    };
    const auto mainHasTheKeys = [&main] { return QApplication::activeWindow() == &main; };
    fixture.messages().planAnswer(ui::Answer::Yes); // the restore's questions
    fixture.messages().planAnswer(ui::Answer::Yes);
    support::KeyFlow flow;
    for (const auto &[command, caption, letter] :
         {std::tuple{u"mnuFileBackup"_s, u"Back Up"_s, u"Alt+B"_s},
          std::tuple{u"mnuFileRestore"_s, u"Restore"_s, u"Alt+R"_s}}) {
        flow.press(fileLetter);
        const int downs = downTo(command);
        for (int down = 0; down < downs; ++down)
            flow.press(u"Down"_s);
        flow.press(u"Return"_s)
            .check(caption + u" shows"_s, modalIs(caption))
            .press(letter)
            // The copy runs beside the window, which goes on answering meanwhile.
            .waitUntil(caption + u" closed"_s, [] { return !QApplication::activeModalWidget(); })
            .check(u"the main window has the keys"_s, mainHasTheKeys)
            .press(fileLetter)
            .check(u"the File menu opens"_s,
                   [&main, file] { return main.menuBar()->activeAction() == file->menuAction(); })
            .press(u"Escape, Escape"_s);
    }
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    const QStringList texts = fixture.messages().texts();
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.mid(0, 2), (QStringList{u"Backup taken "_s, u"File already exists, Replace"_s}));
    QVERIFY(texts.at(2).startsWith(u"The restore replaces the whole database"_s));
    QCOMPARE(texts.at(3), u"Restored file "_s);
}

void tst_keyboard::documentAfterAQuestionGivesTheKeysBack_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("noPrinter"); // a second question: no printer, the screen instead?
    QTest::addColumn<bool>("bedMap");    // the bed map in view beside the asking window
    for (const int edition : {101, 12, 15})
        QTest::addRow("%d", edition) << edition << false << false;
    QTest::newRow("101, no printer") << 101 << true << false;
    QTest::newRow("5, the bed map in view") << 5 << false << true;
    QTest::newRow("101, the bed map in view") << 101 << true << true;
}

// A window's print command asks first, in the real question box, answered by its letter (and,
// where no printer is set up, asks right after whether to show the document instead); the
// document then shown comes to the front, and once Esc has closed it the asking window is the
// active one again, not the bed map opened before it: its own letter (Close) reaches it, not the
// menu bar (Contact Us).
void tst_keyboard::documentAfterAQuestionGivesTheKeysBack()
{
    QFETCH(int, edition);
    QFETCH(bool, noPrinter);
    QFETCH(bool, bedMap);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    if (bedMap) {
        main.mnuViewBeds_Click();
        QVERIFY(main.mdiArea()->activeSubWindow());
    }
    QPointer<QWidget> asker = main.open(u"frmDoctor"_s);
    QVERIFY(asker);
    auto *print = new QPushButton(u"&Print"_s, asker); // the window's print command
    print->show();
    QPointer<QWidget> shown;
    QObject::connect(print, &QPushButton::clicked, asker, [&shown, noPrinter] {
        QWidget *next = QApplication::focusWidget();
        if (ui::messages().confirm(u"Print Bill"_s, ui::Answer::No)
            && (!noPrinter || ui::messages().question(u"Show it on the screen instead?"_s))) {
            shown = core::windowRegistry().find(u"frmRptReceipt"_s)->create({});
            kit::showWindow(shown);
        }
        if (next)
            next->setFocus(); // the window makes ready for its next entry
    });
    ui::setMessages(nullptr); // the real question box
    const auto asking = [] {
        return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    };
    support::KeyFlow flow;
    flow.press(u"Alt+P"_s).check(u"the question"_s, asking).press(u"Alt+Y"_s);
    if (noPrinter)
        flow.check(u"the second question"_s, asking).press(u"Alt+Y"_s);
    flow.check(u"the document in front, with the keys"_s,
               [&] {
                   return shown && main.mdiArea()->activeSubWindow() == frameOf(shown)
                          && ui::isInside(QApplication::focusWidget(), shown);
               })
        .press(u"Escape"_s)
        .check(u"the asking window is active again"_s,
               [&] {
                   return shown.isNull() && main.mdiArea()->activeSubWindow() == frameOf(asker)
                          && ui::isInside(QApplication::focusWidget(), asker);
               })
        .press(u"Alt+C"_s)
        .check(u"its Close took the letter"_s,
               [&] { return asker.isNull() && !main.openedWindow(u"frmContactUs"_s); });
    const bool ran = flow.run();
    ui::setMessages(&fixture.messages());
    QVERIFY2(ran, qPrintable(flow.failure()));
}

void tst_keyboard::windowsStandWithinTheScreen_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QSize>("saved"); // the main window's inside at the last run
    QTest::newRow("101, larger than the screen") << 101 << QSize(1500, 800);
    QTest::newRow("5, larger than the screen") << 5 << QSize(1500, 800);
    QTest::newRow("15, narrower than the views") << 15 << QSize(1000, 700);
    QTest::newRow("101, narrower than the views") << 101 << QSize(1000, 700);
}

// A main window left larger than the screen at the last run is fitted to the screen's work area;
// the views opened by their letters beside a master stand within the main window's work area,
// or, wider than it, at its top left with the area scrolling across.
void tst_keyboard::windowsStandWithinTheScreen()
{
    QFETCH(int, edition);
    QFETCH(QSize, saved);
    support::Fixture fixture;
    const QString title = ui::applicationTitle();
    const std::pair<QString, int> place[] = {{u"MainLeft"_s, 0},
                                             {u"MainTop"_s, 0},
                                             {u"MainWidth"_s, saved.width()},
                                             {u"MainHeight"_s, saved.height()}};
    for (const auto &[key, pixels] : place)
        settings::save(title, u"Settings"_s, key, QString::number(pixels * 15));
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QVERIFY(main.screen()->availableGeometry().contains(main.frameGeometry()));
    QMdiArea *area = main.mdiArea();
    const auto activeWithin = [area](const QString &form) {
        return [area, form] {
            const QMdiSubWindow *active = area->activeSubWindow();
            if (!active || core::formName(active->widget()) != form)
                return false;
            const QRect frame = active->geometry();
            const QRect inside = area->viewport()->rect();
            // One wider than the area stands at its top left, and the area scrolls across.
            return frame.width() > inside.width()
                       ? frame.topLeft() == QPoint(0, 0) && area->horizontalScrollBar()->isVisible()
                       : inside.contains(frame);
        };
    };
    QHash<QString, QString> letterOf;
    for (const QAction *command : main.menu(u"mnuView"_s)->actions())
        letterOf.insert(command->objectName(),
                        QKeySequence(ui::mnemonicKey(command->text())).toString());
    const QString view = menuKey(main, u"mnuView"_s);
    const QString master = menuKey(main, u"mnuMaster"_s);
    support::KeyFlow flow;
    flow.press(master).press(u"Return"_s, u"txtFind"_s); // the doctors, the first master
    const std::pair<QString, QString> views[] = {
        {u"mnuViewPatient"_s, u"frmViewPatient"_s},
        {u"mnuViewPatientListForInvestigation"_s, u"frmViewPatientListForInvestigation"_s}};
    for (const auto &[command, form] : views)
        flow.press(view)
            .press(letterOf.value(command))
            .check(form + u" within the work area"_s, activeWithin(form))
            .press(u"Ctrl+F4"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::reportDialogShowsItsWholeCaption_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("12, the day's IPD summary") << 12 << u"mnuReportSummaryDayWiseIPDSummary"_s
                                               << u"Day Wise Fees Collection - In Door (Summary)"_s;
    QTest::newRow("101, consulting and registration")
        << 101 << u"mnuReportSummaryDayWiseFeesCollectionConsultingRegistration"_s
        << u"Day Wise Fees Collection - Consulting & Registration (Summary)"_s;
}

// A report chosen in the Summary menu by the keys opens its dialog wide enough for the whole
// caption in its title bar; Esc closes it.
void tst_keyboard::reportDialogShowsItsWholeCaption()
{
    QFETCH(int, edition);
    QFETCH(QString, command);
    QFETCH(QString, caption);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QMenu *summary = main.menu(u"mnuReportSummary"_s);
    support::KeyFlow flow;
    flow.press(menuKey(main, u"mnuReport"_s))
        .press(QKeySequence(ui::mnemonicKey(summary->title())).toString());
    for (const QAction *entry : summary->actions()) {
        if (entry->objectName() == command)
            break;
        if (entry->isVisible() && !entry->isSeparator())
            flow.press(u"Down"_s);
    }
    flow.press(u"Return"_s)
        .check(u"the whole caption in view"_s,
               [&caption] {
                   const QWidget *dialog = QApplication::activeModalWidget();
                   return dialog && dialog->windowTitle() == caption
                          && dialog->width() >= ui::titleWidth(dialog);
               })
        .press(u"Escape"_s)
        .check(u"closed"_s, [] { return !QApplication::activeModalWidget(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::bedMapStandsWithinTheWorkArea_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : {1, 5, 7, 10, 101})
        QTest::addRow("%d", edition) << edition;
}

// The bed map that start-up placed, shown by its letters in the View menu, stands within the work
// area, across its middle: its frame, with its close box and its first ward's caption, in sight
// and the area not scrolled.
void tst_keyboard::bedMapStandsWithinTheWorkArea()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QMenu *view = main.menu(u"mnuView"_s);
    QString beds;
    for (const QAction *command : view->actions()) {
        if (command->objectName() == u"mnuViewBeds")
            beds = QKeySequence(ui::mnemonicKey(command->text())).toString();
    }
    QVERIFY(!beds.isEmpty());
    const QMdiArea *area = main.mdiArea();
    support::KeyFlow flow;
    flow.press(QKeySequence::mnemonic(view->title()).toString())
        .press(beds)
        .check(u"the bed map within the work area"_s, [area, edition] {
            const QMdiSubWindow *active = area->activeSubWindow();
            if (!active || core::formName(active->widget()) != core::edition(edition).bedMapWindow)
                return false;
            const QRect frame = active->geometry();
            const QRect inside = area->viewport()->rect();
            // Across the middle, give or take the area's frame, which it draws once shown.
            return inside.contains(frame) && !area->verticalScrollBar()->isVisible()
                   && std::abs(frame.center().x() - inside.center().x()) <= 4;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::reportFromItsDialogHasTheKeys_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("path"); // the menus down to the command
    QTest::addColumn<QString>("closeKeys");
    const QStringList doctors{u"mnuReport"_s, u"mnuReportMaster"_s, u"mnuReportDoctorList"_s};
    QTest::newRow("5, the doctors' list") << 5 << doctors << u"Alt+C"_s;
    QTest::newRow("101, the doctors' list") << 101 << doctors << u"Alt+C"_s;
    QTest::newRow("101, the windows' outdoor register")
        << 101 << QStringList{u"mnuWindowsReport"_s, u"mnuWindowsReportOutDoorRegister"_s}
        << u"Escape"_s;
}

// A report chosen by the keys in the menus and run from its dialog by Screen is shown with the
// keys: the main window is active, the report in front; its Close (or Esc) closes it.
void tst_keyboard::reportFromItsDialogHasTheKeys()
{
    QFETCH(int, edition);
    QFETCH(QStringList, path);
    QFETCH(QString, closeKeys);
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'MEHTA', 'ROAD')"_s);
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    support::KeyFlow flow;
    throughTheMenus(flow, main, path);
    QPointer<QWidget> shown;
    showTheReport(flow, main, shown);
    flow.press(closeKeys).check(u"the report closed"_s, [&shown] { return shown.isNull(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// A text report shown, then printed by the keys through the print dialog to its proposed PDF
// file, which is there already: Enter prints to the file, Alt+Y answers that it may be
// overwritten; once the dialog and its question have closed, the report has the keys again,
// and its Close takes its letter.
void tst_keyboard::reportPrintedToAFileKeepsTheKeys()
{
    // The dialog offers an installed printer first: Enter would print on it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("A printer is installed on this computer");
    support::Fixture fixture;
    const QDate today = clock::today(); // the day the report's dialog proposes
    db::run(fixture.db(),
            u"INSERT INTO Indoor (Code, IPDNo, Name, Sex, DateAdmDate, DateAdmMonth, DateAdmYear)"
            u" VALUES ('P1', '1', 'RAM KUMAR', 'M', ?, ?, ?)"_s,
            {today.toString(u"dd"_s), today.toString(u"MM"_s), today.toString(u"yyyy"_s)});
    support::StartedProgram program(fixture, 12);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    support::KeyFlow flow;
    const QStringList path{u"mnuReport"_s, u"mnuReportRegister"_s, u"mnuReportRegisterIndoor"_s};
    throughTheMenus(flow, main, path);
    QPointer<reports::frmShowReport> shown;
    QString pdf;
    const auto reportHasTheKeys = [&main, &shown] {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        return shown && active && active->widget() == shown && QApplication::activeWindow() == &main
               && ui::isInside(QApplication::focusWidget(), shown);
    };
    flow.check(u"the dialog"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .press(u"Alt+S"_s)
        .waitUntil(u"the report shown"_s,
                   [&main, &shown, &pdf] {
                       const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                       shown = active ? qobject_cast<reports::frmShowReport *>(active->widget())
                                      : nullptr;
                       if (!shown)
                           return false;
                       // The file the dialog proposes is there from an earlier print.
                       pdf = print::proposedPdfFile(shown->documentName());
                       QFile earlier(pdf);
                       return earlier.open(QIODevice::WriteOnly) && earlier.write("%PDF") == 4;
                   })
        .check(u"the report has the keys"_s, reportHasTheKeys)
        .press(u"Alt+P"_s)
        .check(u"the print dialog"_s,
               [] { return qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()); })
        .press(u"Return"_s)
        .check(u"the question whether to overwrite the file"_s,
               [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); })
        .press(u"Alt+Y"_s)
        .waitUntil(u"the dialog closed"_s, [] { return !QApplication::activeModalWidget(); })
        .check(u"the report has the keys again"_s, reportHasTheKeys)
        .press(u"Alt+C"_s)
        .check(u"its Close took the letter"_s, [&shown] { return shown.isNull(); });
    print::setPrinter(nullptr); // the real print dialog
    const bool ran = flow.run();
    print::setPrinter(&fixture.printer());
    QVERIFY2(ran, qPrintable(flow.failure()));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.size() > 4); // printed over the earlier file
}

void tst_keyboard::menuCommandsHaveLettersOfTheirOwn_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : {101, 5, 7, 10, 12, 15})
        QTest::addRow("%d", edition) << edition;
}

// In every menu the commands shown mark letters no other command beside them marks, so that a
// letter runs its command at once (two commands marking the same letter take a letter each
// press, and the typing meant for the window opened goes elsewhere); the Doctor master opens by
// the Master menu's letter and its own.
void tst_keyboard::menuCommandsHaveLettersOfTheirOwn()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QString doctor;
    for (const QMenu *menu : main.menuBar()->findChildren<QMenu *>()) {
        QSet<int> letters;
        for (const QAction *entry : menu->actions()) {
            if (!entry->isVisible() || entry->isSeparator())
                continue;
            const int letter = ui::mnemonicKey(entry->text());
            if (letter == 0)
                continue;
            QVERIFY2(!letters.contains(letter),
                     qPrintable(menu->objectName() + u": "_s + entry->text()));
            letters.insert(letter);
            if (entry->objectName() == u"mnuMasterDoctor")
                doctor = QKeySequence(letter).toString();
        }
    }
    QVERIFY(!doctor.isEmpty());
    support::KeyFlow flow;
    flow.press(menuKey(main, u"mnuMaster"_s)).press(doctor).check(u"the Doctor master"_s, [&main] {
        return main.openedWindow(u"frmDoctor"_s);
    });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::menuClosedByEscapeGivesTheKeysBack_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("opening"); // the menu and command that open the window
    QTest::addColumn<QString>("before");      // keys in the window as it opens, then Tab
    QTest::addColumn<QString>("box");         // to the control with the keys (empty: any)
    QTest::addColumn<QString>("typed");       // typed into it before the menu opens
    QTest::addColumn<QString>("menu");        // opened by its letter and closed by Esc
    QTest::addColumn<bool>("submenu");        // its first submenu opened and closed first
    QTest::addColumn<QString>("digits");      // typed after the Esc, after what it holds
    QTest::addColumn<QString>("then");        // keys after it
    QTest::addColumn<QString>("outcome");     // "saved", "closed" or "typed"
    const QStringList doctor{u"mnuMaster"_s, u"mnuMasterDoctor"_s};
    const QStringList desk{u"mnuTransactions"_s, u"mnuTransactionsOutDoor"_s};
    const QStringList admission{u"mnuTransactions"_s, u"mnuTransactionInDoor"_s};
    QTest::newRow("1: a doctor under Modify, Master, its fees typed on and Alt+S")
        << 1 << doctor << u"Alt+M"_s << u"txtFields(12)"_s << u"15"_s << u"mnuMaster"_s << false
        << u"0"_s << u"Alt+S"_s << u"saved"_s;
    QTest::newRow("10: the empty Out Door desk, Transactions, Alt+C")
        << 10 << desk << QString() << u"txtNewSnoYear"_s << QString() << u"mnuTransactions"_s
        << false << QString() << u"Alt+C"_s << u"closed"_s;
    QTest::newRow("10: the empty Out Door desk, Window, a digit")
        << 10 << desk << QString() << u"txtNewSnoYear"_s << QString() << u"mnuWindow"_s << false
        << u"5"_s << QString() << u"typed"_s;
    // A serial the desk has not reached yet is told wrong when its box is left, not when a menu
    // is opened over it.
    QTest::newRow("10: the Out Door desk, a serial typed, Transactions, a digit")
        << 10 << desk << QString() << u"txtNewSnoYear"_s << u"9"_s << u"mnuTransactions"_s << false
        << u"9"_s << QString() << u"typed"_s;
    QTest::newRow("10: the empty Out Door desk, out of a submenu, the menu's Esc and the window's")
        << 10 << desk << QString() << u"txtNewSnoYear"_s << QString() << u"mnuWindowsReport"_s
        << true << QString() << u"Escape, Escape"_s << u"closed"_s;
    QTest::newRow("1: Indoor Patient, Transactions, Alt+C")
        << 1 << admission << QString() << QString() << QString() << u"mnuTransactions"_s << false
        << QString() << u"Alt+C"_s << u"closed"_s;
}

// A menu of the menu bar opened by its letter over a window and closed by one Esc gives the keys
// back to the control that had them, which shows them: the box was not left (nothing checked, its
// text kept, not selected), a digit is typed on after its text, and the window's
// own letters reach its controls, not the menu bar's command of the same letter; so does its Esc,
// once the Esc right after the menu's, which is the menu's too, has gone. A submenu's Esc closes
// the submenu alone, its menu still open.
void tst_keyboard::menuClosedByEscapeGivesTheKeysBack()
{
    QFETCH(int, edition);
    QFETCH(QStringList, opening);
    QFETCH(QString, before);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, menu);
    QFETCH(bool, submenu);
    QFETCH(QString, digits);
    QFETCH(QString, then);
    QFETCH(QString, outcome);
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO Doctor (Code, Name, Add1, Qualification, Fees, Consultant)"
            u" VALUES (?, ?, ?, ?, ?, ?)"_s,
            {u"1"_s, u"RAO"_s, u"MAIN ROAD"_s, u"MBBS"_s, 100, 0});
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    QPointer<QWidget> hadKeys;
    support::KeyFlow flow;
    flow.press(menuKey(main, opening.at(0))).press(commandKey(main, opening.at(1)));
    flow.check(u"the window opened with the keys"_s, [&] {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        window = active ? active->widget() : nullptr;
        return window && ui::isInside(QApplication::focusWidget(), window);
    });
    if (!before.isEmpty())
        flow.press(before).pressUntil(u"Tab"_s, box);
    else if (!box.isEmpty())
        flow.check(u"the keys in "_s + box, [&box] { return support::KeyFlow::focused() == box; });
    flow.check(u"a box with the keys"_s, [&hadKeys] {
        hadKeys = QApplication::focusWidget();
        return hadKeys != nullptr;
    });
    if (!typed.isEmpty())
        flow.type(typed);
    flow.press(menuKey(main, menu)).check(u"the menu open"_s, [&main, &menu] {
        return QApplication::activePopupWidget() == main.menu(menu);
    });
    if (submenu) {
        const QAction *first = nullptr;
        const auto entries = main.menu(menu)->actions();
        for (const QAction *entry : entries) {
            if (!entry->isVisible() || entry->isSeparator())
                continue;
            if (entry->menu()) {
                first = entry;
                break;
            }
            flow.press(u"Down"_s);
        }
        QVERIFY2(first, qPrintable(menu + u" has no submenu"_s));
        flow.press(u"Right"_s)
            .check(u"the submenu open"_s,
                   [first] { return QApplication::activePopupWidget() == first->menu(); })
            .press(u"Escape"_s)
            .check(u"the submenu closed, its menu open"_s,
                   [&main, &menu] { return QApplication::activePopupWidget() == main.menu(menu); });
    }
    flow.press(u"Escape"_s).check(u"the keys back in the box that had them"_s, [&] {
        return !QApplication::activePopupWidget() && hadKeys && hadKeys->hasFocus()
               && QApplication::focusWidget() == hadKeys && !main.menuBar()->hasFocus();
    });
    if (!digits.isEmpty())
        flow.type(digits).check(u"the digits typed on in the box"_s, [&] {
            const auto *line = qobject_cast<const QLineEdit *>(hadKeys.data());
            return line && line->text() == typed + digits;
        });
    if (!then.isEmpty())
        flow.press(then);
    if (outcome == u"closed")
        flow.check(u"the window closed, no Contact Us"_s, [&] {
            return (!window || !window->isVisible()) && !main.openedWindow(u"frmContactUs"_s);
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    if (outcome == u"saved")
        QCOMPARE(fixture.count(u"Doctor"_s, u"Fees = 150"_s), 1);
}

void tst_keyboard::menuBarWithTheKeysMarksItsTitle_data()
{
    QTest::addColumn<QString>("key"); // "Alt", pressed and let go alone, or "F10"
    QTest::newRow("Alt alone") << u"Alt"_s;
    QTest::newRow("F10") << u"F10"_s;
}

// Alt pressed and let go alone, or F10, over a desk: the menu bar has the keys, and its current
// title is marked, as on every desktop, so that a clerk sees where the keys went. Right moves the
// mark to the next title; Esc gives the keys back to the desk's box, no title marked.
void tst_keyboard::menuBarWithTheKeysMarksItsTitle()
{
    QFETCH(QString, key);
    support::Fixture fixture;
    support::StartedProgram program(fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QWidget *desk = main.open(core::edition(101).outdoorDesk);
    QVERIFY(desk);
    QMenuBar *bar = main.menuBar();
    QList<QAction *> titles;
    const auto entries = bar->actions();
    for (QAction *entry : entries) {
        if (entry->isVisible() && !entry->isSeparator())
            titles << entry;
    }
    QVERIFY(titles.size() > 1);
    QAction *first = titles.at(0);
    QAction *next = titles.at(1);
    const auto drawn = [bar](QAction *title) {
        return bar->grab(bar->actionGeometry(title)).toImage();
    };
    // A mark the eye sees changes a strip of the title at least as high as the title.
    const auto marked = [bar, drawn](QAction *title, const QImage &plain) {
        return support::pixelsApart(drawn(title), plain) >= bar->actionGeometry(title).height();
    };
    QImage firstPlain;
    QImage nextPlain;
    QPointer<QWidget> hadKeys;
    support::KeyFlow flow;
    flow.check(u"a box of the desk with the keys, the titles drawn unmarked"_s, [&] {
        firstPlain = drawn(first);
        nextPlain = drawn(next);
        hadKeys = QApplication::focusWidget();
        return hadKeys && ui::isInside(hadKeys, desk) && !bar->activeAction();
    });
    if (key == u"Alt")
        flow.check(u"Alt pressed and let go alone"_s, [] {
            QWidget *typing = QApplication::focusWidget();
            QTest::keyPress(typing, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(typing, Qt::Key_Alt, Qt::NoModifier);
            return true;
        });
    else
        flow.press(key);
    flow.check(u"the bar with the keys on its first title"_s,
               [&] { return bar->hasFocus() && bar->activeAction() == first; })
        .check(u"the first title marked"_s, [&] { return marked(first, firstPlain); })
        .press(u"Right"_s)
        .check(u"the next title current and marked, the first unmarked"_s,
               [&] {
                   return bar->activeAction() == next && marked(next, nextPlain)
                          && support::pixelsApart(drawn(first), firstPlain) == 0;
               })
        .press(u"Escape"_s)
        .check(u"the keys back in the box, no title marked"_s, [&] {
            return QApplication::focusWidget() == hadKeys && !bar->activeAction()
                   && support::pixelsApart(drawn(next), nextPlain) == 0;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::bedMapShownAgainHasTheKeys_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("front"); // the command of the window opened over the map, or
                                        // "preview" for the receipt's preview a save shows
    QTest::addColumn<QString>("keys");  // pressed once the map shows again
    QTest::addColumn<QString>("after"); // "hidden", "bed menu", or the preview's control reached
    const std::tuple<int, QString, const char *> fronts[] = {
        {1, u"mnuMasterDoctor"_s, "Doctor"},
        {1, u"mnuMasterIncomeExpense"_s, "Income/Expense"},
        {101, u"mnuTransactionsOutDoor"_s, "the Out Door desk"},
        {101, u"preview"_s, "a maximized preview"},
    };
    for (const auto &[edition, front, name] : fronts) {
        // The general bed map has the keys in its list of rooms: a room, then its first bed.
        const QString toTheMenu = edition == 1 ? u"Return"_s : u"Down, Return, Return"_s;
        QTest::addRow("%d: over %s, Esc", edition, name)
            << edition << front << u"Escape"_s << u"hidden"_s;
        QTest::addRow("%d: over %s, a bed's menu", edition, name)
            << edition << front << toTheMenu << u"bed menu"_s;
    }
    QTest::newRow("101: over a maximized preview, Esc and its letter")
        << 101 << u"preview"_s << u"Escape, Alt+E"_s << u"exportPdf"_s;
}

// The bed map shown and active, a window opened over it (from its menu by keys, or the preview
// a receipt's save shows), then View > Beds twice: the map hides behind and comes back in front
// with the keys on a bed, which shows its focus. Esc hides it again and gives the keys back to
// the window in front, Return opens the bed's menu, and the window's own letters reach it.
void tst_keyboard::bedMapShownAgainHasTheKeys()
{
    QFETCH(int, edition);
    QFETCH(QString, front);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    support::Fixture fixture;
    addOneBed(fixture.db());
    rememberTheBedMapShown();
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = main.openedWindow(core::edition(edition).bedMapWindow);
    QVERIFY(map);
    QVERIFY(frameOf(map)->isVisible());
    QCOMPARE(main.mdiArea()->activeSubWindow(), frameOf(map));
    QPointer<QWidget> inFront;
    support::KeyFlow flow;
    if (front == u"preview") {
        inFront = shownPreview();
        QTRY_VERIFY(frameOf(inFront)->isMaximized());
    } else {
        flow.press(menuKey(main, app::findEntry(front)->parent))
            .press(commandKey(main, front))
            .check(u"the window opened over the map"_s, [&main, &inFront, map] {
                const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                inFront = active ? active->widget() : nullptr;
                return inFront && inFront != map;
            });
    }
    const QString view = menuKey(main, u"mnuView"_s);
    const QString beds = commandKey(main, u"mnuViewBeds"_s);
    const auto keysInFront = [&main, &inFront, map] {
        return !map->isVisible() && inFront && main.mdiArea()->activeSubWindow() == frameOf(inFront)
               && ui::isInside(QApplication::focusWidget(), inFront);
    };
    const LetterRecorder reached;
    flow.press(view)
        .press(beds)
        .check(u"the map hidden behind, the window in front with the keys"_s, keysInFront)
        .press(view)
        .press(beds)
        .check(u"the map in front"_s,
               [&main, map] {
                   return map->isVisible() && main.mdiArea()->activeSubWindow() == frameOf(map);
               })
        .check(u"a bed has the keys"_s,
               [map] { return ui::isInside(QApplication::focusWidget(), map); })
        .check(u"the bed shows it"_s, [map] { return keysShownIn(map); })
        .press(keys);
    if (after == u"hidden")
        flow.check(u"the map hidden, the window in front with the keys"_s, keysInFront);
    else if (after == u"bed menu")
        flow.check(u"the bed's menu"_s, [&main] {
            return QApplication::activePopupWidget() == main.menu(u"mnuDirectIndoor"_s);
        });
    else
        flow.check(u"the letter reaches the window in front"_s, [&] {
            return keysInFront() && reached.control && reached.control->objectName() == after;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_keyboard::shownCompanionShowsWhereTheKeysAre_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("companion"); // the bed map at the start, or the day-collection panel
    QTest::addColumn<bool>("byMouse");      // the panel shown from its menu by the mouse
    QTest::newRow("1: the bed map at the start") << 1 << u"frmRoomFrontPage"_s << false;
    QTest::newRow("101: the bed map at the start") << 101 << u"frmRoomFrontPageGeneral"_s << false;
    QTest::newRow("101: the day-collection panel") << 101 << u"frmTodayTotal"_s << false;
    QTest::newRow("1: the day-collection panel") << 1 << u"frmTodayTotal"_s << false;
    QTest::newRow("101: the day-collection panel by the mouse")
        << 101 << u"frmTodayTotal"_s << true;
}

// A companion window shown, the bed map as the program starts with it in view or the
// day-collection panel by View > Collection Toolbar, is in front with the keys, and the control
// that has them shows it before any Tab; Tab then moves them round the window's own controls.
// Shown by the mouse, it has the keys with no mark, as a control clicked shows none, until a
// key moves them.
void tst_keyboard::shownCompanionShowsWhereTheKeysAre()
{
    QFETCH(int, edition);
    QFETCH(QString, companion);
    QFETCH(bool, byMouse);
    support::Fixture fixture;
    addOneBed(fixture.db());
    const bool panel = companion == u"frmTodayTotal";
    if (!panel)
        rememberTheBedMapShown();
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const auto shownWithTheKeys = [&main, companion](bool marked) {
        return [&main, companion, marked] {
            QWidget *window = main.openedWindow(companion);
            return window && window->isVisible()
                   && main.mdiArea()->activeSubWindow() == frameOf(window)
                   && ui::isInside(QApplication::focusWidget(), window)
                   && keysShownIn(window) == marked;
        };
    };
    support::KeyFlow flow;
    if (byMouse) {
        QMenu *view = main.menu(u"mnuView"_s);
        const QPoint title = main.menuBar()->actionGeometry(view->menuAction()).center();
        QTest::mouseClick(main.menuBar(), Qt::LeftButton, {}, title);
        QTRY_COMPARE(QApplication::activePopupWidget(), view);
        QAction *command = main.item(u"mnuViewCollectionToolbar"_s);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(command).center());
        // The closed menu takes no activation on a real desktop; offscreen it keeps it.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    } else if (panel) {
        flow.press(menuKey(main, u"mnuView"_s))
            .press(commandKey(main, u"mnuViewCollectionToolbar"_s));
    }
    flow.check(u"in front with the keys"_s, shownWithTheKeys(!byMouse))
        .press(u"Tab"_s)
        .check(u"Tab moves the keys within it, marked"_s, shownWithTheKeys(true));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// The receipt window a discharge opens for what the patient owes, as the discharge opens it:
// modal, on its own above the main window, the keys on its Modify (the amount is fixed), which
// shows them before any Tab. Esc, its Cancel, closes it.
void tst_keyboard::dischargeReceiptShowsWhereTheKeysAre()
{
    support::Fixture fixture;
    addOneBed(fixture.db());
    support::StartedProgram program(fixture, 101);
    QVERIFY(program.started());
    core::OpenFor openFor;
    openFor.patientCode = u"7"_s;
    openFor.bedCode = u"1"_s;
    openFor.mode = core::OpenMode::Receipt;
    openFor.direct = true;
    openFor.closeAfterSave = true;
    openFor.date = core::globals().gdtmToday;
    openFor.amount = core::Money::whole(400);
    openFor.stayChargedTo = QDateTime(core::globals().gdtmToday, QTime(10, 30));
    openFor.right = core::OpeningRight::Add;
    bool opened = false;
    QTimer::singleShot(0, &program.window(), [&opened, &openFor] {
        opened = kit::openWindowAndWait(u"frmMIndoorReceipt"_s, openFor);
    });
    const auto receipt = []() -> QWidget * {
        QWidget *modal = QApplication::activeModalWidget();
        return modal && core::formName(modal) == u"frmMIndoorReceipt" ? modal : nullptr;
    };
    support::KeyFlow flow;
    flow.check(u"the receipt window, its Modify with the keys, showing them"_s,
               [receipt] {
                   return receipt() && support::KeyFlow::focused() == u"cmdModify"
                          && keysShownIn(receipt());
               })
        .press(u"Escape"_s)
        .check(u"closed"_s, [receipt] { return !receipt(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(opened);
}

void tst_keyboard::secondEscapeOutOfAMenuReachesNoWindow_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("modify");     // a stored visit changed under Modify, else a new entry
    QTest::addColumn<QString>("held");    // held down, it repeats: "menu's", the Esc that closed
                                          // the menu; "next", the one after it; "next, untold",
                                          // its repeats not told as such
    QTest::addColumn<QString>("between"); // keys after them
    QTest::addColumn<QString>("typed");   // then typed into the box with the keys
    QTest::addColumn<bool>("click");      // then a click into it
    QTest::addColumn<int>("escapes");     // then so many Escs
    QTest::addColumn<bool>("kept");       // the entry or the change kept, else cancelled
    const QString none;
    QTest::newRow("101: a new entry, Esc, Esc")
        << 101 << false << none << QString() << QString() << false << 1 << true;
    QTest::newRow("101: a new entry, Esc, Esc, Esc")
        << 101 << false << none << QString() << QString() << false << 2 << false;
    QTest::newRow("101: a new entry, Esc, a letter typed, Esc")
        << 101 << false << none << QString() << u"a"_s << false << 1 << false;
    QTest::newRow("101: a new entry, Esc, a click, Esc")
        << 101 << false << none << QString() << QString() << true << 1 << false;
    QTest::newRow("101: a new entry, Esc, the menu again and Esc, Esc")
        << 101 << false << none << u"Alt+T, Escape"_s << QString() << false << 1 << true;
    QTest::newRow("101: a new entry, Esc held down, Esc")
        << 101 << false << u"menu's"_s << QString() << QString() << false << 1 << true;
    QTest::newRow("101: a new entry, Esc, Esc held down")
        << 101 << false << u"next"_s << QString() << QString() << false << 0 << true;
    QTest::newRow("101: a new entry, Esc, Esc held down, Esc")
        << 101 << false << u"next"_s << QString() << QString() << false << 1 << false;
    QTest::newRow("101: a new entry, Esc, Esc held down, its repeats not told")
        << 101 << false << u"next, untold"_s << QString() << QString() << false << 0 << true;
    QTest::newRow("101: a new entry, Esc, Esc held down, its repeats not told, Esc")
        << 101 << false << u"next, untold"_s << QString() << QString() << false << 1 << false;
    QTest::newRow("10: a new entry, Esc, Esc")
        << 10 << false << none << QString() << QString() << false << 1 << true;
    QTest::newRow("10: a new entry, Esc, Esc held down")
        << 10 << false << u"next"_s << QString() << QString() << false << 0 << true;
    QTest::newRow("101: a change under Modify, Esc, Esc")
        << 101 << true << none << QString() << QString() << false << 1 << true;
    QTest::newRow("101: a change under Modify, Esc, Esc, Esc")
        << 101 << true << none << QString() << QString() << false << 2 << false;
    QTest::newRow("101: a change under Modify, Esc, Esc held down")
        << 101 << true << u"next"_s << QString() << QString() << false << 0 << true;
}

// The edition's Out Door desk with a name typed, Transactions opened by its letter and closed by
// Esc: an Esc right after, with no other key or click between, is the menu's too (as the second
// Esc that leaves a menu bar elsewhere) and reaches no window; the entry or the change stays, its
// box keeps the keys and a letter is typed on after its text. Held down, it is held back with
// its repeats until it is released. The Esc after that, or one after a letter typed or a click,
// is the desk's Cancel.
void tst_keyboard::secondEscapeOutOfAMenuReachesNoWindow()
{
    QFETCH(int, edition);
    QFETCH(bool, modify);
    QFETCH(QString, held);
    QFETCH(QString, between);
    QFETCH(QString, typed);
    QFETCH(bool, click);
    QFETCH(int, escapes);
    QFETCH(bool, kept);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    if (modify)
        storeTodaysVisit();
    QPointer<kit::DocumentWindow> desk =
        qobject_cast<kit::DocumentWindow *>(main.open(core::edition(edition).outdoorDesk));
    QVERIFY(desk);
    QPointer<QLineEdit> name = desk->findChild<QLineEdit *>(u"txtName"_s);
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    const auto underWay = modify ? kit::DocumentWindow::Modify : kit::DocumentWindow::NewEntry;
    QString before;
    support::KeyFlow flow;
    if (modify)
        flow.type(u"1"_s)
            .press(edition == 10 ? u"Return, Return"_s : u"Return"_s)
            .press(u"Alt+M"_s);
    flow.pressUntil(u"Tab"_s, u"txtName"_s).press(u"End"_s).type(u"rani"_s);
    flow.check(u"the entry under way"_s, [&] {
        before = name->text();
        return desk->mode() == underWay && !before.isEmpty();
    });
    flow.press(menuKey(main, u"mnuTransactions"_s))
        .check(u"the menu open"_s,
               [&main] {
                   return QApplication::activePopupWidget() == main.menu(u"mnuTransactions"_s);
               })
        .press(u"Escape"_s, u"txtName"_s);
    if (held == u"menu's")
        flow.check(u"the Esc repeated as it is held"_s, [name] {
            for (int repeat = 0; repeat < 3; ++repeat) {
                QTest::simulateEvent(name, false, Qt::Key_Escape, {}, QString(), true);
                QTest::simulateEvent(name, true, Qt::Key_Escape, {}, QString(), true);
            }
            return name->hasFocus();
        });
    else if (!held.isEmpty())
        flow.check(u"the next Esc held down: its press, its repeats, its release"_s, [&held] {
            holdEscape(held == u"next");
            return true;
        });
    if (!between.isEmpty())
        flow.press(between, u"txtName"_s);
    if (!typed.isEmpty())
        flow.type(typed, u"txtName"_s);
    if (click)
        flow.check(u"a click into the name box"_s, [name] {
            QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
            return name->hasFocus();
        });
    for (int escape = 0; escape < escapes; ++escape)
        flow.press(u"Escape"_s);
    if (kept)
        flow.check(u"the entry kept, its box with the keys"_s,
                   [&] {
                       return desk && desk->mode() == underWay && name->text() == before
                              && QApplication::focusWidget() == name && keysShownIn(desk);
                   })
            .type(u"k"_s)
            .check(u"a letter typed on after its text"_s,
                   [&] { return name->text().compare(before + u'k', Qt::CaseInsensitive) == 0; });
    else
        flow.check(u"the entry cancelled, the desk open"_s, [&] {
            return desk && desk->mode() == kit::DocumentWindow::View && name->text().isEmpty();
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_keyboard::secondEscapeOutOfAMenuReachesNoShortcut_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("front"); // "map": the bed map by View > Beds, else a preview
    QTest::newRow("101: the bed map") << 101 << u"map"_s;
    QTest::newRow("10: the bed map") << 10 << u"map"_s;
    QTest::newRow("101: a receipt's preview") << 101 << u"preview"_s;
}

// The Out Door desk with a new entry typed, a window whose Esc is a shortcut in front of it (the
// bed map hides by it, a preview closes by it), View opened by its letter and closed by Esc: the
// Esc right after reaches no window's shortcut either, and the window stays with the keys. The
// next Esc is the window's own; the one after, in the desk, the desk's Cancel.
void tst_keyboard::secondEscapeOutOfAMenuReachesNoShortcut()
{
    QFETCH(int, edition);
    QFETCH(QString, front);
    support::Fixture fixture;
    addOneBed(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = mapHiddenToWork(main, edition);
    QVERIFY(map);
    QPointer<kit::DocumentWindow> desk =
        qobject_cast<kit::DocumentWindow *>(main.open(core::edition(edition).outdoorDesk));
    QVERIFY(desk);
    QPointer<QLineEdit> name = desk->findChild<QLineEdit *>(u"txtName"_s);
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    QPointer<QWidget> inFront;
    support::KeyFlow flow;
    flow.pressUntil(u"Tab"_s, u"txtName"_s).type(u"rani"_s, u"txtName"_s);
    if (front == u"map")
        flow.press(menuKey(main, u"mnuView"_s)).press(commandKey(main, u"mnuViewBeds"_s));
    else
        flow.check(u"a preview shown"_s, [&inFront] {
            inFront = shownPreview();
            return true;
        });
    const auto shownWithTheKeys = [&] {
        QWidget *window = front == u"map" ? map : inFront.data();
        return window && window->isVisible() && ui::isInside(QApplication::focusWidget(), window);
    };
    flow.waitUntil(u"the window in front with the keys"_s, shownWithTheKeys)
        .press(menuKey(main, u"mnuView"_s))
        .check(u"the menu open"_s,
               [&main] { return QApplication::activePopupWidget() == main.menu(u"mnuView"_s); })
        .press(u"Escape"_s)
        .check(u"the keys back in the window in front"_s, shownWithTheKeys)
        .press(u"Escape"_s)
        .check(u"the window in front kept, with the keys"_s, shownWithTheKeys)
        .press(u"Escape"_s)
        .check(u"the window in front gone by its own Esc"_s, [&] { return !shownWithTheKeys(); })
        .check(u"the desk with the keys, its entry kept"_s,
               [&] {
                   return desk && desk->mode() == kit::DocumentWindow::NewEntry
                          && name->text().compare(u"rani"_s, Qt::CaseInsensitive) == 0
                          && QApplication::focusWidget() == name;
               })
        .press(u"Escape"_s)
        .check(u"the desk's own Esc, its Cancel"_s, [&] {
            return desk && desk->mode() == kit::DocumentWindow::View && name->text().isEmpty();
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_keyboard::questionAnsweredNoGivesTheKeysBackWhereTheyWere_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("ask"); // keys that ask the question
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kept"); // the box's text after the No and a letter typed
    const QString closeIt = u"The typing in this window has not been saved. Close it anyway?"_s;
    const QString leaveIt = u"The entry in this window has not been saved. Leave it?"_s;
    // A window opened and typed into: the keys to its box, the typing, the text a letter then
    // typed makes (the caret was left before the last letter typed).
    struct Typing
    {
        int edition;
        QString command;
        QString toTheBox;
        bool tabOn;
        QString box;
        QString typed;
        QString kept;
    };
    const Typing doctor{1,
                        u"mnuMasterDoctor"_s,
                        u"Alt+M, Tab, End"_s,
                        false,
                        u"txtFields(21)"_s,
                        u"X"_s,
                        u"MBBSAX"_s};
    const Typing head{1,
                      u"mnuMasterIncomeExpense"_s,
                      u"Alt+A"_s,
                      false,
                      u"txtFields(1)"_s,
                      u"RENT"_s,
                      u"RENAT"_s};
    const Typing visit{
        101, u"mnuTransactionsOutDoor"_s, u"Tab"_s, true, u"txtName"_s, u"TEST"_s, u"TESAT"_s};
    const auto add =
        [](const char *name, const Typing &typing, const QString &ask, const QString &question) {
            for (const QString &answer : {u"Return"_s, u"Escape"_s}) {
                QTest::addRow("%s, %s", name, qPrintable(answer))
                    << typing.edition << typing.command << typing.toTheBox << typing.tabOn
                    << typing.box << typing.typed << ask << question << answer << typing.kept;
            }
        };
    add("doctor, a change, Ctrl+F4", doctor, u"Ctrl+F4"_s, closeIt);
    add("doctor, a change, Close from the window menu", doctor, u"Alt+-, C"_s, closeIt);
    add("doctor, a change, Alt then Ctrl+F4", doctor, u"Alt, Ctrl+F4"_s, closeIt);
    add("income/expense, a new head, Ctrl+F4", head, u"Ctrl+F4"_s, closeIt);
    add("out door desk, a new visit, Ctrl+F4", visit, u"Ctrl+F4"_s, closeIt);
    add("out door desk, a new visit, F10 then Ctrl+F4", visit, u"F10, Ctrl+F4"_s, closeIt);
    add("out door desk, a new visit, the first visit's letter", visit, u"Alt+1"_s, leaveIt);
}

// A window with typing not yet saved asks before it is closed (Ctrl+F4, also once Alt alone or
// F10 has put the keys on the menu bar, or Close from its window menu, as the desktop's Ctrl+W
// does) or left for another entry (the first visit's letter), in the real question box. Answered
// No, by Return on the default or by Esc, the window stays as it was: the box that had the keys
// has them again, showing their mark, the caret where it stood and nothing selected, so that a
// letter typed goes in there among the typing.
void tst_keyboard::questionAnsweredNoGivesTheKeysBackWhereTheyWere()
{
    QFETCH(int, edition);
    QFETCH(QString, ask);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, kept);
    support::Fixture fixture;
    storeTheRowsDoctor(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    core::globals().gstrCurrentYear = u"2026"_s;
    QPointer<QWidget> window;
    const auto asked = [question] {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box && box->text() == question;
    };
    const auto keysBack = [&main, &window] {
        const auto *edit = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
        return window && main.mdiArea()->activeSubWindow() == frameOf(window) && edit
               && !edit->hasSelectedText() && keysShownIn(window);
    };
    ui::setMessages(nullptr); // the real question box
    support::KeyFlow flow;
    const QString box = reachTheRowsBox(flow, main, window);
    flow.press(u"Left"_s, box) // the caret before the last letter typed
        .press(ask)
        .check(u"the question"_s, asked)
        .press(answer, box)
        .check(u"the keys back in the box, marked, nothing selected"_s, keysBack)
        .type(u"A"_s, box)
        .check(u"the letter among the typing"_s, [kept] {
            const auto *edit = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
            return edit && edit->text() == kept;
        });
    const bool ran = flow.run();
    ui::setMessages(&fixture.messages());
    QVERIFY2(ran, qPrintable(flow.failure()));
}

void tst_keyboard::boxKeepsItsCaretThroughTheMenuBar_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("moves");    // then keys that move the caret or select
    QTest::addColumn<QString>("inserted"); // then typed there
    QTest::addColumn<QString>("menu");     // a menu of the bar opened by its letter, or F10, Alt
    QTest::addColumn<QString>("kept");     // the box's text once "+" is typed after the Esc
    const QString doctor = u"mnuMasterDoctor"_s;
    const QString qualification = u"txtFields(21)"_s;
    const QString caret = u"Home, Right, Right"_s;
    const QString twoSelected = u"Home, Shift+Right, Shift+Right"_s;
    for (const QString &menu : {u"mnuTransactions"_s,
                                u"mnuWindowsReport"_s,
                                u"mnuWindow"_s,
                                u"mnuView"_s,
                                u"F10"_s,
                                u"Alt"_s}) {
        QTest::addRow("1: doctor under Modify, %s", qPrintable(menu))
            << 1 << doctor << u"Alt+M"_s << true << qualification << QString() << caret << u"-"_s
            << menu << u"MB-+BS"_s;
    }
    for (const QString &menu : {u"mnuTransactions"_s, u"Alt"_s}) {
        QTest::addRow("1: income/expense under Add, %s", qPrintable(menu))
            << 1 << u"mnuMasterIncomeExpense"_s << u"Alt+A"_s << false << u"txtFields(1)"_s
            << u"LAUNDRY"_s << caret << u"-"_s << menu << u"LA-+UNDRY"_s;
    }
    QTest::newRow("1: doctor under Modify, two letters selected, Alt")
        << 1 << doctor << u"Alt+M"_s << true << qualification << QString() << twoSelected
        << QString() << u"Alt"_s << u"+BS"_s;
    QTest::newRow("101: out door desk, two letters selected, F10")
        << 101 << u"mnuTransactionsOutDoor"_s << u"Tab"_s << true << u"txtName"_s << u"TEST"_s
        << twoSelected << QString() << u"F10"_s << u"+ST"_s;
}

// A box of a window, a master's as a desk's, keeps its caret and its selection while the menu
// bar has the keys, one of its menus opened by its letter or the bar by F10 or Alt alone: the Esc
// that gives them back gives them to the box as it was, and the next letter goes in there.
void tst_keyboard::boxKeepsItsCaretThroughTheMenuBar()
{
    QFETCH(int, edition);
    QFETCH(QString, moves);
    QFETCH(QString, inserted);
    QFETCH(QString, menu);
    QFETCH(QString, kept);
    support::Fixture fixture;
    storeTheRowsDoctor(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    support::KeyFlow flow;
    const QString box = reachTheRowsBox(flow, main, window);
    flow.press(moves, box);
    if (!inserted.isEmpty())
        flow.type(inserted, box);
    if (menu.startsWith(u"mnu"_s))
        flow.press(menuKey(main, menu)).check(u"the menu open"_s, [&main, &menu] {
            return QApplication::activePopupWidget() == main.menu(menu);
        });
    else
        flow.press(menu).check(u"the menu bar with the keys"_s,
                               [&main] { return main.menuBar()->hasFocus(); });
    flow.press(u"Escape"_s, box)
        .check(u"the keys back in the box, marked"_s, [&window] { return keysShownIn(window); })
        .type(u"+"_s, box)
        .check(u"the letter where the caret stood"_s, [kept] { return typedInTheBox() == kept; });
    QVERIFY2(flow.run(), qPrintable(flow.failure() + keysAndTyping()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_keyboard::windowActiveAgainHasItsKeysAsItLeftThem_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("moves"); // then keys
    QTest::addColumn<QString>("over");  // the command of a window opened over it by the menu
                                        // bar, else another program's window takes the keys
    QTest::addColumn<QString>("close"); // the keys that close the window over it
    QTest::addColumn<QString>("kept");  // the box's text once "Z" is typed back in the window
    struct Box
    {
        const char *name;
        int edition;
        QString command;
        QString toTheBox;
        bool tabOn;
        QString box;
        QString typed;
        QString moves;
        QString kept;
    };
    const Box doctor{"doctor under Modify",
                     1,
                     u"mnuMasterDoctor"_s,
                     u"Alt+M"_s,
                     true,
                     u"txtFields(21)"_s,
                     QString(),
                     u"Home, Right"_s,
                     u"MZBBS"_s};
    const Box selected{"doctor under Modify, two letters selected",
                       1,
                       u"mnuMasterDoctor"_s,
                       u"Alt+M"_s,
                       true,
                       u"txtFields(21)"_s,
                       QString(),
                       u"Home, Shift+Right, Shift+Right"_s,
                       u"ZBS"_s};
    const Box head{"income/expense under Add",
                   1,
                   u"mnuMasterIncomeExpense"_s,
                   u"Alt+A"_s,
                   false,
                   u"txtFields(1)"_s,
                   u"RENT"_s,
                   u"Left"_s,
                   u"RENZT"_s};
    const Box desk{"out door desk",
                   1,
                   u"mnuTransactionsOutDoor"_s,
                   u"Tab"_s,
                   true,
                   u"txtName"_s,
                   u"BACK"_s,
                   u"Left"_s,
                   u"BACZK"_s};
    const Box deskSelected{"out door desk, two letters selected",
                           101,
                           u"mnuTransactionsOutDoor"_s,
                           u"Tab"_s,
                           true,
                           u"txtName"_s,
                           u"BACK"_s,
                           u"Home, Shift+Right, Shift+Right"_s,
                           u"ZCK"_s};
    const auto add = [](const Box &box, const QString &over, const QString &close) {
        QTest::addRow("%d: %s, %s",
                      box.edition,
                      box.name,
                      over.isEmpty() ? "another program" : qPrintable(over))
            << box.edition << box.command << box.toTheBox << box.tabOn << box.box << box.typed
            << box.moves << over << close << box.kept;
    };
    for (const Box &box : {doctor, selected, head, desk, deskSelected})
        add(box, QString(), QString());
    add(doctor, u"mnuTransactionsOutDoor"_s, u"Escape"_s);
    add(head, u"mnuTransactionsOutDoor"_s, u"Escape"_s);
    add(desk, u"mnuMasterDoctor"_s, u"Ctrl+F4"_s);
    add(deskSelected, u"mnuMasterDoctor"_s, u"Ctrl+F4"_s);
}

// A window whose keys went elsewhere has them back as it left them once it is the active window
// again: another program's window took the activation and left it, or a window opened over it
// (by the menu bar) was closed. The control that had them has them, showing their mark, the caret
// and the selection as they were, so that a letter typed goes in there among the typing; the
// whole text is not selected afresh, as Tab or a click would.
void tst_keyboard::windowActiveAgainHasItsKeysAsItLeftThem()
{
    QFETCH(int, edition);
    QFETCH(QString, moves);
    QFETCH(QString, over);
    QFETCH(QString, close);
    QFETCH(QString, kept);
    support::Fixture fixture;
    storeTheRowsDoctor(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    AnotherProgram otherProgram;
    support::KeyFlow flow;
    const QString box = reachTheRowsBox(flow, main, window);
    flow.press(moves, box);
    if (over.isEmpty()) {
        otherProgram.takesTheKeysAndGivesThemBack(flow, main);
    } else {
        const auto letter = [](const QString &caption) {
            return QKeySequence(QKeySequence::mnemonic(caption)[0].key()).toString();
        };
        const app::MenuEntry *entry = app::findEntry(over);
        flow.press(u"F10"_s)
            .press(letter(main.menu(entry->parent)->title()))
            .press(commandKey(main, over))
            .check(u"the window over it"_s,
                   [&main, &window] {
                       const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                       return window && active && active->widget() != window;
                   })
            .press(close);
    }
    flow.check(u"the keys back in the box, marked"_s,
               [&main, &window, &box] {
                   return window && main.mdiArea()->activeSubWindow() == frameOf(window)
                          && support::KeyFlow::focused() == box && keysShownIn(window);
               })
        .type(u"Z"_s, box)
        .check(u"the letter where the caret stood"_s, [kept] { return typedInTheBox() == kept; });
    QVERIFY2(flow.run(), qPrintable(flow.failure() + keysAndTyping()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

// Company Info saved by its letter from the address being typed: its details lock as it shows
// them again, and the keys go on to its next control that takes them, the rooms' button, not to
// nothing.
void tst_keyboard::companyInfoSavedKeepsTheKeysInItsWindow()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> info;
    support::KeyFlow flow;
    flow.press(menuKey(main, u"mnuFile"_s))
        .press(commandKey(main, u"mnuFileCompanyInfo"_s))
        .check(u"Company Info"_s,
               [&info] {
                   info = QApplication::activeModalWidget();
                   return info && info->objectName() == u"frmCompanyInformation";
               })
        .press(u"Alt+M"_s, u"txtName"_s)
        .type(u"City Hospital"_s)
        .press(u"Tab"_s, u"txtAddress1"_s)
        .type(u"MG Road"_s)
        .press(u"Alt+S"_s, u"cmdRooms"_s)
        .check(u"the details locked, the keys shown in Company Info"_s,
               [&info] {
                   const QWidget *details =
                       info ? info->findChild<QWidget *>(u"fraDetail"_s) : nullptr;
                   return details && !details->isEnabled() && keysShownIn(info);
               })
        .press(u"Alt+C"_s)
        .check(u"Company Info closed"_s, [&info] { return !info || !info->isVisible(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

HOSPITAL_TEST(tst_keyboard)
#include "tst_keyboard.moc"
