/*
 * Tests the window that edits users' rights, driving it through child widgets found by object name
 * and checking both what the grid shows and what the database then holds. Editor opens the window
 * on a fixture with two added users and turns a grid row into a short string such as "v..x", so
 * that a test can state four cells at once. A typical test clicks Modify, changes cells by
 * double-click, button or key, then clicks Save or Cancel and compares again. Each test builds its
 * own fixture before the window, because users, stored rights and the login have to be in place
 * when it opens. The last two tests queue keys and checks in a KeyFlow and run them against the
 * active window.
 */
#include <admin/frmUserRights.h>
#include <core/session/rights_store.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using admin::frmUserRights;
using core::FacilityRights;
using platform::ui::FlexGrid;

namespace {

// Both marks come from the form itself, so the comparisons below follow whatever text it puts in
// the cells.
const QString tick = frmUserRights::tickMark();
const QString cross = frmUserRights::crossMark();

// The editor on the rights of a user who has none yet: ANITA (code 7) sorts before ZUBIN (8).
struct Editor
{
    // `stored` writes rows before the window opens.
    explicit Editor(support::Fixture &fixture, const std::function<void()> &stored = {})
    {
        // ZUBIN goes in first although ANITA sorts first, so a list in order of insertion would
        // fail the tests that expect ANITA on top.
        fixture.addUser(u"8"_s, u"ZUBIN"_s, u"ZUBIN"_s, u"Zubin1"_s);
        fixture.addUser(u"7"_s, u"ANITA"_s, u"ANITA"_s, u"Anita1"_s);
        // The default is an empty std::function, which converts to false; calling it unchecked
        // would throw.
        if (stored)
            stored();
        window = std::make_unique<frmUserRights>();
        window->show();
        grid = window->findChild<FlexGrid *>(u"msgRights"_s);
        names = window->findChild<FlexGrid *>(u"msgName"_s);
    }

    // QPushButton::click() does nothing on a disabled button, so a test can also use this to show
    // that a disabled command has no effect.
    void click(const QString &name) const { window->findChild<QPushButton *>(name)->click(); }
    QCheckBox *box(const QString &name) const { return window->findChild<QCheckBox *>(name); }
    QString cell(const QString &code, int col) const { return grid->TextMatrix(row(code), col); }
    // Row 0 holds the headings, so the search starts at 1. A code the grid doesn't list gives -1,
    // which the callers pass on unchecked: use codes from the facility list.
    int row(const QString &code) const
    {
        for (int row = 1; row < grid->Rows(); ++row)
            if (grid->TextMatrix(row, frmUserRights::colCode) == code)
                return row;
        return -1;
    }
    // View, Add, Mod and Del of a code as marks: "v" granted, "x" crossed, "." empty.
    QString marks(const QString &code) const
    {
        QString shown;
        // Relies on the four right columns being adjacent and in the order View, Add, Mod, Del. A
        // granted View beside a crossed Del reads "v..x".
        for (int col = frmUserRights::colView; col <= frmUserRights::colDel; ++col) {
            const QString text = cell(code, col);
            // Text that is neither mark nor empty becomes "?", which no expected string contains,
            // so a stray cell text fails the comparison instead of passing as empty.
            shown += text == tick ? u'v' : text == cross ? u'x' : text.isEmpty() ? u'.' : u'?';
        }
        return shown;
    }
    // Emits the grid's signal directly instead of moving a mouse, so the cell needn't be scrolled
    // into view. The signal goes out in view mode and on crossed cells too, which leaves it to the
    // form to ignore it there.
    void doubleClick(const QString &code, int col) const
    {
        emit grid->cellDoubleClicked(row(code), col);
    }

    // Owns the widgets behind the two raw pointers below, which are valid only as long as this
    // window lives.
    std::unique_ptr<frmUserRights> window;
    FlexGrid *grid = nullptr;
    FlexGrid *names = nullptr;
};

// The number of commands in the database. Tests compare against it rather than a fixed figure, so
// adding a command to the list doesn't break them.
int facilityCount(const support::Fixture &fixture)
{
    return fixture.count(u"Facility"_s);
}

} // namespace

