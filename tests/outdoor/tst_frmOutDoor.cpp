/*
 * Drives the outdoor receipt windows with synthesized keys and clicks, then checks three things:
 * what the widgets show, which messages came up, and which rows the database holds. One window
 * class, OlderReceiptWindow, is built from different form names, so the same steps can run on the
 * receipt desk, the modify form and the consultation form. Shared master data (three procedures
 * and one doctor) is inserted before each test, and a test adds the receipts it needs by SQL or by
 * typing them. Answers to message boxes are queued before the step that raises them. Key flows are
 * queued as well and play only when run() is called.
 */
#include "older_rows.h"

#include <core/session/globals.h>
#include <outdoor/older/older_forms.h>
#include <outdoor/older/older_receipt_window.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <reports/frmShowReport.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using older::box;
using older::rows;
using older::run;
using older::showActive;
using outdoor::OlderReceiptWindow;
using support::child;

// The procedure receipt desk and its modify form, driven by keys: a receipt of three typed
// procedures saved, printed, corrected and deleted, and what the grid's boxes take.
class tst_frmOutDoor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and once per data row
    // where a function has a table, so rows never share stored receipts or logged messages.
    void init();
    void cleanup();
    void receiptSavedModifiedAndDeletedByKeys();
    // Qt Test pairs a table with its test by name: the slot called like the test plus _data.
    // Renaming one without the other leaves the test without its columns, and QFETCH then fails.
    void gridCommits_data();
    void gridCommits();
    void modifyFormStoresNoNewReceipt();
    void nextAfterTheLastReceiptStaysOnTheNextNumber_data();
    void nextAfterTheLastReceiptStaysOnTheNextNumber();
    void discountIsChecked_data();
    void discountIsChecked();
    void totalsFollowWhatIsTyped_data();
    void totalsFollowWhatIsTyped();

private:
    // Replaced in init() and released in cleanup(). The tests compare whole tables and the whole
    // message list, so they depend on starting from a new one.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

platform::ui::FlexGrid *grid(QWidget &form)
{
    return child<platform::ui::FlexGrid>(form, u"msgProcedure"_s);
}

// Flattens the grid to text so that one comparison covers it: columns joined by '|', rows by a
// line break. An empty cell still gives its separator, so an empty five-column line reads "||||".
QString cells(QWidget &form)
{
    QStringList lines;
    const auto *lineGrid = grid(form);
    for (int row = 1; row < lineGrid->Rows(); ++row) {
        QStringList line;
        for (int col = 0; col < lineGrid->Cols(); ++col)
            line << lineGrid->TextMatrix(row, col);
        lines << line.join(u'|');
    }
    return lines.join(u'\n');
}

} // namespace

void tst_frmOutDoor::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    m_fixture->setEdition(1); // the base edition's bill
    // The desk still saves its own receipts with an empty fYear, as the first test expects. A row
    // with fYear '2026' is therefore a different receipt, even under the same number.
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->grantRights(admin, u"T02"_s, {true, true, true, true});
    m_fixture->grantRights(admin, u"T4"_s, {true, true, true, true});
    // The names begin with different letters, so "dr", "ec" and "x" each pick one procedure. Only
    // P2 has FixedRate 1, which is what keeps the desk's fee box shut for it.
    run(u"INSERT INTO HProc (Code, Name, Fees, FixedRate) VALUES ('P1', 'DRESSING', 150, 0),"
        u" ('P2', 'ECG', 200, 1), ('P3', 'X-RAY CHEST', 300, 0)"_s);
    // Typing "se" in the referring doctor's box finds this row, and the receipt then stores the
    // code D1, not the name.
    run(u"INSERT INTO Doctor (Code, Name, Consultant) VALUES ('D1', 'SEN', 1)"_s);
}

void tst_frmOutDoor::cleanup()
{
    // A bill printed with Yes can leave a preview open as a top-level window that no test owns.
    // Previews are deleted while the fixture still exists, and before the next test starts.
    for (auto *preview : support::topLevels<reports::frmShowReport>())
        delete preview;
    m_fixture.reset();
}

