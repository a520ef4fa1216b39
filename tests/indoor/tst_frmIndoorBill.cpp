/*
 * Drives the indoor bill window through its named widgets and then compares three things: what the
 * window shows, which messages came up, and which rows stand in IndoorBill, IndoorBillDetail and
 * OperationDistribution. A test either starts a new bill or stores one with storeBill, has the
 * window look it up by its number, and saves. Picks in dialogs are planned before the click that
 * opens them, because the results are compared right after that click. One test leaves the window
 * out and calls the bill store on two connections, to see how the numbers are given out.
 */
#include "bills.h"

#include <app/frmMdiMain.h>
#include <core/text/money.h>
#include <indoor/bill/bill_store.h>
#include <indoor/bill/frmIndoorBill.h>
#include <kit/data_combo.h>
#include <kit/lines/charge_grid.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/report_output.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;
using namespace bills;

// The indoor bill window: a bill started from the bed map, saved and printed; a stored bill
// shown, modified and refused; numbering and browsing by the value of the numbers in the year;
// every line type saved and loaded back; the type buttons of each edition; the window by keys;
// saves that meet or fail.
class tst_frmIndoorBill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, and for a function with a
    // _data partner around each of its rows. refusedSaves relies on this: every row of it expects
    // IndoorBill to be empty at the end.
    void init();
    void cleanup();
    void billFromTheBedMapIsSavedAndPrinted();
    void storedBillIsShownAndModified();
    void refusedSaves_data();
    void refusedSaves();
    void discountIsCheckedAtSaveOnly_data();
    void discountIsCheckedAtSaveOnly();
    void amountThatIsNoNumberLeavesTheTotals();
    void modifyOfABillNoLongerStoredWritesNothing();
    void numbersByValueWithinTheYear();
    void everyLineTypeSavesAndLoadsBackUnchanged();
    void typeButtonsByEdition_data();
    void typeButtonsByEdition();
    void keyboardFlow();
    void netFollowsTheDiscountAsTyped();
    void concurrentSavesGetTheirOwnNumbers();
    void failedSaveKeepsTheStoredBill();

private:
    // Owns the database, the recorded messages and the planned answers of the running test. It is
    // empty between tests, so nothing that needs it may live longer than the test function.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The user code that a save writes into the bill, as the first test reads it back; the test of
// concurrent saves passes it in by hand.
const QString admin = u"0000000000"_s;

} // namespace

// The first test finds ASHA in bed 1 and DRESSING at 50 without any setup of its own, so this data
// has to be in place once init is done. Stored bills are not part of it: tests that need one call
// storeBill.
void tst_frmIndoorBill::init()
{
    m_fixture = billFixture();
}

// The windows are locals of the test functions and are gone by now, so the fixture goes after
// them. A window that outlives its form, such as the report window, has to be deleted by the test
// itself.
void tst_frmIndoorBill::cleanup()
{
    m_fixture.reset();
}

