/*
 * Checks the main window's menus and toolbars: what each edition shows, what a user's rights
 * enable, and which windows and dialogs the commands open. Rights are rows planted through the
 * fixture; a menu is opened by emitting aboutToShow, and commands are then run by window.run or by
 * triggering their actions. Expected lists are partly taken from the menu table itself through
 * entriesUnder, findEntry and menuEntries. The edition number in core::globals() is shared by the
 * tests, so several set it back when done. A modal dialog blocks the command that opens it, so its
 * answer is queued before the command runs.
 */
#include <admin/frmBackup.h>
#include <admin/frmCompanyInformation.h>
#include <admin/frmCreateNextYear.h>
#include <admin/frmUser.h>
#include <app/frmMdiMain.h>
#include <app/mdi/Form2.h>
#include <app/menus/edition_switches.h>
#include <app/menus/menu_data.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/user_store.h>
#include <core/session/years.h>
#include <kit/entry/unsaved_typing.h>
#include <masters/frmMaster.h>
#include <masters/people/frmDoctor.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/settings/settings.h>
#include <platform/ui/child_mnemonics.h>
#include <reports/ReportWindow.h>
#include <reports/catalogue.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/started_program.h>
#include <support/workstation.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using core::FacilityRights;

namespace {

// The flags are filled by position, view first and add second. A row holding `none` is not the
// same as no row: In Door, for one, opens by another right only while its row exists.
const FacilityRights none{};
const FacilityRights viewOnly{true, false, false, false};
const FacilityRights addOnly{false, true, false, false};

// The commands a menu shows, opened as the user opens it, that end enabled.
QStringList enabledAfterOpening(app::frmMdiMain &window, const QString &menuName)
{
    // The signal stands for the user's click on the menu. The enabled states are brought up to
    // date on it, so without it the list would show the rights as they were at an earlier opening.
    emit window.menu(menuName)->aboutToShow();
    QStringList names;
    // Entries of submenus are included, not just the direct ones: the analyses under Windows
    // Report come back together with the submenu that holds them.
    for (const QString &name : app::entriesUnder(menuName)) {
        const QAction *action = window.item(name);
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            names.append(name);
    }
    return names;
}

// Works on its own copy of the list and keeps the order of what remains, which matters because
// QCOMPARE compares lists element by element.
QStringList without(QStringList names, const QStringList &removed)
{
    for (const QString &name : removed)
        names.removeAll(name);
    return names;
}

// The yardstick for enabledAfterOpening: it gathers what the edition shows, whether enabled or
// not, and does not open the menu. Taking the refused names out of this list gives the expected
// result without writing out the whole menu.
QStringList commandsUnder(const app::frmMdiMain &window, const QString &menuName)
{
    QStringList names;
    for (const QString &name : app::entriesUnder(menuName)) {
        if (app::findEntry(name)->kind != app::EntryKind::Separator
            && window.item(name)->isVisible())
            names.append(name);
    }
    return names;
}

// Answers each report dialog the command shows: what `answer` does with it (by default Close),
// noting its caption and whether it offered the printer.
struct DialogScript
{
    std::function<void(QDialog &)> answer;
    QStringList seen; // "caption|printer" or "caption|screen only"

    void run(app::frmMdiMain &window, const QString &command)
    {
        // The timer has to be set before the command runs, because a modal dialog does not give
        // control back until it closes; the callback then fires inside the dialog's own event
        // loop. A command that shows no dialog leaves no modal widget, hence the early return.
        QTimer::singleShot(0, &window, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Only a printer button that exists and has been hidden counts as "screen only".
            // isHidden is asked because it tells of an explicit hide, whatever the state of the
            // parent.
            const auto *printer = dialog->findChild<QPushButton *>(u"cmdPrinter"_s);
            seen << dialog->windowTitle() + u'|'
                        + (printer && printer->isHidden() ? u"screen only"_s : u"printer"_s);
            if (answer)
                answer(*dialog);
            else
                dialog->findChild<QPushButton *>(u"cmdClose"_s)->click();
        });
        window.run(command);
    }
};

// The dialog must have a button of this object name, since the result of the search is used
// without a test.
void press(QDialog &dialog, const QString &button)
{
    dialog.findChild<QPushButton *>(button)->click();
}

// The newest window of the work area: its form and caption.
QString newestWindow(const app::frmMdiMain &window)
{
    // Without an argument subWindowList gives the windows in order of creation, so the last one is
    // the newest, whichever is active.
    const auto opened = window.mdiArea()->subWindowList();
    if (opened.isEmpty())
        return {};
    const QWidget *top = opened.constLast()->widget();
    // The form comes first so that a caller can compare the start of the string: the form name
    // alone accepts any caption, while "form|caption" also fixes the caption.
    return core::formName(top) + u'|' + top->windowTitle();
}

} // namespace

class tst_menus : public QObject
{
    Q_OBJECT

private slots:
    void menusFollowPartialRights();
    void sharedSettingsNeedTheAdministrationRight();
    void toolbarsFollowTheRightsOfTheirCommands();
    void thirdToolbarWindowRunsNothing();
    void toolbarCommandsHaveLettersInTheirMenu_data();
    void toolbarCommandsHaveLettersInTheirMenu();
    void editionSwitches_data();
    void editionSwitches();
    void doubledAmpersandShowsOne();
    void reportNumbersByEdition();
    void commandsOpenTheirWindows();
    void outdoorDeskOnceLabDeskEachTime();
    void viewToolbarsAreRemembered();
    void windowMenuListsTheCompanionsByTheirViewCommands_data();
    void windowMenuListsTheCompanionsByTheirViewCommands();
    void closingLogsOutAndAsksForUnsavedTyping();
    void closingWithTheUsersHeldSaysTheLogoutWasNotRecorded_data();
    void closingWithTheUsersHeldSaysTheLogoutWasNotRecorded();
    void windowsReportRights_data();
    void windowsReportRights();
    void windowsReportCommandsOpenTheirWindows();
    void windowsReportClosedDialogsRunNothing();
};