class tst_frmUserRights : public QObject
{
    Q_OBJECT

private slots:
    void listsUsersButTheBuiltInOne();
    void newUserShowsNoRightsAndSaveWritesEveryRowOnce();
    void rightNotOfferedIsCrossedAndSavedAsNo();
    void allAndNoneLeaveDeleteAndCrossesAlone();
    void selectChangesOnlyRightCellsOfTheBlock();
    void doubleClickTogglesOnlyOfferedCellsInModify();
    void cancelShowsTheStoredRights();
    void failedSaveStoresNothingAndKeepsTheTicks();
    void modifyNeedsTheEditRightOnTheEditor();
    void escapeInTheFindBoxCancelsOrCloses();
    void modifyMakesTheFirstRightCurrent();
    void rightsAreTickedByTheKeys();
};

void tst_frmUserRights::listsUsersButTheBuiltInOne()
{
    support::Fixture fixture;
    Editor editor(fixture);
    // The list of names has no heading row: its two rows are the two added users, and the built-in
    // user is left out.
    QCOMPARE(editor.names->Rows(), 2);
    QCOMPARE(editor.names->TextMatrix(0, 0), u"ANITA"_s);
    QCOMPARE(editor.names->TextMatrix(1, 0), u"ZUBIN"_s);
    // The first name in the list is already the current user when the window opens, without a
    // click.
    QCOMPARE(editor.window->findChild<QLineEdit *>(u"txtCode"_s)->text(), u"7"_s);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -View"_s);
    // One row for each command, plus the heading.
    QCOMPARE(editor.grid->Rows(), facilityCount(fixture) + 1);
    QCOMPARE(editor.grid->TextMatrix(0, frmUserRights::colMenu), u"Menu"_s);
}

void tst_frmUserRights::newUserShowsNoRightsAndSaveWritesEveryRowOnce()
{
    support::Fixture fixture;
    Editor editor(fixture);
    QCOMPARE(editor.marks(u"M1"_s), u"...."_s);
    QCOMPARE(editor.marks(u"F2"_s), u".x.x"_s); // offers view and modify only
    QVERIFY(!editor.box(u"chkDischarge"_s)->isChecked());

    editor.click(u"cmdModify"_s);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -Edit"_s);
    // A single right is ticked, so the counts below show that commands without any right get a row
    // as well.
    editor.doubleClick(u"T05"_s, frmUserRights::colAdd);
    editor.box(u"chkViewRoomCharge"_s)->setChecked(true);
    editor.click(u"cmdSave"_s);

    QCOMPARE(editor.window->windowTitle(), u"User Rights -View"_s);
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {u"7"_s}), facilityCount(fixture));
    QCOMPARE(fixture.count(u"UserRightsOther"_s, u"UserCode = ?"_s, {u"7"_s}), 1);
    const auto stored = core::readUserRights(fixture.db(), u"7"_s);
    QCOMPARE(stored.value(u"T05"_s), (FacilityRights{false, true, false, false}));
    QCOMPARE(stored.value(u"T04"_s), FacilityRights{});
    QVERIFY(core::readOtherRights(fixture.db(), u"7"_s).ViewRoomCharge);
    QCOMPARE(editor.marks(u"T05"_s), u".v.."_s); // read back from the database
    // Saving ANITA's rights writes no rows for the other user.
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {u"8"_s}), 0);

    // A second save without changes has to replace the rows of the first; if it added to them, the
    // counts would double.
    editor.click(u"cmdModify"_s);
    editor.click(u"cmdSave"_s);
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {u"7"_s}), facilityCount(fixture));
    QCOMPARE(fixture.count(u"UserRightsOther"_s, u"UserCode = ?"_s, {u"7"_s}), 1);
}

void tst_frmUserRights::rightNotOfferedIsCrossedAndSavedAsNo()
{
    support::Fixture fixture;
    // ANITA is the only added user here, so the window opens on her rights without a selection.
    fixture.addUser(u"7"_s, u"ANITA"_s, u"ANITA"_s, u"Anita1"_s);
    // F3 (Backup) offers the view right only; a stray Yes for delete stays unseen.
    fixture.grantRights(u"7"_s, u"F3"_s, FacilityRights{true, false, false, true});
    fixture.grantRights(u"7"_s, u"RETIRED"_s, FacilityRights{true, true, true, true});
    frmUserRights window;
    const auto grid = window.findChild<FlexGrid *>(u"msgRights"_s);
    // The search has no upper bound, so it depends on F3 being in the facility list.
    int f3 = 1;
    while (grid->TextMatrix(f3, frmUserRights::colCode) != u"F3"_s)
        ++f3;
    QCOMPARE(grid->TextMatrix(f3, frmUserRights::colView), tick);
    // The stored Yes for delete shows as a cross, because what the command offers decides the cell
    // before what is stored.
    QCOMPARE(grid->TextMatrix(f3, frmUserRights::colDel), cross);

    window.findChild<QPushButton *>(u"cmdModify"_s)->click();
    window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    const auto stored = core::readUserRights(fixture.db(), u"7"_s);
    // Nothing was edited, yet the save turned the stray delete Yes into No: a crossed cell is
    // written as No.
    QCOMPARE(stored.value(u"F3"_s), (FacilityRights{true, false, false, false}));
    // A code no longer in the facility list is left as it was.
    QCOMPARE(stored.value(u"RETIRED"_s), (FacilityRights{true, true, true, true}));
}

