/*
 * Checks the medicine account at two levels: the functions that number, add up and save entries,
 * and the window built on them for both the due book and the receipt book. init makes a hospital
 * with one admitted patient, and the tests put in further entries with add, which skips the
 * numbering and the balance check of a real save. Window tests then open an entry, change it and
 * compare the figures shown with the stored rows. The last tests let several connections work on
 * the same books, to check that numbers stay distinct, that a balance is taken once and that a
 * deleted entry is not written over.
 */
#include <core/data/document_key.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <indoor/medicine/frmMedicineDue.h>
#include <indoor/medicine/medicine_store.h>
#include <kit/data_combo.h>
#include <kit/document/loaded_version.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using indoor::MedicineBook;
using support::child;

// Makes the book type known to Qt's meta-type system, through which the data tables carry it as a
// column.
Q_DECLARE_METATYPE(indoor::MedicineBook)

// The medicine account: dues entered against admitted patients, the amounts received against
// them, and the windows that take both.
class tst_medicine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void figures_data();
    void figures();
    void numbers_data();
    void numbers();
    void directWindowsFromTheBedMap();
    void dueKeyboardFlowModifyAndDelete();
    void receiptWindowPresetsTheBalance();
    void withoutRightsTheWindowOnlyBrowses();
    void workstationsSavingTogether();
    void correctionOfAnEntryDeletedMeanwhileIsRefused_data();
    void correctionOfAnEntryDeletedMeanwhileIsRefused();

private:
    // Rebuilt for each test, so entry numbers start afresh and a test can rely on the exact number
    // it expects.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The user code that the rights are granted to. Rows saved through a window carry it, which tells
// them from the rows of add, entered by user 9.
const QString admin = u"0000000000"_s;

// Patient P1 lies in GEN01 (admitted last financial year), GEN02 is free.
void hospital(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    // The admission belongs to year 2025 while init makes 2026 the current one. The patient can
    // still get dues and receipts in the new year.
    wards::admit(
        db, u"P1"_s, u"1"_s, QDateTime(QDate(2026, 3, 30), QTime(9, 0)), u"ASHA"_s, u"2025"_s);
}

// Writes a row straight into a book under any number, year and amount, even a receipt above the
// balance. User 9 and the date 01/06/2026 mark such rows, so a later 15/06/2026 shows that a
// window has dated the row anew.
void add(const QSqlDatabase &db,
         MedicineBook book,
         const QString &code,
         double amount,
         const QString &patient = u"P1"_s,
         const QString &year = u"2026"_s)
{
    // A table name cannot be a bound value, so it is joined into the statement. The values
    // themselves are bound.
    db::run(db,
            u"INSERT INTO "_s + indoor::medicineTable(book)
                + u" (Code, PatientCode, Amount, UserCode, UserName, Day, Month, Year, FYear)"
                  u" VALUES (?, ?, ?, '9', 'OTHER', '01', '06', '2026', ?)"_s,
            {code, patient, amount, year});
}

// "number patient amount date year" of every row of a book, by number.
QStringList rows(MedicineBook book)
{
    QStringList found;
    // Codes are stored as text. VAL sorts them as numbers, so 12 comes after 9 and the last row is
    // the one with the highest number.
    auto row = db::run(db::connection(),
                       u"SELECT Code, PatientCode, Amount, Day || '/' || Month || '/' || Year,"
                       u" FYear, UserCode FROM "_s
                           + indoor::medicineTable(book) + u" ORDER BY VAL(Code)"_s);
    // The amount has its own arg call, because the form with several arguments takes strings only.
    // Each call fills the lowest placeholders still left, so the order of the calls must follow
    // the text.
    while (row.next())
        found << u"%1 %2 %3 %4 %5 by %6"_s.arg(db::text(row, 0), db::text(row, 1))
                     .arg(db::number(row, 2))
                     .arg(db::text(row, 3), db::text(row, 4), db::text(row, 5));
    return found;
}

