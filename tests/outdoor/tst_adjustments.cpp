/*
 * Drives the adjustment windows by keys and clicks on a database made anew for every test and data
 * row, and compares what the boxes show with what is stored. init builds the fixture, fixes year
 * and day and lets hospital() write the visits, charge lines and earlier adjustments; the amounts
 * and numbers expected further down follow from those rows, so a change there moves them.
 * startEntry brings a window into an entry and row reads a stored one back. Two tests pass the
 * window by and call saveAdjustment themselves, one of them from two workstations at once.
 */
#include <core/session/globals.h>
#include <outdoor/adjustments/adjustment_store.h>
#include <outdoor/adjustments/adjustment_window.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using outdoor::OutDoorAdjustmentWindow;
using support::child;

// The discount and refund windows of outdoor and lab visits: an entry in each of the four by
// keys, the discount's limits, the refund's proposal and refusals, numbering and numbers drawn
// at the save.
class tst_adjustments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryInEachWindow_data();
    void entryInEachWindow();
    void discountWithinTheTotalReceipt();
    void discountBeforeAnOpdNoTakesOnlyZeroAndThePoint();
    void modifyOfAnEntryNoLongerStoredIsRefused_data();
    void modifyOfAnEntryNoLongerStoredIsRefused();
    void refusals_data();
    void refusals();
    void numbersAndBrowsing();
    void twoWorkstationsSavingOneProposedNumber();

private:
    // Made in init and dropped in cleanup, which QTest runs around every data row too, so no rows
    // or messages carry over. The helpers below write through db::connection() and need it alive.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The user init grants rights to, and the last field of the rows the window tests expect.
const QString admin = u"0000000000"_s;

// The values are positions in adjustmentWindows(), so their order has to stay that of the list.
enum Window { OutDoorRefund, LabRefund, OutDoorDiscount, LabDiscount };

// Takes an int so that both a Window constant and the "which" column of a data row can be passed.
outdoor::AdjustmentWindow window(int which)
{
    return outdoor::adjustmentWindows().at(which);
}

// The serial is what the windows take as the OPD No. It counts within a year: 4 is P4 in 2026 and
// Q4 in 2025. The table is joined into the text because SQL binds values, not names.
void visit(const QString &table,
           const QString &serial,
           const QString &year,
           const QString &code,
           const QString &name)
{
    db::run(db::connection(),
            u"INSERT INTO "_s + table
                + u" (SnoYear, FYear, PatientCode, Name, FHName) VALUES (?, ?, ?, ?, 'FATHER')"_s,
            {serial, year, code, name});
}

void line(const QString &table, const QString &code, double fees, const QString &year)
{
    // Runs on through the whole program, not per test: hospital() writes five lines, so the second
    // test's begin at 6. No test can count on a certain SlNo here.
    static int slNo = 0;
    db::run(db::connection(),
            u"INSERT INTO "_s + table
                + u" (PatientCode, ProcFees, fYear, SnoYear, SlNo) VALUES (?, ?, ?, ?, ?)"_s,
            {code, fees, year, code, ++slNo});
}

// Writes the row directly, past saveAdjustment and its numbering. The date is 1 May 2026 whatever
// the year given; the year in FYear is what the tests go by.
void adjustment(const QString &table,
                const QString &number,
                const QString &year,
                const QString &opdNo,
                const QString &code,
                double amount)
{
    db::run(db::connection(),
            u"INSERT INTO "_s + table
                + u" (SlNo, FYear, OPDNo, PatientCode, Amount, DateDay, DateMonth, DateYear)"
                  " VALUES (?, ?, ?, ?, ?, '01', '05', '2026')"_s,
            {number, year, opdNo, code, amount});
}

