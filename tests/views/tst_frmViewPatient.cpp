/*
 * Drives frmViewPatient against a database holding a known day of visits, stays, bills and
 * receipts, and compares its grid, buttons and windows with literal expected text. Grid rows
 * travel as strings with the cells joined by '|', headings first, so one comparison covers a whole
 * list and a single string means an empty one. The tests set the edition and add their records
 * before building the form, because its constructor already lists the day's visits. Options are
 * chosen by button or Alt letter, and a changed date takes effect when the focus leaves it. The
 * last test works through the main window instead, to follow the saved switch that brings the view
 * back at the next start.
 */
#include "view_rows.h"

#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <core/session/view_switches.h>
#include <indoor/recording_host.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/lists/frmViewPatient.h>

#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using views::frmViewPatient;

class tst_frmViewPatient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachListOfTheDay_data();
    void eachListOfTheDay();
    void staysOfTheDay_data();
    void staysOfTheDay();
    void hindiFontNamesWithoutSalutation();
    void optionsAndPrescriptionByEdition_data();
    void optionsAndPrescriptionByEdition();
    void prescriptionOfTheRowsVisit_data();
    void prescriptionOfTheRowsVisit();
    void optionsByAltLettersWithADateTyped();
    void closeButtonTurnsTheStartUpViewOff();

private:
    // Gives the tests their database, edition and recorded messages. It is null between cleanup
    // and the next init, so nothing outside a running test may use it.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// Clicks the button as a user would, so the form's own handler fills the grid; this works on a
// form that has not been shown too.
void choose(frmViewPatient &form, const QString &option)
{
    support::child<QRadioButton>(form, option)->click();
}

// Ten columns. The total row must keep the same count of separators: its label stands in column 4,
// under Address, and its amount in column 5.
const QString visitHeadings =
    u"Sr. No|OPD No.|Patient Name|Age|Address|Bill Amount|Code|OldPatientCode|New|Dr."_s;
// Thirteen columns, with the five amounts in 5 to 9; the last two hold the admission and discharge
// dates.
const QString stayHeadings = u"Sl. No.|IPD No.|Name|Age|Address|Bill Amt.|Receipt Amt.|"
                             u"Discount Amt.|Refund Amt.|Balance Amt.|Bed|DOA|DOD"_s;

// The four indoor lists of single amounts share these eight columns and differ in the heading of
// column 6, which replaces %1.
QString indoorHeadings(const QString &amount)
{
    return u"Sl.No|S. No|IPD No|Patient Name|Age|Address|%1|Bed"_s.arg(amount);
}

} // namespace

// Qt Test calls this before each data row as well as each plain test, so an edition or a record
// set for one row does not reach the next.
void tst_frmViewPatient::init()
{
    m_fixture = std::make_unique<support::Fixture>();
}

// Runs even when a check has failed and left the test early. The font name is a global, and left
// in place it would strip the salutations from the names that later tests expect.
void tst_frmViewPatient::cleanup()
{
    core::globals().gstrHindiFontName.clear();
    m_fixture.reset();
}