// Keys only: a new patient's receipt of three procedures (the fixed-rate ECG at its master fee,
// the X-ray's fee typed over) with a discount left out, printed; then corrected and deleted in
// the modify form, while a per-year desk's receipt of the same number in another year stays.
void tst_frmOutDoor::receiptSavedModifiedAndDeletedByKeys()
{
    OlderReceiptWindow desk(outdoor::olderForm(u"frmOutDoor"_s));
    showActive(desk);
    QCOMPARE(support::KeyFlow::focused(), u"txtNewSnoYear"_s);
    // Queued before the keys are played, because the question comes up inside entry.run(), while
    // Alt+S is being handled.
    m_fixture->messages().planAnswer(ui::Answer::Yes); // Print Bill
    support::KeyFlow entry;
    // The second argument of press() names the box expected to hold the focus afterwards, so the
    // chain also fixes the tab order. The name is typed in small letters and stored as RAVI, while
    // the address keeps its case.
    entry.press(u"Tab"_s, u"txtYear"_s)
        .press(u"Tab"_s, u"dtpDate"_s)
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"ravi"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"cboSex"_s)
        .press(u"Tab"_s, u"txtAdd1"_s)
        .type(u"Main Road"_s)
        .press(u"Tab, Tab, Tab"_s, u"txtRef"_s)
        .type(u"se"_s)
        .press(u"Return"_s, u"txtRef"_s)
        .press(u"Tab"_s, u"txtProcedure"_s)
        .type(u"dr"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .press(u"Return"_s, u"txtProcedure"_s)
        .type(u"ec"_s)
        .press(u"Return"_s, u"msgProcedure"_s)
        .check(u"the ECG's fee is fixed"_s,
               [&desk] { return cells(desk).contains(u"ECG|200||P2|Y"_s); })
        .press(u"Return"_s, u"txtProcedure"_s)
        .type(u"x"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"275"_s)
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    // Only here are the queued keys sent. The checks are lambdas for that reason: they read the
    // window at their place in the sequence, not while the chain is being built.
    QVERIFY2(entry.run(), qPrintable(entry.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    // 150 + 200 + 275 = 625, with the X-ray at the typed 275 instead of its master fee of 300. The
    // discount never entered is stored as 0, and the text ends in '|' because fYear is empty.
    QCOMPARE(rows(u"SELECT SnoYear, SnoOldYear, SnoMonth, BillFees, Discount, Printed, fYear FROM"
                  u" OutDoorProc"_s),
             u"1|1|1|625|0|0|"_s);
    QCOMPARE(rows(u"SELECT SlNo, ProcCode, ProcFees FROM OutDoorProcBill ORDER BY SlNo"_s),
             u"1|P1|150\n2|P2|200\n3|P3|275"_s);
    QCOMPARE(rows(u"SELECT SnoYear, Name, RefDr, Add1 FROM OutDoor"_s), u"1|RAVI|D1|Main Road"_s);
    QVERIFY(
        support::matchesGolden(u"documents/2_older_receipt.txt"_s,
                               support::fileBytes(platform::settings::homeFile(u"ODPBill.txt"_s))));

    // A per-year desk's receipt 1 of this financial year.
    run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, BillFees) VALUES ('1', '1', '2026',"
        u" 999)"_s);
    // 999 matches no fee of the desk's own receipt, so finding it in the print, or missing it
    // after the delete, would show that the two years were mixed up.
    run(u"INSERT INTO OutDoorProcBill (SnoYear, fYear, SlNo, ProcCode, ProcFees) VALUES ('1',"
        u" '2026', 1, 'P1', 999)"_s);
    // A second window on the same data: what it loads comes from the stored rows, not from the
    // state of the desk window above.
    OlderReceiptWindow modify(outdoor::olderForm(u"frmOutDoorProcedureModify"_s));
    showActive(modify);
    QCOMPARE(support::KeyFlow::focused(), u"txtYear"_s);
    // Answers are used in the order they are queued: the first goes to the question after Alt+S,
    // the second to the one after Alt+D.
    m_fixture->messages().planAnswer(ui::Answer::Yes); // Print Bill
    m_fixture->messages().planAnswer(ui::Answer::Yes); // Are you sure, Delete
    support::KeyFlow change;
    // No number is typed, as the form opens with receipt 1 already in txtYear. Saving returns the
    // focus there, so a second Return loads the corrected receipt afresh before it is deleted.
    change.press(u"Return"_s, u"dtpDate"_s)
        .check(u"receipt 1 with its lines"_s,
               [&modify] {
                   // This form's grid has four columns, without the Y/N flag that ends each line
                   // at the desk. The total is again 150 + 200 + 275.
                   return cells(modify) == u"DRESSING|150||P1\nECG|200||P2\nX-RAY CHEST|275||P3"
                          && box(modify, u"txtTotal"_s)->text() == u"625";
               })
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"ravi kumar"_s)
        .press(u"Alt+S"_s, u"txtYear"_s)
        .press(u"Return"_s, u"dtpDate"_s)
        .check(
            u"loaded again"_s,
            [&modify] { return child<QLineEdit>(modify, u"txtName"_s)->text() == u"RAVI KUMAR"; })
        .press(u"Alt+D"_s, u"txtYear"_s);
    QVERIFY2(change.run(), qPrintable(change.failure()));
    // The message list is never cleared during a test, so the first "Print Bill" is the one from
    // the desk's save.
    QCOMPARE(m_fixture->messages().texts(),
             (QStringList{u"Print Bill"_s, u"Print Bill"_s, u"Are you sure, Delete"_s}));
    // Both forms print to the same file. The corrected name can only be in it if the modify form
    // wrote it again.
    const QString printed =
        QString::fromUtf8(support::fileBytes(platform::settings::homeFile(u"ODPBill.txt"_s)));
    QVERIFY2(printed.contains(u"RAVI KUMAR"_s) && printed.contains(u"625.00"_s)
                 && !printed.contains(u"999"_s),
             qPrintable(printed));
    // The delete has to match on year as well as number: receipt 1 with the empty fYear is gone
    // from both tables and the 2026 one is left. The patient's visit row stays, with the corrected
    // name.
    QCOMPARE(rows(u"SELECT SnoYear, fYear, BillFees FROM OutDoorProc"_s), u"1|2026|999"_s);
    QCOMPARE(rows(u"SELECT fYear, ProcFees FROM OutDoorProcBill"_s), u"2026|999"_s);
    QCOMPARE(rows(u"SELECT Name FROM OutDoor"_s), u"RAVI KUMAR"_s);
}

