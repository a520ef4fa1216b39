/*
 * Tests the list of lab visits by client through the form itself: its grid, its print and its
 * spreadsheet copy. The tests fill a fresh fixture database, then set the form's widgets and press
 * its buttons or keys. Results are read back from the grid rows, the report's scratch table, the
 * built report window and the workbook. The grid is refilled by Show while the print reads the
 * visits again for the client and dates on the form, so the two can differ. The expected texts
 * rest on the fixed day of viewrows and on the visits added here, so a change to either moves many
 * of them.
 */
#include "view_rows.h"

#include <core/session/globals.h>
#include <kit/spreadsheet_copy.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/output/xlsx.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/lists/frmViewClient.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using views::frmViewClient;
using Kind = support::SheetCell::Kind;

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// test and each data row, and the _data slots, which feed the test of the same name. Renaming one
// of such a pair parts it from the other.
class tst_frmViewClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTodaysVisitsOfEveryClient();
    void visitsByRangeClientAndOrder_data();
    void visitsByRangeClientAndOrder();
    void printReadsTheVisitsAfresh();
    void printedAgesShowWhole();
    void spreadsheetCopyOfTheGrid_data();
    void spreadsheetCopyOfTheGrid();
    void clientPickedByKeysThenShownPrintedAndCopied();
    void amountsTotalledAndCopiedAsShown();
    void hiddenAddressLeavesTheGridAsItsCopy();

private:
    // Made anew by init and dropped by cleanup, so no visit, message or opened file of one test
    // reaches the next.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The position of a heading is the field number the tests cut out with section, counted from 0:
// "OPD No." is 1 and "Bill Amount" is 6. The columns hidden on the screen are in the row texts
// too.
const QString headings = u"Sr. No|OPD No.|Date|Patient Name|Age|Address|Bill Amount|Code|"
                         u"OldPatientCode|Client|Investigation"_s;

// Three lab visits: two of today (one without a bill header, one of an investigation the master
// no longer has) and one of yesterday, of the clients APEX LAB (2) and CITY CLINIC (10).
void addLabVisits(const QSqlDatabase &db)
{
    viewrows::addMasters(db);
    const QDate today = viewrows::day;
    // The only visit of client 10, and the one that carries a registration number and an F/H name,
    // which edition 12 and the print are checked with. Its three investigation entries come out as
    // two names, "CBC , X-RAY".
    viewrows::Visit arun{u"3"_s,
                         u"301"_s,
                         u"301"_s,
                         today,
                         u"Mr."_s,
                         u"ARUN"_s,
                         u"20"_s,
                         u"Years"_s,
                         u"K1"_s,
                         500,
                         {{4, u"I1"_s}, {3, u"D1"_s}, {4, u"I2"_s}},
                         u"10"_s,
                         u"R-31"_s,
                         u"BALU"_s};
    // The further address parts show in the print alone: the grid has "K1" where the print has "K1
    // K2 K3".
    arun.add2 = u"K2"_s;
    arun.add3 = u"K3"_s;
    viewrows::addVisit(db, arun, true);
    // The empty amount leaves this visit without a bill header. I9 is the code the master lacks
    // and stands first, so a separator written for it would show before "CBC".
    viewrows::Visit bina{u"1"_s,
                         u"302"_s,
                         u"302"_s,
                         today,
                         u"Mrs."_s,
                         u"BINA"_s,
                         u"7"_s,
                         u"Months"_s,
                         u"MG ROAD"_s,
                         {},
                         {{4, u"I9"_s}, {4, u"I1"_s}},
                         u"2"_s};
    bina.sex = u"F"_s;
    viewrows::addVisit(db, bina, true);
    // Yesterday's visit stays out of the list the form opens with and comes in once the range
    // starts a day earlier. It shares client 2 with BINA, so that client has a visit on either
    // day.
    viewrows::addVisit(db,
                       {u"5"_s,
                        u"303"_s,
                        u"303"_s,
                        today.addDays(-1),
                        u"Mr."_s,
                        u"CHAND"_s,
                        u"61"_s,
                        u"Years"_s,
                        u"FORT"_s,
                        120.5,
                        {{4, u"I2"_s}},
                        u"2"_s},
                       true);
}