// The clerk's rows are mixed on purpose, so that each rule has its own case: a row without a
// right, a row with view or add alone, a code in the wrong case, and codes with no row at all.
void tst_menus::menusFollowPartialRights()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CLERK"_s, u"CLERK"_s, u"Clerk123"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    fixture.grantRights(u"5"_s, u"F3"_s, viewOnly);
    fixture.grantRights(u"5"_s, u"F2"_s, none);
    fixture.grantRights(u"5"_s, u"f1"_s, addOnly); // another code: governs nothing
    fixture.grantRights(u"5"_s, u"M1"_s, none);
    fixture.grantRights(u"5"_s, u"M7"_s, addOnly);
    fixture.grantRights(u"5"_s, u"T01"_s, addOnly);
    fixture.grantRights(u"5"_s, u"T04"_s, none);
    fixture.grantRights(u"5"_s, u"T3"_s, addOnly); // an older code, not T03
    fixture.grantRights(u"5"_s, u"RS01"_s, addOnly);
    fixture.grantRights(u"5"_s, u"RD01"_s, viewOnly);
    // The single flag set here is what opens In Door below, although no facility row gives the
    // clerk a right to it.
    fixture.grantOtherRights(u"5"_s, core::OtherRights{true, false, false, false, false, false});
    app::frmMdiMain window;

    // The user command is among those shut although the row f1 holds the add right, so codes are
    // matched with their case; granting F1 further down opens it.
    QCOMPARE(enabledAfterOpening(window, u"mnuFile"_s),
             without(commandsUnder(window, u"mnuFile"_s),
                     {u"mnuFileUser"_s,
                      u"mnuFileUserRights"_s,
                      u"mnuFileRestore"_s,
                      u"mnuFileCompanyInfo"_s,
                      u"mnuFileCorrectNull"_s,
                      u"mnuFileCreateNextYear"_s}));
    // The masters shut to this clerk. Doctor is one of them although its row M1 exists, because
    // that row holds no right; the masters not listed here must stay enabled.
    const QStringList masterCodes{u"mnuMasterDoctor"_s,
                                  u"mnuMasterProcedure"_s,
                                  u"mnuMasterIncomeExpense"_s,
                                  u"mnuMasterEquipment"_s,
                                  u"mnuMasterInvestigation"_s,
                                  u"mnuMasterInvestigationCharges"_s};
    QCOMPARE(enabledAfterOpening(window, u"mnuMaster"_s),
             without(commandsUnder(window, u"mnuMaster"_s), masterCodes));

    // In Door opens by the discharge right while its row exists; every other coded command
    // without a row with a right stays shut, the uncoded ones open.
    const QStringList transactions = enabledAfterOpening(window, u"mnuTransactions"_s);
    QVERIFY(transactions.contains(u"mnuTransactionsOutDoor"_s));
    QVERIFY(transactions.contains(u"mnuTransactionInDoor"_s));
    QVERIFY(!transactions.contains(u"mnuTransactionOutDoorRefund"_s));
    QVERIFY(!transactions.contains(u"mnuTransactionIndoorBill"_s));
    QVERIFY(transactions.contains(u"mnuTransactionsLab"_s));
    QVERIFY(transactions.contains(u"mnuTransactionNoticeBoard"_s));

    // Reports open by the view right alone.
    const QStringList reports = enabledAfterOpening(window, u"mnuReport"_s);
    // RS01 holds add alone and RD01 holds view alone. For a master or a transaction the add right
    // is enough, but a report asks for view, so the summary stays shut and its detail twin opens.
    QVERIFY(!reports.contains(u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s));
    QVERIFY(reports.contains(u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s));
    QVERIFY(!reports.contains(u"mnuReportDoctorList"_s));
    QVERIFY(reports.contains(u"mnuReportMasterVaccinationList"_s));

    // A right granted meanwhile counts at the next opening, and the menu's path asks too.
    window.run(u"mnuFileUser"_s);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 0);
    // The right is added while the main window is open: the rights are read again at the next
    // opening, and no new login is needed.
    fixture.grantRights(u"5"_s, u"F1"_s, addOnly);
    QVERIFY(enabledAfterOpening(window, u"mnuFile"_s).contains(u"mnuFileUser"_s));
    window.run(u"mnuFileUser"_s);
    window.run(u"mnuFileUser"_s);
    const auto opened = window.mdiArea()->subWindowList();
    QCOMPARE(opened.size(), 2); // a new window each time, at the top left
    QVERIFY(qobject_cast<admin::frmUser *>(opened.last()->widget()));
    QCOMPARE(opened.last()->pos(), QPoint(0, 0));
}

// Company information, the next year and the repair of Nulls change what every workstation
// shares: on every path they ask for the administration right, as Restore does.
void tst_menus::sharedSettingsNeedTheAdministrationRight()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CLERK"_s, u"CLERK"_s, u"Clerk123"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    fixture.grantRights(u"5"_s, u"F3"_s, viewOnly);
    // The planted blank is the witness: if the repair ran in spite of the missing right, RegFees
    // would be filled and the count of NULLs would fall to 0.
    platform::db::run(fixture.db(), u"UPDATE CompInfo SET RegFees = NULL"_s);
    const int years = fixture.count(u"TakeYear"_s);
    app::frmMdiMain window;
    for (const auto &command :
         {u"mnuFileCompanyInfo"_s, u"mnuFileCorrectNull"_s, u"mnuFileCreateNextYear"_s})
        window.run(command);
    // Opening the form directly by its name is refused too, which closes the way round the menu.
    QVERIFY(!core::openWindow(u"frmCompanyInformation"_s));
    // Three refused commands and the refused openWindow make 4 beeps. They beep without a message,
    // which is why the list of texts further down holds only the two refusals from the windows.
    QCOMPARE(fixture.messages().beeps, 4);
    QVERIFY(!window.findChild<QDialog *>());
    QCOMPARE(fixture.count(u"CompInfo"_s, u"RegFees IS NULL"_s), 1); // no repair ran

    // A window already open asks again at the change.
    admin::frmCompanyInformation company;
    QTest::mouseClick(company.findChild<QPushButton *>(u"cmdModify"_s), Qt::LeftButton);
    QCOMPARE(company.windowTitle(), u"Company Information -View"_s);
    admin::frmCreateNextYear year;
    QTest::mouseClick(year.findChild<QPushButton *>(u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(fixture.count(u"TakeYear"_s), years);
    QCOMPARE(fixture.messages().texts(),
             (QStringList{u"You have no right to change the company information."_s,
                          u"You have no right to create the next year."_s}));

    // The view right on F4 is enough. The same main window then enables the command at the next
    // opening, and this time the blank is filled.
    fixture.grantRights(u"5"_s, u"F4"_s, viewOnly);
    QVERIFY(enabledAfterOpening(window, u"mnuFile"_s).contains(u"mnuFileCorrectNull"_s));
    window.run(u"mnuFileCorrectNull"_s);
    QCOMPARE(fixture.count(u"CompInfo"_s, u"RegFees IS NULL"_s), 0);
}

void tst_menus::toolbarsFollowTheRightsOfTheirCommands()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CLERK"_s, u"CLERK"_s, u"Clerk123"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    fixture.grantRights(u"5"_s, u"M1"_s, viewOnly);
    fixture.grantRights(u"5"_s, u"T06"_s, addOnly);
    app::frmMdiMain window;
    // A toolbar has no opening at which to bring its buttons up to date, so the test asks for it
    // after the rights are in place.
    window.refreshToolbarRights();

    QStringList masterButtons;
    for (const QAction *button : window.masterToolbar()->actions()) {
        if (button->isEnabled())
            masterButtons.append(button->text());
    }
    // M1 with view alone enables just the Doctor button. On the other toolbar T06 with add alone
    // enables just "Med. Due", so either right will do for these commands.
    QCOMPARE(masterButtons, QStringList{u"Doctor"_s});

    const auto form2 = window.transactionToolbar()->findChild<app::Form2 *>();
    QStringList transactionButtons;
    for (const QAction *button : form2->commands()) {
        if (button->isEnabled())
            transactionButtons.append(button->text());
    }
    QCOMPARE(transactionButtons, QStringList{u"Med. Due"_s});
    // The main window is not shown in this test, so isVisible would be false for every button;
    // isHidden tells which one was hidden on purpose.
    QVERIFY(form2->findChild<QWidget *>(u"CmdTransaction(9)"_s)->isHidden());
}