// Desk lines have five cells and modify lines four, so the expected texts differ in length even
// where both forms behave alike.
void tst_frmOutDoor::gridCommits_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("procedure"); // typed into the procedure box of line 1
    QTest::addColumn<QString>("fee");       // typed into the fee box, when it opens
    QTest::addColumn<QString>("line");      // line 1 as the grid holds it
    QTest::addColumn<QString>("total");

    const QString desk = u"frmOutDoor"_s;
    const QString modify = u"frmOutDoorProcedureModify"_s;
    // clang-format off
    QTest::newRow("desk, fee typed over") << desk << u"dr"_s << u"120"_s << u"DRESSING|120||P1|N"_s << u"120"_s;
    // The 999 is never typed, since the fee box stays hidden for a fixed rate. The line keeps the
    // master fee of 200.
    QTest::newRow("desk, fixed fee, no box") << desk << u"ec"_s << u"999"_s << u"ECG|200||P2|Y"_s << u"200"_s;
    // The desk's cell ends up with the digits alone. The modify form, given the same "12a", keeps
    // the letter in the cell and counts 12 in the total.
    QTest::newRow("desk, a letter in capitals") << desk << u"dr"_s << u"12a"_s << u"DRESSING|12||P1|N"_s << u"12"_s;
    QTest::newRow("desk, emptied line") << desk << QString() << u"50"_s << u"||||"_s << u"0"_s;
    // No procedure starts with "drx", so the pick stays on the last one that matched, DRESSING.
    QTest::newRow("desk, letters past the last match") << desk << u"drx"_s << u"120"_s << u"DRESSING|120||P1|N"_s << u"120"_s;
    // The modify form does not hold to the fixed rate: its fee box opens for the ECG and 180
    // replaces 200.
    QTest::newRow("modify, fixed fee typed over") << modify << u"ec"_s << u"180"_s << u"ECG|180||P2"_s << u"180"_s;
    QTest::newRow("modify, a letter as typed") << modify << u"dr"_s << u"12a"_s << u"DRESSING|12a||P1"_s << u"12"_s;
    // The fee typed stays in the cell, but a line without a procedure adds nothing, so the total
    // is 0.
    QTest::newRow("modify, emptied line") << modify << QString() << u"50"_s << u"|50||"_s << u"0"_s;
    QTest::newRow("modify, letters past the last match") << modify << u"drx"_s << u"12a"_s << u"DRESSING|12a||P1"_s << u"12"_s;
    // clang-format on
}