// Sets both fields directly, without the pick list. The name is free to differ from the code,
// which lets a test tell which of the two selects the visits.
void chooseClient(frmViewClient &form, const QString &code, const QString &name)
{
    support::child<QLineEdit>(form, u"txtClientCode"_s)->setText(code);
    support::child<QLineEdit>(form, u"txtClientName"_s)->setText(name);
}

// The dates alone leave the grid as it is; the click on Show is what lists the visits of the
// range.
void show(frmViewClient &form, const QDate &from, const QDate &to)
{
    support::child<QDateEdit>(form, u"dtpDateFrom"_s)->setDate(from);
    support::child<QDateEdit>(form, u"dtpDateTo"_s)->setDate(to);
    support::child<QPushButton>(form, u"cmdShow"_s)->click();
}

// The serials listed, in grid order.
QStringList serials(frmViewClient &form)
{
    const QStringList rows = viewrows::gridRows(&form);
    QStringList listed;
    // Leaves out the headings in row 0 and the total in the last row. With the headings alone,
    // size 1, the loop does not run and the list is empty.
    for (qsizetype row = 1; row < rows.size() - 1; ++row)
        listed << rows.at(row).section(u'|', 1, 1);
    return listed;
}

// Null unless exactly one report window is open, so a test has to delete the window of one print
// before it looks for that of the next.
reports::ReportWindow *shownList()
{
    const auto windows = support::topLevels<reports::ReportWindow>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

} // namespace

void tst_frmViewClient::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    // The four lines of the title block, in the order in which the copy puts them in A1 to A4.
    // These globals outlive the fixture, so they are set again for each test.
    core::globals().gstrCName = u"City Hospital"_s;
    core::globals().gstrAddress1 = u"12 Station Road"_s;
    core::globals().gstrAddress2 = u"Civil Lines"_s;
    core::globals().gstrAddress3 = u"Nagpur"_s;
}

void tst_frmViewClient::cleanup()
{
    // A failed check returns from its test at once and can leave a report window open, and the
    // last print of a test may leave its window on purpose. They go here, before the fixture whose
    // database they were filled from.
    qDeleteAll(support::topLevels<reports::ReportWindow>());
    // Set by one test only, but global, so it would otherwise carry over into the tests after it.
    core::globals().gstrHindiFontName.clear();
    m_fixture.reset();
}

// An investigation the master no longer has leaves its name out, and no separator before the
// next; a visit without a bill header shows 0.00.
void tst_frmViewClient::opensOnTodaysVisitsOfEveryClient()
{
    addLabVisits(m_fixture->db());
    frmViewClient form;
    // The new form lists today's visits without a click, by serial: 1 before 3, though 3 was added
    // first. CHAND, of yesterday, is absent, and the total is 0.00 + 500.00.
    QCOMPARE(viewrows::gridRows(&form),
             (QStringList{headings,
                          u"1|1|15/06/2026|Mrs. BINA|7 M|MG ROAD|0.00|302|302|APEX LAB|CBC"_s,
                          u"2|3|15/06/2026|Mr. ARUN|20 Y|K1|500.00|301|301|CITY CLINIC|"
                          u"CBC , X-RAY"_s,
                          u"||||        Total||500.00||||"_s}));
    QVERIFY(support::child<QCheckBox>(form, u"chkHideAddress"_s)->isChecked());
    QVERIFY(!support::child<QCheckBox>(form, u"chkOrderByClient"_s)->isChecked());
    QVERIFY(m_fixture->messages().shown.isEmpty());
}

