/*
 * Drives the receipt, refund, final bill and due windows through their widgets and keys, then
 * reads the outcome from the boxes, the recorded messages and the database tables. init() builds a
 * new fixture with the same small set of ward rows and receipts before each test function and each
 * of its data rows, so the sums expected below start from those rows and shift when they are
 * edited. A test usually opens a window, makes or browses an entry, and compares what was shown
 * and stored. An answer to a question such as "Print Receipt" has to be planned before the action
 * that raises it, because the question comes up inside that action. Two tests leave the windows
 * aside and call the store functions directly, for saves made at once and for a modify of a
 * document that is gone.
 */
#include "recording_host.h"

#include <app/frmMdiMain.h>
#include <core/calc/account_store.h>
#include <core/session/globals.h>
#include <indoor/receipts/frmFinalBill.h>
#include <indoor/receipts/frmIndoorReceipt.h>
#include <indoor/receipts/frmMRefund.h>
#include <indoor/receipts/frmViewReceiptPayment.h>
#include <indoor/receipts/receipt_store.h>
#include <indoor/receipts/refund_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using indoor::frmIndoorReceipt;
using indoor::ReceiptKind;
using indoor::ReceiptWindow;
using support::child;

// Registers the enum as a metatype, the form in which QTest::addColumn and QFETCH carry a column's
// values. It has to stand at global scope and ahead of the first use of the type in a data
// function.
Q_DECLARE_METATYPE(ReceiptKind)

// The receipt and discount window: an entry of each kind by keys, its refusals, browsing by
// kind, Close, printing, the statement beside a receipt, and numbers drawn at the save.
class tst_frmIndoorReceipt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and runs them in the order declared.
    // init() and cleanup() wrap each run, and a slot ending in _data feeds the slot of the same
    // name without the ending. The pairing is by name, not position, so refundDesk_data may stand
    // apart from refundDesk.
    void init();
    void cleanup();
    void entryOfEachKindByKeys_data();
    void entryOfEachKindByKeys();
    void browsingStaysWithinTheKind_data();
    void browsingStaysWithinTheKind();
    void refusals_data();
    void refusals();
    void closeClearsThenCloses();
    void printsTheSavedReceipt_data();
    void printsTheSavedReceipt();
    void statementOverTwoYears();
    void receiptsAndRefundsSavedAtOnceGetDistinctNumbers();
    void refundProposal_data();
    void refundProposal();
    void refundDesk_data();
    void finalBillClosesOnlyWithEqualTotals();
    void finalBillByKeys();
    void finalBillLeftByItsOwnClose();
    void finalBillsOfAMonth();
    void refundDesk();
    void duesAreRecounted();
    void dueTakenByKeys();
    void modifyOfADocumentNoLongerStoredIsRefused_data();
    void modifyOfADocumentNoLongerStoredIsRefused();

private:
    // Held by pointer because one test object serves all the runs: init() fills it and cleanup()
    // empties it between them.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The pages of the one report-engine receipt shown since the last call, which closes it.
QString shownReceipt()
{
    // A count other than one comes back as text in place of the pages, so the caller's check fails
    // with the count in its output. The pages are dumped before the window is deleted, since the
    // report is reached through the window. Deleting it keeps an old receipt from being counted at
    // the next call.
    const auto windows = support::topLevels<reports::ReportWindow>();
    if (windows.size() != 1)
        return u"%1 receipt windows"_s.arg(windows.size());
    const QString pages = support::pageDump(windows.first()->report());
    delete windows.first();
    return pages;
}

// The user code that is granted rights in init() and expected as the last field of a row saved
// from the receipt window.
const QString admin = u"0000000000"_s;

// Builds the argument that makes a receipt window open for one kind. Any kind other than Receipt
// opens in discount mode, so a third kind added to the enum would need its own branch here.
core::OpenFor opening(ReceiptKind kind)
{
    core::OpenFor openFor;
    openFor.mode =
        kind == ReceiptKind::Receipt ? core::OpenMode::Receipt : core::OpenMode::Discount;
    return openFor;
}

// Patient 7 in bed GEN01 since 14 June at 300 a day; receipt 1 (1000) and discount 2 (100) of
// the year, and receipt 4 of another patient.
void hospital(const QSqlDatabase &db)
{
    // The stay begins on the 14th and the working date is the 15th, so two days at 300 make 600 of
    // room charges while the patient is still in. Several balances below rest on that 600.
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"ASHA"_s);
    // Code 9 is the transaction type of the seeded receipts, while a new entry is stored with type
    // 1. The difference lets a test see whether a saved row kept its old type or took that of a
    // new entry.
    db::run(db, u"INSERT INTO Bank (Code, Name) VALUES ('9', 'CHEQUE')"_s);
    // Receipts and discounts share one table and one run of numbers; a discount is a row whose
    // ReceiptAmount is 0. The day is fixed at 14, so a row saved on the working date is told apart
    // by its 15.
    const auto add = [&db](const QString &patient,
                           const QString &no,
                           double amount,
                           double discount,
                           const QString &year) {
        db::run(db,
                u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptDateDay,"
                u" ReceiptDateMonth, ReceiptDateYear, ReceiptAmount, DiscountAmount, Year,"
                u" TransactionType) VALUES (?, ?, '14', '06', '2026', ?, ?, ?, '9')"_s,
                {patient, no, amount, discount, year});
    };
    add(u"7"_s, u"1"_s, 1000, 0, u"2026"_s);
    add(u"7"_s, u"2"_s, 0, 100, u"2026"_s);
    add(u"9"_s, u"4"_s, 250, 0, u"2026"_s);
}

// Finds an edit box by object name. In the receipt window txtFields(2) is the receipt number,
// txtFields(6) the amount received and txtFields(7) the discount.
QLineEdit *box(QWidget &form, const QString &name)
{
    return child<QLineEdit>(form, name);
}

QPushButton *button(QWidget &form, const QString &name)
{
    return child<QPushButton>(form, name);
}

// Reads a stored receipt as one string, so a single comparison covers patient, amount, discount,
// transaction type, year, day and user. The search is by number alone: where two years hold the
// same number it gives whichever row comes first, and such a test has to count with the year
// instead. An empty string means there is no such receipt.
QString receiptRow(const QString &number)
{
    auto row = db::run(db::connection(),
                       u"SELECT PatientCode, ReceiptAmount, DiscountAmount, TransactionType, Year,"
                       u" ReceiptDateDay, UserCode FROM IndoorReceipt WHERE ReceiptNo = ?"_s,
                       {number});
    if (!row.next())
        return {};
    // Each arg() fills the lowest marker still open, so the order of the calls is the order of the
    // fields. The last call takes four strings together and fills %4 to %7.
    return u"%1|%2|%3|%4|%5|%6|%7"_s.arg(db::text(row, 0))
        .arg(db::number(row, 1))
        .arg(db::number(row, 2))
        .arg(db::text(row, 3), db::text(row, 4), db::text(row, 5), db::text(row, 6));
}

} // namespace