// A procedure picked into line 1, then its fee box (if it opens) typed into and left by a click
// elsewhere: what line 1 holds and what the total counts.
void tst_frmOutDoor::gridCommits()
{
    QFETCH(QString, form);
    QFETCH(QString, procedure);
    QFETCH(QString, fee);
    QFETCH(QString, line);
    QFETCH(QString, total);
    OlderReceiptWindow window(outdoor::olderForm(form));
    showActive(window);
    if (form == u"frmOutDoor") {
        box(window, u"txtNewSnoYear"_s)->setFocus();
        QTest::keyClick(box(window, u"txtNewSnoYear"_s), Qt::Key_Tab); // a new entry
    } else {
        run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name) VALUES ('1', '', '1', 'A')"_s);
        run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear) VALUES ('1', '1', '')"_s);
        run(u"INSERT INTO OutDoorProcBill (SnoYear, fYear, SlNo, ProcCode, ProcFees) VALUES ('1',"
            u" '', 1, 'P3', 300)"_s);
        box(window, u"txtYear"_s)->setText(u"1"_s);
        QTest::keyClick(box(window, u"txtYear"_s), Qt::Key_Return); // loads receipt 1
    }
    // Both ways in must have left View mode, otherwise the edit boxes used below would not be
    // expected to open.
    QCOMPARE(window.mode() == OlderReceiptWindow::View, false);
    auto *lines = grid(window);
    lines->setFocus();
    // Making the cell current is what brings the procedure box up over it, as the visibility check
    // confirms.
    lines->setCurrentCell(1, 0);
    QLineEdit *name = box(window, u"txtProcedure"_s);
    QVERIFY(name->isVisible());
    name->selectAll();
    // Typing an empty string would send no key and leave the old name in place, so the emptied
    // cases delete the selected text instead.
    if (procedure.isEmpty())
        QTest::keyClick(name, Qt::Key_Delete);
    else
        QTest::keyClicks(name, procedure);
    QTest::keyClick(name, Qt::Key_Return); // the pick
    lines->setCurrentCell(1, 1);
    // The fee box has a different name in each form. It may also stay hidden, in which case the
    // fee of the data row is not used.
    QLineEdit *amount = box(window, form == u"frmOutDoor" ? u"txtAmount"_s : u"txtFees"_s);
    if (amount->isVisible()) {
        amount->selectAll();
        QTest::keyClicks(amount, fee);
        box(window, u"txtRemarks"_s)->setFocus(); // left by a click elsewhere
    }
    QCOMPARE(cells(window).section(u'\n', 0, 0), line);
    QCOMPARE(box(window, u"txtTotal"_s)->text(), total);
}