// Outdoor visit 4 of this year (P4, lines of 500 over two years, discount 1 of 200 and a refund
// of 50 last year), visit 6 (P6, 120) and visit 4 of last year (Q4); lab visit 9 (L9, 80,
// discount 25).
void hospital()
{
    visit(u"OutDoor"_s, u"4"_s, u"2026"_s, u"P4"_s, u"RAVI"_s);
    visit(u"OutDoor"_s, u"6"_s, u"2026"_s, u"P6"_s, u"MEENA"_s);
    // Shares serial 4 with P4 of 2026. A lookup that ignored the year could bring OLD and 999 in
    // place of RAVI and 500.
    visit(u"OutDoor"_s, u"4"_s, u"2025"_s, u"Q4"_s, u"OLD"_s);
    line(u"OutDoorProcBill"_s, u"P4"_s, 300, u"2026"_s);
    // Counts for P4 although it is of 2025: the receipt expected for visit 4 is 300 + 200 = 500.
    line(u"OutDoorProcBill"_s, u"P4"_s, 200, u"2025"_s);
    line(u"OutDoorProcBill"_s, u"P6"_s, 120, u"2026"_s);
    line(u"OutDoorProcBill"_s, u"Q4"_s, 999, u"2025"_s);
    adjustment(u"OutDoorDiscount"_s, u"1"_s, u"2026"_s, u"4"_s, u"P4"_s, 200);
    // Leaves 200 - 50 = 150 as the refund to propose. Its number 1 belongs to 2025, so 1 is still
    // free in 2026.
    adjustment(u"OutDoorRefund"_s, u"1"_s, u"2025"_s, u"4"_s, u"P4"_s, 50);
    visit(u"OutDoorInvestigationOnly"_s, u"9"_s, u"2026"_s, u"L9"_s, u"LATA"_s);
    line(u"OutDoorProcBillInvestigationOnly"_s, u"L9"_s, 80, u"2026"_s);
    adjustment(u"OutDoorInvestigationOnlyDiscount"_s, u"1"_s, u"2026"_s, u"9"_s, u"L9"_s, 25);
}

QLineEdit *box(QWidget &form, const QString &name)
{
    return child<QLineEdit>(form, name);
}

QPushButton *button(QWidget &form, const QString &name)
{
    return child<QPushButton>(form, name);
}