// Runs before each data row as well as each plain test. The order matters: the fixture comes
// first, because the edition, the rights and the seeded rows all go through it.
void tst_frmIndoorReceipt::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    // The windows take the current year from this global. Rows saved from them are expected under
    // 2026, the year of the seeded receipts, so their numbers continue from those.
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->setEdition(14); // whole days charged, no bed map of its own
    // Rights are granted per window code. Tests that open a refund desk or go through the main
    // window grant one more code for themselves.
    for (const QString &code : {u"T07"_s, u"T08"_s})
        m_fixture->grantRights(admin, code, {true, true, true, false});
    hospital(m_fixture->db());
}

// Ends the fixture with the run that used it, so that it is gone before the next init() makes
// another.
void tst_frmIndoorReceipt::cleanup()
{
    m_fixture.reset();
}

void tst_frmIndoorReceipt::entryOfEachKindByKeys_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    QTest::addColumn<QString>("stored");
    // The fields follow receiptRow(): patient 7, 500 received, no discount, type 1, year 2026, day
    // 15, user. The discount row differs only in having the 500 in the third field instead of the
    // second.
    QTest::newRow("receipt") << ReceiptKind::Receipt << u"7|500|0|1|2026|15|0000000000"_s;
    QTest::newRow("discount") << ReceiptKind::Discount << u"7|0|500|1|2026|15|0000000000"_s;
}

void tst_frmIndoorReceipt::entryOfEachKindByKeys()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(QString, stored);
    // QApplication::focusWidget() gives a widget only while a window of the program is active, and
    // the key clicks below are sent to it. Without the wait it could be null when the first key is
    // sent.
    frmIndoorReceipt form(ReceiptWindow::Desk, opening(kind));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // One past the highest number, 4. The unused 3 is not filled in, and the last receipt of
    // patient 7 alone would have given 3.
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"5"_s); // both kinds, other patients too
    box(form, u"txtFields(2)"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the date starts the entry
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dbcboBed"_s);
    QVERIFY(button(form, u"cmdSave"_s)->isVisible());
    // Down in the bed box picks the first bed, GEN01, and the window fills in its patient. The
    // name and the balance are therefore checked before any amount is typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(box(form, u"txtName"_s)->text(), u"ASHA"_s);
    // The statement leaves nothing out: 1000 received, 100 discounted, two days of the bed; 500
    // paid beyond them shows as below 0, as every screen shows it.
    QCOMPARE(box(form, u"txtOutStandingAmount"_s)->text(), u"-500"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus after the bed depends on the kind: the received box for a receipt, the discount
    // box for a discount. The 500 typed next goes to whichever has the focus, so the same keys
    // make both entries.
    QCOMPARE(QApplication::focusWidget()->objectName(),
             kind == ReceiptKind::Receipt ? u"txtFields(6)"_s : u"txtFields(7)"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"500"_s);
    m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);

    // The question is the only message expected, so a refusal or a warning during the save fails
    // here too. The retry form leaves the event loop time to handle the shortcut.
    QTRY_COMPARE(m_fixture->messages().texts(), QStringList{u"Print Receipt"_s});
    QCOMPARE(receiptRow(u"5"_s), stored);
    // Cleared for the next entry, under the next number.
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"6"_s);
    QCOMPARE(box(form, u"txtName"_s)->text(), QString());
    QVERIFY(button(form, u"cmdClose"_s)->isVisible());
}

void tst_frmIndoorReceipt::browsingStaysWithinTheKind_data()
{
    QTest::addColumn<ReceiptKind>("kind");
    QTest::addColumn<QStringList>("visited"); // |<, >, >, then >|, <
    // Receipts 1 and 4 are the only ones of this kind, and 4 belongs to another patient, so
    // browsing is not tied to one patient. First gives 1, Next gives 4, Next past the end gives 5,
    // the number of a new entry. Last goes back to 4 and Previous to 1.
    QTest::newRow("receipts") << ReceiptKind::Receipt
                              << QStringList{u"1"_s, u"4"_s, u"5"_s, u"4"_s, u"1"_s};
    // Discount 2 stands alone. First gives 2, Next runs past it to the new number 5 and stays
    // there on a second Next, Last returns to 2, and Previous from the only discount leaves the
    // number box empty.
    QTest::newRow("discounts") << ReceiptKind::Discount
                               << QStringList{u"2"_s, u"5"_s, u"5"_s, u"2"_s, u""_s};
}

void tst_frmIndoorReceipt::browsingStaysWithinTheKind()
{
    QFETCH(ReceiptKind, kind);
    QFETCH(QStringList, visited);
    frmIndoorReceipt form(ReceiptWindow::Desk, opening(kind));
    form.show();
    QStringList seen;
    for (const QString &name :
         {u"cmdFirst"_s, u"cmdNext"_s, u"cmdNext"_s, u"cmdLast"_s, u"cmdPrevious"_s}) {
        // The number is read after each click, so the list records the whole path. A step that
        // went astray and was put right by a later one would still show.
        button(form, name)->click();
        seen << box(form, u"txtFields(2)"_s)->text();
    }
    QCOMPARE(seen, visited);
    // A receipt of the kind shown offers Modify, and Cancel to leave it.
    button(form, u"cmdFirst"_s)->click();
    QVERIFY(button(form, u"cmdModify"_s)->isVisible());
    QVERIFY(button(form, u"cmdCancel"_s)->isVisible());
}

void tst_frmIndoorReceipt::refusals_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    // The amount is valid in this row, so the missing bed is the sole cause of the refusal and the
    // message holds one line. The two rows after it choose a bed and go wrong in the amounts
    // alone.
    QTest::newRow("no bed") << false << u"500"_s << QString()
                            << u"Cannot save - \nRoom No. cannot be blank\n"_s;
    QTest::newRow("nothing") << true << QString() << u"0"_s
                             << u"Cannot save - \nAmount/Discount cannot be zero\n"_s;
    QTest::newRow("both") << true << u"500"_s << u"20"_s
                          << u"Cannot save - \nAmount & Discount Both cannot be > zero\n"_s;
}