// The modify form opens the newest number without a receipt (another desk's visit) for an entry,
// but stores nothing there, nor changes the patient row of the receipt shown before.
void tst_frmOutDoor::modifyFormStoresNoNewReceipt()
{
    // Visit 1 has a receipt in OutDoorProc. Visit 4, inserted below, has none, and that gap is
    // what the test is about.
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name) VALUES ('1', '', '1', 'A')"_s);
    run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear) VALUES ('1', '1', '')"_s);
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name) VALUES ('4', '2026', '2',"
        u" 'OTHER DESK')"_s);
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorProcedureModify"_s));
    showActive(form);
    box(form, u"txtYear"_s)->setText(u"1"_s);
    QTest::keyClick(box(form, u"txtYear"_s), Qt::Key_Return); // receipt 1 shown
    child<QPushButton>(form, u"cmdCancel"_s)->click();
    // Cancel offers the highest visit number, 4, although that row belongs to another year value
    // and has no receipt.
    QCOMPARE(box(form, u"txtYear"_s)->text(), u"4"_s);
    QTest::keyClick(box(form, u"txtYear"_s), Qt::Key_Return);
    QCOMPARE(form.mode(), int(OlderReceiptWindow::NewEntry));
    // Name and address are filled in so that the entry has something to save, and the single
    // message expected is the one about the missing receipt.
    box(form, u"txtName"_s)->setText(u"B"_s);
    box(form, u"txtAdd1"_s)->setText(u"ROAD"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"No receipt of this number is stored: nothing was saved."_s});
    // Patient 1 must still be called A: a save that wrote to the receipt shown earlier would have
    // turned it into B. VAL sorts the numbers, which are inserted as text, by value.
    QCOMPARE(rows(u"SELECT SnoYear, Name FROM OutDoor ORDER BY VAL(SnoYear)"_s),
             u"1|A\n4|OTHER DESK"_s);
    QCOMPARE(rows(u"SELECT SnoYear FROM OutDoorProc"_s), u"1"_s);
}

void tst_frmOutDoor::nextAfterTheLastReceiptStaysOnTheNextNumber_data()
{
    QTest::addColumn<QString>("form");
    // Name of the table the receipts are inserted into, as each kind of receipt has its own.
    QTest::addColumn<QString>("receipts");
    QTest::addColumn<bool>("returning"); // the second receipt is the first patient's again
    QTest::newRow("procedure receipts") << u"frmOutDoor"_s << u"OutDoorProc"_s << false;
    QTest::newRow("procedure receipts ahead of the visit rows")
        << u"frmOutDoor"_s << u"OutDoorProc"_s << true;
    QTest::newRow("consultation receipts")
        << u"frmOutDoorConsult"_s << u"OutDoorConsult"_s << false;
}

// ">" from the last receipt leaves the form cleared on the next free number, and again there;
// also where the receipts' numbers run ahead of the patients' visit rows, as a returning
// patient's receipt makes them.
void tst_frmOutDoor::nextAfterTheLastReceiptStaysOnTheNextNumber()
{
    QFETCH(QString, form);
    QFETCH(QString, receipts);
    QFETCH(bool, returning);
    for (const QString &number : {u"1"_s, u"2"_s}) {
        // For a returning patient only visit 1 is written, while receipts 1 and 2 both are. The
        // highest visit is then 1 and the highest receipt 2, so a next number taken from the
        // visits would be 2, already in use.
        if (!returning || number == u"1")
            run(u"INSERT INTO OutDoor (SnoYear, PatientCode, Name, fYear)"
                u" VALUES (?, ?, 'RAVI', '')"_s,
                {number, number});
        // A table name cannot be bound to a placeholder, so it is joined into the statement; the
        // values are bound. SnoOldYear points a receipt back to its visit, and for the returning
        // patient that is 1 on both.
        run(u"INSERT INTO "_s + receipts
                + u" (SnoYear, SnoOldYear, fYear, Remarks) VALUES (?, ?, '', 'R')"_s,
            {number, returning ? u"1"_s : number});
    }
    OlderReceiptWindow desk(outdoor::olderForm(form));
    showActive(desk);
    child<QPushButton>(desk, u"cmdLast"_s)->click();
    QCOMPARE(box(desk, u"txtNewSnoYear"_s)->text(), u"2"_s);
    // In the returning case there is no visit 2, so the name can only have come through the
    // receipt's link to visit 1.
    QCOMPARE(box(desk, u"txtName"_s)->text(), u"RAVI"_s);
    // Space presses the button that has the focus, so the button needs it before the flow starts.
    child<QPushButton>(desk, u"cmdNext"_s)->setFocus();
    // The first press steps off the last receipt to number 3. The second starts from that free
    // number and must neither move on to 4 nor fall back to a stored receipt.
    for (int press = 1; press <= 2; ++press) {
        support::KeyFlow flow;
        flow.press(u"Space"_s);
        QVERIFY2(flow.run(), qPrintable(flow.failure()));
        QCOMPARE(box(desk, u"txtNewSnoYear"_s)->text(), u"3"_s);
        QCOMPARE(box(desk, u"txtName"_s)->text(), QString());
    }
    QCOMPARE(m_fixture->messages().texts(), QStringList());
}