// Opened as the bed map opens it: a new bill for the bed's patient; two procedures picked,
// saved, printed on Yes, and the window closes.
void tst_frmIndoorBill::billFromTheBedMapIsSavedAndPrinted()
{
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    form.show();
    // The expected mode is cast because QCOMPARE wants the same type on both sides, and mode()
    // gives an int.
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(text(form, u"txtBillNo"_s), u"1"_s);
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    QCOMPARE(text(form, u"txtFHName"_s), u"RAM"_s);
    QVERIFY(!child<QWidget>(form, u"Frame2"_s)->isEnabled());
    QVERIFY(!child<QWidget>(form, u"frame3"_s)->isEnabled());

    // The first list names what to select and the second what to take out of the bill. The plan
    // must stand before the click, since the grid is compared as soon as the click returns.
    whenPicking({u"DRESSING"_s, u"INJECTION"_s}, {}, true);
    click(form, u"cmdProcedure"_s);
    // A grid line reads serial, type, laboratory, description, rate, quantity and amount. The
    // X-RAY line of the stored bill shows the order best: 150 times 2 gives 300.
    QCOMPARE(
        gridLines(form),
        (QStringList{u"1|Procedure||DRESSING|50|1|50"_s, u"2|Procedure||INJECTION|20|1|20"_s}));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"70"_s);
    child<QLineEdit>(form, u"txtDiscount"_s)->setText(u"10"_s);

    // Save asks the print question before the click returns, so the answer has to be planned
    // first.
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    click(form, u"cmdSave"_s);
    // The list is compared whole: a refusal or an error box would stand in it beside the print
    // question.
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    // Day, month and year are separate columns, joined here to 15062026. The amounts are the
    // discount 10, the total 70 and the net 70 - 10 = 60.
    QCOMPARE(rows(u"SELECT PatientCode, BillNo, BillDateDay || BillDateMonth || BillDateYear,"
                  u" DiscountAmount, TotalAmount, GrandTotalAmount, UserName, UserCode, Year"
                  u" FROM IndoorBill"_s),
             QStringList{u"7|1|15062026|10|70|60|Administrator|0000000000|2026"_s});
    // A stored line reads serial, DiagCode, InvCode, quantity, rate, amount, type code,
    // description, user and year. The code of a procedure, here P1 or P2, stands in InvCode and
    // DiagCode stays empty.
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1||P1|1|50|50|1|DRESSING|Administrator|2026"_s,
                          u"2||P2|1|20|20|1|INJECTION|Administrator|2026"_s}));
    // Doctors' shares belong to operative procedures; a bill with plain procedures alone leaves
    // this table empty.
    QCOMPARE(m_fixture->count(u"OperationDistribution"_s), 0);
    QVERIFY(!form.isVisible());

    // A new installation prints the bill through the report engine: its two lines and its
    // discount, padded to ten, and what the bill asks, 50 + 20 less 10.
    const auto windows = support::topLevels<reports::ReportWindow>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), u"Indoor Bill / Cash Receipt"_s);
    const auto printed =
        reportengine::readScratch(m_fixture->db(), reportengine::ScratchTable::Fields);
    // A failed QCOMPARE leaves the test function, so first(3) below is not reached with too few
    // rows.
    QCOMPARE(printed.values.size(), 10);
    QStringList lines;
    // Column 1 holds the text and column 10 the amount. The discount is a row of its own with a
    // minus sign, so the three rows add up to the 60.00 printed as the total.
    for (const QVariantList &row : printed.values.first(3))
        lines << row.at(1).toString() + u'|' + row.at(10).toString();
    QCOMPARE(lines, (QStringList{u"DRESSING|50"_s, u"INJECTION|20"_s, u"Discount|-10"_s}));
    QCOMPARE(support::printedText(windows.first()->report(), u"fldColTotal11"_s), u"60.00"_s);
    // The report window is a top-level window that the form does not take along when it goes, so
    // it is deleted here, before cleanup resets the fixture.
    delete windows.first();
}