void tst_frmViewPatient::eachListOfTheDay_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QStringList>("rows");

    // A second doctor takes a row of its own, numbered as a row; a visit without a bill header
    // shows 0.00.
    QTest::newRow("outdoor visits")
        << 101 << u"optOutdoor"_s << 1
        << QStringList{visitHeadings,
                       u"1|2|Mr. RAM|30 Y|MAIN ROAD|350.00|101|101|New|Dr. MEHTA"_s,
                       u"|||||||||Dr. SHAH"_s,
                       u"3|10|Mrs. SITA|45 Y|LAKE VIEW|0.00|105|101|Follow up|"_s,
                       u"||||        Total|350.00||||"_s};
    // Edition 12 puts the registration number in the OPD column: R-7 for RAM, and an empty cell
    // for SITA, who has none. The numbering still goes from 1 to 3, as the second doctor's row
    // counts as 2.
    QTest::newRow("outdoor visits, registration numbers")
        << 12 << u"optOutdoor"_s << 1
        << QStringList{visitHeadings,
                       u"1|R-7|Mr. RAM|30 Y|MAIN ROAD|350.00|101|101|New|Dr. MEHTA"_s,
                       u"|||||||||Dr. SHAH"_s,
                       u"3||Mrs. SITA|45 Y|LAKE VIEW|0.00|105|101|Follow up|"_s,
                       u"||||        Total|350.00||||"_s};
    // A refund of another year's numbering is listed; one whose visit is gone keeps its amount.
    QTest::newRow("outdoor refunds")
        << 101 << u"optOutdoorRefund"_s << 2
        << QStringList{u"Sl.No|S. No|OPD No|Patient Name|Age|Address|Ref. Amount"_s,
                       u"1|1|2|RAM|30 Y|MAIN ROAD|40.00"_s,
                       u"2|2|7|| ||10.50"_s,
                       u"|||||        Total|50.50"_s};
    // SITA's visit has a discount though its bill amount is 0.00 in the visits list, so this list
    // does not depend on a bill.
    QTest::newRow("outdoor discounts")
        << 101 << u"optOutdoorDiscount"_s << 3
        << QStringList{u"Sl.No|S. No|OPD No|Patient Name|Age|Address|Disc. Amount"_s,
                       u"1|1|10|SITA|45 Y|LAKE VIEW|25.00"_s,
                       u"|||||        Total|25.00"_s};
    // Bill 1000 less receipt 500, discount 50, plus refund 30; the admission amount of 20 is a
    // receipt of edition 12 that the balance leaves out.
    QTest::newRow("stays")
        << 101 << u"optIndoor"_s << 4
        << QStringList{stayHeadings,
                       u"1|5|Mr. MOHAN|50 Years|A1 A2 A3|1000.00|500.00|50.00|30.00|480.00|"
                       u"GEN01|15/06/2026|//"_s,
                       u"||||        Total|1000.00|500.00|50.00|30.00|480.00|||"_s};
    // The receipts here are 500 + 20 = 520, yet the balance stays 1000 - 500 - 50 + 30 = 480.
    // Taking it from the displayed receipts would give 460.
    QTest::newRow("stays admitted on the day")
        << 12 << u"optIndoor"_s << 4
        << QStringList{stayHeadings,
                       u"1|5|Mr. MOHAN|50 Years|A1 A2 A3|1000.00|520.00|50.00|30.00|480.00|"
                       u"GEN01|15/06/2026|//"_s,
                       u"||||        Total|1000.00|520.00|50.00|30.00|480.00|||"_s};
    // The stay is the same as in the stays list, but the address is its first line alone: A1, not
    // A1 A2 A3.
    QTest::newRow("indoor refunds") << 101 << u"optIndoorRefund"_s << 5
                                    << QStringList{indoorHeadings(u"Ref. Amount"_s),
                                                   u"1|6|5|MOHAN|50 Years|A1|30.00|GEN01"_s,
                                                   u"|||||        Total|30.00|"_s};
    // The receipt that also gives a discount is in both lists; the one of neither in none.
    QTest::newRow("indoor discounts") << 101 << u"optIndoorDiscount"_s << 6
                                      << QStringList{indoorHeadings(u"Disc. Amount"_s),
                                                     u"1|4|5|MOHAN|50 Years|A1|50.00|GEN01"_s,
                                                     u"|||||        Total|50.00|"_s};
    // The bill without a stay keeps its number and its 200.00, which count in the total: 200 +
    // 1000 = 1200. Its Age cell holds one blank, the one that otherwise stands between number and
    // unit.
    QTest::newRow("indoor bills, one of a stay that is gone")
        << 101 << u"optIndoorBill"_s << 7
        << QStringList{indoorHeadings(u"Bill. Amount"_s),
                       u"1|2||| ||200.00|"_s,
                       u"2|3|5|MOHAN|50 Years|A1|1000.00|GEN01"_s,
                       u"|||||        Total|1200.00|"_s};
    QTest::newRow("indoor receipts") << 101 << u"optIndoorReceipts"_s << 8
                                     << QStringList{indoorHeadings(u"Rec. Amount"_s),
                                                    u"1|4|5|MOHAN|50 Years|A1|500.00|GEN01"_s,
                                                    u"|||||        Total|500.00|"_s};
}