// Joins the four boxes as due/received/balance/amount. An empty amount box leaves a bare slash at
// the end, as in "0/0/0/", which differs from a shown amount of 0.
QString shownFigures(QWidget &window, MedicineBook book)
{
    // The two books show the total due in boxes of different names. The other three boxes are
    // named alike in both.
    const QString due = book == MedicineBook::Due ? u"txtMedicineDue"_s : u"txtDue"_s;
    return QStringList{child<QLineEdit>(window, due)->text(),
                       child<QLineEdit>(window, u"txtRecieved"_s)->text(),
                       child<QLineEdit>(window, u"txtBal"_s)->text(),
                       child<QLineEdit>(window, u"txtFields(6)"_s)->text()}
        .join(u'/');
}

// The request as it comes from an occupied bed. Bed and patient must match the admission made in
// hospital.
core::OpenFor fromBed()
{
    core::OpenFor openFor;
    openFor.bedCode = u"1"_s;
    openFor.patientCode = u"P1"_s;
    openFor.direct = true;
    return openFor;
}

// Selects the old amount first, so that the typed keys replace it and are not added to a preset
// one.
void typeAmount(QWidget &window, const QString &amount)
{
    auto *box = child<QLineEdit>(window, u"txtFields(6)"_s);
    box->selectAll();
    QTest::keyClicks(box, amount);
}

} // namespace

void tst_medicine::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    // The year and the rights must be in place before a test opens a window.
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->grantRights(admin, u"T06"_s, {true, true, true, true});
    m_fixture->grantRights(admin, u"T09"_s, {true, true, true, true});
    hospital(m_fixture->db());
}

void tst_medicine::cleanup()
{
    m_fixture.reset();
}

void tst_medicine::figures_data()
{
    // Each row names a book and the number on show; the entry of that number is left out of the
    // totals and given on its own.
    QTest::addColumn<MedicineBook>("book");
    QTest::addColumn<QString>("shown");    // the number on show
    QTest::addColumn<QString>("expected"); // due/received/balance/amount of the shown entry

    // Dues 1: 100 and 2: 50, 7: 100 of another patient; receipt 1: 200.
    QTest::newRow("new due") << MedicineBook::Due << u"8"_s << u"150/200/-50/0"_s;
    // Due 2 is left out of the dues, so 100 remains and the balance is 100 - 200 = -100. Its own
    // 50 comes last. For the unused number 8 above, both dues count: 150 - 200 = -50.
    QTest::newRow("due 2 on show") << MedicineBook::Due << u"2"_s << u"100/200/-100/50"_s;
    QTest::newRow("a due is matched by its exact number")
        << MedicineBook::Due << u"02"_s << u"150/200/-50/0"_s;
    QTest::newRow("new receipt") << MedicineBook::Receipt << u"5"_s << u"150/200/-50/0"_s;
    // "01" finds receipt 1, so its 200 is left out of the received sum and the balance is the full
    // 150. For dues, "02" does not find due 2 and is treated as a new number.
    QTest::newRow("a receipt is matched by its value")
        << MedicineBook::Receipt << u"01"_s << u"150/0/150/200"_s;
}

void tst_medicine::figures()
{
    QFETCH(MedicineBook, book);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"1"_s, 100);
    add(db, MedicineBook::Due, u"2"_s, 50);
    // Entry 7 belongs to another patient and must not appear in any total.
    add(db, MedicineBook::Due, u"7"_s, 100, u"P2"_s);
    add(db, MedicineBook::Receipt, u"1"_s, 200);
    const auto got = indoor::medicineFigures(db, book, u"P1"_s, shown);
    QCOMPARE(QStringList({got.due.toString(),
                          got.received.toString(),
                          got.balance().toString(),
                          got.shown.toString()})
                 .join(u'/'),
             expected);
    // Without a patient the balance is zero, though both books hold entries.
    QCOMPARE(indoor::medicineFigures(db, book, QString(), shown).balance(), core::Money());
}