// A stored bill shows its totals as stored, the master's present names and the typed texts;
// modified, it keeps its creator while its lines and team are written anew.
void tst_frmIndoorBill::storedBillIsShownAndModified()
{
    // The stored bill has four lines, 1000 + 40 + 300 + 160 = 1500, and a net of 1400, which
    // leaves a discount of 100. It was entered by MEENA, user 5, while the test works as
    // Administrator.
    storeBill(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    // Calling the focus handler directly stands for the clerk moving on from the number: this is
    // what looks the bill up. No active window is needed this way.
    form.dtpAdmDate_GotFocus();
    QVERIFY(form.isLoaded());
    QCOMPARE(gridLines(form),
             (QStringList{u"1|Operative Procedure||APPENDIX|1000|1|1000"_s,
                          u"2|Procedure||DRESSING|40|1|40"_s,
                          u"3|Investigation|CITY LAB|X-RAY|150|2|300"_s,
                          u"4|Others||DIET|160|1|160"_s}));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"1500"_s);
    QCOMPARE(text(form, u"txtGrandTotal"_s), u"1400"_s);
    QCOMPARE(child<kit::DataCombo>(form, u"dbcboBed"_s)->count(), 1); // the patient's bed only
    QCOMPARE(text(form, u"txtBed"_s), u"GEN01"_s);
    // isVisibleTo asks whether the button would show together with the form, so the answer does
    // not depend on the state of the desktop. A loaded bill offers Modify and Cancel in the place
    // of Close.
    QVERIFY(child<QPushButton>(form, u"cmdModify"_s)->isVisibleTo(&form));
    QVERIFY(child<QPushButton>(form, u"cmdCancel"_s)->isVisibleTo(&form));
    QVERIFY(!child<QPushButton>(form, u"cmdClose"_s)->isVisibleTo(&form));

    click(form, u"cmdModify"_s);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
    whenPicking({}, {u"DRESSING"_s}, true); // the procedure goes
    click(form, u"cmdProcedure"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    // Without the DRESSING at 40 the total falls from 1500 to 1460, and the stored discount of 100
    // brings the net to 1360. The header still names MEENA although Administrator saved it.
    QCOMPARE(rows(u"SELECT BillNo, TotalAmount, GrandTotalAmount, UserName, UserCode"
                  u" FROM IndoorBill"_s),
             QStringList{u"1|1460|1360|MEENA|5"_s});
    // The serials close up after the removal: X-RAY moves from 3 to 2 and DIET from 4 to 3. Unlike
    // the header, the lines carry the name of the user who saved last.
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1|||1|1000|1000|2|APPENDIX|Administrator|2026"_s,
                          u"2|D1|I1|2|150|300|4|X-RAY|Administrator|2026"_s,
                          u"3|||1|160|160|6|DIET|Administrator|2026"_s}));
    // The two shares, 700 for the main doctor and 300 for the assistant, make up the operation's
    // 1000, which is repeated in each row.
    QCOMPARE(rows(u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                  u" OperationAmount FROM OperationDistribution ORDER BY SlNo"_s),
             (QStringList{u"1|3|1|0|700|1000"_s, u"2|4|0|1|300|1000"_s}));
    // After the save the window is back in View mode, emptied, and proposes the number after bill
    // 1.
    QCOMPARE(form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(text(form, u"txtBillNo"_s), u"2"_s);
    QVERIFY(gridLines(form).isEmpty());
}

// Each row gives the entries and the exact text of the refusal. The faults are gathered under one
// heading in a fixed order, total, number, bed, and the focus goes to the field of the last one
// reported.
void tst_frmIndoorBill::refusedSaves_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("withBed");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // A number of 0 is refused as blank. Having no bed is the last fault here, so the focus lands
    // on dbcboBed.
    QTest::newRow("three faults, the bed's is the last")
        << u"0"_s << false << false << QString()
        << u"Cannot save - \nTotal Amount cannot be zero\nBill No. cannot be blank\n"
           u"Room/Bed cannot be blank\n"_s
        << u"dbcboBed"_s;
    // With the total as the only fault the focus goes to a button that adds a line, since the
    // total itself cannot be typed right.
    QTest::newRow("no line") << u"5"_s << true << false << QString()
                             << u"Cannot save - \nTotal Amount cannot be zero\n"_s << u"cmdRoom"_s;
    // One DRESSING makes a total of 50, so a discount of 60 is 10 too much.
    QTest::newRow("discount above the total")
        << u"5"_s << true << true << u"60"_s
        << u"Cannot save - \nThe discount cannot be more than the total.\n"_s << u"txtDiscount"_s;
}

void tst_frmIndoorBill::refusedSaves()
{
    QFETCH(QString, number);
    QFETCH(bool, withBed);
    QFETCH(bool, withLine);
    QFETCH(QString, discount);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    indoor::frmIndoorBill form;
    form.show();
    // The number comes first because passing it is what starts the new bill; the bed and the lines
    // are entered into that bill afterwards.
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(number);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    if (withBed)
        child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
    if (withLine) {
        whenPicking({u"DRESSING"_s}, {}, true);
        click(form, u"cmdProcedure"_s);
    }
    // The rows without a discount pass a null string, which leaves the box empty.
    child<QLineEdit>(form, u"txtDiscount"_s)->setText(discount);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{message});
    // The form's own focusWidget() remembers which child was given the focus even when the window
    // is not active, so this test need not wait for activation.
    QCOMPARE(form.focusWidget()->objectName(), focus);
    // A refusal must leave the clerk in the same new bill, with no header written.
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 0);
}