void tst_frmViewClient::visitsByRangeClientAndOrder_data()
{
    QTest::addColumn<int>("edition");
    // Both ends of the range are counted back from viewrows::day, so 1 and 0 mean yesterday to
    // today.
    QTest::addColumn<int>("fromDaysBack");
    QTest::addColumn<int>("toDaysBack");
    QTest::addColumn<QString>("client");
    QTest::addColumn<bool>("byClient");
    QTest::addColumn<QStringList>("listed");

    const QStringList all{u"1"_s, u"3"_s, u"5"_s};
    QTest::newRow("every client by serial") << 101 << 1 << 0 << QString() << false << all;
    // APEX LAB with 1 and 5 comes before CITY CLINIC with 3. Sorting the client codes as text
    // would put "10" before "2" and give 3, 1, 5.
    QTest::newRow("every client, by client")
        << 101 << 1 << 0 << QString() << true << QStringList{u"1"_s, u"5"_s, u"3"_s};
    QTest::newRow("one client, order by client has no say")
        << 101 << 1 << 0 << u"2"_s << true << QStringList{u"1"_s, u"5"_s};
    // From today to yesterday is an empty range, not one to be turned round: the form lists
    // nothing for it.
    QTest::newRow("first day after the last")
        << 101 << 0 << 1 << QString() << false << QStringList();
    // In this edition the "OPD No." column holds the registration number, so the visit with serial
    // 3 is listed as R-31.
    QTest::newRow("registration numbers")
        << 12 << 0 << 0 << u"10"_s << false << QStringList{u"R-31"_s};
}

void tst_frmViewClient::visitsByRangeClientAndOrder()
{
    QFETCH(int, edition);
    QFETCH(int, fromDaysBack);
    QFETCH(int, toDaysBack);
    QFETCH(QString, client);
    QFETCH(bool, byClient);
    QFETCH(QStringList, listed);
    // Set before the form is built, so that the list is made for this edition from the start.
    m_fixture->setEdition(edition);
    addLabVisits(m_fixture->db());
    frmViewClient form;
    // The made-up name matches no client of the visits, so a row with a client passes only if the
    // code selects them.
    chooseClient(form, client, client.isEmpty() ? QString() : u"SOME CLIENT"_s);
    support::child<QCheckBox>(form, u"chkOrderByClient"_s)->setChecked(byClient);
    show(form, viewrows::day.addDays(-fromDaysBack), viewrows::day.addDays(-toDaysBack));
    // An empty list has no total row either, so the whole grid is compared with the headings.
    if (listed.isEmpty()) {
        QCOMPARE(viewrows::gridRows(&form), QStringList{headings});
        return;
    }
    QCOMPARE(serials(form), listed);
}