void tst_frmIndoorReceipt::refusals()
{
    QFETCH(bool, bed);
    QFETCH(QString, amount);
    QFETCH(QString, discount);
    QFETCH(QString, message);
    frmIndoorReceipt form(ReceiptWindow::Desk, opening(ReceiptKind::Receipt));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Puts the window straight into a new entry, the state that the entry test reaches by tabbing
    // off the number box. The result is checked because the boxes filled below belong to an entry.
    QVERIFY(form.enterMode(u"new entry"_s));
    if (bed) {
        child<QWidget>(form, u"dbcboBed"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    // Set as text rather than typed, so both boxes can be filled whatever the focus order is. An
    // empty discount and a discount of 0 are both covered by the rows.
    box(form, u"txtFields(6)"_s)->setText(amount);
    box(form, u"txtFields(7)"_s)->setText(discount);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{message});
    // The three seeded receipts and no more: the refusal came before anything was written.
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s), 3);
    QVERIFY(button(form, u"cmdSave"_s)->isVisible()); // the entry stays
    QCOMPARE(box(form, u"txtFields(6)"_s)->text(), amount);
}

void tst_frmIndoorReceipt::closeClearsThenCloses()
{
    frmIndoorReceipt form(ReceiptWindow::Desk, opening(ReceiptKind::Receipt));
    form.show();
    button(form, u"cmdFirst"_s)->click();
    QCOMPARE(box(form, u"txtFields(6)"_s)->text(), u"1000"_s);
    // The box shows the name from Bank for the stored code 9, not the code itself.
    QCOMPARE(box(form, u"txtTransactionType"_s)->text(), u"CHEQUE"_s);
    button(form, u"cmdCancel"_s)->click(); // leaves the receipt shown
    QCOMPARE(box(form, u"txtFields(6)"_s)->text(), QString());
    QVERIFY(form.isVisible());
    // With a receipt shown, the first Close only clears it and goes back to the new number 5. The
    // second, with nothing shown, closes the window. Cancel clears too, as seen above, but leaves
    // Close for later.
    button(form, u"cmdFirst"_s)->click();
    form.findChild<QPushButton *>(u"cmdClose"_s)->click();
    QVERIFY(form.isVisible());
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"5"_s);
    button(form, u"cmdClose"_s)->click();
    QVERIFY(!form.isVisible());
}

void tst_frmIndoorReceipt::printsTheSavedReceipt_data()
{
    QTest::addColumn<bool>("discount");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("row");
    // The expected row stops after the separator that follows the day; the test adds the user code
    // when it compares.
    QTest::newRow("a receipt") << false << u"Received: Rs.750"_s << u"7|750|0|1|2026|15|"_s;
    QTest::newRow("a discount prints as one")
        << true << u"Discount of : Rs.750"_s << u"7|0|750|1|2026|15|"_s;
}

void tst_frmIndoorReceipt::printsTheSavedReceipt()
{
    QFETCH(bool, discount);
    QFETCH(QString, printed);
    QFETCH(QString, row);
    frmIndoorReceipt form(ReceiptWindow::Desk,
                          opening(discount ? ReceiptKind::Discount : ReceiptKind::Receipt));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.enterMode(u"new entry"_s));
    child<QWidget>(form, u"dbcboBed"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Only the box of the kind is filled. Filling both would be refused, as the "both" row of
    // refusals_data() shows.
    box(form, discount ? u"txtFields(7)"_s : u"txtFields(6)"_s)->setText(u"750"_s);
    // Yes makes the save open the report window that shownReceipt() then reads and closes. The
    // stored row is compared first, so a failed save is reported as such and not as a missing
    // report.
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(receiptRow(u"5"_s), row + admin);
    const QString shown = shownReceipt();
    QVERIFY2(shown.contains(printed) && shown.contains(u"ASHA"_s), qPrintable(shown));
}

// A stay over two financial years: the statement beside receipt 1 of this year leaves out that
// one alone (receipt 1 of last year stays in), and its totals are the account's.
void tst_frmIndoorReceipt::statementOverTwoYears()
{
    // Three rows are added to the seeded ones: a receipt numbered 1 in year 2025, a bill of 450
    // and a refund of 50. Sharing the number 1 across two years is the point, since a match by
    // number alone would drop both receipts from the statement.
    const auto db = m_fixture->db();
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptDateDay, ReceiptDateMonth,"
            u" ReceiptDateYear, ReceiptAmount, DiscountAmount, Year) VALUES ('7', '1', '20', '03',"
            u" '2026', 300, 0, '2025')"_s);
    db::run(db,
            u"INSERT INTO IndoorBill (BillNo, PatientCode, BillDateDay, BillDateMonth,"
            u" BillDateYear, GrandTotalAmount, Year) VALUES ('3', '7', '15', '06', '2026', 450,"
            u" '2026')"_s);
    db::run(db,
            u"INSERT INTO IndoorRefund (PatientCode, Code, DateDay, DateMonth, DateYear, Amount,"
            u" Year) VALUES ('7', '1', '30', '03', '2026', 50, '2025')"_s);
    frmIndoorReceipt form(ReceiptWindow::Desk, opening(ReceiptKind::Receipt));
    form.show();
    button(form, u"cmdFirst"_s)->click();
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"1"_s);

    // The expected totals come from the account calculation itself, given the same receipt to
    // leave out and the same date, rather than from fixed figures. The test thus holds the window
    // to the account and does not pin the charging rules.
    core::AccountOptions options;
    options.equipmentUpTo = QDate(2026, 6, 15);
    options.leaveOutReceipt = core::AccountOptions::NumberInYear{u"2026"_s, 1};
    const auto account =
        core::patientAccount(db, u"7"_s, options, QDate(2026, 6, 15), clock::now());
    QVERIFY(account);
    // A refund stands on the side of the charges, since money paid back has to be covered by
    // receipts just as a bill has. The window's bill total is therefore compared with charges and
    // refunds together.
    QCOMPARE(box(form, u"txtBillTotal"_s)->text(),
             (account->charges + account->refunds).toString());
    QCOMPARE(box(form, u"txtReceiptTotal"_s)->text(), u"400"_s); // 300 of 2025 and discount 100
    QCOMPARE(box(form, u"txtOutStandingAmount"_s)->text(), account->balance().toString());
    auto *grid = child<platform::ui::FlexGrid>(form, u"msgBillReceipt"_s);
    QStringList charges;
    QStringList receipts;
    // The first two rows of the grid are skipped as headings. Column 1 names the charges and
    // column 5 the receipts, listed side by side. B3 is bill 3 and R1 refund 1. There are three
    // charges against two receipts, so the last receipt cell is empty.
    for (int row = 2; row < grid->Rows(); ++row) {
        charges << grid->TextMatrix(row, 1);
        receipts << grid->TextMatrix(row, 5);
    }
    QCOMPARE(charges, (QStringList{u"B3"_s, u"Room"_s, u"R1"_s}));
    QCOMPARE(receipts, (QStringList{u"1 Receipt"_s, u"2 Discount"_s, QString()}));
}

