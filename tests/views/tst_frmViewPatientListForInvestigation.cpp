/*
 * Tests the list of visits that include a chosen investigation over a range of dates, and its copy
 * to a spreadsheet. Helpers add visits around the edges of the selection, fill the investigation
 * boxes and press Show; the tests then compare the grid as joined strings or read the written
 * workbook back cell by cell. Unlike the day's patient view, this form lists nothing until Show is
 * pressed, so investigation and dates must be set first. A last test takes the same path by keys
 * alone, from the pick list to the written copy.
 */
#include "view_rows.h"

#include <core/session/globals.h>
#include <kit/spreadsheet_copy.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/xlsx.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/lists/frmViewPatientListForInvestigation.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using views::frmViewPatientListForInvestigation;
using Kind = support::SheetCell::Kind;

class tst_frmViewPatientListForInvestigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showAsksForAnInvestigation();
    void visitsOfTheInvestigation_data();
    void visitsOfTheInvestigation();
    void spreadsheetCopy_data();
    void spreadsheetCopy();
    void investigationPickedByKeysThenShownAndCopied();

private:
    // Created anew for each test and each data row, so the visits added by one are not there for
    // the next.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// Fifteen columns, 0 to 14; column 13 has an empty heading. The total's label stands under CT
// Score in column 9 and its amount in column 10.
const QString headings = u"Sr. No|OPD No.|Date|Patient Name|Fathers Name|Age|Sex|Address|"
                         u"Mobile|CT Score|Bill Amount|Code|OldPatientCode||Investigation"_s;

// Besides the day's visits (RAM's carries CBC): a visit with CBC twice, one with CBC's code
// on a doctor's line, one with CBC on the first day of the range and one the day before it.
void addVisits(const QSqlDatabase &db)
{
    viewrows::addDay(db);
    const QDate day = viewrows::day;
    // Two lines of I1 and one of I2 must give one row reading "CBC , CBC , X-RAY" with the bill of
    // 80 counted once. This visit also fills father's name, sex, second address line and mobile.
    viewrows::Visit twice{u"6"_s,
                          u"111"_s,
                          u"111"_s,
                          day,
                          u"Miss."_s,
                          u"USHA"_s,
                          u"12"_s,
                          u"Years"_s,
                          u"HILL"_s,
                          80,
                          {{4, u"I1"_s}, {4, u"I1"_s}, {4, u"I2"_s}},
                          {},
                          {},
                          u"RAVI"_s,
                          u"F"_s,
                          u"TOP"_s,
                          u"98100"_s};
    viewrows::addVisit(db, twice);
    // Same code I1, but on a line of type 3, where investigations have type 4. A search by code
    // alone would wrongly list VIJAY and add his 70 to the total.
    viewrows::addVisit(db,
                       {u"4"_s,
                        u"110"_s,
                        u"110"_s,
                        day,
                        u"Mr."_s,
                        u"VIJAY"_s,
                        u"40"_s,
                        u"Years"_s,
                        QString(),
                        70,
                        {{3, u"I1"_s}}});
    // Dated the 12th, the first day of the range used below, so it shows that the start date is
    // included. The bill of 100.25 makes the total carry a fraction.
    viewrows::addVisit(db,
                       {u"7"_s,
                        u"112"_s,
                        u"112"_s,
                        day.addDays(-3),
                        u"Mr."_s,
                        u"WASIM"_s,
                        u"33"_s,
                        u"Years"_s,
                        QString(),
                        100.25,
                        {{4, u"I1"_s}}});
    // One day before the range; its bill of 9 would show up in the total if the start date were
    // taken too early.
    viewrows::addVisit(db,
                       {u"3"_s,
                        u"113"_s,
                        u"113"_s,
                        day.addDays(-4),
                        u"Mr."_s,
                        u"XAVIER"_s,
                        u"33"_s,
                        u"Years"_s,
                        QString(),
                        9,
                        {{4, u"I1"_s}}});
}

// Fills code and name directly, without the pick list. Both are needed: the code selects the
// visits, the name appears in the spreadsheet's investigation line.
void choose(frmViewPatientListForInvestigation &form, const QString &code, const QString &name)
{
    support::child<QLineEdit>(form, u"txtInvestigationCode"_s)->setText(code);
    support::child<QLineEdit>(form, u"txtInvestigationName"_s)->setText(name);
}

// Sets both dates before the click, as the list is read when Show is pressed.
void show(frmViewPatientListForInvestigation &form, const QDate &from, const QDate &to)
{
    support::child<QDateEdit>(form, u"dtpDateFrom"_s)->setDate(from);
    support::child<QDateEdit>(form, u"dtpDateTo"_s)->setDate(to);
    support::child<QPushButton>(form, u"cmdShow"_s)->click();
}

} // namespace

void tst_frmViewPatientListForInvestigation::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    // The hospital's name, expected back in cell A1 of the spreadsheet.
    core::globals().gstrCName = u"City Hospital"_s;
}

void tst_frmViewPatientListForInvestigation::cleanup()
{
    // The font name is a global and would otherwise reach the next test, whose expected names
    // carry their salutations.
    core::globals().gstrHindiFontName.clear();
    m_fixture.reset();
}