// The third toolbar window is part of the program, though no command names it: two columns of
// thirteen buttons, the left one numbered 0 to 12 downwards and the right one 25 to 13, each
// caption twice. Taken by keys, its buttons run nothing, and Esc closes it.
void tst_menus::thirdToolbarWindowRunsNothing()
{
    for (const app::MenuEntry &entry : app::menuEntries())
        QVERIFY2(entry.name != u"Form3", qPrintable(entry.name));
    support::Fixture fixture;
    support::StartedProgram program(fixture);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QStringList captions{u"Out Door"_s,
                               u"Indoor"_s,
                               u"Bill"_s,
                               u"Medicine Due"_s,
                               u"Indoor Receipt"_s,
                               u"Equipment"_s,
                               u"Med. Recieve"_s,
                               u"Change Room"_s,
                               u"Indoor Refund"_s,
                               u"Income"_s,
                               u"Expense"_s,
                               u"Command1"_s,
                               u"Command1"_s};
    QDialog *shown = nullptr;
    // QVERIFY returns from the function it stands in without a value, so it cannot be used in a
    // step that returns bool. The faulty captions are collected here and checked once the flow has
    // ended.
    QStringList faults;
    support::KeyFlow flow;
    flow.check(u"the window"_s, [&] {
        shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!shown || shown->objectName() != u"Form3" || shown->windowTitle() != u"Form3")
            return false;
        // Each row pairs a number with its mirror: row 0 is buttons 0 and 25, row 12 is buttons 12
        // and 13. Both must carry the row's caption and the same height, the left one further
        // left, and each row must lie below the one before it.
        for (int row = 0; row < captions.size(); ++row) {
            const auto *left = shown->findChild<QPushButton *>(u"CmdTransaction(%1)"_s.arg(row));
            const auto *right =
                shown->findChild<QPushButton *>(u"CmdTransaction(%1)"_s.arg(25 - row));
            if (!left || !right || left->text() != captions.at(row)
                || right->text() != captions.at(row) || left->y() != right->y()
                || left->x() >= right->x()
                || (row > 0
                    && left->y()
                           <= shown->findChild<QPushButton *>(u"CmdTransaction(%1)"_s.arg(row - 1))
                                  ->y()))
                faults << captions.at(row);
        }
        // Thirteen rows of two make 26; any other number means a button that the loop above did
        // not look at, or one too few.
        return shown->findChildren<QPushButton *>().size() == 26;
    });
    // Space presses the button that has the focus and Tab moves on, so three buttons in turn are
    // tried before the next step looks for an effect.
    for (int press = 0; press < 3; ++press)
        flow.press(u"Space"_s).press(u"Tab"_s);
    flow.check(u"nothing ran"_s,
               [&] {
                   // Only visible frames count, so a window that the work area merely keeps hidden
                   // is not taken for one that a button opened. The third window must also still
                   // be the active modal one.
                   const auto frames = main.mdiArea()->subWindowList();
                   return QApplication::activeModalWidget() == shown
                          && std::none_of(frames.cbegin(), frames.cend(), [](const QWidget *frame) {
                                 return frame->isVisible();
                             });
               })
        .press(u"Escape"_s)
        .check(u"closed"_s, [] { return !QApplication::activeModalWidget(); });
    // Opening the window is queued because it is modal and would block here. The steps collected
    // above are played by flow.run, which has to be under way when the window appears.
    QTimer::singleShot(0, &main, [&main] { main.open(u"Form3"_s); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));
}

// The editions show different sets of commands, so letters that are distinct in one could clash in
// another; the check is therefore repeated for each row.
void tst_menus::toolbarCommandsHaveLettersInTheirMenu_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("101") << 101;
    QTest::newRow("7") << 7;
    QTest::newRow("12") << 12;
    QTest::newRow("5, with the most commands") << 5;
}

// On the program as it starts, each command of the transaction toolbar is a command of the
// Transactions menu; no two entries there mark one letter, and each of those commands marks one.
// The doctors' commission selection, which produces nothing, stands in no menu: its entry is
// hidden, and no letter of the menu reaches it.
void tst_menus::toolbarCommandsHaveLettersInTheirMenu()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QMenu *transactions = main.menu(u"mnuTransactions"_s);
    // Opened before its captions are read, so that the letters examined are those the user sees in
    // the open menu.
    emit transactions->aboutToShow();
    QHash<int, QString> marking; // the shown entry that marks each letter
    for (const QAction *entry : transactions->actions()) {
        // A key of 0 means that the caption marks no letter. Hidden entries and separators are
        // passed over too, since they cannot compete for a key in the open menu.
        const int letter = platform::ui::mnemonicKey(entry->text());
        if (!entry->isVisible() || entry->isSeparator() || letter == 0)
            continue;
        // The failure text names both entries that claim the letter: the one at hand and the one
        // stored earlier.
        QVERIFY2(!marking.contains(letter),
                 qPrintable(entry->text() + u" and "_s + marking.value(letter)));
        marking.insert(letter, entry->text());
    }
    const auto *form2 = main.transactionToolbar()->findChild<app::Form2 *>();
    QStringList commands;
    for (const QToolButton *button : form2->findChildren<QToolButton *>()) {
        // The action's object name is the name of the menu command, which ties a button to its
        // entry. A hidden button, or one without an action, offers no command in this edition.
        if (button->defaultAction() && !button->isHidden())
            commands << button->defaultAction()->objectName();
    }
    for (const QString &command : std::as_const(commands)) {
        const QAction *entry = main.item(command);
        // QMenu::actions holds the direct entries only, so a command moved into a submenu would
        // fail here even though its item still exists.
        QVERIFY2(entry->isVisible() && transactions->actions().contains(entry),
                 qPrintable(command));
        QVERIFY2(platform::ui::mnemonicKey(entry->text()) != 0, qPrintable(command));
    }
    QVERIFY(!main.item(u"mnuTransactionsDoctorComm"_s)->isVisible());
    // The hidden entry must not appear among the captions that own a letter, or a key would lead
    // to something the user cannot see.
    QVERIFY(!marking.values().contains(main.item(u"mnuTransactionsDoctorComm"_s)->text()));
}

void tst_menus::editionSwitches_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("captions"); // item=caption

    QTest::newRow("base edition: company info too")
        << 1 << QStringList{u"mnuContactUs"_s, u"mnuWindowsReport"_s, u"mnuFileCompanyInfo"_s}
        << QStringList{u"mnuTransactionsLab"_s,
                       u"mnuWindowsReportLab"_s,
                       u"mnuTransactionPrescription"_s,
                       u"mnuMasterExamination"_s}
        << QStringList{};
    // Edition 5 shows the lab command while the discount, the refund and the separator of the same
    // group are hidden, so the lab entries are switched one by one and not as a block.
    QTest::newRow("5: the lab entry alone, dental and the direct bill")
        << 5
        << QStringList{u"mnuTransactionsLab"_s,
                       u"mnuFileCompanyInfo"_s,
                       u"mnuTransactionDental"_s,
                       u"mnuTransactionIndoorBillWithoutAdmission"_s,
                       u"mnuTransactionsDrConsult"_s,
                       u"mnuReportSummaryDayWiseFeesCollectionDental"_s,
                       u"mnuReportDetailDayWiseFeesCollectionDental"_s}
        << QStringList{u"mnuTransactionLabDiscount"_s,
                       u"mnuTransactionLabRefund"_s,
                       u"mnuTransactionLabSeprator"_s,
                       u"mnuReportRegisterLab"_s,
                       u"mnuWindowsReportLabRegister"_s}
        << QStringList{u"mnuTransactionsLab=&Lab"_s};
    // The compound master is shown while three neighbours with similar names are hidden. The
    // captions checked here are written without a marked letter, so any letter added by the menu
    // is ignored.
    QTest::newRow("9: the centre's lab and the clinical masters")
        << 9
        << QStringList{u"mnuTransactionLabRefund"_s,
                       u"mnuWindowsReportLab"_s,
                       u"mnuMasterMedicineCompound"_s,
                       u"mnuTransactionPrescription"_s}
        << QStringList{u"mnuMasterMedicineCompoundQty"_s,
                       u"mnuMasterMedicineMedicineCompound"_s,
                       u"mnuMasterMedicineTiming"_s}
        << QStringList{
               u"mnuTransactionsLab=Lab (Quillet Diag. Centre)"_s,
               u"mnuWindowsReportLab=Diagnostic Centre's Inv. (Lab) (Quillet Diag. Centre)"_s,
               u"mnuReportDetailUserRefundLab=User Refund (Lab) (Quillet Diag. Centre)"_s};
    QTest::newRow("12: the IPD summaries")
        << 12
        << QStringList{u"mnuReportSummaryDayWiseIPDSummary"_s,
                       u"mnuReportSummaryDayWiseUnitWiseIPDSummary"_s}
        << QStringList{u"mnuTransactionsLab"_s, u"mnuMasterExamination"_s} << QStringList{};
    // The menus themselves, such as File and View, are listed as shown besides a few of their
    // commands, so that hiding most of the entries must not take the whole menu away.
    QTest::newRow("15: out-patient work only")
        << 15
        << QStringList{u"mnuMasterDoctor"_s,
                       u"mnuMasterClient"_s,
                       u"mnuTransactionsOutDoor"_s,
                       u"mnuTransactionPrescription"_s,
                       u"mnuTransactionsSearch"_s,
                       u"mnuReportDoctorList"_s,
                       u"mnuReportUserList"_s,
                       u"mnuReportSummaryCollectionOutDoor"_s,
                       u"mnuView"_s,
                       u"mnuViewPatient"_s,
                       u"mnuViewClient"_s,
                       u"mnuOutdoor"_s,
                       u"mnuFile"_s,
                       u"mnuFileChangePassword"_s}
        << QStringList{u"mnuFileUser"_s,
                       u"mnuFileUserRights"_s,
                       u"mnuMasterProcedure"_s,
                       u"mnuMasterMedicineAdvice"_s,
                       u"mnuTransactionInDoor"_s,
                       u"mnuTransactionsProcedure"_s,
                       u"mnuReportSummaryRefund"_s,
                       u"mnuReportAnalysis"_s,
                       u"mnuViewBeds"_s,
                       u"mnuWindowsReport"_s,
                       u"mnuDirectIndoor"_s,
                       u"mnuWindow"_s,
                       u"mnuIndoor"_s,
                       u"mnuContactUs"_s}
        << QStringList{u"mnuOutdoor=Out Patient"_s,
                       u"mnuTransactionsOutDoor=Out Patient"_s,
                       u"mnuReportRegisterOutdoor=Out Patient"_s,
                       u"mnuReportDetailCollectionOutDoor=Fees Collection - Out Patient"_s};
    QTest::newRow("101: company info and the medicine masters")
        << 101
        << QStringList{u"mnuFileCompanyInfo"_s,
                       u"mnuMasterMedicineMedicine"_s,
                       u"mnuMasterMedicineBar1"_s}
        << QStringList{u"mnuMasterMedicineCompound"_s, u"mnuTransactionsLab"_s} << QStringList{};
}