// Two workstations saving receipts and refunds of one year at the same time get distinct
// numbers.
void tst_frmIndoorReceipt::receiptsAndRefundsSavedAtOnceGetDistinctNumbers()
{
    // Returns the work of one workstation. The inner lambda takes the user by value because it
    // runs after this call has returned, when a reference to the parameter would dangle.
    const auto saving = [](const QString &user) {
        return [user](const QSqlDatabase &db) {
            for (int i = 0; i < 8; ++i) {
                indoor::IndoorReceipt receipt;
                receipt.patientCode = u"7"_s;
                receipt.date = QDate(2026, 6, 15);
                receipt.receiptAmount = core::Money::whole(10);
                // Both workstations offer the same number for all their receipts. As no existing
                // document is named (std::nullopt), the save has to draw a fresh number itself;
                // were the offered one kept, the distinct count below would fall short.
                receipt.receiptNo = u"5"_s; // the number both windows showed
                indoor::saveReceipt(db, receipt, std::nullopt, false, {user, user, u"2026"_s});
                indoor::IndoorRefund refund{
                    u"7"_s, {}, {}, QDate(2026, 6, 15), core::Money::whole(5), {}};
                indoor::saveRefund(db, refund, std::nullopt, {user, user, u"2026"_s});
            }
        };
    };
    support::Workstation first(m_fixture->config(), u"first"_s, saving(u"A"_s));
    support::Workstation second(m_fixture->config(), u"second"_s, saving(u"B"_s));
    first.start();
    second.start();
    // The failures are read only after both workstations have ended, so neither is still working
    // when its result is looked at. The limit is 120 seconds for each wait.
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    // Two workstations with eight receipts each make 16, and the three seeded ones bring the year
    // to 19. Equal row and distinct counts mean that no save was lost and no number was used
    // twice. The refunds start from none, hence 16.
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s, u"Year = '2026'"_s), 19);
    auto numbers = db::run(m_fixture->db(),
                           u"SELECT COUNT(DISTINCT ReceiptNo) FROM IndoorReceipt"
                           u" WHERE Year = '2026'"_s);
    numbers.next();
    QCOMPARE(db::integer(numbers, 0), 19);
    auto refunds = db::run(m_fixture->db(), u"SELECT COUNT(DISTINCT Code) FROM IndoorRefund"_s);
    refunds.next();
    QCOMPARE(db::integer(refunds, 0), 16);
    QCOMPARE(m_fixture->count(u"IndoorRefund"_s), 16);
}

// The refund proposed for the patient of a bed: receipts R, charges C, discounts D and the
// refunds P made before, in any year; the refund typed can be no more than R - C + D - P.
void tst_frmIndoorReceipt::refundProposal_data()
{
    QTest::addColumn<double>("bill");
    QTest::addColumn<double>("extraReceipt");
    QTest::addColumn<double>("earlierRefund"); // refund 1 of last year
    QTest::addColumn<QStringList>("boxes");    // R, C, R - C, D, R - C + D, P, refund
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("told"); // of a key refused
    // Receipts 1000 + 4000 = 5000, less charges 3000 gives 2000, plus discount 100 gives 2100,
    // less 1000 refunded before gives 1100. Typing 1200 passes 1, 12 and 120, all within the
    // limit. The last 0 would make 1200 and is refused, so 120 stays.
    QTest::newRow("excess")
        << 3000.0 << 4000.0 << 1000.0
        << QStringList{u"5000"_s, u"3000"_s, u"2000"_s, u"100"_s, u"2100"_s, u"1000"_s, u"1100"_s}
        << u"1200"_s << u"120"_s << u"The refund cannot be more than 1100."_s;
    // Receipts 2000 less charges 1100 plus discount 100 give 1000, which the earlier refund uses
    // up. Nothing is left to propose, and the refund box shows it as empty rather than 0. Even a 5
    // is then over the limit.
    QTest::newRow("paid up by the earlier refund")
        << 1100.0 << 1000.0 << 1000.0
        << QStringList{u"2000"_s, u"1100"_s, u"900"_s, u"100"_s, u"1000"_s, u"1000"_s, QString()}
        << u"5"_s << QString() << u"The refund cannot be more than 0."_s;
    // Without bill or earlier refund the limit is 1000 + 100 = 1100. Typing 99 stays below it, so
    // no message is expected and the text is kept whole.
    QTest::newRow("nothing but the receipts")
        << 0.0 << 0.0 << 0.0
        << QStringList{u"1000"_s, u"0"_s, u"1000"_s, u"100"_s, u"1100"_s, u"0"_s, u"1100"_s}
        << u"99"_s << u"99"_s << QString();
}