// The print numbers the visits afresh and keeps the salutation, the F/H name and the serial in
// every edition; the grid is not touched.
void tst_frmViewClient::printReadsTheVisitsAfresh()
{
    addLabVisits(m_fixture->db());
    core::globals().gstrHindiFontName = u"Mangal"_s;
    frmViewClient form;
    chooseClient(form, u"10"_s, u"CITY CLINIC"_s);
    // Client and first day are changed without pressing Show, so the grid still has the headings,
    // BINA, ARUN and the total, while the print has to follow the new choice.
    support::child<QDateEdit>(form, u"dtpDateFrom"_s)->setDate(viewrows::day.addDays(-1));
    support::child<QPushButton>(form, u"cmdPrint"_s)->click();
    QCOMPARE(viewrows::gridRows(&form).size(), 4); // still today's list of every client

    using namespace platform::reportengine;
    const Rows lines = readScratch(m_fixture->db(), ScratchTable::Fields);
    // One line alone, since CHAND is in the range but of the other client. The texts differ from
    // the grid's: the F/H name is added to the patient, the address is whole, and the amount is
    // "500" rather than "500.00".
    QCOMPARE(support::columnTexts(lines, u"Col4"_s), QStringList{u"Mr. ARUN  F/H: BALU"_s});
    QCOMPARE(support::columnTexts(lines, u"Col8"_s), QStringList{u"K1 K2 K3"_s});
    QCOMPARE(support::columnTexts(lines, u"Col9"_s), QStringList{u"CBC , X-RAY"_s});
    QCOMPARE(support::columnTexts(lines, u"Col11"_s), QStringList{u"500"_s});

    reports::ReportWindow *list = shownList();
    QVERIFY(list);
    QVERIFY(list->build());
    QCOMPARE(support::printedText(list->report(), u"txtSubHeading"_s), u"CITY CLINIC"_s);
    QVERIFY(support::matchesGolden(u"view_client_151.txt"_s,
                                   support::pageDump(list->report()).toUtf8()));
    // Its PDF is named for the list and its days, written as every name writes them.
    const QString name = u"Outdoor Patient Register 2026-06-14 to 2026-06-15"_s;
    QCOMPARE(list->report().documentName(), name);
    // Without this the next print would make two windows, and shownList would return null.
    delete list;

    // Changed while the form is open: the edition is looked at when printing, so the same form
    // prints by the new one.
    m_fixture->setEdition(15); // no client under the title
    support::child<QPushButton>(form, u"cmdPrint"_s)->click();
    list = shownList();
    QVERIFY(list);
    QVERIFY(list->build());
    QCOMPARE(support::printedText(list->report(), u"txtSubHeading"_s), QString());
    delete list;

    // The edition whose title carries the range: the name still writes the days yyyy-MM-dd.
    m_fixture->setEdition(12);
    support::child<QPushButton>(form, u"cmdPrint"_s)->click();
    list = shownList();
    QVERIFY(list);
    QVERIFY(list->build());
    // The title writes the first day as 14/06/2026 while the document name below keeps 2026-06-14,
    // so the two formats are checked side by side.
    QVERIFY(support::printedText(list->report(), u"txtReportHeading"_s).contains(u"14/06/2026"_s));
    QCOMPARE(list->report().documentName(), name);
}

// A boy of 100 "Months", the widest age the list writes ("100 M"): the printed "Sex" and "Age"
// show their texts whole, on the pages as the screen and the PDF draw them.
void tst_frmViewClient::printedAgesShowWhole()
{
    addLabVisits(m_fixture->db());
    // Given client 10 like ARUN, so that the print has a short age and the widest one together:
    // "20 Y" for serial 3, then "100 M" for serial 6.
    viewrows::Visit oldest{u"6"_s,
                           u"304"_s,
                           u"304"_s,
                           viewrows::day,
                           u"Mr."_s,
                           u"OLDEST BOY"_s,
                           u"100"_s,
                           u"Months"_s,
                           u"FORT"_s,
                           100,
                           {{4, u"I1"_s}},
                           u"10"_s};
    viewrows::addVisit(m_fixture->db(), oldest, true);
    frmViewClient form;
    chooseClient(form, u"10"_s, u"CITY CLINIC"_s);
    // The dates are left as the form opens, on today, where both visits of client 10 lie.
    support::child<QPushButton>(form, u"cmdPrint"_s)->click();
    reports::ReportWindow *list = shownList();
    QVERIFY(list);
    QVERIFY(list->build());
    using namespace platform::reportengine;
    Report &report = list->report();
    QCOMPARE(support::printedTexts(report, u"fldCol6"_s), (QStringList{u"20 Y"_s, u"100 M"_s}));
    // An empty list means that no text of the two columns is cut.
    QCOMPARE(support::cutTexts(report, {u"fldCol5"_s, u"fldCol6"_s}), QStringList());
    delete list;
}