// For each list, checks the rows, the bold total and that no message came up, then moves to a day
// without records.
void tst_frmViewPatient::eachListOfTheDay()
{
    QFETCH(int, edition);
    QFETCH(QString, option);
    QFETCH(int, viewType);
    QFETCH(QStringList, rows);
    m_fixture->setEdition(edition);
    // Added before the form is built, since its constructor reads the visits.
    viewrows::addDay(m_fixture->db());
    frmViewPatient form;
    form.show();
    // The focus checks further down need an active window; hasFocus is false in an inactive one.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    choose(form, option);
    QCOMPARE(form.viewType(), viewType);
    QCOMPARE(viewrows::gridRows(&form), rows);
    QVERIFY(m_fixture->messages().shown.isEmpty());

    auto *grid = support::child<platform::ui::FlexGrid>(form, u"msgOutdoor"_s);
    // The total's label stands under Address. That is column 4 for visits and stays, and column 5
    // in the other lists, which have an extra S. No column before it.
    const QFont total =
        grid->item(grid->Rows() - 1, viewType == 1 || viewType == 4 ? 4 : 5)->font();
    QVERIFY(total.bold());
    if (viewType == 4) { // of the account edition 12 shows the receipts alone
        const QList<int> shown =
            edition == 12 ? QList<int>{1500, 3500, 0, 1000, 0, 0, 0, 0, 0, 0}
                          : QList<int>{2000, 2000, 1000, 1000, 1000, 1000, 1000, 800, 1000, 1000};
        QList<int> widths;
        for (const int col : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12})
            widths << (grid->ColWidth(col) == 0 ? 0 : shown.at(widths.size()));
        QCOMPARE(widths, shown);
    }

    // Another day lists nothing, not even a total row.
    auto *date = support::child<QDateEdit>(form, u"dtpDate"_s);
    // The list is read again when the date loses the focus, so the date must really have it first.
    // Without the wait, the later move to the Close button might take the focus from some other
    // widget and read nothing.
    date->setFocus();
    QTRY_VERIFY(date->hasFocus());
    // The test day is 15/06/2026, so this is the 13th, before MOHAN was admitted and without
    // visits or bills.
    date->setDate(viewrows::day.addDays(-2));
    support::child<QPushButton>(form, u"cmdClose"_s)->setFocus(); // the date is left
    QTRY_COMPARE(viewrows::gridRows(&form), QStringList{rows.first()});
}

void tst_frmViewPatient::staysOfTheDay_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("listed"); // IPD numbers

    // Stays in hospital that day: in before it and still in (2), out after it (4), in and out
    // that day (5), in that day and out later (6), in that day and still in (8); not one out
    // before it (3) or in after it (7).
    QTest::newRow("in hospital") << 101 << QStringList{u"2"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s};
    // Here the admission date alone decides. Stays 2 and 4 were in hospital on the day but came in
    // five days earlier, so they drop out, while 5, 6 and 8 remain.
    QTest::newRow("admitted that day") << 12 << QStringList{u"5"_s, u"6"_s, u"8"_s};
}