void showActive(QWidget &form)
{
    form.show();
    form.activateWindow();
    // The tests send keys to QApplication::focusWidget(), which is null while no window of the
    // program is active, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Number box, Tab to the date (which starts the entry), the OPD No. typed and left by Tab.
void startEntry(QWidget &form, const QString &opdNo)
{
    // The Tabs below are counted from this box. Its text is left alone, so a number the test put
    // there beforehand is the one looked up.
    box(form, u"txtBillNo"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dtpDate"_s);
    // A plain QDateEdit moves by Tab through day, month and year; here the next stop has to be the
    // year box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // one Tab leaves the date
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtYear"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the OPD No.
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtOPDNo"_s);
    QTest::keyClicks(QApplication::focusWidget(), opdNo);
    // Leaving the box looks the visit up; callers read the receipt and name right after this. An
    // empty opdNo types nothing and leaves the box empty, as one refusal row needs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Looks in 2026 alone, the year init sets. A number not found gives an empty string, so the
// caller's comparison fails and shows what was expected.
QString row(const QString &table, const QString &number)
{
    auto query = db::run(db::connection(),
                         u"SELECT OPDNo, PatientCode, Amount, FYear, UserCode FROM "_s + table
                             + u" WHERE SlNo = ? AND FYear = '2026'"_s,
                         {number});
    if (!query.next())
        return {};
    return u"%1|%2|%3|%4|%5"_s.arg(db::text(query, 0), db::text(query, 1))
        .arg(db::number(query, 2))
        .arg(db::text(query, 3), db::text(query, 4));
}

} // namespace

void tst_adjustments::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    // Has to agree with the FYear of hospital()'s current visits and with the year written into
    // row()'s query.
    core::globals().gstrCurrentYear = u"2026"_s;
    core::globals().gdtmToday = QDate(2026, 6, 15);
    for (const QString &code : {u"T02"_s, u"T03"_s})
        m_fixture->grantRights(admin, code, {true, true, true, false});
    // Comes last because it inserts into the database the fixture has opened.
    hospital();
}

void tst_adjustments::cleanup()
{
    // Runs after a failed test as well, so the next one does not start beside an old fixture.
    m_fixture.reset();
}

void tst_adjustments::entryInEachWindow_data()
{
    // The rows cast their Window to int because QTest wants the type of each value to match its
    // column.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("opdNo");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("typed"); // the discount typed; empty: the refund proposed
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("stored"); // number|OPDNo|code|amount|year|user
    // Refunds: discounts of the visit code less its refunds of every year.
    QTest::newRow("outdoor refund")
        << int(OutDoorRefund) << u"Refund - Out Door "_s << u"4"_s << u"500"_s << QString()
        << u"OutDoorRefund"_s << u"1|4|P4|150|2026|0000000000"_s;
    // No lab refund is stored yet, so the number is 1, and the whole discount of 25 is proposed.
    QTest::newRow("lab refund") << int(LabRefund) << u"Refund - Lab"_s << u"9"_s << u"80"_s
                                << QString() << u"OutDoorInvestigationOnlyRefund"_s
                                << u"1|9|L9|25|2026|0000000000"_s;
    // Number 2, as hospital() stored discount 1 of 2026; 100 is within the 120 of visit 6.
    QTest::newRow("outdoor discount")
        << int(OutDoorDiscount) << u"Out Door - Discount"_s << u"6"_s << u"120"_s << u"100"_s
        << u"OutDoorDiscount"_s << u"2|6|P6|100|2026|0000000000"_s;
    // 30 is within what is left of the visit: 80 of charges less the 25 discounted before, so 55.
    QTest::newRow("lab discount") << int(LabDiscount) << u"Lab - Discount"_s << u"9"_s << u"80"_s
                                  << u"30"_s << u"OutDoorInvestigationOnlyDiscount"_s
                                  << u"2|9|L9|30|2026|0000000000"_s;
}

void tst_adjustments::entryInEachWindow()
{
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QString, opdNo);
    QFETCH(QString, receipt);
    QFETCH(QString, typed);
    QFETCH(QString, table);
    QFETCH(QString, stored);
    OutDoorAdjustmentWindow form(window(which));
    showActive(form);
    QCOMPARE(form.windowTitle(), caption);
    // "2|6|P6|100|2026|0000000000" begins with the number the window should propose, 2; the rest
    // has the form row() returns.
    const QString number = stored.section(u'|', 0, 0);
    QCOMPARE(box(form, u"txtBillNo"_s)->text(), number);
    startEntry(form, opdNo);
    QVERIFY(button(form, u"cmdSave"_s)->isVisible());
    QCOMPARE(box(form, u"txtReceipt"_s)->text(), receipt);
    QVERIFY(!box(form, u"txtName"_s)->text().isEmpty());
    if (!typed.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // past the OPD arrows
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"txtDiscount"_s);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    } else {
        QVERIFY(box(form, u"txtRefund"_s)->isReadOnly()); // proposed, never typed
    }
    // The shortcut goes to whichever box has the focus, so this also shows that Alt+S works from
    // inside the entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);

    QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"txtBillNo"_s); // saved, cleared
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(number + u'|' + row(table, number), stored);
    // Cleared under the next number, nothing else written.
    QCOMPARE(box(form, u"txtBillNo"_s)->text(), QString::number(number.toInt() + 1));
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), QString());
    QVERIFY(button(form, u"cmdClose"_s)->isVisible());
    // hospital() wrote three of these rows, two discounts and a refund; the fourth is the one
    // saved here.
    QCOMPARE(m_fixture->count(u"OutDoorRefund"_s) + m_fixture->count(u"OutDoorDiscount"_s)
                 + m_fixture->count(u"OutDoorInvestigationOnlyRefund"_s)
                 + m_fixture->count(u"OutDoorInvestigationOnlyDiscount"_s),
             4);
}