void tst_menus::editionSwitches()
{
    QFETCH(int, edition);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, captions);
    // The window is built first and the edition set afterwards; the three switch points are then
    // applied by hand. The edition must be in the globals before that, because
    // applyEditionSwitches is told only the point.
    app::frmMdiMain window;
    core::globals().gintCoCode = edition;
    for (const auto point : {app::SwitchPoint::CompanyInfo,
                             app::SwitchPoint::FirstGroup,
                             app::SwitchPoint::SecondGroup})
        window.applyEditionSwitches(point);
    for (const QString &name : shown)
        QVERIFY2(window.item(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!window.item(name)->isVisible(), qPrintable(name));
    for (const QString &pair : captions) {
        const QString name = pair.section(u'=', 0, 0);
        // as shown: the menu bar marks a letter of its menus' captions where they mark none
        const QString expected = pair.section(u'=', 1);
        const QString text = window.item(name)->text();
        // An expected caption that contains "&" is compared exactly, so "&Lab" fixes the letter L.
        // One without it, such as "Out Patient", is compared after every "&" is taken out, and
        // "&Out Patient" passes as well.
        QCOMPARE(expected.contains(u'&') ? text : QString(text).remove(u'&'), expected);
    }
    // The globals outlive this data row, so the number is set back for the rows and tests that
    // follow.
    core::globals().gintCoCode = 0;
}

// A caption that writes "&&" shows one ampersand in every edition, the letters given to the menu
// beside it: every such caption of the menu design and of the edition's re-captions, as the
// program shows them once every menu has been opened.
void tst_menus::doubledAmpersandShowsOne()
{
    support::Fixture fixture;
    const QString consulting = u"Day Wise Fees Collection - Consulting & Registration"_s;
    // Guards against an empty success: if no visible caption contained "&&", the loop would
    // compare nothing and still pass.
    int shown = 0; // captions checked where the edition shows them
    for (const int edition : core::editionNumbers()) {
        core::globals().gintCoCode = edition;
        app::frmMdiMain window;
        // Starts with the captions of the menu table and lets the edition's changes replace them
        // in the order in which they are applied. A caption changed at two points is therefore
        // expected as the later one left it.
        QHash<QString, QString> given; // item=caption as written
        for (const app::MenuEntry &entry : app::menuEntries())
            given.insert(entry.name, entry.caption);
        for (const auto point : {app::SwitchPoint::CompanyInfo,
                                 app::SwitchPoint::FirstGroup,
                                 app::SwitchPoint::SecondGroup}) {
            for (const app::MenuSwitch &change : app::editionSwitches(edition, point)) {
                if (change.kind == app::MenuSwitch::Kind::Caption)
                    given.insert(change.item, change.caption);
            }
            window.applyEditionSwitches(point);
        }
        // Letters are given out when a menu opens, and that is the step that could damage a
        // doubled ampersand, so every menu is opened before the captions are compared.
        for (QMenu *menu : window.findChildren<QMenu *>())
            emit menu->aboutToShow();
        for (auto caption = given.cbegin(); caption != given.cend(); ++caption) {
            const QAction *item = window.item(caption.key());
            if (!caption.value().contains(u"&&"_s) || !item->isVisible())
                continue;
            ++shown;
            // Qt's own reading of a caption: "&&" is one ampersand, a single "&" marks a letter.
            QCOMPARE(item->iconText(), QAction(caption.value()).iconText());
        }
        // A second check that does not lean on Qt's reading of the written caption: both entries
        // must read exactly as the plain text, in every edition and whether or not they are shown.
        for (const char16_t *name : {u"mnuReportSummaryDayWiseFeesCollectionConsultingRegistration",
                                     u"mnuReportDetailDayWiseFeesCollectionConsultingRegistration"})
            QCOMPARE(window.item(QString::fromUtf16(name))->iconText(), consulting);
    }
    QVERIFY(shown > 0);
    core::globals().gintCoCode = 0;
}

void tst_menus::reportNumbersByEdition()
{
    // The entry is copied out of the table. findEntry gives a pointer, so a misspelt name would be
    // dereferenced here as null rather than reported as a failed check.
    const auto detail =
        *app::findEntry(u"mnuReportDetailDayWiseFeesCollectionConsultingRegistration"_s);
    const auto summary =
        *app::findEntry(u"mnuReportSummaryDayWiseFeesCollectionConsultingRegistration"_s);
    const auto outdoorRegister = *app::findEntry(u"mnuReportRegisterOutdoor"_s);
    // One command can stand for different reports: the detail entry is 202 in edition 5 and 26 in
    // edition 1, so the number has to be asked for with the edition and not read from the entry.
    QCOMPARE(app::reportNumber(detail, 5), 202);
    QCOMPARE(app::reportNumber(detail, 1), 26);
    QCOMPARE(app::reportNumber(summary, 5), 22);
    QCOMPARE(app::reportNumber(outdoorRegister, 1), 151);
    // In edition 15 the outdoor register has no number of its own: 0 is returned, and
    // reportStandIn names the command that takes its place.
    QCOMPARE(app::reportNumber(outdoorRegister, 15), 0);
    QCOMPARE(app::reportStandIn(outdoorRegister, 15), u"mnuWindowsReportOutDoorRegister"_s);
    QCOMPARE(detail.caption, u"Day Wise Fees Collection - Consulting && Registration"_s);

    QStringList coded;
    for (const app::MenuEntry &entry : app::menuEntries()) {
        if (entry.parent != u"mnuWindowsReport" && entry.code.startsWith(u'R'))
            coded.append(entry.code);
        // The numbers 11 and 17 may not be used by any entry of the menu table, whatever its menu.
        QVERIFY2(entry.report != 11 && entry.report != 17, qPrintable(entry.name));
    }
    QCOMPARE(coded.size(), 46);
    // A set drops repeated values, so 46 in the list and 46 in the set together mean that no two
    // of these commands share a rights code.
    QCOMPARE(QSet<QString>(coded.cbegin(), coded.cend()).size(), 46);

    // A report run without the menu (from the day-collection panel) asks the code of its menu
    // command.
    for (const app::MenuEntry &entry : app::menuEntries()) {
        // Entries without a report in the catalogue give null and are skipped, as are reports that
        // list no rights. The last condition keeps to entries whose number in edition 1 is the one
        // in the table, so that a re-numbered command is not held to another report's code.
        const reports::CatalogueEntry *report = reports::findReport(entry.report);
        if (report && !report->rights.isEmpty() && entry.report == app::reportNumber(entry, 1))
            QVERIFY2(report->rights == QStringList{entry.code}, qPrintable(entry.name));
    }
}