void tst_frmViewClient::spreadsheetCopyOfTheGrid_data()
{
    // Hiding the address also leaves "Client" out of the copy, so it has seven columns instead of
    // nine. "Code" and "OldPatientCode" are in neither.
    QTest::addColumn<bool>("hideAddress");
    QTest::addColumn<QStringList>("row6"); // A6 onwards
    QTest::addColumn<QStringList>("row8"); // the visit of CITY CLINIC
    QTest::newRow("address hidden") << true
                                    << QStringList{u"Sr. No"_s,
                                                   u"OPD No."_s,
                                                   u"Date"_s,
                                                   u"Patient Name"_s,
                                                   u"Age"_s,
                                                   u"Bill Amount"_s,
                                                   u"Investigation"_s}
                                    << QStringList{u"N:2"_s,
                                                   u"N:3"_s,
                                                   u"T:15/06/2026"_s,
                                                   u"T:Mr. ARUN"_s,
                                                   u"T:20 Y"_s,
                                                   u"N:500"_s,
                                                   u"T:CBC , X-RAY"_s};
    QTest::newRow("address shown") << false
                                   << QStringList{u"Sr. No"_s,
                                                  u"OPD No."_s,
                                                  u"Date"_s,
                                                  u"Patient Name"_s,
                                                  u"Age"_s,
                                                  u"Address"_s,
                                                  u"Bill Amount"_s,
                                                  u"Client"_s,
                                                  u"Investigation"_s}
                                   << QStringList{u"N:2"_s,
                                                  u"N:3"_s,
                                                  u"D:15/06/2026"_s,
                                                  u"T:Mr. ARUN"_s,
                                                  u"T:20 Y"_s,
                                                  u"T:K1"_s,
                                                  u"N:500"_s,
                                                  u"T:CITY CLINIC"_s,
                                                  u"T:CBC , X-RAY"_s};
}

void tst_frmViewClient::spreadsheetCopyOfTheGrid()
{
    QFETCH(bool, hideAddress);
    QFETCH(QStringList, row6);
    QFETCH(QStringList, row8);
    addLabVisits(m_fixture->db());
    frmViewClient form;
    support::child<QCheckBox>(form, u"chkHideAddress"_s)->setChecked(hideAddress);
    support::child<QPushButton>(form, u"cmdExcel"_s)->click();
    // Exactly one message and one opened file are expected, so these checks have to come before
    // the second copy further down.
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{kit::spreadsheetWrittenText(form.lastWorkbook())});
    QCOMPARE(m_fixture->openedFiles(), QStringList{form.lastWorkbook()});
    QCOMPARE(QFileInfo(form.lastWorkbook()).absolutePath(),
             QFileInfo(platform::settings::home()).absoluteFilePath());

    const auto cells = support::readFirstSheet(form.lastWorkbook());
    // Gives the first cells of a sheet row as texts, with a letter for the kind if asked. Any kind
    // other than number and date comes out as "T:", as does a cell that is not there, with an
    // empty value.
    const auto row = [&cells](int number, qsizetype columns, bool withKinds) {
        QStringList texts;
        for (qsizetype col = 0; col < columns; ++col) {
            const support::SheetCell cell = cells.value(viewrows::cellAddress(col, number));
            const QString kind = cell.kind == Kind::Number ? u"N:"_s
                                 : cell.kind == Kind::Date ? u"D:"_s
                                                           : u"T:"_s;
            texts << (withKinds ? kind : QString()) + cell.value;
        }
        return texts;
    };
    QCOMPARE(row(1, 1, false), QStringList{u"City Hospital"_s});
    QCOMPARE(row(4, 1, false), QStringList{u"Nagpur"_s});
    QCOMPARE(row(5, 1, false), QStringList{u"Client : APEX LAB"_s}); // of the first row
    QCOMPARE(row(6, row6.size(), false), row6);
    // Rows 1 to 5 are the title block and row 6 the headings, so row 7 is BINA, row 8 ARUN and row
    // 9 the total.
    QCOMPARE(row(8, row8.size(), true), row8);
    // The comparison of row 6 reads only as many cells as are expected, so a further column would
    // pass it. This looks at the next cell, H6 for seven columns and J6 for nine.
    QVERIFY(!cells.contains(viewrows::cellAddress(row6.size(), 6)));
    // The amount is the sixth column without the address and the seventh with it, and the word
    // "Total" stands one column before it in either case.
    QCOMPARE(cells.value(hideAddress ? u"F9"_s : u"G9"_s).value, u"500"_s); // the total
    QCOMPARE(cells.value(hideAddress ? u"E9"_s : u"F9"_s).value, u"        Total"_s);
    QList<support::SheetMerge> merges;
    for (const int line : {1, 2, 3, 4, 5})
        merges.append({u"A%1:G%1"_s.arg(line), u"center"_s, u"bottom"_s});
    QCOMPARE(support::readFirstSheetMerges(form.lastWorkbook()), merges);

    // A list without a visit: the title block and the headings alone.
    show(form, viewrows::day.addDays(-9), viewrows::day.addDays(-9));
    support::child<QPushButton>(form, u"cmdExcel"_s)->click();
    const auto empty = support::readFirstSheet(form.lastWorkbook());
    QVERIFY(!empty.contains(u"A5"_s));
    QCOMPARE(empty.value(u"A6"_s).value, u"Sr. No"_s);
    QVERIFY(!empty.contains(u"A7"_s));
}