void tst_frmViewPatient::staysOfTheDay()
{
    QFETCH(int, edition);
    QFETCH(QStringList, listed);
    m_fixture->setEdition(edition);
    const auto &db = m_fixture->db();
    const QDate d = viewrows::day;
    // With the 15th as the day, stay 2 begins on the 10th. A stay added without a second date has
    // not been discharged; 3 ends on the 14th, the day before, and 7 begins on the 16th, so they
    // test the two edges.
    viewrows::addStay(db, u"2"_s, u"2"_s, d.addDays(-5));
    viewrows::addStay(db, u"3"_s, u"3"_s, d.addDays(-5), d.addDays(-1));
    viewrows::addStay(db, u"4"_s, u"4"_s, d.addDays(-5), d.addDays(5));
    viewrows::addStay(db, u"5"_s, u"5"_s, d, d);
    viewrows::addStay(db, u"6"_s, u"6"_s, d, d.addDays(2));
    viewrows::addStay(db, u"7"_s, u"7"_s, d.addDays(1));
    viewrows::addStay(db, u"8"_s, u"8"_s, d);
    frmViewPatient form;
    choose(form, u"optIndoor"_s);
    const QStringList rows = viewrows::gridRows(&form);
    QStringList ipdNumbers;
    // Skips the headings at the front and the total row at the end; field 1 is the IPD number.
    for (qsizetype row = 1; row < rows.size() - 1; ++row)
        ipdNumbers << rows.at(row).section(u'|', 1, 1);
    QCOMPARE(ipdNumbers, listed);
    // In edition 101 the first row is stay 2, admitted on the 10th. A missing discharge date
    // leaves the two slashes of its empty day, month and year.
    if (edition == 101) // still in
        QCOMPARE(rows.at(1).section(u'|', 11), u"10/06/2026|//"_s);
}

// With a Hindi font set, the visits list drops the salutation and shows name and address in that
// font at 12 points, while age, total row and the refund list keep the ordinary one.
void tst_frmViewPatient::hindiFontNamesWithoutSalutation()
{
    viewrows::addDay(m_fixture->db());
    // The blank at the end is deliberate: the cells must carry the family "Mangal", so the form
    // has to trim the name. It is set before the form is built because the constructor fills the
    // grid.
    core::globals().gstrHindiFontName = u"Mangal "_s;
    frmViewPatient form;
    auto *grid = support::child<platform::ui::FlexGrid>(form, u"msgOutdoor"_s);
    QCOMPARE(viewrows::gridRows(&form).at(1),
             u"1|2|RAM|30 Y|MAIN ROAD|350.00|101|101|New|Dr. MEHTA"_s);
    for (const int row : {1, 2, 3}) { // the doctor's row too, not the total row
        for (const int col : {2, 4}) {
            QCOMPARE(grid->item(row, col)->font().family(), u"Mangal"_s);
            QCOMPARE(grid->item(row, col)->font().pointSize(), 12);
        }
        // The doctor's row may have no item in the age column, so a null item passes as well as
        // one in another font.
        QVERIFY(!grid->item(row, 3) || grid->item(row, 3)->font().family() != u"Mangal"_s);
    }
    // Row 4 is the total; its label shares column 4 with the addresses but must not take their
    // font.
    QVERIFY(grid->item(4, 4)->font().family() != u"Mangal"_s);

    choose(form, u"optOutdoorRefund"_s); // the same with or without the font
    QCOMPARE(viewrows::gridRows(&form).at(1), u"1|1|2|RAM|30 Y|MAIN ROAD|40.00"_s);
    QVERIFY(grid->item(1, 3)->font().family() != u"Mangal"_s);
}

// The two permissions are independent: edition 1 has the options without the prescription button,
// edition 15 the button without the options.
void tst_frmViewPatient::optionsAndPrescriptionByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("prescription");
    QTest::newRow("general") << 1 << true << false;
    QTest::newRow("10") << 10 << true << true;
    QTest::newRow("101") << 101 << true << true;
    QTest::newRow("15: the outdoor visits alone") << 15 << false << true;
}