// Show without an investigation must tell the user and leave the grid as it was.
void tst_frmViewPatientListForInvestigation::showAsksForAnInvestigation()
{
    addVisits(m_fixture->db());
    frmViewPatientListForInvestigation form;
    QCOMPARE(viewrows::gridRows(&form), QStringList{headings}); // nothing until Show
    QVERIFY(support::child<QCheckBox>(form, u"chkHideAddress"_s)->isChecked());
    // The code is a single blank while the name is filled, so the name does not count as a choice
    // and a blank code is treated as empty.
    choose(form, u" "_s, u"CBC"_s);
    show(form, viewrows::day.addDays(-30), viewrows::day);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Kindly select any investigation."_s});
    QCOMPARE(viewrows::gridRows(&form), QStringList{headings});
}

void tst_frmViewPatientListForInvestigation::visitsOfTheInvestigation_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("hindiFont");
    QTest::addColumn<QStringList>("rows"); // after the headings

    // Each visit once, its bill counted once; the line of CBC's code that is not an
    // investigation's does not list its visit. The address hidden, "Total" stands before the
    // amounts.
    const QString total = u"|||||||||        Total|530.25||||"_s;
    // The total is 350.00 + 80.00 + 100.25 = 530.25. The address joins two parts with a blank,
    // which remains when a part is empty: "MAIN ROAD " for RAM and a lone blank for WASIM.
    QTest::newRow("every edition")
        << 101 << QString()
        << QStringList{u"1|2|15/06/2026|Mr. RAM||30 Y|M|MAIN ROAD |||350.00|101|101||CBC"_s,
                       u"2|6|15/06/2026|Miss. USHA|RAVI|12 Y|F|HILL TOP|98100||80.00|111|111||"
                       u"CBC , CBC , X-RAY"_s,
                       u"3|7|12/06/2026|Mr. WASIM||33 Y|M| |||100.25|112|112||CBC"_s,
                       total};
    // The edition replaces the OPD number with the registration number, empty for USHA and WASIM,
    // and the font removes the salutations; rows, bills and total stay the same.
    QTest::newRow("registration numbers, Hindi names")
        << 12 << u"Mangal"_s
        << QStringList{u"1|R-7|15/06/2026|RAM||30 Y|M|MAIN ROAD |||350.00|101|101||CBC"_s,
                       u"2||15/06/2026|USHA|RAVI|12 Y|F|HILL TOP|98100||80.00|111|111||"
                       u"CBC , CBC , X-RAY"_s,
                       u"3||12/06/2026|WASIM||33 Y|M| |||100.25|112|112||CBC"_s,
                       total};
}

void tst_frmViewPatientListForInvestigation::visitsOfTheInvestigation()
{
    QFETCH(int, edition);
    QFETCH(QString, hindiFont);
    QFETCH(QStringList, rows);
    m_fixture->setEdition(edition);
    // Set before the form is built and the list is read; an empty name in the other data row means
    // the ordinary font.
    core::globals().gstrHindiFontName = hindiFont;
    addVisits(m_fixture->db());
    frmViewPatientListForInvestigation form;
    choose(form, u"I1"_s, u"CBC"_s);
    // From the 12th to the 15th, both days included: WASIM's visit lies on the first and RAM's on
    // the last.
    show(form, viewrows::day.addDays(-3), viewrows::day);
    QCOMPARE(viewrows::gridRows(&form), QStringList{headings} + rows);
    auto *grid = support::child<platform::ui::FlexGrid>(form, u"msgOutdoor"_s);
    // Row 4 is the total, after the headings and three visits.
    QVERIFY(grid->item(4, 9)->font().bold());
    QVERIFY(grid->item(4, 10)->font().bold());
    // Comparing the two truth values checks both cases: the name must be in Mangal when the font
    // is set and must not be when it is empty.
    QCOMPARE(grid->item(1, 3)->font().family() == u"Mangal"_s, !hindiFont.isEmpty());
    QCOMPARE(grid->item(3, 7)->font().family() == u"Mangal"_s, !hindiFont.isEmpty());
    QVERIFY(grid->item(4, 9)->font().family() != u"Mangal"_s);
}

// A cell is written as its kind and its value: N for a number, D for a date, T for the rest. A
// change of kind therefore fails even where the displayed text is the same.
void tst_frmViewPatientListForInvestigation::spreadsheetCopy_data()
{
    QTest::addColumn<bool>("hideAddress");
    QTest::addColumn<QStringList>("row7");
    // Eleven cells: the copy leaves out the address as well as the grid's code columns and the one
    // without a heading. The date arrives as text here.
    QTest::newRow("address hidden") << true
                                    << QStringList{u"N:1"_s,
                                                   u"N:7"_s,
                                                   u"T:12/06/2026"_s,
                                                   u"T:Mr. WASIM"_s,
                                                   u"T:"_s,
                                                   u"T:33 Y"_s,
                                                   u"T:M"_s,
                                                   u"T:"_s,
                                                   u"T:"_s,
                                                   u"N:100.25"_s,
                                                   u"T:CBC"_s};
    // Twelve cells, with the address after the sex, here the lone blank of two empty parts. The
    // date arrives as a real date.
    QTest::newRow("address shown") << false
                                   << QStringList{u"N:1"_s,
                                                  u"N:7"_s,
                                                  u"D:12/06/2026"_s,
                                                  u"T:Mr. WASIM"_s,
                                                  u"T:"_s,
                                                  u"T:33 Y"_s,
                                                  u"T:M"_s,
                                                  u"T: "_s,
                                                  u"T:"_s,
                                                  u"T:"_s,
                                                  u"N:100.25"_s,
                                                  u"T:CBC"_s};
}