void tst_frmViewClient::clientPickedByKeysThenShownPrintedAndCopied()
{
    addLabVisits(m_fixture->db());
    frmViewClient form;
    form.show();
    // The keys go to the active window, so the form has to be that before the flow starts.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // With yesterday in the range both visits of APEX LAB are found, 1 of today and 5 of
    // yesterday; the last day stays today.
    support::child<QDateEdit>(form, u"dtpDateFrom"_s)->setDate(viewrows::day.addDays(-1));
    support::KeyFlow flow;
    flow.press(u"Alt+L"_s, u"txtClientName"_s)
        .type(u"APE"_s, u"txtFind"_s) // the first key opens the pick list
        .press(u"Return"_s, u"txtClientName"_s)
        .check(u"APEX LAB chosen"_s,
               [&form] {
                   return support::child<QLineEdit>(form, u"txtClientCode"_s)->text() == u"2"_s;
               })
        .press(u"Alt+S"_s)
        .check(u"the client's two visits"_s,
               [&form] {
                   return serials(form) == QStringList{u"1"_s, u"5"_s};
               })
        .press(u"Alt+P"_s)
        .check(u"the list shown, then closed"_s,
               [&form] {
                   const bool shown = shownList() != nullptr;
                   delete shownList(); // closed by its frame's close box
                   // Closing the report can leave no window active, and the Alt+E that follows
                   // needs the form to have the keyboard again.
                   form.activateWindow();
                   return shown && QTest::qWaitForWindowActive(&form);
               })
        .press(u"Alt+E"_s)
        .check(u"the copy written"_s, [&form] { return !form.lastWorkbook().isEmpty(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // The scratch table still holds the lines of the print after its window is gone. The serials
    // show that the print kept to the client picked by keys.
    QCOMPARE(
        support::columnTexts(platform::reportengine::readScratch(
                                 m_fixture->db(), platform::reportengine::ScratchTable::Fields),
                             u"Col3"_s),
        (QStringList{u"1"_s, u"5"_s}));
}

// Amounts stored with more decimals than shown: the total adds what the cells show, and the
// copy holds the amounts as the grid shows them.
void tst_frmViewClient::amountsTotalledAndCopiedAsShown()
{
    viewrows::addMasters(m_fixture->db());
    viewrows::addVisit(m_fixture->db(),
                       {u"1"_s,
                        u"401"_s,
                        u"401"_s,
                        viewrows::day,
                        u"Mr."_s,
                        u"DEV"_s,
                        u"30"_s,
                        u"Years"_s,
                        u"HILL"_s,
                        80.456,
                        {},
                        u"2"_s},
                       true);
    viewrows::addVisit(m_fixture->db(),
                       {u"2"_s,
                        u"402"_s,
                        u"402"_s,
                        viewrows::day,
                        u"Mr."_s,
                        u"OM"_s,
                        u"31"_s,
                        u"Years"_s,
                        u"HILL"_s,
                        120.506,
                        {},
                        u"2"_s},
                       true);
    frmViewClient form;
    const QStringList rows = viewrows::gridRows(&form);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).section(u'|', 6, 6), u"80.46"_s);
    // The cells show 80.46 and 120.51, which add up to 200.97. Adding the stored 80.456 and
    // 120.506 gives 200.962, which would show as 200.96, so the test tells the two ways apart.
    QCOMPARE(rows.at(3).section(u'|', 6, 6), u"200.97"_s);
    support::child<QPushButton>(form, u"cmdExcel"_s)->click();
    const auto cells = support::readFirstSheet(form.lastWorkbook());
    QCOMPARE(cells.value(u"F7"_s).kind, Kind::Number);
    // The amounts are in column F because the form opens with the address hidden; the two visits
    // take rows 7 and 8, and the total row 9. The cell has to be a number, not the shown text, but
    // rounded as the grid shows it.
    QCOMPARE(cells.value(u"F7"_s).value.toDouble(), 80.46);
    QCOMPARE(cells.value(u"F9"_s).value.toDouble(), 200.97);
}

// "Hide Address" hides the address and the client on the screen as in the copy; "Total" then
// stands before the amounts, in both.
void tst_frmViewClient::hiddenAddressLeavesTheGridAsItsCopy()
{
    addLabVisits(m_fixture->db());
    frmViewClient form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *grid = support::child<platform::ui::FlexGrid>(form, u"msgOutdoor"_s);
    // Collects the headings of the columns the user can see. It asks the grid itself, since
    // viewrows::gridRows also gives the hidden columns.
    const auto shownHeadings = [grid] {
        QStringList shown;
        for (int col = 0; col < grid->Cols(); ++col) {
            if (!grid->isColumnHidden(col))
                shown << grid->TextMatrix(0, col);
        }
        return shown;
    };
    const QStringList hidden{u"Sr. No"_s,
                             u"OPD No."_s,
                             u"Date"_s,
                             u"Patient Name"_s,
                             u"Age"_s,
                             u"Bill Amount"_s,
                             u"Investigation"_s};
    QCOMPARE(shownHeadings(), hidden);
    // "Total" stands in field 4, "Age", and field 5, the hidden address, is empty. On the screen
    // the word is therefore right before the amount in field 6.
    QCOMPARE(viewrows::gridRows(&form).last(), u"||||        Total||500.00||||"_s);

    support::KeyFlow flow;
    // Pressing the same key twice shows that the columns and the word "Total" follow the box in
    // both directions: with the address shown, "Total" moves on to field 5.
    flow.press(u"Alt+H"_s, u"chkHideAddress"_s)
        .check(u"the address shown"_s,
               [&] {
                   return shownHeadings().contains(u"Address"_s)
                          && shownHeadings().contains(u"Client"_s)
                          && viewrows::gridRows(&form).last() == u"|||||        Total|500.00||||"_s;
               })
        .press(u"Alt+H"_s, u"chkHideAddress"_s)
        .check(u"the address hidden again"_s, [&] { return shownHeadings() == hidden; })
        .press(u"Alt+E"_s)
        .check(u"the copy written"_s, [&form] { return !form.lastWorkbook().isEmpty(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    const auto cells = support::readFirstSheet(form.lastWorkbook());
    // The copy is made with the address hidden again, so the amount is in F and "Total" in E, as
    // on the screen.
    QCOMPARE(cells.value(u"E9"_s).value, u"        Total"_s);
    QCOMPARE(cells.value(u"F9"_s).value, u"500"_s);
}

HOSPITAL_TEST(tst_frmViewClient)
#include "tst_frmViewClient.moc"