void tst_medicine::numbers_data()
{
    QTest::addColumn<MedicineBook>("book");
    QTest::addColumn<QStringList>("thisYear");
    QTest::addColumn<QStringList>("lastYear");
    // expected new number, first, last, next from 5, previous from 3, next from 12
    QTest::addColumn<QStringList>("expected");

    // An empty string means that there is no such entry: an empty book has no first, last or
    // previous number, while a new one and Next both give 1.
    QTest::newRow("empty book") << MedicineBook::Due << QStringList{} << QStringList{}
                                << QStringList{u"1"_s, {}, {}, u"1"_s, {}, u"1"_s};
    // 12 is there to expose text order, which would put it before 2 and take 9 for the last
    // number.
    const QStringList oneToNineAndTwelve{
        u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"12"_s};
    // Next goes to the following stored number, 5 to 6, and from the last one, 12, to the unused
    // 13. Previous from 3 gives 2.
    QTest::newRow("numeric, not text order")
        << MedicineBook::Due << oneToNineAndTwelve << QStringList{}
        << QStringList{u"13"_s, u"1"_s, u"12"_s, u"6"_s, u"2"_s, u"13"_s};
    // Numbers of every year count for a new one; Next past the year's last gives the year's
    // highest + 1 for dues, the book's for receipts.
    QTest::newRow("dues of two years")
        << MedicineBook::Due << QStringList{u"3"_s, u"5"_s} << QStringList{u"20"_s}
        << QStringList{u"21"_s, u"3"_s, u"5"_s, u"6"_s, {}, u"6"_s};
    // The highest number of both years is 20, so a new entry gets 21. Next from 5 gives 21 here
    // but 6 in the row of dues above, where only the year's own 5 counts.
    QTest::newRow("receipts of two years")
        << MedicineBook::Receipt << QStringList{u"3"_s, u"5"_s} << QStringList{u"20"_s}
        << QStringList{u"21"_s, u"3"_s, u"5"_s, u"21"_s, {}, u"21"_s};
}

void tst_medicine::numbers()
{
    QFETCH(MedicineBook, book);
    QFETCH(QStringList, thisYear);
    QFETCH(QStringList, lastYear);
    QFETCH(QStringList, expected);
    const auto db = m_fixture->db();
    // as_const keeps the loop from detaching the shared list, which would copy it.
    for (const QString &code : std::as_const(thisYear))
        add(db, book, code, 10);
    for (const QString &code : std::as_const(lastYear))
        add(db, book, code, 10, u"P1"_s, u"2025"_s);
    const QString year = u"2026"_s;
    // The extra parentheses keep the commas inside the braces from splitting the arguments of the
    // macro.
    QCOMPARE((QStringList{indoor::expectedMedicineNo(db, book),
                          indoor::firstMedicineNo(db, book, year),
                          indoor::lastMedicineNo(db, book, year),
                          indoor::nextMedicineNo(db, book, year, 5),
                          indoor::previousMedicineNo(db, book, year, 3),
                          indoor::nextMedicineNo(db, book, year, 12)}),
             expected);
}