void tst_menus::commandsOpenTheirWindows()
{
    support::Fixture fixture;
    auto &globals = core::globals();
    globals.gstrCName = u"City Hospital"_s;
    globals.gstrCurrentYear = u"2026"_s;
    app::frmMdiMain window;

    // A new doctor master each time, at the top left; the toolbar runs the same command.
    window.run(u"mnuMasterDoctor"_s);
    // The first button of the master toolbar is Doctor. Triggering it must add a second window of
    // the same kind, which shows that the button is not tied to the window already open.
    window.masterToolbar()->actions().constFirst()->trigger();
    const auto masters = window.mdiArea()->subWindowList();
    QCOMPARE(masters.size(), 2);
    for (const QMdiSubWindow *sub : masters) {
        QVERIFY(qobject_cast<masters::frmDoctor *>(sub->widget()));
        QCOMPARE(sub->pos(), QPoint(0, 0));
    }

    // Every master of the menu opens its own window.
    const std::pair<QString, const char *> opened[] = {
        {u"mnuMasterProcedure"_s, "masters::frmProcedure"},
        {u"mnuMasterOrganisation"_s, "masters::frmOrganisation"},
        {u"mnuMasterEquipment"_s, "masters::frmEquipment"},
        {u"mnuMasterInvestigation"_s, "masters::frmInvestigation"},
        {u"mnuMasterInvestigationCharges"_s, "masters::frmInvestigationCharges"},
        {u"mnuMasterDiagnosticCenter"_s, "masters::frmDiagnosticCenter"},
        {u"mnuMasterInvestigationCategory"_s, "masters::frmInvestigationCategory"},
        {u"mnuMasterAddressCategory"_s, "masters::frmCategory"},
        {u"mnuTransactionNoticeBoard"_s, "admin::frmNoticeBoardMessage"},
        {u"mnuContactUs"_s, "app::frmContactUs"},
    };
    for (const auto &[command, className] : opened) {
        window.run(command);
        const auto top = window.mdiArea()->subWindowList().constLast()->widget();
        QCOMPARE(top->metaObject()->className(), className);
    }

    window.run(u"mnuMasterInsuranceCompany"_s);
    // This master is a window of its own and not part of the work area, so it is looked for among
    // the main window's children. It is modal and yet run has returned, so it can be examined here
    // without a timer.
    auto insurance = window.findChild<masters::frmMaster *>();
    QVERIFY(insurance && insurance->isWindow());
    QCOMPARE(insurance->windowModality(), Qt::ApplicationModal);
    QVERIFY(insurance->findChild<QPushButton *>(u"cmdDelete"_s)->isHidden());
    // Closed before going on, because an application-modal window left open would keep the main
    // window from receiving input.
    insurance->close();

    QString restoreSeen;
    // The form frmBackup also serves for restoring, so the title, the label and the hidden backup
    // button are noted together. If another dialog comes up, the text stays empty and the
    // comparison fails.
    QTimer::singleShot(0, &window, [&restoreSeen] {
        if (auto backup = qobject_cast<admin::frmBackup *>(QApplication::activeModalWidget())) {
            restoreSeen =
                backup->windowTitle() + u'|' + backup->findChild<QLabel *>(u"Label1"_s)->text()
                + u'|'
                + (backup->findChild<QPushButton *>(u"cmdBackup"_s)->isHidden() ? u"no backup"_s
                                                                                : u"backup"_s);
            // Ends the modal loop; until the dialog closes, window.run does not return.
            backup->reject();
        }
    });
    window.run(u"mnuFileRestore"_s);
    QCOMPARE(restoreSeen, u"Restore|Source:|no backup"_s);

    // The next year exists already: said so, and no window opens.
    platform::db::run(fixture.db(),
                      u"INSERT INTO TakeYear (YearOfOperation, StartDate, StartMonth, StartYear,"
                      u" EndDate, EndMonth, EndYear) VALUES ('2027', '01', '04', '2027', '31',"
                      u" '03', '2028')"_s);
    window.run(u"mnuFileCreateNextYear"_s);
    // The whole list of messages is compared, which also shows that none of the commands run
    // before this one left a message.
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"This year already exists, \ncannot create next year"_s});

    // After Change Year the caption shows the company and the current year.
    globals.gdtmYearStart = QDate(2026, 4, 1);
    globals.gdtmYearEnd = QDate(2027, 3, 31);
    QTimer::singleShot(0, &window, [] {
        if (auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    window.run(u"mnuFileChangeYear"_s);
    QCOMPARE(window.windowTitle(), u"City Hospital  ( 01/04/2026 - 31/03/2027 )"_s);
}

void tst_menus::outdoorDeskOnceLabDeskEachTime()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    app::frmMdiMain window;
    // Both desks are the same form, frmOutDoorAll, so they are told apart by their captions, in
    // order of creation.
    const auto desks = [&window] {
        QStringList titles;
        for (const QMdiSubWindow *sub : window.mdiArea()->subWindowList()) {
            if (QWidget *desk = sub->widget(); desk->objectName() == u"frmOutDoorAll")
                titles << desk->windowTitle();
        }
        return titles;
    };
    window.run(u"mnuTransactionsOutDoor"_s);
    window.run(u"mnuTransactionsOutDoor"_s); // the open desk comes to the front
    QCOMPARE(desks(), QStringList{u"Out Door"_s});
    window.run(u"mnuTransactionsLab"_s);
    window.run(u"mnuTransactionsLab"_s);
    // One outdoor desk after two runs but two lab desks after two runs: the search for an open
    // desk must not take the outdoor desk for a lab one, nor bring an earlier lab desk to the
    // front.
    QCOMPARE(desks(), (QStringList{u"Out Door"_s, u"Lab."_s, u"Lab."_s}));
}

void tst_menus::viewToolbarsAreRemembered()
{
    support::Fixture fixture;
    app::frmMdiMain window;
    QVERIFY(window.masterToolbar()->isHidden());
    // Triggering the action flips the toolbar and stores the new state at once. The flag is read
    // after both the showing and the hiding, since a setting written only when the bar is shown
    // would pass the first check.
    window.item(u"mnuViewMasterToolbar"_s)->trigger();
    QVERIFY(!window.masterToolbar()->isHidden());
    QVERIFY(
        platform::settings::getFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewMasterToolbar"_s));
    window.item(u"mnuViewMasterToolbar"_s)->trigger();
    QVERIFY(window.masterToolbar()->isHidden());
    QVERIFY(
        !platform::settings::getFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewMasterToolbar"_s));

    window.item(u"mnuViewTransactionToolbar"_s)->trigger();
    QVERIFY(!window.transactionToolbar()->isHidden());
    QVERIFY(platform::settings::getFlag(
        u"HospitalQuorbel"_s, u"Settings"_s, u"ViewTransactionToolbar"_s));

    // Beds in an edition without a bed map: nothing happens, nothing is stored.
    core::globals().gintCoCode = 12;
    // The check is for a value that is not valid, meaning nothing was ever written; a stored false
    // would be a different result and would fail.
    window.item(u"mnuViewBeds"_s)->trigger();
    QVERIFY(!platform::settings::get(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s).isValid());
}

// The captions are compared letter for letter, so their spelling here has to be the one the View
// menu uses.
void tst_menus::windowMenuListsTheCompanionsByTheirViewCommands_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("listed"); // as the View menu shows them
    QTest::newRow("1") << 1 << QStringList{u"Beds"_s, u"Colletion Toolbar"_s};
    QTest::newRow("101") << 101 << QStringList{u"Beds"_s, u"Colletion Toolbar"_s};
    QTest::newRow("15, no bed map") << 15 << QStringList{u"Colletion Toolbar"_s};
}

// The bed map and the day-collection panel shown by their View commands: the Window menu lists
// each by its command's caption, the one shown last ticked; hidden again, neither is listed.
void tst_menus::windowMenuListsTheCompanionsByTheirViewCommands()
{
    QFETCH(int, edition);
    QFETCH(QStringList, listed);
    support::Fixture fixture;
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    // The windows are listed after the first separator of the menu. The flag is raised after the
    // test inside the loop, so that separator is not listed itself, and the entries before it are
    // left out.
    const auto windowMenu = [&main] {
        QMenu *windows = main.menu(u"mnuWindow"_s);
        emit windows->aboutToShow();
        QStringList entries;
        bool afterSeparator = false;
        const auto actions = windows->actions();
        for (const QAction *entry : actions) {
            if (afterSeparator)
                entries << entry->text() + (entry->isChecked() ? u" (ticked)"_s : QString());
            afterSeparator = afterSeparator || entry->isSeparator();
        }
        return entries;
    };
    const auto view = [&main](const QString &command) {
        // The events are processed so that activation and showing have settled before the menu is
        // read, as the tick depends on which window was shown last.
        main.item(command)->trigger();
        QCoreApplication::processEvents();
    };
    // There is no window to find in an edition without a bed map, so the pointer also decides
    // whether the Beds command is used at all in the steps below.
    const QWidget *map = main.openedWindow(core::edition(edition).bedMapWindow);
    if (map && map->isVisible())
        view(u"mnuViewBeds"_s); // shown at the start: hidden, to be shown in turn
    QCOMPARE(windowMenu(), QStringList());
    if (map)
        view(u"mnuViewBeds"_s);
    view(u"mnuViewCollectionToolbar"_s);
    QStringList expected = listed;
    // The panel is shown after the map, so the tick belongs to the last caption: edition 1 expects
    // "Beds" and "Colletion Toolbar (ticked)".
    expected.last() += u" (ticked)"_s;
    QCOMPARE(windowMenu(), expected);

    view(u"mnuViewCollectionToolbar"_s);
    if (map)
        view(u"mnuViewBeds"_s);
    QCOMPARE(windowMenu(), QStringList());
}

void tst_menus::closingLogsOutAndAsksForUnsavedTyping()
{
    support::Fixture fixture;
    QVERIFY(core::markLoggedIn(fixture.db(), u"0000000000"_s, false)); // as the login marks it
    app::frmMdiMain window;
    window.show();
    window.run(u"mnuFileUser"_s);
    auto user = window.mdiArea()->subWindowList().constFirst()->widget();
    // QLineEdit sends textEdited when the user types but not on setText, so the test emits the
    // signal itself. The search box must not count as unsaved work, whereas the field filled after
    // Add must.
    emit user->findChild<QLineEdit *>(u"txtFind"_s)->textEdited(u"AD"_s); // a search, not an entry
    QVERIFY(!kit::hasUnsavedTyping(user));
    user->findChild<QPushButton *>(u"cmdAdd"_s)->click();
    emit user->findChild<QLineEdit *>(u"txtFields(0)"_s)->textEdited(u"NEW"_s); // as typed

    // The answer is planned before closing, because the question is put and answered while close
    // is still running.
    fixture.messages().planAnswer(platform::ui::Answer::No);
    // With No the close is refused as a whole: the child window stays, and the user is still
    // marked as logged in. The logout must therefore not be recorded before the question is
    // answered.
    QVERIFY(!window.close());
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn = 1"_s), 1);
    QVERIFY(fixture.messages().lastText().contains(u"not been saved"_s));

    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    QVERIFY(window.close());
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn = 1"_s), 0);
}

void tst_menus::closingWithTheUsersHeldSaysTheLogoutWasNotRecorded_data()
{
    QTest::addColumn<bool>("wholeTable"); // the users' table held whole, not a write begun
    QTest::newRow("a write begun") << false;
    QTest::newRow("the users' table held whole") << true;
}

// Another program holds the embedded database's file for a write it has begun (the sqlite3 shell
// after BEGIN IMMEDIATE and an UPDATE), or another workstation the user's row or the users'
// table, as File > Exit records the logout, until the logout gives up on it: the exit says so in
// its own words, with what to do at the next login, not in the common error box nor as a save
// not saved, and the program closes all the same, the user still marked logged in.
void tst_menus::closingWithTheUsersHeldSaysTheLogoutWasNotRecorded()
{
    QFETCH(bool, wholeTable);
    const bool postgres = support::Fixture::postgres();
    if (wholeTable && !postgres)
        QSKIP("the embedded database has no lock on a table (its file held for a write: \"a "
              "write begun\")");
    support::Fixture fixture;
    QVERIFY(core::markLoggedIn(fixture.db(), u"0000000000"_s, false)); // as the login marks it
    platform::db::Config program = fixture.config();
    // Without a short limit the logout would wait for the lock as long as the fixture's own
    // setting allows. The connection is opened again with it before the main window is built.
    program.lockTimeoutMs = 200; // the program's connection waits so long for a lock
    platform::db::open(program);
    app::frmMdiMain window;
    window.show();
    // Both locks are optional objects declared at this level, so that whichever is taken lasts
    // beyond the branch that takes it, through the closing of the window, and can be let go by
    // reset.
    std::optional<support::HeldTable> table;
    std::optional<platform::db::Transaction> write;
    if (wholeTable) {
        table.emplace(fixture, u"User"_s);
    } else {
        // A second connection is needed, since a connection is not blocked by a lock that it holds
        // itself.
        const QSqlDatabase holder = fixture.openSecond(u"holder"_s);
        write.emplace(holder);
        // Setting the name to itself changes no data but still takes the write lock, on the row in
        // PostgreSQL and on the database file in SQLite. The transaction is left open so that the
        // lock stays.
        platform::db::run(
            holder, u"UPDATE \"User\" SET Name = Name WHERE Code = ?"_s, {u"0000000000"_s});
    }

    // The close must succeed while the lock is still held; a failed logout may not keep the
    // program open.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    const QString holder = postgres ? u"another workstation holds the users' data"_s
                                    : u"another program holds the database file %1"_s.arg(
                                        QDir::toNativeSeparators(fixture.config().sqlitePath));
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The logout could not be recorded: %1. The program ends all the same; "
                         u"at the next login, untick \"Any user already logged in\" and press "
                         u"OK."_s.arg(holder)});
    // The locks are released before the count, so that the check does not run into them itself.
    // The one user still marked shows that the logout did not get through.
    write.reset();
    table.reset();
    QCOMPARE(fixture.count(u"User"_s, u"LoggedIn = 1"_s), 1);
}