// The expected totals follow from the amounts: 250 + 300.5 = 550.5, less 600 gives -49.5 and less
// 100 gives 450.5.
void tst_frmIndoorBill::discountIsCheckedAtSaveOnly_data()
{
    QTest::addColumn<QStringList>("amounts"); // of Others lines
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("refusal"); // at Save; empty: saved
    // An empty discount counts as 0, and 0 is more than -100. A bare comparison of discount and
    // total would refuse this bill, so the row guards the exception for negative totals.
    QTest::newRow("a negative total without discount")
        << QStringList{u"-100"_s} << QString() << u"-100"_s << u"-100"_s << QString();
    QTest::newRow("a discount above the total")
        << QStringList{u"250"_s, u"300.5"_s} << u"600"_s << u"550.5"_s << u"-49.5"_s
        << u"Cannot save - \nThe discount cannot be more than the total.\n"_s;
    QTest::newRow("a discount within the total")
        << QStringList{u"250"_s, u"300.5"_s} << u"100"_s << u"550.5"_s << u"450.5"_s << QString();
}

// Leaving the discount is never refused and shows the totals it makes; Save refuses a discount
// above the total, and a bill whose total is negative passes.
void tst_frmIndoorBill::discountIsCheckedAtSaveOnly()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, discount);
    QFETCH(QString, total);
    QFETCH(QString, grandTotal);
    QFETCH(QString, refusal);
    indoor::frmIndoorBill form;
    form.show();
    // The test leaves the discount box with a real Tab key, and focus moves reach the widgets only
    // in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"5"_s);
    form.dtpAdmDate_GotFocus();
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    // The lines are put straight into the grid, so amounts such as -100 need no dialog. Setting
    // the rows to 0 first makes sure that nothing else counts in the total.
    grid->setRows(0);
    int serial = 0;
    // Type 6 is Others. The quantity is 1, so the same text serves as rate and as amount; the
    // serial is raised before it is passed and so begins at 1.
    for (const QString &amount : std::as_const(amounts))
        grid->appendLine(shownLine(u"ADJUSTMENT"_s, {}, 6, amount, u"1"_s, amount), ++serial);
    auto *box = child<QLineEdit>(form, u"txtDiscount"_s);
    box->setFocus();
    QTest::keyClicks(box, discount);
    QTest::keyClick(box, Qt::Key_Tab);
    // Both checks are needed: the focus has really left the box, and no message came up on the
    // way.
    QVERIFY(!box->hasFocus());
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(text(form, u"txtTotalAmount"_s), total);
    QCOMPARE(text(form, u"txtGrandTotal"_s), grandTotal);
    // Planned for every row, although a refused save does not get as far as the question.
    m_fixture->messages().planAnswer(ui::Answer::No); // no print
    click(form, u"cmdSave"_s);
    if (refusal.isEmpty()) {
        QCOMPARE(rows(u"SELECT BillNo, TotalAmount, GrandTotalAmount FROM IndoorBill"_s),
                 QStringList{u"5|"_s + total + u'|' + grandTotal});
    } else {
        // The refusal is the only text, which also shows that no print question followed it.
        QCOMPARE(m_fixture->messages().texts(), QStringList{refusal});
        QCOMPARE(m_fixture->count(u"IndoorBill"_s), 0);
    }
}

// An amount cell that is no number (no window writes one today) stops the sum with the error
// box, and the totals shown stay as they were.
void tst_frmIndoorBill::amountThatIsNoNumberLeavesTheTotals()
{
    indoor::frmIndoorBill form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"5"_s);
    form.dtpAdmDate_GotFocus();
    auto *grid =
        startingLines(form, shownLine(u"DRESSING"_s, u"P1"_s, 1, u"40"_s, u"1"_s, u"40"_s));
    auto *box = child<QLineEdit>(form, u"txtDiscount"_s);
    box->setFocus();
    // A first pass through the empty discount box works out the totals, which gives the 200 that
    // must still stand after the error.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
    // The second character is the letter O and not a zero, so the cell looks like 40 but cannot be
    // read as a number.
    grid->setCell(0, kit::LineRole::Amount, u"4O"_s);
    box->setFocus();
    QTest::keyClicks(box, u"10"_s);
    QTest::keyClick(box, Qt::Key_Tab);
    // Two digits and a Tab went to the box, yet the error may be told just once. The net stays at
    // 200 even though a discount of 10 is now typed.
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Error No.: 13\nError: Type mismatch\nin module:calculateTotal"_s});
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
    QCOMPARE(text(form, u"txtGrandTotal"_s), u"200"_s);
}