void tst_frmIndoorReceipt::refundProposal()
{
    QFETCH(double, bill);
    QFETCH(double, extraReceipt);
    QFETCH(double, earlierRefund);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, told);
    const auto db = m_fixture->db();
    // Removes the room charges of the stay, so the charges are exactly the bill of the row.
    // Otherwise the bed would add to C and shift every figure after it.
    db::run(db, u"DELETE FROM RoomCharges"_s);
    if (bill > 0)
        db::run(db,
                u"INSERT INTO IndoorBill (BillNo, PatientCode, GrandTotalAmount, Year) VALUES"
                u" ('1', '7', ?, '2026')"_s,
                {bill});
    if (extraReceipt > 0)
        db::run(db,
                u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                u" DiscountAmount, Year) VALUES ('7', '6', ?, 0, '2026')"_s,
                {extraReceipt});
    if (earlierRefund > 0)
        db::run(db,
                u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES"
                u" ('7', '1', ?, '2025')"_s,
                {earlierRefund});
    // Opened directly for bed 1, the window finds the patient and fills its boxes without a choice
    // by the user. Opened this way it also leaves the refund box open to typing, unlike the desk.
    core::OpenFor openFor;
    openFor.direct = true;
    openFor.bedCode = u"1"_s;
    indoor::frmMRefund form(openFor);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList shown;
    for (const QString &name : {u"txtReceipt"_s,
                                u"txtBill"_s,
                                u"txtExcess"_s,
                                u"txtDiscount"_s,
                                u"txtTotalExcess"_s,
                                u"txtPreviousRefund"_s,
                                u"txtRefund"_s})
        shown << box(form, name)->text();
    QCOMPARE(shown, boxes);
    QVERIFY(box(form, u"txtBill"_s)->isReadOnly());
    // Each key is judged on the text it would make.
    box(form, u"txtRefund"_s)->clear();
    box(form, u"txtRefund"_s)->setFocus();
    QTest::keyClicks(box(form, u"txtRefund"_s), typed);
    QCOMPARE(box(form, u"txtRefund"_s)->text(), kept);
    QCOMPARE(m_fixture->messages().texts(), told.isEmpty() ? QStringList() : QStringList{told});
    // Forgets the refusals of the typed keys, so that the next comparison sees the messages of the
    // save alone.
    m_fixture->messages().clear();
    QTest::keyClick(box(form, u"txtRefund"_s), Qt::Key_S, Qt::AltModifier);
    if (kept.isEmpty()) {
        QTRY_COMPARE(m_fixture->messages().texts(), QStringList{u"Refund should be >0"_s});
        QVERIFY(form.isVisible());
        return;
    }
    // Where last year already holds refund 1, the new one is expected as number 2 although it
    // belongs to 2026. This window does not restart its numbers with the year, while the desk
    // does, as refundDesk() checks.
    QTRY_COMPARE(
        m_fixture->count(u"IndoorRefund"_s,
                         u"PatientCode = '7' AND Amount = ? AND Year = '2026' AND Code = ?"_s,
                         {kept.toDouble(), earlierRefund > 0 ? u"2"_s : u"1"_s}),
        1);
    QVERIFY(!form.isVisible()); // opened for the bed, it closes after the save
}

// The refund desk proposes the same figures from the bed chosen by keys, refunds the proposal
// as it stands, numbers it within the year and prints its slip when asked.
void tst_frmIndoorReceipt::refundDesk_data()
{
    // The same cases serve both windows, so both must arrive at the same figures. The desk test
    // reads only the amounts and the boxes; the columns about typing have no use there, as its
    // refund box is read-only.
    refundProposal_data();
}

void tst_frmIndoorReceipt::refundDesk()
{
    QFETCH(double, bill);
    QFETCH(double, extraReceipt);
    QFETCH(double, earlierRefund);
    QFETCH(QStringList, boxes);
    const auto db = m_fixture->db();
    m_fixture->grantRights(admin, u"T11"_s, {true, true, true, false});
    db::run(db, u"DELETE FROM RoomCharges"_s);
    if (bill > 0)
        db::run(db,
                u"INSERT INTO IndoorBill (BillNo, PatientCode, GrandTotalAmount, Year) VALUES"
                u" ('1', '7', ?, '2026')"_s,
                {bill});
    if (extraReceipt > 0)
        db::run(db,
                u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                u" DiscountAmount, Year) VALUES ('7', '6', ?, 0, '2026')"_s,
                {extraReceipt});
    if (earlierRefund > 0)
        db::run(db,
                u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES"
                u" ('7', '1', ?, '2025')"_s,
                {earlierRefund});
    indoor::frmMRefund form(indoor::RefundWindow::Desk, {});
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.objectName(), u"frmRefund"_s);
    // The earlier refund of some rows is number 1 of 2025, yet the desk still offers 1, because it
    // counts within 2026.
    QCOMPARE(box(form, u"txtBillNo"_s)->text(), u"1"_s); // numbered within the year
    box(form, u"txtBillNo"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the date starts the entry
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dtpDate"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // one Tab leaves the date
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dbcboBed"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QStringList shown;
    for (const QString &name : {u"txtReceipt"_s,
                                u"txtBill"_s,
                                u"txtExcess"_s,
                                u"txtDiscount"_s,
                                u"txtTotalExcess"_s,
                                u"txtPreviousRefund"_s,
                                u"txtRefund"_s})
        shown << box(form, name)->text();
    QCOMPARE(shown, boxes);
    QVERIFY(box(form, u"txtRefund"_s)->isReadOnly());
    // The last of the expected boxes is the proposal, which the desk refunds unchanged. An empty
    // one means that the save has to be refused.
    const QString refund = boxes.constLast();
    // Planned before Alt+S because the print question comes up during the save. With nothing to
    // refund the save stops earlier, and the only message is the refusal.
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    if (refund.isEmpty()) {
        QTRY_COMPARE(m_fixture->messages().texts(), QStringList{u"Refund should be >0"_s});
        QCOMPARE(m_fixture->count(u"IndoorRefund"_s, u"Year = '2026'"_s), 0);
        return;
    }
    QTRY_COMPARE(m_fixture->messages().texts(), QStringList{u"Print Refund"_s});
    QCOMPARE(
        m_fixture->count(u"IndoorRefund"_s,
                         u"PatientCode = '7' AND Amount = ? AND Year = '2026' AND Code = '1'"_s,
                         {refund.toDouble()}),
        1);
    // The slip goes to the fixture's recording printer, not to a report window, so it is read from
    // there and not through shownReceipt().
    const QString printed = m_fixture->printer().printed.join(u'\n');
    QVERIFY2(printed.contains(refund) && printed.contains(u"ASHA"_s), qPrintable(printed));
    QCOMPARE(box(form, u"txtBillNo"_s)->text(), u"2"_s);
    QVERIFY(form.isVisible());
}