void tst_frmUserRights::allAndNoneLeaveDeleteAndCrossesAlone()
{
    support::Fixture fixture;
    Editor editor(fixture);
    editor.click(u"cmdModify"_s);
    // Delete is ticked by hand first, so that both buttons can be seen to leave it: All keeps it
    // on M1 and doesn't add it to M2, and None keeps it while clearing the other three.
    editor.doubleClick(u"M1"_s, frmUserRights::colDel);
    editor.click(u"cmdAll"_s);
    QCOMPARE(editor.marks(u"M1"_s), u"vvvv"_s);
    QCOMPARE(editor.marks(u"M2"_s), u"vvv."_s);
    QCOMPARE(editor.marks(u"RS01"_s), u"vxxx"_s);
    QVERIFY(editor.box(u"chkModifyRoomCharge"_s)->isChecked());

    editor.click(u"cmdNone"_s);
    QCOMPARE(editor.marks(u"M1"_s), u"...v"_s);
    QCOMPARE(editor.marks(u"RS01"_s), u".xxx"_s);
    QVERIFY(!editor.box(u"chkDischarge"_s)->isChecked());
}

void tst_frmUserRights::selectChangesOnlyRightCellsOfTheBlock()
{
    support::Fixture fixture;
    Editor editor(fixture);
    editor.click(u"cmdModify"_s);
    // From the name of Doctor to the Del cell of Investigation (M1 to M5).
    editor.grid->setRangeSelected(QTableWidgetSelectionRange(editor.row(u"M1"_s),
                                                             frmUserRights::colMenu,
                                                             editor.row(u"M5"_s),
                                                             frmUserRights::colDel),
                                  true);
    // Unlike All, Select fills Del too, since the block covers it. The block also takes in the
    // name column, whose text must survive, and ends just above M6, which must stay empty.
    editor.click(u"cmdSelect"_s);
    QCOMPARE(editor.cell(u"M3"_s, frmUserRights::colMenu), u"Master > Income/Expense"_s);
    QCOMPARE(editor.marks(u"M1"_s), u"vvvv"_s);
    QCOMPARE(editor.marks(u"M5"_s), u"vvvv"_s);
    QCOMPARE(editor.marks(u"M6"_s), u"...."_s);
    QVERIFY(!editor.box(u"chkDischarge"_s)->isChecked());

    // setRangeSelected adds to the current selection, so without this the M1 to M5 block would
    // still be selected and Unselect would clear it as well.
    editor.grid->clearSelection();
    editor.grid->setRangeSelected(
        QTableWidgetSelectionRange(
            editor.row(u"M2"_s), frmUserRights::colAdd, editor.row(u"M2"_s), frmUserRights::colMod),
        true);
    editor.click(u"cmdUnselect"_s);
    // Only the two middle cells were in the block: "vvvv" becomes "v..v".
    QCOMPARE(editor.marks(u"M2"_s), u"v..v"_s);
}

void tst_frmUserRights::doubleClickTogglesOnlyOfferedCellsInModify()
{
    support::Fixture fixture;
    Editor editor(fixture);
    editor.doubleClick(u"M1"_s, frmUserRights::colView); // view mode
    QCOMPARE(editor.marks(u"M1"_s), u"...."_s);

    editor.click(u"cmdModify"_s);
    editor.doubleClick(u"M1"_s, frmUserRights::colMenu);
    editor.doubleClick(u"RS01"_s, frmUserRights::colAdd); // crossed
    QCOMPARE(editor.cell(u"M1"_s, frmUserRights::colMenu), u"Master > Doctor"_s);
    QCOMPARE(editor.marks(u"RS01"_s), u".xxx"_s);
    editor.doubleClick(u"M1"_s, frmUserRights::colView);
    QCOMPARE(editor.marks(u"M1"_s), u"v..."_s);
    editor.doubleClick(u"M1"_s, frmUserRights::colView);
    QCOMPARE(editor.marks(u"M1"_s), u"...."_s);
}