// Visit 4: 500 of charge lines, 200 discounted before: 300 can still be discounted.
void tst_adjustments::discountWithinTheTotalReceipt()
{
    OutDoorAdjustmentWindow form(window(OutDoorDiscount));
    showActive(form);
    startEntry(form, u"4"_s);
    QCOMPARE(box(form, u"txtReceipt"_s)->text(), u"500"_s);
    QCOMPARE(box(form, u"txtPreviousDiscount"_s)->text(), u"200"_s);
    QCOMPARE(box(form, u"txtTotalReceipt"_s)->text(), u"300"_s);
    QLineEdit *discount = box(form, u"txtDiscount"_s);
    discount->setFocus();
    // 3 and 35 are within 300 and go in; the last 0 would make 350 and is dropped.
    QTest::keyClicks(discount, u"350"_s);
    QCOMPARE(discount->text(), u"35"_s); // 350 is more than 300
    // Without the selection the new digits would follow 35, and 353 is again over the limit.
    discount->selectAll();
    QTest::keyClicks(discount, u"300"_s);
    QCOMPARE(discount->text(), u"300"_s);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(row(u"OutDoorDiscount"_s, u"2"_s), u"4|P4|300|2026|0000000000"_s);

    // Nothing is left to discount on that visit: the box stays empty and Save is refused.
    startEntry(form, u"4"_s);
    // The 300 just saved has joined the 200 from before, which uses up the 500 of charges.
    QCOMPARE(box(form, u"txtPreviousDiscount"_s)->text(), u"500"_s);
    QCOMPARE(box(form, u"txtTotalReceipt"_s)->text(), u"0"_s);
    discount->setFocus();
    QTest::keyClicks(discount, u"5"_s);
    QCOMPARE(discount->text(), QString());
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Cannot save - \nDiscount should be > 0\n"_s});
    // Ends the refused entry, so that the number box can be used to look up a stored one.
    button(form, u"cmdCancel"_s)->click();

    // "02" finds discount 2, which does not count against itself; moved to visit 6 (120 to
    // discount) it is cut down to 120, and rewritten where it stands.
    box(form, u"txtBillNo"_s)->setText(u"02"_s);
    box(form, u"txtBillNo"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A number that is found leads to Modify; a free one would have gone to the date and started
    // an entry.
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdModify"_s);
    // 500 less the 200 of discount 1. Were discount 2's own 300 taken off as well, 0 would be left
    // and its amount could not be kept.
    QCOMPARE(box(form, u"txtTotalReceipt"_s)->text(), u"300"_s);
    QCOMPARE(discount->text(), u"300"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtOPDNo"_s);
    // The box holds the single digit 4, so one Backspace empties it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), u"6"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(discount->text(), u"120"_s);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(row(u"OutDoorDiscount"_s, u"2"_s), u"6|P6|120|2026|0000000000"_s);
    // Discount 1 and the rewritten 2: moving the entry to another visit must not add a row.
    QCOMPARE(m_fixture->count(u"OutDoorDiscount"_s), 2);
}

// An entry started by Tab from the number has no OPD No. yet, so no total to discount: only 0
// and the point go into the discount.
void tst_adjustments::discountBeforeAnOpdNoTakesOnlyZeroAndThePoint()
{
    OutDoorAdjustmentWindow form(window(OutDoorDiscount));
    showActive(form);
    box(form, u"txtBillNo"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(button(form, u"cmdSave"_s)->isVisible());
    QLineEdit *discount = box(form, u"txtDiscount"_s);
    discount->setFocus();
    QTest::keyClicks(discount, u"5"_s);
    QCOMPARE(discount->text(), QString());
    // 0 and "0." are not above a total of 0, but 0.5 is, so the 5 is dropped and the point stays.
    QTest::keyClicks(discount, u"0.5"_s);
    QCOMPARE(discount->text(), u"0."_s);
}

void tst_adjustments::modifyOfAnEntryNoLongerStoredIsRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("document");
    // The two rows cover both wordings of the message, and an outdoor as well as a lab table.
    QTest::newRow("refund") << int(OutDoorRefund) << u"refund"_s;
    QTest::newRow("discount") << int(LabDiscount) << u"discount"_s;
}

// A modify whose entry was removed or renumbered meanwhile (another workstation, a correction
// of the year) changes nothing and says so.
void tst_adjustments::modifyOfAnEntryNoLongerStoredIsRefused()
{
    QFETCH(int, which);
    QFETCH(QString, document);
    // hospital() stores no number 7, so the key passed below matches no row, just as if the entry
    // had been removed after loading.
    outdoor::Adjustment entry{
        u"7"_s, u"2026"_s, u"4"_s, u"P4"_s, QDate(2026, 6, 15), core::Money::whole(10), {}};
    // Passing a key makes this a modify of the entry it names; a new entry passes std::nullopt, as
    // in the workstation test.
    const QString told = support::refusalOf([&] {
        outdoor::saveAdjustment(db::connection(),
                                window(which).book,
                                entry,
                                core::DocumentKey{{}, u"7"_s, u"2026"_s},
                                false,
                                {admin, u"Administrator"_s, u"2026"_s});
    });
    QCOMPARE(told,
             u"This "_s + document
                 + u" is no longer stored as it was loaded: another workstation changed or "
                   u"removed it. It was not saved; nothing was written."_s);
    // One refund and one lab discount, both from hospital(): the refused modify must not turn into
    // an insert.
    QCOMPARE(m_fixture->count(u"OutDoorRefund"_s)
                 + m_fixture->count(u"OutDoorInvestigationOnlyDiscount"_s),
             2);
}

void tst_adjustments::refusals_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("opdNo");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // One message lists both faults, and the focus goes to the OPD No., the box to put right
    // first.
    QTest::newRow("refund, no OPD No.")
        << int(OutDoorRefund) << QString()
        << u"Cannot save - \nNo Out Door Patient \nRefund Amount should be > 0\n"_s
        << u"txtOPDNo"_s;
    // Visit 6 is found but has no discount to pay back. The empty focus column skips the check for
    // a certain box; the general focus check still applies.
    QTest::newRow("refund of a visit without a discount")
        << int(OutDoorRefund) << u"6"_s << u"Cannot save - \nRefund Amount should be > 0\n"_s
        << QString();
    // The lab window finds lab visits only.
    QTest::newRow("lab refund, outdoor visit")
        << int(LabRefund) << u"4"_s
        << u"Cannot save - \nNo Out Door Patient \nRefund Amount should be > 0\n"_s
        << u"txtOPDNo"_s;
    QTest::newRow("discount, no visit of the year")
        << int(OutDoorDiscount) << u"77"_s
        << u"Cannot save - \nNo Out Door Patient \nDiscount should be > 0\n"_s << u"txtOPDNo"_s;
}

void tst_adjustments::refusals()
{
    QFETCH(int, which);
    QFETCH(QString, opdNo);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    OutDoorAdjustmentWindow form(window(which));
    showActive(form);
    startEntry(form, opdNo);
    // click() does not move the focus to the button, so the focus checked below is where the entry
    // or the refusal left it.
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{message});
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Never in a box that is shown only, such as the proposed refund.
    QVERIFY2(QApplication::focusWidget()->focusPolicy() != Qt::NoFocus,
             qPrintable(QApplication::focusWidget()->objectName()));
    QVERIFY(button(form, u"cmdSave"_s)->isVisible()); // the entry stays
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), opdNo);
    // The one row is hospital()'s refund of 2025.
    QCOMPARE(m_fixture->count(u"OutDoorRefund"_s), 1);
}