// The final bill of patient 7: Close refused while the totals differ; receipt 1 of last year
// browsed, modified and printed alone, this year's receipt 1 kept.
void tst_frmIndoorReceipt::finalBillClosesOnlyWithEqualTotals()
{
    const auto db = m_fixture->db();
    // Gives the patient a receipt 1 in 2025 beside the receipt 1 of 2026. They differ in amount,
    // 300 against 1000, and in day, 20 against 14, so a mix-up of the years shows in whatever is
    // modified or printed.
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptDateDay, ReceiptDateMonth,"
            u" ReceiptDateYear, ReceiptAmount, DiscountAmount, Year) VALUES ('7', '1', '20', '03',"
            u" '2026', 300, 0, '2025')"_s);
    core::OpenFor openFor;
    openFor.patientCode = u"7"_s;
    frmIndoorReceipt form(ReceiptWindow::FinalBill, openFor);
    form.show();
    QCOMPARE(form.windowTitle(), u"Final Bill"_s);
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"5"_s); // over every year
    QCOMPARE(box(form, u"txtName"_s)->text(), u"ASHA"_s);
    // The receipts of both years and the discount: 1000 + 100 + 300 = 1400. The bill total must
    // differ from it for the refusal of Close below to be tested at all.
    QCOMPARE(box(form, u"txtReceiptTotal"_s)->text(), u"1400"_s);
    QVERIFY(box(form, u"txtBillTotal"_s)->text() != u"1400"_s);
    // The final bill lays out its grid differently from the desk: the receipt label is in column 6
    // here and in column 5 there.
    auto *grid = child<platform::ui::FlexGrid>(form, u"msgBillReceipt"_s);
    QCOMPARE(grid->TextMatrix(2, 6), u"1 Receipt"_s);
    QCOMPARE(grid->TextMatrix(2, 9), u"1"_s);
    button(form, u"cmdClose"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Bill Total and Receipt Total are not equal"_s});
    QVERIFY(form.isVisible());

    button(form, u"cmdFirst"_s)->click(); // receipt 1 of 2025 comes first
    QCOMPARE(box(form, u"txtFields(2)"_s)->text(), u"1"_s);
    QCOMPARE(child<QDateEdit>(form, u"dtpDate"_s)->date(), QDate(2026, 3, 20));
    QVERIFY(button(form, u"cmdModify"_s)->isVisible());
    button(form, u"cmdModify"_s)->click();
    child<QDateEdit>(form, u"dtpDate"_s)->setDate(QDate(2026, 3, 25));
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts().constLast(), u"Print Receipt"_s);
    // Number and year together pick the row. The changed day 25 must be on the receipt of 2025,
    // and the receipt of 2026 must still have its 14, which shows that the modify was written by
    // its full key.
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s,
                              u"ReceiptNo = '1' AND Year = '2025' AND ReceiptDateDay = '25'"_s),
             1);
    QCOMPARE(receiptRow(u"1"_s).isEmpty(), false);
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s,
                              u"ReceiptNo = '1' AND Year = '2026' AND ReceiptDateDay = '14'"_s),
             1);
    const QString printed = shownReceipt();
    QVERIFY2(printed.contains(u"300"_s) && !printed.contains(u"1000"_s), qPrintable(printed));
    // Cleared, the statement and its totals empty: Close closes.
    button(form, u"cmdClose"_s)->click();
    QVERIFY(!form.isVisible());
}

// Keys only: Esc refused while the totals differ, the first receipt browsed, modified and
// saved by its letters, then Esc closes the emptied statement.
void tst_frmIndoorReceipt::finalBillByKeys()
{
    core::OpenFor openFor;
    openFor.patientCode = u"7"_s;
    frmIndoorReceipt form(ReceiptWindow::FinalBill, openFor);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(support::KeyFlow::focused(), u"cmdFirst"_s);
    // Takes the name and asks the window anew on each call, so the checks below see the buttons as
    // they are when the flow reaches them, not as they were when the flow was set up.
    const auto shown = [&form](const QString &name) { return button(form, name)->isVisible(); };
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Receipt
    support::KeyFlow flow;
    // Each press gives a key and, where stated, the widget expected to have the focus afterwards;
    // each check adds a condition at that point. The chain only describes the flow, and the keys
    // are sent by run(). That is why the answer to the print question is planned before it.
    flow.press(u"Esc"_s, u"cmdFirst"_s)
        .check(u"the window kept"_s, [&form] { return form.isVisible(); })
        .press(u"Space"_s, u"cmdModify"_s)
        .check(
            u"receipt 1 shown"_s,
            [&] { return box(form, u"txtFields(2)"_s)->text() == u"1"_s && !shown(u"cmdClose"_s); })
        .press(u"Alt+M"_s)
        .check(u"Save offered"_s, [&] { return shown(u"cmdSave"_s); })
        .press(u"Alt+S"_s, u"txtFields(2)"_s)
        .check(u"cleared"_s,
               [&] { return box(form, u"txtName"_s)->text().isEmpty() && shown(u"cmdClose"_s); })
        .press(u"Esc"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             (QStringList{u"Bill Total and Receipt Total are not equal"_s, u"Print Receipt"_s}));
    // Type 9, day 14 and the empty user code all survive. A modify that filled in the values of a
    // new entry would have left type 1 and day 15.
    QCOMPARE(receiptRow(u"1"_s), u"7|1000|0|9|2026|14|"_s); // written back as it was shown
    QVERIFY(!form.isVisible());
}