// A bill removed or renumbered at another workstation after it was shown: its save is refused
// with a message, and no line or doctor row is written under no bill.
void tst_frmIndoorBill::modifyOfABillNoLongerStoredWritesNothing()
{
    storeBill(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    click(form, u"cmdModify"_s);
    // Stands for the other workstation. A bill is found by its number and year together, so a
    // changed year is enough for the loaded bill 1 of 2026 to be gone.
    db::run(db::connection(), u"UPDATE IndoorBill SET Year = '2025'"_s); // the year corrected
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"This bill is no longer stored as it was loaded: another workstation "
                         u"changed or removed it. It was not saved; nothing was written."_s});
    // The update touched the header alone, so the four lines still carry 2026. Their count shows
    // that the refused save neither deleted them nor wrote them a second time.
    QCOMPARE(m_fixture->count(u"IndoorBillDetail"_s, u"Year = '2026'"_s), 4);
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 1);
    // The window stays in Modify, so the clerk's changes are not thrown away with the refusal.
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
}

// Only the bills of the current year count, ordered by the value of their numbers.
void tst_frmIndoorBill::numbersByValueWithinTheYear()
{
    // As text, 10 sorts before 9: the highest number would be 9 and the next one, 10, is taken
    // already. By value the highest is 10 and the next is 11. If the bill of 2025 counted, the
    // proposal would be 12.
    storeBill(u"9"_s);
    storeBill(u"10"_s);
    storeBill(u"11"_s, u"2025"_s);
    indoor::frmIndoorBill form;
    form.show();
    QCOMPARE(text(form, u"txtBillNo"_s), u"11"_s);
    click(form, u"cmdLast"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"10"_s);
    QVERIFY(form.isLoaded());
    click(form, u"cmdFirst"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"9"_s);
    click(form, u"cmdNext"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"10"_s);
    click(form, u"cmdNext"_s); // past the last: the next free number, an empty window
    QCOMPARE(text(form, u"txtBillNo"_s), u"11"_s);
    QVERIFY(!form.isLoaded());
    QVERIFY(child<QPushButton>(form, u"cmdClose"_s)->isVisibleTo(&form));
    QVERIFY(!child<QPushButton>(form, u"cmdModify"_s)->isVisibleTo(&form));
    // Bill 11 of the year before is not found: a new bill may be started under its number.
    form.dtpAdmDate_GotFocus();
    QVERIFY(!form.isLoaded());
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QVERIFY(gridLines(form).isEmpty());
}