void tst_adjustments::numbersAndBrowsing()
{
    OutDoorAdjustmentWindow form(window(OutDoorDiscount));
    showActive(form);
    QLineEdit *number = box(form, u"txtBillNo"_s);
    // A free number with a fraction, typed, is kept as typed; the next proposal follows it.
    number->setText(u"7.5"_s);
    startEntry(form, u"6"_s);
    box(form, u"txtDiscount"_s)->setText(u"20"_s);
    button(form, u"cmdSave"_s)->click();
    QCOMPARE(row(u"OutDoorDiscount"_s, u"7.5"_s), u"6|P6|20|2026|0000000000"_s);
    // One more than the highest number, 7.5 + 1, with the fraction carried along.
    QCOMPARE(number->text(), u"8.5"_s);
    // Browsing: "<" from nothing stays; |< and >| go to the ends; ">" past the last proposes.
    number->clear();
    button(form, u"cmdPrevious"_s)->click();
    QCOMPARE(number->text(), QString());
    button(form, u"cmdLast"_s)->click();
    QCOMPARE(number->text(), u"7.5"_s);
    QCOMPARE(box(form, u"txtDiscount"_s)->text(), u"20"_s);
    // Cancel stands for a stored entry on show; past the last one Close takes its place and Modify
    // is hidden, as there is nothing to modify.
    QVERIFY(button(form, u"cmdCancel"_s)->isVisible());
    button(form, u"cmdNext"_s)->click();
    QCOMPARE(number->text(), u"8.5"_s);
    QVERIFY(button(form, u"cmdClose"_s)->isVisible());
    QVERIFY(!button(form, u"cmdModify"_s)->isVisible());
    button(form, u"cmdFirst"_s)->click();
    QCOMPARE(number->text(), u"1"_s);
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), u"4"_s);
    // The OPD arrows step through every visit of the year in a discount window.
    QVERIFY(form.enterMode(u"new entry"_s));
    box(form, u"txtOPDNo"_s)->clear();
    button(form, u"cmdOPDPrevious"_s)->click(); // from nothing: the latest visit
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), u"6"_s);
    // There is no visit 5, so the step goes from 6 to 4. Visit 6 has no discount yet and is
    // reached all the same.
    button(form, u"cmdOPDPrevious"_s)->click();
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), u"4"_s);
    // RAVI and not OLD: the arrows keep to the visit 4 of the current year.
    QCOMPARE(box(form, u"txtName"_s)->text(), u"RAVI"_s);
    // Reaching the date again during the entry keeps it.
    child<QDateEdit>(form, u"dtpDate"_s)->setFocus();
    QCOMPARE(box(form, u"txtOPDNo"_s)->text(), u"4"_s);
}