void tst_frmViewPatient::optionsAndPrescriptionByEdition()
{
    QFETCH(int, edition);
    QFETCH(bool, options);
    QFETCH(bool, prescription);
    m_fixture->setEdition(edition);
    viewrows::addDay(m_fixture->db());
    frmViewPatient form;
    // isVisible is false for children of a window that has not been shown, so without this the
    // rows expecting true would fail.
    form.show();
    QCOMPARE(form.viewType(), 1); // today's outdoor visits
    // Headings, RAM, his second doctor, SITA and the total.
    QCOMPARE(viewrows::gridRows(&form).size(), 5);
    // Holds for edition 15 too, where the button is hidden but still marks the list in use.
    QVERIFY(support::child<QRadioButton>(form, u"optOutdoor"_s)->isChecked());
    const QStringList names{u"optOutdoor"_s,
                            u"optOutdoorDiscount"_s,
                            u"optOutdoorRefund"_s,
                            u"optIndoorBill"_s,
                            u"optIndoorReceipts"_s,
                            u"optIndoor"_s,
                            u"optIndoorDiscount"_s,
                            u"optIndoorRefund"_s};
    for (const QString &name : names)
        QCOMPARE(support::child<QRadioButton>(form, name)->isVisible(), options);
    QCOMPARE(support::child<QPushButton>(form, u"cmdShowPrescription"_s)->isVisible(),
             prescription);
}

// The row numbers follow the visits list: 0 headings, 1 RAM, 2 his second doctor, 3 SITA, 4 total.
void tst_frmViewPatient::prescriptionOfTheRowsVisit_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("opened"); // form and visit code; empty: nothing

    // SITA's row has OPD number 10 and code 105; the code is what must reach the prescription
    // form.
    QTest::newRow("a visit") << 101 << u"optOutdoor"_s << 3 << u"frmRptPrescription 105"_s;
    QTest::newRow("edition 15") << 15 << u"optOutdoor"_s << 1 << u"frmPrescriptionOrbelle 101"_s;
    QTest::newRow("a second doctor's row") << 101 << u"optOutdoor"_s << 2 << QString();
    QTest::newRow("the total row") << 101 << u"optOutdoor"_s << 4 << QString();
    QTest::newRow("the headings") << 101 << u"optOutdoor"_s << 0 << QString();
    // This row does belong to RAM's visit, but the refund list carries no visit code, so the
    // button must do nothing.
    QTest::newRow("another list") << 101 << u"optOutdoorRefund"_s << 1 << QString();
}

void tst_frmViewPatient::prescriptionOfTheRowsVisit()
{
    QFETCH(int, edition);
    QFETCH(QString, option);
    QFETCH(int, row);
    QFETCH(QString, opened);
    m_fixture->setEdition(edition);
    viewrows::addDay(m_fixture->db());
    // Records the windows the form asks for, so the test can read which form and which patient
    // code were requested. Declared before the form, it also outlives it.
    RecordingHost host;
    frmViewPatient form;
    // Edition 15 hides the options and already stands on the outdoor visits.
    if (edition != 15)
        choose(form, option);
    auto *grid = support::child<platform::ui::FlexGrid>(form, u"msgOutdoor"_s);
    grid->setCurrentCell(row, 1);
    support::child<QPushButton>(form, u"cmdShowPrescription"_s)->click();
    QStringList asked;
    for (const auto &window : std::as_const(host.opened))
        asked << window.form + u' ' + window.openFor.patientCode;
    // Comparing whole lists also catches a window asked for twice, not just a wrong one.
    QCOMPARE(asked, opened.isEmpty() ? QStringList() : QStringList{opened});
    // A row without a visit is passed over silently, with no message.
    QVERIFY(m_fixture->messages().shown.isEmpty());
}