// Every Windows Report command but the receipt-mode register has a code of its own; the
// receipt-mode register goes with the outdoor register's, the analyses with their menu's. An
// item is usable exactly when the user's row for its code holds the view right, on every path.
void tst_menus::windowsReportRights_data()
{
    QTest::addColumn<QStringList>("viewCodes");  // rows with the view right
    QTest::addColumn<QStringList>("otherCodes"); // rows with every right but the view right
    QTest::addColumn<QStringList>("enabled");

    QStringList every;
    // Gives WR1 to WR22. In the second data row each of them holds add and the rest but not view,
    // and nothing may be enabled.
    for (int k = 1; k <= 22; ++k)
        every << u"WR"_s + QString::number(k);
    // Written in the order of the menu, because the comparison with enabledAfterOpening depends on
    // the order. The submenu itself comes first, as it is enabled together with its commands.
    const QStringList analyses{u"mnuWindowsReportAnalysis"_s,
                               u"mnuWindowsReportAnalysisDrRefferedBy"_s,
                               u"mnuWindowsReportAnalysisDrRefferedBySummary"_s,
                               u"mnuWindowsReportAnalysisAddress"_s,
                               u"mnuWindowsReportAnalysisAge"_s,
                               u"mnuWindowsReportAnalysisDisease"_s,
                               u"mnuWindowsReportAnalysisSex"_s,
                               u"mnuWindowsReportAnalysisPatientRecord"_s};
    QTest::newRow("no rows") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("rows without the view right") << QStringList{} << every << QStringList{};
    QTest::newRow("the analyses alone") << QStringList{u"WR13"_s} << QStringList{} << analyses;
    // One code opens two commands here, the register and its receipt-mode variant. WR2 is present
    // with every right except view, and must add nothing.
    QTest::newRow("the outdoor register alone")
        << QStringList{u"WR1"_s} << QStringList{u"WR2"_s}
        << QStringList{u"mnuWindowsReportOutDoorRegister"_s,
                       u"mnuWindowsReportOutDoorRegisterReceiptMode"_s};
}