// The bed popup's copies: the patient's figures, the amount typed (a receipt's preset to the
// balance and held to it), one row on Save, and the window gone.
void tst_medicine::directWindowsFromTheBedMap()
{
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"4"_s, 500);
    // A receipt of last year still lowers the balance, 500 - 200 = 300, and still uses up its
    // number, so the new receipt gets 2.
    add(db, MedicineBook::Receipt, u"1"_s, 200, u"P1"_s, u"2025"_s);

    {
        // The inner block ends this window before the next one is made, so the second window has
        // to read its figures from the tables.
        indoor::frmMedicineDue receipt(MedicineBook::Receipt, true, fromBed());
        receipt.show();
        // Focus and the Alt+S shortcut work only in the active window, so the test waits for that
        // before it relies on either.
        QVERIFY(QTest::qWaitForWindowActive(&receipt));
        QCOMPARE(shownFigures(receipt, MedicineBook::Receipt), u"500/200/300/300"_s);
        QCOMPARE(child<QLineEdit>(receipt, u"txtCode"_s)->text(), u"2"_s);
        QCOMPARE(child<QLineEdit>(receipt, u"txtName"_s)->text(), u"ASHA"_s);
        // The date and the bed are locked, since the patient was already settled by the bed the
        // window was opened for.
        QVERIFY(!child<QFrame>(receipt, u"fraDate"_s)->isEnabled());
        QVERIFY(!child<QFrame>(receipt, u"fraRoomNo"_s)->isEnabled());
        QVERIFY(child<QLineEdit>(receipt, u"txtFields(6)"_s)->hasFocus());
        // 350 is above the balance of 300, so the save is refused and the window stays open with
        // the cursor back in the amount.
        typeAmount(receipt, u"350"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(m_fixture->messages().lastText(),
                     u"Cannot save - \nAmount cannot be greater than balance amount\n"_s);
        QVERIFY(receipt.isVisible());
        QTRY_VERIFY(child<QLineEdit>(receipt, u"txtFields(6)"_s)->hasFocus());
        typeAmount(receipt, u"120"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!receipt.isVisible());
    }
    QCOMPARE(rows(MedicineBook::Receipt).last(), u"2 P1 120 15/06/2026 2026 by %1"_s.arg(admin));
    {
        indoor::frmMedicineDue next(MedicineBook::Receipt, true, fromBed());
        next.show();
        // The receipt of 120 now counts: 200 + 120 = 320 received, and the remaining 180 is preset
        // as the amount.
        QCOMPARE(shownFigures(next, MedicineBook::Receipt), u"500/320/180/180"_s);
        QTest::keyClick(&next, Qt::Key_Escape); // Cancel: nothing written
        QVERIFY(!next.isVisible());
    }
    QCOMPARE(rows(MedicineBook::Receipt).size(), 2);

    indoor::frmMedicineDue due(MedicineBook::Due, true, fromBed());
    due.show();
    // For a due the amount starts empty, as there is nothing to suggest; only a receipt is preset.
    QCOMPARE(shownFigures(due, MedicineBook::Due), u"500/320/180/"_s);
    QCOMPARE(child<QLineEdit>(due, u"txtCode"_s)->text(), u"5"_s);
    typeAmount(due, u"150"_s);
    child<QPushButton>(due, u"cmdSave"_s)->click();
    QVERIFY(!due.isVisible());
    QCOMPARE(rows(MedicineBook::Due).last(), u"5 P1 150 15/06/2026 2026 by %1"_s.arg(admin));
}