// Two workstations saving under the number both windows proposed get two numbers.
void tst_adjustments::twoWorkstationsSavingOneProposedNumber()
{
    const auto saving = [](const QString &user) {
        // user is captured by value: the inner function runs later, when the string passed to
        // saving is gone.
        return [user](const QSqlDatabase &db) {
            const auto book = window(OutDoorRefund).book;
            for (int i = 0; i < 8; ++i) {
                outdoor::Adjustment entry;
                // Asked for again on all eight rounds, so of the sixteen saves one can get 1 and
                // the others have to be given another number.
                entry.number = u"1"_s;
                entry.opdNo = u"4"_s;
                entry.patientCode = u"P4"_s;
                entry.date = QDate(2026, 6, 15);
                entry.amount = core::Money::whole(5);
                outdoor::saveAdjustment(
                    db, book, entry, std::nullopt, false, {user, user, u"2026"_s});
            }
        };
    };
    support::Workstation first(m_fixture->config(), u"first"_s, saving(u"A"_s));
    support::Workstation second(m_fixture->config(), u"second"_s, saving(u"B"_s));
    // Both are started before either is waited for, so that their saves can overlap.
    first.start();
    second.start();
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    // Read after wait has returned, when the workstation is done; an error in its saves shows here
    // and not as a wrong count.
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    // Two times eight saves: 16 rows mean none was lost, 16 distinct numbers that none was given
    // twice. The year keeps out hospital()'s refund of 2025.
    auto numbers = db::run(m_fixture->db(),
                           u"SELECT COUNT(DISTINCT SlNo), COUNT(*) FROM OutDoorRefund"
                           u" WHERE FYear = '2026'"_s);
    numbers.next();
    QCOMPARE(db::integer(numbers, 0), 16);
    QCOMPARE(db::integer(numbers, 1), 16);
}

HOSPITAL_TEST(tst_adjustments)
#include "tst_adjustments.moc"