// The date typed, then each list by its letter: leaving the date reads the list again.
void tst_frmViewPatient::optionsByAltLettersWithADateTyped()
{
    viewrows::addDay(m_fixture->db());
    // A visit on the 16th, so that the day after the test day has exactly one to list.
    viewrows::addVisit(m_fixture->db(),
                       {u"4"_s,
                        u"120"_s,
                        u"120"_s,
                        viewrows::day.addDays(1),
                        u"Mr."_s,
                        u"NEXT"_s,
                        u"5"_s,
                        u"Y"_s,
                        QString(),
                        60});
    frmViewPatient form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Returns a check that the flow calls later, hence count is captured by value. The counts
    // include headings and total: 3 means one record, 4 means two, and 1 means none, as an empty
    // list has no total.
    const auto rowsShown = [&form](int count) {
        return [&form, count] { return viewrows::gridRows(&form).size() == count; };
    };
    support::KeyFlow flow;
    flow.press(u"Alt+A"_s, u"dtpDate"_s)
        .type(u"16062026"_s, u"dtpDate"_s)
        .press(u"Alt+I"_s, u"optIndoor"_s)
        .check(u"the stay still in on the 16th"_s, rowsShown(3))
        .press(u"Alt+O"_s, u"optOutdoor"_s)
        .check(u"the one visit of the 16th"_s, rowsShown(3))
        .press(u"Alt+R"_s, u"optOutdoorRefund"_s)
        .check(u"no refund on the 16th"_s, rowsShown(1))
        .press(u"Alt+A"_s, u"dtpDate"_s)
        .type(u"15062026"_s)
        .press(u"Alt+F"_s, u"optIndoorRefund"_s)
        .check(u"the refund of the 15th"_s, rowsShown(3))
        .press(u"Alt+B"_s, u"optIndoorBill"_s)
        .check(u"two bills"_s, rowsShown(4))
        .press(u"Alt+E"_s, u"optIndoorReceipts"_s)
        .press(u"Alt+S"_s, u"optIndoorDiscount"_s)
        .press(u"Alt+D"_s, u"optOutdoorDiscount"_s)
        .check(u"the discount of the 15th"_s, rowsShown(3));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // The last letter pressed, Alt+D, leaves the outdoor discounts, type 3.
    QCOMPARE(form.viewType(), 3);
}

// The switch "ViewPatient" records whether the view should reopen. Opening it from the menu turns
// the switch on, and the form's own Close button turns it off; closing the window in another way
// leaves it on.
void tst_frmViewPatient::closeButtonTurnsTheStartUpViewOff()
{
    app::frmMdiMain main;
    main.show();
    main.mnuViewPatient_Click();
    QVERIFY(core::viewSwitch(u"ViewPatient"_s));
    // Counts the open windows by the object name of the form inside, passing over a subwindow that
    // has no widget.
    const auto windows = [&main](const QString &form) {
        int count = 0;
        for (const QMdiSubWindow *sub : main.mdiArea()->subWindowList())
            count += sub->widget() && sub->widget()->objectName() == form ? 1 : 0;
        return count;
    };
    QCOMPARE(windows(u"frmViewPatient"_s), 1);
    main.mdiArea()->subWindowList().constFirst()->close(); // not by its Close button
    QVERIFY(core::viewSwitch(u"ViewPatient"_s));

    main.reopenViews(); // the next start
    // Exactly one window is expected, so the closed one must be gone and the reopened one must not
    // be doubled; the count may need a moment to settle.
    QTRY_COMPARE(windows(u"frmViewPatient"_s), 1);
    // Three views share this one switch, so the Close button of each must turn it off.
    for (const QString &form :
         {u"frmViewPatient"_s, u"frmViewClient"_s, u"frmViewPatientListForInvestigation"_s}) {
        // The previous round turned the switch off; without setting it again, the later rounds
        // would pass whatever their button did.
        core::saveViewSwitch(u"ViewPatient"_s, true);
        // The first round takes the window that reopenViews has just brought back; the others open
        // their own form.
        QWidget *view = form == u"frmViewPatient"_s
                            ? main.mdiArea()->subWindowList().constFirst()->widget()
                            : main.open(form);
        QVERIFY(view);
        support::child<QPushButton>(*view, u"cmdClose"_s)->click();
        QVERIFY2(!core::viewSwitch(u"ViewPatient"_s), qPrintable(form));
        // The button must also remove the window, which leaves the next round without leftovers.
        QTRY_COMPARE(windows(form), 0);
    }
}

HOSPITAL_TEST(tst_frmViewPatient)
#include "tst_frmViewPatient.moc"