// Opened as the program opens it, the final bill whose totals differ keeps its Close (and Esc)
// refused, and is left all the same by Ctrl+F4, the keys going back to the main window, and by
// its title bar.
void tst_frmIndoorReceipt::finalBillLeftByItsOwnClose()
{
    m_fixture->grantRights(admin, u"T15"_s, {true, true, true, false});
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    core::OpenFor openFor;
    openFor.patientCode = u"7"_s;
    // A QPointer turns null when its widget is destroyed, so the test can tell a window that is
    // gone from one merely hidden. A plain pointer would dangle after Ctrl+F4.
    QPointer<QWidget> statement = main.open(u"frmViewFinalBill"_s, openFor);
    QVERIFY(statement);
    QVERIFY(QTest::qWaitForWindowActive(statement));
    support::KeyFlow flow;
    // The checks hold the pointer by reference and so see it change while the flow runs. Esc must
    // leave the window both alive and visible; Ctrl+F4 must destroy it and make the main window
    // active again.
    flow.press(u"Esc"_s, u"cmdFirst"_s)
        .check(u"Close refused"_s, [&statement] { return statement && statement->isVisible(); })
        .press(u"Ctrl+F4"_s)
        .check(u"the window closed"_s, [&statement] { return !statement; })
        .check(u"the keys back with the main window"_s,
               [&main] { return QApplication::activeWindow() == &main; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Bill Total and Receipt Total are not equal"_s});

    statement = main.open(u"frmViewFinalBill"_s, openFor);
    QVERIFY(statement);
    statement->close(); // its title bar
    // Retried because the window may be destroyed only once control is back in the event loop,
    // after close() has returned.
    QTRY_VERIFY(!statement);
    // Still the one refusal from Esc, so neither way of leaving the window raised the message
    // again.
    QCOMPARE(m_fixture->messages().texts().size(), 1);
}

// The stays discharged in January 2026, the one admitted the year before too, with their sums
// and totals; Print lists a range of days through the scratch rows.
void tst_frmIndoorReceipt::finalBillsOfAMonth()
{
    const auto db = m_fixture->db();
    // Adds a stay with its dates split into day, month and year columns, each padded with zeros: 5
    // January 2026 is stored as 05, 01 and 2026.
    const auto stay = [&db](const QString &code,
                            const QString &ipdNo,
                            const QString &name,
                            const QDate &admitted,
                            const QDate &discharged,
                            const QString &year) {
        db::run(db,
                u"INSERT INTO Indoor (Code, IPDNo, Name, DateAdmDate, DateAdmMonth, DateAdmYear,"
                u" DateDiscDate, DateDiscMonth, DateDiscYear, Year) VALUES (?, ?, ?, ?, ?, ?, ?,"
                u" ?, ?, ?)"_s,
                {code,
                 ipdNo,
                 name,
                 admitted.toString(u"dd"_s),
                 admitted.toString(u"MM"_s),
                 admitted.toString(u"yyyy"_s),
                 discharged.toString(u"dd"_s),
                 discharged.toString(u"MM"_s),
                 discharged.toString(u"yyyy"_s),
                 year});
    };
    // The month is that of the discharge. Stay 20 was admitted in December but left on 10 January,
    // so it counts; stay 22 was admitted in January but left on 1 February, so it does not.
    stay(u"20"_s, u"41"_s, u"LAST YEAR"_s, QDate(2025, 12, 20), QDate(2026, 1, 10), u"2025"_s);
    stay(u"21"_s, u"3"_s, u"THIS YEAR"_s, QDate(2026, 1, 5), QDate(2026, 1, 12), u"2026"_s);
    stay(u"22"_s, u"4"_s, u"FEBRUARY"_s, QDate(2026, 1, 25), QDate(2026, 2, 1), u"2026"_s);
    db::run(db,
            u"INSERT INTO IndoorBill (BillNo, PatientCode, GrandTotalAmount, Year) VALUES"
            u" ('8', '20', 800, '2025'), ('9', '21', 250.5, '2026')"_s);
    // The receipt and the discount of stay 20 lie in different years, and its refund is in 2026.
    // Its sums must therefore gather by patient and not by year.
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            u" Year) VALUES ('20', '7', 900, 0, '2025'), ('20', '8', 0, 50, '2026')"_s);
    db::run(db,
            u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES"
            u" ('20', '3', 150, '2026')"_s);
    indoor::frmFinalBill form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const QString &picker : {u"dtpMonth"_s, u"dtpYear"_s, u"dtpDateFrom"_s, u"dtpDateTo"_s})
        QCOMPARE(child<QDateEdit>(form, picker)->date(), QDate(2026, 6, 15)); // the working date
    // The month of one picker, the year of the other; Alt+S shows.
    child<QDateEdit>(form, u"dtpMonth"_s)->setDate(QDate(2024, 1, 15));
    // Each picker holds a full date of which one part counts. January comes from the first and
    // 2026 from the second; the year 2024 and the month July are there to show that they are
    // ignored.
    child<QDateEdit>(form, u"dtpYear"_s)->setDate(QDate(2026, 7, 10));
    child<QDateEdit>(form, u"dtpYear"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // Waits first for the load to begin or to be already complete, and only then for it to end.
    // Waiting for "not busy" alone could pass before the shortcut had started anything.
    QTRY_VERIFY(form.isBusy()
                || child<platform::ui::FlexGrid>(form, u"msgFinalBill"_s)->Rows() == 3);
    QTRY_VERIFY(!form.isBusy());
    auto *list = child<platform::ui::FlexGrid>(form, u"msgFinalBill"_s);
    QCOMPARE(list->Rows(), 3);
    // Joins the ten cells of a row: serial, IPD number, name, admission, discharge, bill,
    // receipts, discount, refund and patient code. Row 0 is the heading, which is why two stays
    // make three rows.
    const auto line = [list](int row) {
        QStringList cells;
        for (int column = 0; column < 10; ++column)
            cells << list->TextMatrix(row, column);
        return cells.join(u'|');
    };
    QCOMPARE(line(1), u"1|41|LAST YEAR|20/12/2025|10/01/2026|800|900|50|150|20"_s);
    QCOMPARE(line(2), u"2|3|THIS YEAR|05/01/2026|12/01/2026|250.5|0|0|0|21"_s);
    // The totals stand in a grid of their own with the columns of the list: 800 + 250.5 = 1050.5
    // billed, and 150 refunded.
    auto *totals = child<platform::ui::FlexGrid>(form, u"msgTotal"_s);
    QCOMPARE(totals->TextMatrix(0, 2), u"Total"_s);
    QCOMPARE(totals->TextMatrix(0, 5), u"1050.5"_s);
    QCOMPARE(totals->TextMatrix(0, 8), u"150"_s);

    // The range ends on the very day stay 20 was discharged, so it proves that the last day is
    // included. Stay 21 left on the 12th and falls outside, though it is in the list on screen.
    child<QDateEdit>(form, u"dtpDateFrom"_s)->setDate(QDate(2026, 1, 1));
    child<QDateEdit>(form, u"dtpDateTo"_s)->setDate(QDate(2026, 1, 10));
    button(form, u"cmdPrint"_s)->click();
    const auto printed =
        platform::reportengine::readScratch(db, platform::reportengine::ScratchTable::Fields);
    QCOMPARE(printed.size(), 1);
    const auto value = [&printed](const QString &column) {
        return printed.value(0, printed.column(column)).toString();
    };
    QCOMPARE(value(u"Col3"_s), u"LAST YEAR"_s);
    QCOMPARE(value(u"Col1"_s), u"1"_s);
    // 750 is what 800 billed less 50 discount comes to, and also 900 received less 150 refunded.
    QCOMPARE(printed.value(0, printed.column(u"Col11"_s)).toDouble(), 750.0);
    QCOMPARE(printed.value(0, printed.column(u"Col12"_s)).toDouble(), 750.0);
}

// Each stored due is recounted as the list is drawn: a changed one is written back, a paid one
// leaves the list; a recount that cannot be made keeps the stored due.
void tst_frmIndoorReceipt::duesAreRecounted()
{
    const auto db = m_fixture->db();
    // Sets the discharge of patient 7 to the 15th. The room then counts as 300 instead of the 600
    // of a patient still in.
    db::run(db,
            u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06', DateDiscYear ="
            u" '2026' WHERE Code = '7'"_s);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::admit(db, u"8"_s, u"2"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"RAM"_s);
    wards::admit(db, u"9"_s, u"2"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"SITA"_s);
    db::run(db, u"UPDATE RoomCharges SET RoomAmount = 2000 WHERE PatientCode = '8'"_s);
    // Patient 9 has a running equipment use: no balance after discharge can be worked out.
    db::run(db,
            u"INSERT INTO EquipmentCharges (PatientCode, SLNo, EquipmentCode, Rate, DateStart,"
            u" MonthStart, YearStart, HourStart, MinuteStart, DateEnd, MonthEnd, YearEnd)"
            u" VALUES ('9', 1, 'E1', 100, '14', '06', '2026', '10', '00', '', '', '')"_s);
    db::run(db,
            u"INSERT INTO IndoorDueAfterDischarge (PatientCode, DueAmount) VALUES ('7', 400),"
            u" ('8', 1500), ('9', 99.5)"_s);
    // The list is read without showing the window, so the recount has to take place while the
    // window is being constructed.
    indoor::frmViewReceiptPayment form;
    auto *grid = child<platform::ui::FlexGrid>(form, u"msgItem"_s);
    QStringList rows;
    // Serial, name and due of each line. The serials run over the lines that remain: RAM is 1 and
    // SITA 2, with no gap for patient 7.
    for (int row = 1; row < grid->Rows(); ++row)
        rows << grid->TextMatrix(row, 0) + u' ' + grid->TextMatrix(row, 2) + u' '
                    + grid->TextMatrix(row, 3);
    // Patient 7 paid 1000 against 300 of the bed: no longer owing.
    QCOMPARE(
        rows,
        (QStringList{u"1  RAM / FATHER OF RAM 2000.00"_s, u"2  SITA / FATHER OF SITA 99.50"_s}));
    // 300 for the bed less 1000 received and 100 discounted gives -800. The row leaves the list
    // but stays in the table with its new amount, while 1500 becomes 2000 for patient 8 and 99.5
    // stands for patient 9.
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount = -800"_s), 1);
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount = 2000"_s), 1);
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount = 99.5"_s), 1);
    QCOMPARE(m_fixture->messages().texts().size(), 1); // the failed recount is told
}

// Keys only: the due by the arrow keys, Receipt by its letter, the receipt taken in the window
// it opens; Refresh by its letter finds the due paid.
void tst_frmIndoorReceipt::dueTakenByKeys()
{
    const auto db = m_fixture->db();
    db::run(db,
            u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06', DateDiscYear ="
            u" '2026' WHERE Code = '7'"_s);
    // Makes the stored due agree with the account: 2000 less 1000 received and 100 discounted is
    // 900. The recount then changes nothing, and a receipt of 900 brings it to exactly 0.
    db::run(db, u"UPDATE RoomCharges SET RoomAmount = 2000 WHERE PatientCode = '7'"_s);
    db::run(db,
            u"INSERT INTO IndoorDueAfterDischarge (PatientCode, DueAmount) VALUES ('7', 900)"_s);
    RecordingHost host;
    QString name;
    // The receipt window is a real one, and this function works in it when the due window opens
    // it. The name is only noted here and compared afterwards, once the opening has returned.
    host.offerReal(u"frmIndoorReceipt"_s, [&](QWidget *window) {
        name = box(*window, u"txtName"_s)->text();
        QTest::keyClicks(box(*window, u"txtFields(6)"_s), u"900"_s);
        m_fixture->messages().planAnswer(ui::Answer::No);
        button(*window, u"cmdSave"_s)->click();
    });
    indoor::frmViewReceiptPayment form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *grid = child<platform::ui::FlexGrid>(form, u"msgItem"_s);
    // The heading and one due. Down then selects that line, which Receipt needs in order to know
    // the patient.
    QCOMPARE(grid->Rows(), 2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(host.forms(), QStringList{u"frmIndoorReceipt"_s});
    QCOMPARE(name, u"ASHA"_s);
    QCOMPARE(receiptRow(u"5"_s), u"7|900|0|1|2026|15|0000000000"_s);
    // Another window was opened in between, so this one is made active again before it is sent its
    // next shortcut.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(grid, Qt::Key_R, Qt::AltModifier);
    // Only the heading is left. The due itself remains in its table at 0, as the count below
    // shows, so paid is read from the amount and not from a missing row.
    QTRY_COMPARE(grid->Rows(), 1);
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount <= 0"_s), 1);
}

void tst_frmIndoorReceipt::modifyOfADocumentNoLongerStoredIsRefused_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("receipt") << u"receipt"_s;
    QTest::newRow("refund") << u"refund"_s;
}

// A receipt or refund removed or renumbered after it was loaded (another workstation, a
// correction of the year): its modify save changes nothing and says so.
void tst_frmIndoorReceipt::modifyOfADocumentNoLongerStoredIsRefused()
{
    QFETCH(QString, document);
    const auto db = m_fixture->db();
    // Number 8 of 2026 is in neither table, so the key stands for a document that was loaded and
    // has since gone. Passing a key where the other saves pass std::nullopt is what makes the save
    // a modify.
    const core::DocumentKey gone{{}, u"8"_s, u"2026"_s};
    // Both tables are counted together, so a document wrongly inserted as new, in either of them,
    // would change the sum.
    const int before = m_fixture->count(u"IndoorReceipt"_s) + m_fixture->count(u"IndoorRefund"_s);
    // Runs the save and gives back the text of its refusal, which is then compared in full. The
    // wording differs between the two kinds only in the name of the document.
    const QString told = support::refusalOf([&] {
        if (document == u"receipt") {
            indoor::IndoorReceipt receipt{
                u"7"_s, u"8"_s, u"2026"_s, QDate(2026, 6, 15), core::Money::whole(100), {}, u"1"_s};
            indoor::saveReceipt(db, receipt, gone, false, {admin, u"Administrator"_s, u"2026"_s});
        } else {
            indoor::IndoorRefund refund{
                u"7"_s, u"8"_s, u"2026"_s, QDate(2026, 6, 15), core::Money::whole(100), {}};
            indoor::saveRefund(db, refund, gone, {admin, u"Administrator"_s, u"2026"_s});
        }
    });
    QCOMPARE(told,
             u"This "_s + document
                 + u" is no longer stored as it was loaded: another workstation changed or "
                   u"removed it. It was not saved; nothing was written."_s);
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s) + m_fixture->count(u"IndoorRefund"_s), before);
}

// The moc file included after this line is needed because the class with Q_OBJECT is declared in
// this source file and not in a header.
HOSPITAL_TEST(tst_frmIndoorReceipt)
#include "tst_frmIndoorReceipt.moc"