void tst_frmUserRights::cancelShowsTheStoredRights()
{
    support::Fixture fixture;
    Editor editor(fixture, [&fixture] {
        fixture.grantRights(u"7"_s, u"T01"_s, FacilityRights{true, true, false, false});
    });
    QCOMPARE(editor.marks(u"T01"_s), u"vv.."_s);
    editor.click(u"cmdModify"_s);
    // All alters both the stored T01 row and the empty T02 row, so the checks after Cancel cover a
    // row with stored rights and one without.
    editor.click(u"cmdAll"_s);
    editor.click(u"cmdCancel"_s);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -View"_s);
    QCOMPARE(editor.marks(u"T01"_s), u"vv.."_s);
    QCOMPARE(editor.marks(u"T02"_s), u"...."_s);
    QCOMPARE(editor.window->findChild<QLineEdit *>(u"txtName"_s)->text(), u"ANITA"_s);
    // Still the one row granted before the window opened: Cancel wrote nothing.
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {u"7"_s}), 1);
}

void tst_frmUserRights::failedSaveStoresNothingAndKeepsTheTicks()
{
    support::Fixture fixture;
    Editor editor(fixture);
    editor.click(u"cmdModify"_s);
    editor.click(u"cmdAll"_s);
    // The last step of the save, the indoor rights, fails.
    db::run(fixture.db(), u"DROP TABLE UserRightsOther"_s);
    editor.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"SaveRights"_s));
    // No rights row remains although the failure comes at the last step, so the save has to be
    // undone as a whole. The window stays in edit mode with its ticks, and the user can try again.
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {u"7"_s}), 0);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -Edit"_s);
    QCOMPARE(editor.marks(u"M2"_s), u"vvv."_s);
}

void tst_frmUserRights::modifyNeedsTheEditRightOnTheEditor()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"CASHIER"_s, u"CASH"_s, u"Cash123"_s);
    fixture.grantRights(u"5"_s, u"F2"_s, FacilityRights{true, false, false, false});
    // The login has to precede the window: the rights of user 5 on F2, the User Rights command,
    // decide whether Modify is enabled, not those of the user being shown.
    fixture.loginAs(u"5"_s, u"CASHIER"_s);
    Editor editor(fixture);
    QVERIFY(!editor.window->findChild<QPushButton *>(u"cmdModify"_s)->isEnabled());
    editor.click(u"cmdModify"_s);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -View"_s);

    fixture.grantRights(u"5"_s, u"F2"_s, FacilityRights{true, false, true, false});
    // Opens a second window after the grant, as the first was opened under the view right alone.
    frmUserRights allowed;
    QVERIFY(allowed.findChild<QPushButton *>(u"cmdModify"_s)->isEnabled());
}

void tst_frmUserRights::escapeInTheFindBoxCancelsOrCloses()
{
    support::Fixture fixture;
    Editor editor(fixture);
    auto *find = editor.window->findChild<QLineEdit *>(u"txtFind"_s);
    // The find box moves the list to the first matching name: "z" reaches ZUBIN in row 1 and is
    // shown in capitals.
    QTest::keyClicks(find, u"z"_s);
    QCOMPARE(editor.names->Row(), 1);
    editor.click(u"cmdModify"_s);
    // In edit mode Escape only cancels; the next one, in view mode, closes the window.
    QTest::keyClick(editor.grid, Qt::Key_Escape);
    QCOMPARE(editor.window->windowTitle(), u"User Rights -View"_s);
    QVERIFY(editor.window->isVisible());
    QTest::keyClick(find, Qt::Key_Escape);
    QCOMPARE(find->text(), u"Z"_s); // Esc is no letter to find
    QVERIFY(!editor.window->isVisible());
}