void tst_menus::windowsReportRights()
{
    QFETCH(QStringList, viewCodes);
    QFETCH(QStringList, otherCodes);
    QFETCH(QStringList, enabled);
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CLERK"_s, u"CLERK"_s, u"Clerk123"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    for (const QString &code : std::as_const(viewCodes))
        fixture.grantRights(u"5"_s, code, viewOnly);
    for (const QString &code : std::as_const(otherCodes))
        fixture.grantRights(u"5"_s, code, FacilityRights{false, true, true, true});
    app::frmMdiMain window;
    QCOMPARE(enabledAfterOpening(window, u"mnuWindowsReport"_s), enabled);

    // The commands ask again when run: the enabled ones show their dialog (Patient Record, which
    // has none, opens its window at once), the others only beep.
    DialogScript script;
    int refused = 0;
    for (const QString &command : app::entriesUnder(u"mnuWindowsReport"_s)) {
        const app::MenuEntry *entry = app::findEntry(command);
        // A submenu heading is not a command and cannot be run, and hidden entries are not
        // offered, so neither may count as refused.
        if (entry->kind != app::EntryKind::Command || !window.item(command)->isVisible())
            continue;
        QVERIFY2(!entry->code.isEmpty(), qPrintable(command));
        // Counted from the expected list and not from the state of the action, so that run is
        // tested against the rule rather than against what the menu happens to show.
        if (!enabled.contains(command))
            ++refused;
        script.run(window, command);
    }
    QCOMPARE(fixture.messages().beeps, refused);
    // Two of the enabled names bring up no dialog: the heading of the submenu and Patient Record.
    // For the analyses alone that is 8 - 1 - 1 = 6 dialogs; for the outdoor register it is 2.
    const qsizetype dialogs = enabled.size() - enabled.count(u"mnuWindowsReportAnalysis"_s)
                              - enabled.count(u"mnuWindowsReportAnalysisPatientRecord"_s);
    QCOMPARE(script.seen.size(), dialogs);
    // The script has no answer set and so closes each dialog, which opens nothing. Only Patient
    // Record can leave a window behind.
    QCOMPARE(window.mdiArea()->subWindowList().size(),
             enabled.count(u"mnuWindowsReportAnalysisPatientRecord"_s));
}