// A stored bill is shown, lines of every type placed or typed anew (registration lines, typed only
// where the bill takes charges only, are stored ones), saved, shown and saved again: the same rows
// both times.
void tst_frmIndoorBill::everyLineTypeSavesAndLoadsBackUnchanged()
{
    chargeMasters(m_fixture->db());
    storeBill(u"1"_s);
    const QString line = u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty,"
                         u" Rate, Amount, TypeCode, Description, UserName, UserCode, Year)"
                         u" VALUES ('1', ?, '', '', 1, ?, ?, ?, ?, 'MEENA', '5', '2026')"_s;
    // The values fill serial, rate, amount, type and description. Serial 6 leaves a gap after the
    // four stored lines, and the save has to close it: the line comes back as number 5.
    db::run(m_fixture->db(), line, {6, 50, 50, 7, u"REGISTRATION FEES"_s});
    // Loads bill 1 and goes on to Modify, so that both passes below start in the same way.
    const auto open = [](indoor::frmIndoorBill &form) {
        form.show();
        child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
        form.dtpAdmDate_GotFocus();
        click(form, u"cmdModify"_s);
    };
    const QString stored = u"SELECT SlNo, DiagCode, InvCode, Qty, Rate, Amount, TypeCode,"
                           u" Description FROM IndoorBillDetail ORDER BY SlNo"_s;
    const QString team = u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                         u" OperationAmount FROM OperationDistribution ORDER BY SlNo"_s;
    {
        // The first window is destroyed at the end of this block. The second one can then show
        // only what the database holds, not anything left over in memory.
        indoor::frmIndoorBill form;
        open(form);
        // The dialogs are nested: OK in the first opens the second before it returns. The plan for
        // the quantity dialog must therefore be made inside the first callback, ahead of that OK.
        support::whenDialogShows(u"frmBillProcedure"_s, [](QDialog *dialog) {
            dialog->findChild<QListWidget *>(u"lstProcedure"_s)->item(1)->setSelected(true);
            support::whenDialogShows(u"frmEquipmentQty"_s, [](QDialog *quantities) {
                // Column 1 takes the quantity. At a rate of 100, 1.5 makes 150, so the fraction
                // has to survive both the saving and the loading.
                quantities->findChild<ui::FlexGrid *>(u"msgName"_s)->setTextMatrix(0, 1, u"1.5"_s);
                quantities->findChild<QPushButton *>(u"cmdOK"_s)->click();
            });
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        click(form, u"cmdEquipment"_s); // OXYGEN, 1.5
        whenPicking({u"DR SEN"_s}, {}, true);
        click(form, u"cmdDrVisit"_s);
        support::whenDialogShows(u"frmBillInvestigation"_s, [](QDialog *dialog) {
            dialog->findChild<QListWidget *>(u"lstProcedure(2)"_s)->item(0)->setSelected(true);
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        click(form, u"cmdInvestigation"_s); // BLOOD SUGAR at CITY LAB
        for (const auto &[button, typed] :
             {std::pair{u"cmdOperativeProcedure"_s, QStringList{u"APPENDIX|1000"_s}},
              std::pair{u"cmdOthers"_s, QStringList{u"DIET|160"_s, u"LAUNDRY|40"_s}},
              std::pair{u"cmdOTCharges"_s, QStringList{u"OT CHARGE|900"_s}},
              std::pair{u"cmdRoom"_s, QStringList{u"BED CHARGES|300"_s}}}) {
            whenEditing(typed, true);
            click(form, button);
        }
        click(form, u"cmdSave"_s);
    }
    const QStringList lines = rows(stored);
    // Lines that were already stored come first in their old order, the new ones follow in the
    // order of the clicks. InvCode holds the code that fits the type: P1, I2, E1, or 4 for the
    // doctor; typed lines have none.
    QCOMPARE(lines,
             (QStringList{u"1|||1|1000|1000|2|APPENDIX"_s,
                          u"2||P1|1|40|40|1|DRESSING"_s,
                          u"3|D1|I1|2|150|300|4|X-RAY"_s,
                          u"4|||1|160|160|6|DIET"_s,
                          u"5|||1|50|50|7|REGISTRATION FEES"_s,
                          u"6||E1|1.5|100|150|5|OXYGEN"_s,
                          u"7||4|1|12.5|12.5|3|DR SEN"_s,
                          u"8|D1|I2|1|40|40|4|BLOOD SUGAR"_s,
                          u"9|||1|40|40|6|LAUNDRY"_s,
                          u"10|||1|900|900|8|OT CHARGE"_s,
                          u"11|||1|300|300|9|BED CHARGES"_s}));
    const QStringList doctors = rows(team);
    QCOMPARE(doctors.size(), 2);
    {
        indoor::frmIndoorBill form;
        open(form);
        // Nothing is changed before this save, so a difference in the rows below can come only
        // from loading or writing.
        click(form, u"cmdSave"_s);
    }
    QCOMPARE(rows(stored), lines);
    QCOMPARE(rows(team), doctors);
    // The eleven amounts add up to 2992.5; the half comes from the doctor's visit at 12.5.
    QCOMPARE(rows(u"SELECT TotalAmount FROM IndoorBill"_s), QStringList{u"2992.5"_s});
}

// The button texts are compared with their & signs, so a lost or moved shortcut letter fails as
// well. Edition 7 is the one tried for the second set.
void tst_frmIndoorBill::typeButtonsByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("edition 5") << 5
                               << QStringList{
                                      u"&Registration"_s, u"Room"_s, u"&OT Charges"_s, u"Others"_s};
    QTest::newRow("other editions") << 7
                                    << QStringList{u"Op. Proc."_s,
                                                   u"Procedure"_s,
                                                   u"Room"_s,
                                                   u"Dr.'s Visit"_s,
                                                   u"&OT Charges"_s,
                                                   u"Investigation"_s,
                                                   u"Equipment"_s,
                                                   u"Others"_s};
}

void tst_frmIndoorBill::typeButtonsByEdition()
{
    QFETCH(int, edition);
    QFETCH(QStringList, buttons);
    // The edition is set before the window is built, so the buttons are laid out for it from the
    // start.
    m_fixture->setEdition(edition);
    indoor::frmIndoorBill form;
    form.show();
    QStringList shown;
    const auto all = child<QWidget>(form, u"fraBillDetail"_s)->findChildren<QPushButton *>();
    for (const QPushButton *button : all) {
        // cmdRemove stands in the same frame but adds no line type, so it is left out.
        if (button->isVisibleTo(&form) && button->objectName() != u"cmdRemove")
            shown << button->text();
    }
    // Joined to one text, a mismatch prints both lists in full; comparing the lists themselves
    // would report just the first place where they differ.
    QCOMPARE(shown.join(u", "_s), buttons.join(u", "_s));
}

// Keys only: the number is passed with Tab, which starts the bill; the bed by the arrows; the
// procedure button by Tab and Space; Save by its letter.
void tst_frmIndoorBill::keyboardFlow()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, {});
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    // The key goes to whichever widget has the focus at that moment, so every step depends on the
    // focus order that the checks between the keys confirm.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtBillNo"_s);
    press(Qt::Key_Tab);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dbcboBed"_s);
    // The arrow chooses a bed in the combo, and the bed brings its patient's name.
    press(Qt::Key_Down);
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdOperativeProcedure"_s);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdProcedure"_s);
    whenPicking({u"INJECTION"_s}, {}, true);
    press(Qt::Key_Space);
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"20"_s);
    main.activateWindow(); // back from the pick list
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdProcedure"_s);
    // A shortcut letter works only in the active window, which is why the main window was
    // activated again after the pick list closed.
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(storedLines(u"1"_s), QStringList{u"1||P2|1|20|20|1|INJECTION|Administrator|2026"_s});
    // The window is ready for the next bill: the focus is back in the number, which already shows
    // 2.
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtBillNo"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"2"_s);
}