// Each row runs against a bill of 150, and BillFees is stored after the discount: 150 - 20 = 130,
// and 150 - 150 = 0. The limit itself is allowed, and 151 is the first value refused.
void tst_frmOutDoor::discountIsChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored"); // Discount|BillFees; empty: nothing saved
    const QStringList notANumber{u"Enter the discount as a number."_s};
    QTest::newRow("within the total") << u"20"_s << QStringList() << u"20|130"_s;
    QTest::newRow("the whole total") << u"150"_s << QStringList() << u"150|0"_s;
    QTest::newRow("above the total")
        << u"151"_s << QStringList{u"The discount cannot be more than the total."_s} << QString();
    // A text is refused as a whole, not read up to its first odd character: "12abc" does not count
    // as 12, nor "1,500" as 1.
    QTest::newRow("letters after the digits") << u"12abc"_s << notANumber << QString();
    QTest::newRow("a thousands separator") << u"1,500"_s << notANumber << QString();
}

// The discount of a receipt being modified is checked as it is left: a number within the total
// passes and is saved; a larger one, or a text that is no number, is refused with a message and
// the focus stays, so nothing wrong is stored.
void tst_frmOutDoor::discountIsChecked()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    run(u"INSERT INTO OutDoor (SnoYear, PatientCode, Name, Add1, fYear) VALUES"
        u" ('1', '1', 'RAVI', 'MAIN ROAD', '')"_s);
    run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, BillFees, Discount) VALUES"
        u" ('1', '1', '', 150, 0)"_s);
    run(u"INSERT INTO OutDoorProcBill (SnoYear, SlNo, ProcCode, ProcFees, fYear) VALUES"
        u" ('1', 1, 'P1', 150, '')"_s);
    OlderReceiptWindow desk(outdoor::olderForm(u"frmOutDoor"_s));
    showActive(desk);
    // Last brings up the stored receipt, and the second button then opens it for changes, which
    // the discount box needs.
    child<QPushButton>(desk, u"cmdLast"_s)->click();
    child<QPushButton>(desk, u"cmdModiy"_s)->click();
    QLineEdit *discount = box(desk, u"txtDiscount"_s);
    discount->setFocus();
    // Selects what the box already holds, so the typed text replaces the stored discount instead
    // of being added to it.
    QTest::keyClick(discount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(discount, typed);
    QTest::keyClick(discount, Qt::Key_Tab);
    QCOMPARE(m_fixture->messages().texts(), messages);
    // One comparison covers both outcomes: the focus is still in the box exactly when a message
    // was expected.
    QCOMPARE(support::KeyFlow::focused() == u"txtDiscount"_s, !messages.isEmpty());
    if (stored.isEmpty())
        return;
    // Planned only for the rows that get as far as saving, as the refused ones never reach the
    // print question.
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    child<QPushButton>(desk, u"cmdSave"_s)->click();
    QCOMPARE(rows(u"SELECT Discount, BillFees FROM OutDoorProc"_s), stored);
}

void tst_frmOutDoor::totalsFollowWhatIsTyped_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box"); // typed into last, Save pressed in it
    QTest::addColumn<QString>("typed");
    // Total|Grand Total as each character is typed (and after Esc, where one more is given).
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("stored"); // BillFees|Discount|the line's fee
    const QString desk = u"frmOutDoor"_s;
    QTest::newRow("desk: a new receipt's fee")
        << desk << u"txtAmount"_s << u"120"_s << QStringList{u"1|1"_s, u"12|12"_s, u"120|120"_s}
        << u"120|0|120"_s;
    // Two characters but three entries: after "12", Esc brings back DRESSING's master fee of 150,
    // and that is what gets stored.
    QTest::newRow("desk: a fee typed, then put back by Esc")
        << desk << u"txtAmount"_s << u"12"_s << QStringList{u"1|1"_s, u"12|12"_s, u"150|150"_s}
        << u"150|0|150"_s;
    // The discount changes the grand total only: after "2" it is 150 - 2 = 148, after "20" it is
    // 130. The line's fee stays 150.
    QTest::newRow("desk: the discount of a receipt modified")
        << desk << u"txtDiscount"_s << u"20"_s << QStringList{u"150|148"_s, u"150|130"_s}
        << u"130|20|150"_s;
    // This form has no grand total box, so the part after '|' is empty.
    QTest::newRow("modify form: a fee") << u"frmOutDoorProcedureModify"_s << u"txtFees"_s << u"80"_s
                                        << QStringList{u"8|"_s, u"80|"_s} << u"80|0|80"_s;
}