// Screen runs the command's report for the dialog's period and opens its window; the
// summaries show the dialog's dates and caption.
void tst_menus::windowsReportCommandsOpenTheirWindows()
{
    support::Fixture fixture;
    auto &globals = core::globals();
    globals.gstrCName = u"City Hospital"_s;
    globals.gstrCurrentYear = u"2026"_s;
    // Today is fixed, so that what the dialogs offer at first does not depend on the day the test
    // is run.
    globals.gdtmToday = QDate(2026, 6, 17);
    app::frmMdiMain window;
    DialogScript script;
    script.answer = [](QDialog &dialog) {
        if (auto *from = dialog.findChild<QDateEdit *>(u"dtpDateFrom"_s)) { // not the tick list
            from->setDate(QDate(2026, 6, 1));
            dialog.findChild<QDateEdit *>(u"dtpDateTo"_s)->setDate(QDate(2026, 6, 30));
        }
        press(dialog, u"cmdScreen"_s);
    };
    // Each command is paired with the start of the expected "form|caption". Where only the form is
    // given, the caption is not checked.
    const std::pair<QString, QString> launches[] = {
        {u"mnuWindowsReportOutDoorRegister"_s, u"frmRptOutdoorRegister"_s},
        {u"mnuWindowsReportOutDoorRegisterReceiptMode"_s, u"frmRptOutdoorRegister"_s},
        {u"mnuWindowsReportOutDoorRegisterLab"_s, u"frmRptOutdoorRegister"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWise"_s, u"frmRptOutdoorRegisterCategory"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseLab"_s, u"frmRptOutdoorRegisterCategory"_s},
        {u"mnuWindowsReportIndoorRegister"_s, u"frmRptOutdoorRegister"_s},
        {u"mnuWindowsReportIndoorRegisterDetail"_s,
         u"frmRptIndoorPatientRegister|Indoor Patient Register"_s},
        {u"mnuWindowsReportLabRegister"_s, u"frmRptOutdoorRegister"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseSummary"_s,
         u"frmViewInvestigationSummary|Investigation Summary"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseCount"_s,
         u"frmViewInvestigationSummary|Investigation Summary Count"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseSummaryLab"_s,
         u"frmViewInvestigationSummary|Investigation Summary : Lab"_s},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseCountLab"_s,
         u"frmViewInvestigationSummary|Investigation Summary Count : Lab"_s},
        {u"mnuWindowsReportGenerateLabel"_s, u"frmRptTrevascoRestaurant|Address  - Label"_s},
        {u"mnuWindowsReportGenerateLabelCategory"_s,
         u"frmRptTrevascoRestaurant|Address  - Label"_s},
        {u"mnuWindowsReportGenerateLabelArea"_s, u"frmRptTrevascoRestaurant|Address  - Label"_s},
        {u"mnuWindowsReportAnalysisSex"_s, u"frmRptOutdoorRegister|Analysis - Sex Wise"_s},
        {u"mnuWindowsReportAnalysisAge"_s, u"frmRptOutdoorRegister|Analysis - Age Wise"_s},
        {u"mnuWindowsReportAnalysisAddress"_s, u"frmRptOutdoorRegister|Analysis - Address Wise"_s},
        {u"mnuWindowsReportAnalysisDisease"_s, u"frmRptOutdoorRegister|Analysis - Disease Wise"_s},
        {u"mnuWindowsReportAnalysisDrRefferedBy"_s,
         u"frmRptOutdoorRegister|Dr. Reffered By List ( 01/06/2026 To 30/06/2026 )"_s},
        {u"mnuWindowsReportAnalysisDrRefferedBySummary"_s,
         u"frmRptOutdoorRegister|Dr. Reffered By List - Summary ( 01/06/2026 To 30/06/2026 )"_s},
        {u"mnuWindowsReportAnalysisPatientRecord"_s,
         u"frmRptOutdoorRegister|Patient Count Analysis for the year - 2026"_s},
        {u"mnuWindowsReportDiagnosticCentersInvestigation"_s,
         u"frmRptOutdoorRegister|Diagnostic's Investigation"_s},
        {u"mnuWindowsReportLab"_s, u"frmRptOutdoorRegister|Diagnostic's Investigation"_s},
        {u"mnuWindowsReportCategoryWiseInvestigation"_s,
         u"frmRptOutdoorRegister|Category Wise Investigation ( 01/06/2026 - 30/06/2026 )"_s},
        {u"mnuWindowsReportCategoryWiseVaccination"_s,
         u"frmRptOutdoorRegister|Antenatal Cases ( 01/06/2026 - 30/06/2026 )"_s},
    };
    for (const auto &[command, opened] : launches) {
        // The count is taken before each launch because the windows stay open and pile up; each
        // command has to add exactly one.
        const qsizetype before = window.mdiArea()->subWindowList().size();
        script.run(window, command);
        QCOMPARE(window.mdiArea()->subWindowList().size(), before + 1);
        // A report window takes its caption from its title once built (the work area is hidden).
        QWidget *newest = window.mdiArea()->subWindowList().constLast()->widget();
        // Only report windows need building; the investigation summaries are forms of another kind
        // and already carry their caption.
        if (auto *report = qobject_cast<reports::ReportWindow *>(newest))
            QVERIFY(report->build());
        const QString top = newestWindow(window);
        QVERIFY2(top.startsWith(opened), qPrintable(command + u": "_s + top));
    }
    // The 26 launches leave 24 entries: Patient Record opens its window without a dialog, and the
    // three label commands note two dialogs between them.
    QCOMPARE(script.seen,
             (QStringList{u"Day Wise Outdoor Register|screen only"_s,
                          u"Day Wise Outdoor Register : Receipt Mode|screen only"_s,
                          u"Day Wise Outdoor Register (Lab)|screen only"_s,
                          u"Day Wise Outdoor Register|screen only"_s,
                          u"Day Wise Outdoor Register Lab|screen only"_s,
                          u"Day Wise Indoor Register|screen only"_s,
                          u"Day Wise Indoor Register|screen only"_s,
                          u"Day Wise Lab Register|screen only"_s,
                          u"Investigation Summary|screen only"_s,
                          u"Investigation Summary Count|screen only"_s,
                          u"Investigation Summary : Lab|screen only"_s,
                          u"Investigation Summary Count : Lab|screen only"_s,
                          u"Generate Label|printer"_s,
                          u"Generate Label|printer"_s,
                          u"Analysis Sex Wise (Detail)|screen only"_s,
                          u"Analysis Age Wise (Detail)|screen only"_s,
                          u"Analysis Address Wise (Detail)|screen only"_s,
                          u"Analysis Disease Wise (Detail)|screen only"_s,
                          u"Dr. Referred by List|screen only"_s,
                          u"Dr. Referred by List|screen only"_s,
                          u"Investigations of Diagnostic Center|screen only"_s,
                          u"Investigations of Diagnostic Center|screen only"_s,
                          u"Category Wise Investigation|screen only"_s,
                          u"Category Wise Vaccination|screen only"_s}));

    // The summary view covers the dialog's period.
    const auto opened = window.mdiArea()->subWindowList();
    // The work area holds 26 windows at this point, so this is index 11, the twelfth launch: the
    // investigation count for the lab. Adding or removing a launch after it in the table shifts
    // the offset.
    const auto *summary = opened.at(opened.size() - 15)->widget();
    QCOMPARE(summary->findChild<QDateEdit *>(u"dtpDateFrom"_s)->date(), QDate(2026, 6, 1));
    QCOMPARE(summary->findChild<QDateEdit *>(u"dtpDateTo"_s)->date(), QDate(2026, 6, 30));

    // Where the registers select by time, the dialog shows the time pickers for the registers
    // alone, and the indoor detail is the register by minutes with its range in the title.
    const int edition = globals.gintCoCode;
    // The edition is changed while the main window is open, so the dialogs must read it when they
    // are shown. The earlier value is kept and put back afterwards.
    globals.gintCoCode = 12;
    QStringList timePickers;
    script.answer = [&timePickers](QDialog &dialog) {
        // Here isVisible is the right question, because the dialog is on the screen while the
        // script answers it. The picker exists in both dialogs and is shown in one.
        timePickers << (dialog.findChild<QTimeEdit *>(u"dtpTimeFrom"_s)->isVisible() ? u"times"_s
                                                                                     : u"dates"_s);
        press(dialog, u"cmdScreen"_s);
    };
    script.run(window, u"mnuWindowsReportIndoorRegisterDetail"_s);
    QCOMPARE(newestWindow(window),
             u"frmRptIndoorPatientRegisterBrisvane|Indoor Patient Register"_s);
    script.run(window, u"mnuWindowsReportOutDoorRegisterCategoryWiseCount"_s);
    globals.gintCoCode = edition;
    QCOMPARE(timePickers, (QStringList{u"times"_s, u"dates"_s}));
}

// Close runs nothing and leaves the scratch rows as they were; the address analysis has
// refilled its list all the same.
void tst_menus::windowsReportClosedDialogsRunNothing()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    // This row is the witness: a report that ran would write its own rows to the scratch table, so
    // the count of 1 at the end shows that it was left alone.
    platform::db::run(fixture.db(), u"INSERT INTO crptFields2 (Col1, Col2) VALUES ('1', 'KEPT')"_s);
    // Three visits share two addresses, MAIN ROAD twice and HILL STREET once, so the refilled list
    // must hold 2 rows; 3 would mean one for each visit.
    platform::db::run(fixture.db(),
                      u"INSERT INTO OutDoor (SnoYear, PatientCode, fYear, Add1) VALUES"
                      u" ('1', 'P1', '2026', 'MAIN ROAD'), ('2', 'P2', '2026', 'MAIN ROAD'),"
                      u" ('3', 'P3', '2026', 'HILL STREET')"_s);
    app::frmMdiMain window;
    DialogScript script;
    // No answer is set in the script, so each of the four dialogs is closed by its Close button.
    // The address analysis comes last so that its caption can be checked as the last one seen.
    for (const QString &command : {u"mnuWindowsReportOutDoorRegisterCategoryWiseSummary"_s,
                                   u"mnuWindowsReportIndoorRegisterDetail"_s,
                                   u"mnuWindowsReportGenerateLabelCity"_s,
                                   u"mnuWindowsReportAnalysisAddress"_s})
        script.run(window, command);
    QCOMPARE(script.seen.size(), 4);
    QCOMPARE(script.seen.last(), u"Analysis Address Wise (Detail)|screen only"_s);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 0);
    QCOMPARE(fixture.count(u"crptFields2"_s), 1);
    QCOMPARE(fixture.count(u"DataForAnalysisAddress"_s), 2);
    QVERIFY(fixture.messages().texts().isEmpty());
}

// The .moc file included below supplies the meta-object code for the test class, which Qt needs
// because the class is declared in this source file.
HOSPITAL_TEST(tst_menus)
#include "tst_menus.moc"