// Keys only: two other charges, a discount typed and Save by its letter at once; the net shows
// what the discount makes while it is typed, and that is what is stored.
void tst_frmIndoorBill::netFollowsTheDiscountAsTyped()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, fromBed(u"1"_s));
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    child<QPushButton>(form, u"cmdOthers"_s)->setFocus();
    m_fixture->messages().planAnswer(ui::Answer::No); // no print
    support::KeyFlow flow;
    // Each press names the key and the widget that must have the focus afterwards. Tab on an empty
    // description ends the typing and leads to cmdOK. The two charges make 150 + 75 = 225.
    flow.press(u"Space"_s, u"txtDescription"_s)
        .type(u"Dressing"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .type(u"150"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .type(u"Injection"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .type(u"75"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .press(u"Tab"_s, u"cmdOK"_s)
        .press(u"Space"_s, u"cmdOthers"_s)
        .pressUntil(u"Tab"_s, u"txtDiscount"_s)
        .type(u"2"_s)
        .check(u"the net less 2"_s, [&form] { return text(form, u"txtGrandTotal"_s) == u"223"; })
        .type(u"5"_s)
        .check(u"the net less 25"_s,
               [&form] {
                   // After the 2 and the 5 the box holds 25, so the net is 225 - 25 = 200, while
                   // the total itself must not move. Alt+S follows with the focus still in the
                   // box.
                   return text(form, u"txtTotalAmount"_s) == u"225"
                          && text(form, u"txtGrandTotal"_s) == u"200";
               })
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT DiscountAmount, TotalAmount, GrandTotalAmount FROM IndoorBill"_s),
             QStringList{u"25|225|200"_s});
}

// Two workstations proposed the same number: each bill gets its own number and keeps its own
// lines; the second is told the number it got.
void tst_frmIndoorBill::concurrentSavesGetTheirOwnNumbers()
{
    // A second connection to the same database plays the other workstation.
    const auto second = m_fixture->openSecond(u"second"_s);
    const indoor::BillSaver saver{u"Administrator"_s, admin, u"2026"_s};
    // Every bill built here asks for number 1 and has one Others line, so the two differ in
    // description and amount alone.
    const auto billOf = [](const QString &description, int amount) {
        indoor::IndoorBill bill;
        bill.patientCode = u"7"_s;
        bill.billNo = u"1"_s;
        bill.date = QDate(2026, 6, 15);
        bill.total = bill.grandTotal = core::Money::whole(amount);
        bill.lines.append(
            {1, {}, {}, 1, core::Money::whole(amount), core::Money::whole(amount), 6, description});
        return bill;
    };
    QCOMPARE(indoor::expectedBillNo(m_fixture->db(), u"2026"_s), u"1"_s);
    QCOMPARE(indoor::expectedBillNo(second, u"2026"_s), u"1"_s);
    // saveIndoorBill returns the number the bill was really stored under. The first bill gets the
    // 1 it asked for; the second asks for 1 too and is given 2.
    QCOMPARE(indoor::saveIndoorBill(m_fixture->db(), billOf(u"FIRST"_s, 10), {}, saver), u"1"_s);
    QCOMPARE(indoor::saveIndoorBill(second, billOf(u"SECOND"_s, 20), {}, saver), u"2"_s);
    QCOMPARE(rows(u"SELECT BillNo, TotalAmount FROM IndoorBill ORDER BY BillNo"_s),
             (QStringList{u"1|10"_s, u"2|20"_s}));
    // The lines have to follow the number that was given, not the one asked for; otherwise both
    // would end up under bill 1.
    QCOMPARE(storedLines(u"1"_s), QStringList{u"1|||1|10|10|6|FIRST|Administrator|2026"_s});
    QCOMPARE(storedLines(u"2"_s), QStringList{u"1|||1|20|20|6|SECOND|Administrator|2026"_s});
}

// A save the database refuses part-way leaves the stored bill as it was and the window as the
// clerk left it: told, not printed, not cleared.
void tst_frmIndoorBill::failedSaveKeepsTheStoredBill()
{
    storeBill(u"1"_s);
    // Taken before the window opens, so the lines can be compared with what was there before the
    // save was tried.
    const QStringList before = storedLines(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    click(form, u"cmdModify"_s);
    // The team's share is written last, after the header and the lines; it is more than an
    // amount column keeps.
    child<ui::FlexGrid>(form, u"msgDoctor"_s)->setTextMatrix(0, 6, u"100000000000"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().shown.size(), 1);
    QVERIFY(!m_fixture->messages().texts().contains(u"Print Indoor Bill"_s));
    QCOMPARE(storedLines(u"1"_s), before);
    // By the time the share is refused, the header and the lines have been written in the same
    // save. Finding 1500 and MEENA again shows that those writes were undone too.
    QCOMPARE(rows(u"SELECT TotalAmount, UserName FROM IndoorBill"_s), QStringList{u"1500|MEENA"_s});
    QCOMPARE(m_fixture->count(u"OperationDistribution"_s), 2);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
    QCOMPARE(gridLines(form).size(), 4);
}

// The class with Q_OBJECT stands in a .cpp, so its moc output has to be included in the same
// place, after the class; without it the meta-object that Qt Test finds the slots through would be
// missing.
HOSPITAL_TEST(tst_frmIndoorBill)
#include "tst_frmIndoorBill.moc"