// Keys only, Save pressed by its letter in the box still being typed: the totals followed each
// character typed, and the receipt stores what they showed.
void tst_frmOutDoor::totalsFollowWhatIsTyped()
{
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    OlderReceiptWindow window(outdoor::olderForm(form));
    // Uses findChild, which gives null for a missing widget, because a form without a grand total
    // is a normal case here. The helper is written older::box since the local variable box hides
    // it.
    const auto totals = [&window] {
        const QLineEdit *grand = window.findChild<QLineEdit *>(u"txtTotalAmount"_s);
        return older::box(window, u"txtTotal"_s)->text() + u'|'
               + (grand ? grand->text() : QString());
    };
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow flow;
    // The fee box of the desk is tested on a new receipt, so that case starts with no receipt
    // stored. The other two need one to open.
    if (box != u"txtAmount") { // a stored receipt
        run(u"INSERT INTO OutDoor (SnoYear, PatientCode, Name, Add1, fYear) VALUES"
            u" ('1', '1', 'RAVI', 'MAIN ROAD', '')"_s);
        run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, BillFees, Discount) VALUES"
            u" ('1', '1', '', 150, 0)"_s);
        run(u"INSERT INTO OutDoorProcBill (SnoYear, SlNo, ProcCode, ProcFees, fYear) VALUES"
            u" ('1', 1, 'P1', 150, '')"_s);
    }
    showActive(window);
    // Each branch ends with the focus in the box under test, so the typing loop below is the same
    // for all three.
    if (box == u"txtAmount") {
        flow.press(u"Tab"_s, u"txtYear"_s)
            .press(u"Tab, Tab, Tab"_s, u"txtName"_s)
            .type(u"ravi"_s)
            .press(u"Tab, Tab, Tab, Tab"_s, u"cboSex"_s)
            .press(u"Tab"_s, u"txtAdd1"_s)
            .type(u"Main Road"_s)
            .pressUntil(u"Tab"_s, u"txtProcedure"_s)
            .type(u"dr"_s)
            .press(u"Return"_s, box);
    } else if (box == u"txtDiscount") {
        child<QPushButton>(window, u"cmdLast"_s)->click();
        child<QPushButton>(window, u"cmdModiy"_s)->click();
        flow.pressUntil(u"Tab"_s, box, 30);
    } else {
        flow.type(u"1"_s)
            .press(u"Return"_s, u"dtpDate"_s) // receipt 1
            .pressUntil(u"Tab"_s, u"txtProcedure"_s)
            .press(u"Return"_s, box);
    }
    // The expected text is copied into the lambda, as the check runs in flow.run(), long after
    // this pass of the loop has ended. "shown" must have at least as many entries as there are
    // characters typed.
    for (qsizetype i = 0; i < typed.size(); ++i)
        flow.type(typed.at(i))
            .check(u"the totals "_s + shown.at(i),
                   [totals, expected = shown.at(i)] { return totals() == expected; });
    if (shown.size() > typed.size())
        flow.press(u"Escape"_s).check(u"the totals "_s + shown.last(), [totals, &shown] {
            return totals() == shown.last();
        });
    // Pressed without leaving the box first, so the save itself has to take in a value that no
    // change of focus has committed.
    flow.press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    // Joining on the number alone is enough because these tables hold a single receipt with a
    // single line.
    QCOMPARE(rows(u"SELECT h.BillFees, h.Discount, l.ProcFees FROM OutDoorProc h"
                  u" JOIN OutDoorProcBill l ON l.SnoYear = h.SnoYear"_s),
             stored);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file:
// its generated code has to be compiled in this same unit.
HOSPITAL_TEST(tst_frmOutDoor)
#include "tst_frmOutDoor.moc"