// One visit: the title block in rows 1 to 4, the investigation in row 5, the headings in row
// 6, the visit in row 7 and the total in row 8.
void tst_frmViewPatientListForInvestigation::spreadsheetCopy()
{
    QFETCH(bool, hideAddress);
    QFETCH(QStringList, row7);
    addVisits(m_fixture->db());
    frmViewPatientListForInvestigation form;
    support::child<QCheckBox>(form, u"chkHideAddress"_s)->setChecked(hideAddress);
    choose(form, u"I1"_s, u"CBC"_s);
    // Both ends are the 12th, so WASIM's is the one visit listed.
    show(form, viewrows::day.addDays(-3), viewrows::day.addDays(-3));
    support::child<QPushButton>(form, u"cmdExcel"_s)->click();
    // The message must name the workbook just written, and it must be the only one.
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{kit::spreadsheetWrittenText(form.lastWorkbook())});
    // Reads the written workbook back, so the checks below concern its contents and not the
    // grid's.
    const auto cells = support::readFirstSheet(form.lastWorkbook());
    QCOMPARE(cells.value(u"A1"_s).value, u"City Hospital"_s);
    QCOMPARE(cells.value(u"A5"_s).value, u"Investigation : CBC"_s);
    QStringList shown;
    for (qsizetype col = 0; col < row7.size(); ++col) {
        // The column counts from 0, while 7 is the sheet's own row number.
        const support::SheetCell cell = cells.value(viewrows::cellAddress(col, 7));
        shown << (cell.kind == Kind::Number ? u"N:"_s
                  : cell.kind == Kind::Date ? u"D:"_s
                                            : u"T:"_s)
                     + cell.value;
    }
    QCOMPARE(shown, row7);
    // The position follows from the length of the expected row: index 10 with the address hidden,
    // 11 with it shown. The investigation comes last and the amount just before it, which is where
    // the total in row 8 is looked for.
    const QString lastHeading = viewrows::cellAddress(row7.size() - 1, 6);
    QCOMPARE(cells.value(lastHeading).value, u"Investigation"_s);
    QCOMPARE(cells.value(viewrows::cellAddress(row7.size() - 2, 8)).value, u"100.25"_s);
    // Nothing may follow the total row.
    QVERIFY(!cells.contains(u"A9"_s));

    // Bare headings: no investigation line.
    show(form, viewrows::day.addDays(1), viewrows::day.addDays(1));
    support::child<QPushButton>(form, u"cmdExcel"_s)->click();
    const auto bare = support::readFirstSheet(form.lastWorkbook());
    QVERIFY(!bare.contains(u"A5"_s));
    // The headings stay in row 6 even without the investigation line; row 5 is left empty and
    // nothing moves up.
    QCOMPARE(bare.value(u"A6"_s).value, u"Sr. No"_s);
}

// The dates are not touched, so this also relies on the form opening with a range that takes in
// the test day.
void tst_frmViewPatientListForInvestigation::investigationPickedByKeysThenShownAndCopied()
{
    addVisits(m_fixture->db());
    frmViewPatientListForInvestigation form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    support::KeyFlow flow;
    // The letters typed in the name box go to the pick list's find box; Return takes the entry
    // found and brings the focus back.
    flow.press(u"Alt+I"_s, u"txtInvestigationName"_s)
        .type(u"X-"_s, u"txtFind"_s)
        .press(u"Return"_s, u"txtInvestigationName"_s)
        .press(u"Alt+S"_s)
        .check(u"USHA's visit of X-RAY"_s,
               [&form] {
                   // Three rows are headings, one visit and total. USHA's is the visit with an
                   // X-RAY line; her salutation shows because no Hindi font is set.
                   const QStringList rows = viewrows::gridRows(&form);
                   return rows.size() == 3 && rows.at(1).section(u'|', 3, 3) == u"Miss. USHA"_s;
               })
        .press(u"Alt+E"_s)
        .check(u"the copy written"_s, [&form] { return !form.lastWorkbook().isEmpty(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // The full name must come from the entry picked, since only "X-" was typed.
    QCOMPARE(support::readFirstSheet(form.lastWorkbook()).value(u"A5"_s).value,
             u"Investigation : X-RAY"_s);
}

HOSPITAL_TEST(tst_frmViewPatientListForInvestigation)
#include "tst_frmViewPatientListForInvestigation.moc"