// Modify gives the list of rights the keys with the first command's View current, so that the
// arrows move along the rights from there.
void tst_frmUserRights::modifyMakesTheFirstRightCurrent()
{
    support::Fixture fixture;
    Editor editor(fixture);
    // Shortcuts and focus changes need an active window, so the keys are sent only once it has
    // become one.
    QApplication::setActiveWindow(editor.window.get());
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    // Returns a check to be evaluated later, when the flow reaches it. Code and column are
    // captured by value because the arguments are gone by then.
    const auto currentIs = [&editor](const QString &code, int col) {
        return [&editor, code, col] {
            return editor.grid->currentRow() == editor.row(code)
                   && editor.grid->currentColumn() == col;
        };
    };
    support::KeyFlow flow;
    flow.press(u"Alt+M"_s, u"msgRights"_s)
        .check(u"View of File > User current"_s, currentIs(u"F1"_s, frmUserRights::colView))
        .press(u"Down"_s)
        .check(u"View of File > User Rights current"_s, currentIs(u"F2"_s, frmUserRights::colView))
        .press(u"Right"_s)
        .check(u"Add of File > User Rights current"_s, currentIs(u"F2"_s, frmUserRights::colAdd))
        .press(u"Escape, Escape"_s); // Cancel, then Close
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// By the keys alone: the arrow keys reach a right (Shift with them takes a block), Tab goes on from
// the list of rights through the Indoor and Room Charge boxes, Save and Cancel, to All, None,
// Select and Unselect, and Space presses them.
void tst_frmUserRights::rightsAreTickedByTheKeys()
{
    support::Fixture fixture;
    Editor editor(fixture);
    QApplication::setActiveWindow(editor.window.get());
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    QCOMPARE(editor.grid->TextMatrix(1, frmUserRights::colCode), u"F1"_s); // no Del
    QCOMPARE(editor.grid->TextMatrix(2, frmUserRights::colCode), u"F2"_s); // no Add, no Del
    const auto marks = [&editor](const QString &code, const QString &expected) {
        return [&editor, code, expected] { return editor.marks(code) == expected; };
    };
    support::KeyFlow flow;
    flow.press(u"Alt+M"_s, u"msgRights"_s) // on the View cell of the first command
        .press(u"Shift+Right"_s);
    // The name given with each Tab is the widget expected to have the focus next, so this list
    // fixes the tab order. Eleven Tabs lead from the grid to Select.
    for (const char16_t *next : {u"chkDischarge",
                                 u"chkDischargeTicket",
                                 u"chkViewFinalBill",
                                 u"chkPrintFinalBill",
                                 u"chkViewRoomCharge",
                                 u"chkModifyRoomCharge",
                                 u"cmdSave",
                                 u"cmdCancel",
                                 u"cmdAll",
                                 u"cmdNone",
                                 u"cmdSelect"})
        flow.press(u"Tab"_s, QString::fromUtf16(next));
    // Space presses Select on the F1 block of View and Add, giving "vv.x". Back in the grid the
    // current cell is F1's Add, so Down and Left lead to F2's View, and Shift+Right takes in its
    // crossed Add. All makes F2 "vxvx"; Unselect then clears only View, giving ".xvx", as a cross
    // never changes.
    flow.press(u"Space"_s)
        .check(u"View and Add of File > User ticked"_s, marks(u"F1"_s, u"vv.x"_s))
        .pressUntil(u"Tab"_s, u"msgRights"_s)
        .press(u"Down, Left, Shift+Right"_s) // View and Add of the second command
        .pressUntil(u"Tab"_s, u"cmdAll"_s)
        .press(u"Space"_s)
        .check(u"All ticked"_s, marks(u"F2"_s, u"vxvx"_s))
        .pressUntil(u"Tab"_s, u"cmdUnselect"_s)
        .press(u"Space"_s)
        .check(u"the block cleared"_s, marks(u"F2"_s, u".xvx"_s))
        .pressUntil(u"Tab"_s, u"cmdNone"_s)
        .press(u"Space"_s)
        .check(u"None cleared"_s, marks(u"F1"_s, u"...x"_s))
        .press(u"Shift+Tab"_s, u"cmdAll"_s)
        .press(u"Space"_s)
        .press(u"Alt+S"_s)
        .check(u"back in view"_s,
               [&editor] { return editor.window->windowTitle() == u"User Rights -View"_s; })
        .press(u"Alt+C"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // The last All before Alt+S ticked View, Add and Mod again after None; the crossed Del is
    // stored as No.
    QCOMPARE(core::readUserRights(fixture.db(), u"7"_s).value(u"F1"_s),
             (FacilityRights{true, true, true, false}));
}

HOSPITAL_TEST(tst_frmUserRights)
#include "tst_frmUserRights.moc"