// The menu's due window by keys: the number opened on reaching the date, a bed chosen, an
// amount by its leading number, Save; then the due shown again, modified and deleted.
void tst_medicine::dueKeyboardFlowModifyAndDelete()
{
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"1"_s, 70, u"P9"_s); // another patient's, kept by Delete
    indoor::frmMedicineDue window(MedicineBook::Due, false, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *number = child<QLineEdit>(window, u"txtCode"_s);
    auto *bed = child<kit::DataCombo>(window, u"dbcboBed"_s);
    QCOMPARE(number->text(), u"2"_s);
    QVERIFY(number->hasFocus());
    // Tab leads from the number by way of the date to the bed. Reaching the date is what opens the
    // number in the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(bed->hasFocus());
    QCOMPARE(shownFigures(window, MedicineBook::Due), u"0/0/0/"_s); // a new number
    // Only GEN01 has a patient, so the first step down the list lands on it. The figures stay at
    // zero because the 70 already in the book is owed by P9.
    QTest::keyClick(bed, Qt::Key_Down);
    QCOMPARE(bed->boundText(), u"1"_s);
    QCOMPARE(shownFigures(window, MedicineBook::Due), u"0/0/0/"_s);
    QTest::keyClick(bed, Qt::Key_Tab);
    QVERIFY(child<QLineEdit>(window, u"txtFields(6)"_s)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"12.5.3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(rows(MedicineBook::Due).last(), u"2 P1 12.5 15/06/2026 2026 by %1"_s.arg(admin));
    // After a save the window offers the next free number, ready for another due.
    QCOMPARE(number->text(), u"3"_s);
    QCOMPARE(bed->count(), 1); // the list keeps the one bed until Cancel

    // Shown again, saved on another day: the date box keeps the working date, which Modify
    // dates the due with; its year stays.
    db::run(db, u"UPDATE MedicinePending SET Day = '02', FYear = '2026' WHERE Code = '2'"_s);
    number->setText(u"2"_s);
    QTest::keyClick(number, Qt::Key_Tab);
    QCOMPARE(child<QDateEdit>(window, u"dtpDate"_s)->date(), QDate(2026, 6, 15));
    // The shown due is left out of the totals, so its 12.5 appears only as the amount.
    QCOMPARE(shownFigures(window, MedicineBook::Due), u"0/0/0/12.5"_s);
    auto *modify = child<QPushButton>(window, u"cmdModify"_s);
    QVERIFY(modify->hasFocus());
    QTest::keyClick(modify, Qt::Key_Return);
    // Modify selects the old amount, so "20" typed next replaces 12.5 and does not extend it.
    QTRY_COMPARE(child<QLineEdit>(window, u"txtFields(6)"_s)->selectedText(), u"12.5"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"20"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(rows(MedicineBook::Due).last(), u"2 P1 20 15/06/2026 2026 by %1"_s.arg(admin));

    // Deleted: the number, the patient, his bed and the commands stay; his figures without it.
    number->setText(u"2"_s);
    QTest::keyClick(number, Qt::Key_Tab);
    // The answer has to be planned before Alt+D, as the question comes up while the delete is
    // running.
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(rows(MedicineBook::Due).size(), 1);
    QCOMPARE(number->text(), u"2"_s);
    QCOMPARE(shownFigures(window, MedicineBook::Due), u"0/0/0/"_s);
    QCOMPARE(child<QLineEdit>(window, u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(bed->boundText(), u"1"_s);
    QVERIFY(child<QPushButton>(window, u"cmdModify"_s)->isVisible());
    QVERIFY(!child<QPushButton>(window, u"cmdClose"_s)->isVisible());
    QCOMPARE(m_fixture->count(u"MedicinePending"_s, u"PatientCode = 'P9'"_s), 1);

    QTest::keyClick(&window, Qt::Key_Escape); // Cancel, then Close
    // The first Escape only leaves the entry and brings Close back. The second one closes the
    // window.
    QVERIFY(child<QPushButton>(window, u"cmdClose"_s)->isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// A new receipt takes the balance; a stored one may be raised up to what it may take; the
// limit is checked again at saving.
void tst_medicine::receiptWindowPresetsTheBalance()
{
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"1"_s, 1000);
    add(db, MedicineBook::Receipt, u"1"_s, 500);
    add(db, MedicineBook::Receipt, u"2"_s, 300);
    indoor::frmMedicineDue window(MedicineBook::Receipt, false, {});
    window.show();
    auto *number = child<QLineEdit>(window, u"txtCode"_s);
    QCOMPARE(number->text(), u"3"_s);
    // Stands in for the focus reaching the date box, which opens the number in txtCode. Calling it
    // directly keeps the test independent of the active window.
    window.dtpDate_GotFocus();
    // Choosing the bed brings in its patient: 1000 due less 500 + 300 received leaves 200, which
    // becomes the preset amount.
    child<kit::DataCombo>(window, u"dbcboBed"_s)->setBoundText(u"1"_s);
    QCOMPARE(shownFigures(window, MedicineBook::Receipt), u"1000/800/200/200"_s);
    QTest::keyClick(child<kit::DataCombo>(window, u"dbcboBed"_s), Qt::Key_Escape); // Cancel
    QCOMPARE(window.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(number->text(), u"3"_s);

    number->setText(u"2"_s);
    window.dtpDate_GotFocus();
    // Receipt 2 does not count against itself, so 500 is received besides it and 500 is the most
    // it may be raised to.
    QCOMPARE(shownFigures(window, MedicineBook::Receipt), u"1000/500/500/300"_s);
    child<QPushButton>(window, u"cmdModify"_s)->click();
    typeAmount(window, u"500"_s);
    // Another cashier takes 100 meanwhile: 500 is now too much.
    add(db, MedicineBook::Receipt, u"9"_s, 100);
    child<QPushButton>(window, u"cmdSave"_s)->click();
    QVERIFY(m_fixture->messages().lastText().contains(
        u"Amount cannot be greater than balance amount"_s));
    QCOMPARE(child<QLineEdit>(window, u"txtFields(6)"_s)->text(), u"500"_s);
    QVERIFY(child<QPushButton>(window, u"cmdSave"_s)->isVisible());
    typeAmount(window, u"400"_s);
    child<QPushButton>(window, u"cmdSave"_s)->click();
    // The correction moves the date but keeps user 9, who entered the receipt.
    QCOMPARE(rows(MedicineBook::Receipt).at(1), u"2 P1 400 15/06/2026 2026 by 9"_s); // re-dated

    // A receipt deleted: the patient stays shown with what he paid besides it, and so do the
    // commands on the receipt.
    number->setText(u"9"_s);
    window.dtpDate_GotFocus();
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    child<QPushButton>(window, u"cmdDelete"_s)->click();
    QCOMPARE(rows(MedicineBook::Receipt).size(), 2);
    QCOMPARE(number->text(), u"9"_s);
    // With receipt 9 gone, 500 + 400 = 900 is received and 100 is still open. The amount box is
    // empty, as no stored receipt is on show.
    QCOMPARE(shownFigures(window, MedicineBook::Receipt), u"1000/900/100/"_s);
    QCOMPARE(child<QLineEdit>(window, u"txtName"_s)->text(), u"ASHA"_s);
    QVERIFY(child<QPushButton>(window, u"cmdDelete"_s)->isVisible());
    QVERIFY(child<QPushButton>(window, u"cmdCancel"_s)->isVisible());
    QVERIFY(!child<QPushButton>(window, u"cmdClose"_s)->isVisible());
}

void tst_medicine::withoutRightsTheWindowOnlyBrowses()
{
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"1"_s, 100);
    // Leaves only the first of the four rights on T06, which governs the due window here. The
    // window can then browse but not add, modify or delete.
    m_fixture->grantRights(admin, u"T06"_s, {true, false, false, false});
    indoor::frmMedicineDue window(MedicineBook::Due, false, {});
    window.show();
    window.dtpDate_GotFocus(); // a new number
    // Reaching an unused number would normally begin a new entry; without that right the window
    // stays in View.
    QCOMPARE(window.mode(), int(kit::DocumentWindow::View));
    child<QPushButton>(window, u"cmdFirst"_s)->click();
    // The only due is the one on show, so the totals without it are zero.
    QCOMPARE(shownFigures(window, MedicineBook::Due), u"0/0/0/100"_s);
    QVERIFY(child<QPushButton>(window, u"cmdCancel"_s)->isVisible());
    QVERIFY(!child<QPushButton>(window, u"cmdModify"_s)->isVisible());
    QVERIFY(!child<QPushButton>(window, u"cmdDelete"_s)->isVisible());
    // The copy for one patient is not opened at all.
    QVERIFY(!indoor::frmMedicineDue::mayTakeEntry(&window));
}

// Two workstations save dues at once and get numbers of their own; two cashiers take the same
// patient's whole balance at once, and only one receipt is made.
void tst_medicine::workstationsSavingTogether()
{
    const auto db = m_fixture->db();
    add(db, MedicineBook::Due, u"1"_s, 300);
    const indoor::MedicineSavedBy by{admin, u"Administrator"_s, u"2026"_s};
    // One list for each workstation, so the two never write to the same one while both are
    // running.
    QList<indoor::MedicineRefusal> refusals[2];
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the body runs only after the loop has gone on.
        // The rest is captured by reference and outlives the workstations, which are declared
        // last.
        workstations.push_back(std::make_unique<support::Workstation>(
            m_fixture->config(), u"ws%1"_s.arg(i), [&, i](const QSqlDatabase &conn) {
                // The empty code asks for a new number, which the save has to draw itself.
                indoor::MedicineEntry entry{
                    {}, u"P1"_s, core::Money::whole(10), QDate(2026, 6, 15), {}};
                for (int n = 0; n < 5; ++n)
                    indoor::saveMedicineEntry(conn, MedicineBook::Due, entry, {}, by);
                // The two runs add 5 x 10 each, so the dues grow from 300 to 400 in all. A
                // workstation has at least 300 + 50 = 350 to take, but two receipts of 350 would
                // need 700, so just one can succeed in either order.
                entry.amount = core::Money::whole(350);
                refusals[i] << indoor::saveMedicineEntry(conn, MedicineBook::Receipt, entry, {}, by)
                                   .refused;
            }));
    }
    // Both are started only once both are built, so that their saves overlap.
    for (const auto &workstation : workstations)
        workstation->start();
    for (const auto &workstation : workstations) {
        QVERIFY(workstation->wait(120000));
        QCOMPARE(workstation->failure, QString());
    }
    // One due from the start and two times five new ones make 11. The count of distinct codes must
    // also be 11, or two workstations drew the same number.
    QCOMPARE(m_fixture->count(u"MedicinePending"_s), 11);
    auto distinct = db::run(db, u"SELECT COUNT(DISTINCT Code) FROM MedicinePending"_s);
    distinct.next();
    QCOMPARE(db::integer(distinct, 0), 11);
    QCOMPARE(m_fixture->count(u"MedicineDueReceipt"_s), 1);
    const auto both = refusals[0] + refusals[1];
    QCOMPARE(both.count(indoor::MedicineRefusal::None), 1);
    QCOMPARE(both.count(indoor::MedicineRefusal::OverBalance), 1);
}

void tst_medicine::correctionOfAnEntryDeletedMeanwhileIsRefused_data()
{
    QTest::addColumn<MedicineBook>("book");
    QTest::addColumn<QString>("refusal");
    // The two books refuse in different words, so the expected text is part of the data.
    QTest::newRow("due") << MedicineBook::Due << core::documentChangedText(u"medicine due"_s);
    // A receipt is rewritten only for its own patient: the other one's is not found.
    QTest::newRow("receipt") << MedicineBook::Receipt
                             << u"This entry was deleted on another workstation."_s;
}

// This workstation shows entry 4 of patient P1; another deletes it, and a third enters one for
// patient P7, which draws number 4 again. The correction of P1's entry to 125 is refused, and
// P7's entry of 333 stays as it was entered.
void tst_medicine::correctionOfAnEntryDeletedMeanwhileIsRefused()
{
    QFETCH(MedicineBook, book);
    QFETCH(QString, refusal);
    const auto db = m_fixture->db();
    // P7 owes 1000 and has paid 50, so a receipt of 333 fits his balance; the 1000 owed by P1
    // leaves room for 125. Number 3 is in use in both books, which makes 4 the highest number and
    // the one drawn again after the deletion.
    add(db, MedicineBook::Due, u"1"_s, 1000, u"P7"_s);
    add(db, MedicineBook::Due, u"3"_s, 1000);
    add(db, MedicineBook::Receipt, u"3"_s, 50, u"P7"_s);
    add(db, book, u"4"_s, 100);
    indoor::frmMedicineDue window(book, false, {});
    window.show();
    child<QLineEdit>(window, u"txtCode"_s)->setText(u"4"_s);
    // The window reads entry 4 here, before the others touch it. Save later compares against this
    // state.
    window.dtpDate_GotFocus();
    child<QPushButton>(window, u"cmdModify"_s)->click();
    typeAmount(window, u"125"_s);

    // Deleted at another workstation as its window deletes it, over the version it read.
    const QString table = indoor::medicineTable(book);
    const auto deleting = m_fixture->openSecond(u"deleting"_s);
    kit::LoadedVersion shown;
    // The version is followed in a window's order: reading begins before the entry is fetched,
    // loaded then takes the entry's key, and deleteOver runs the delete over that version.
    shown.reading(deleting);
    const auto entry = indoor::findMedicineEntry(deleting, book, u"4"_s);
    shown.loaded(deleting, table, core::DocumentKey{entry->patientCode, entry->code, entry->fYear});
    shown.deleteOver(
        deleting, table, refusal, [&] { indoor::deleteMedicineEntry(deleting, book, u"4"_s); });
    // Goes through the real save and not through add, because the number must come from the
    // program's own numbering.
    const auto saved =
        indoor::saveMedicineEntry(m_fixture->openSecond(u"entering"_s),
                                  book,
                                  {{}, u"P7"_s, core::Money::whole(333), QDate(2026, 6, 15), {}},
                                  {},
                                  {u"7"_s, u"THIRD"_s, u"2026"_s});
    QCOMPARE(saved.code, u"4"_s);
    const QStringList entered = rows(book);
    QVERIFY(entered.contains(u"4 P7 333 15/06/2026 2026 by 7"_s));

    // Clears the earlier messages, so that the list below holds only what Save says.
    m_fixture->messages().clear();
    child<QPushButton>(window, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{refusal});
    // Comparing the whole book also shows that the refused correction was not stored as a further
    // entry.
    QCOMPARE(rows(book), entered);
    // The window stays in Modify after the refusal, so the correction is not taken for saved.
    QCOMPARE(window.mode(), int(kit::DocumentWindow::Modify));
}

HOSPITAL_TEST(tst_medicine)
#include "tst_medicine.moc"
