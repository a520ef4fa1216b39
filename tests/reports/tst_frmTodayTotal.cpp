/*
 * Checks the panel of the day's takings against rows with known sums: its figures, its day
 * buttons, its timed refresh, its behaviour on a database error and the reports that clicks on its
 * labels start. Each test builds a fixture, fills the database and the session globals, and only
 * then makes the panel, which takes its day, year and edition from those globals. Results are read
 * from the label texts, the recorded messages and beeps, the open previews and the files written.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <outdoor/visit_store.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/settings/settings.h>
#include <reports/catalogue.h>
#include <reports/frmTodayTotal.h>
#include <reports/output_stage.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/day_rows.h>
#include <support/widgets.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace reports;
using support::child;

namespace {

QString shown(QWidget &panel, const QString &label)
{
    return child<QLabel>(panel, label)->text();
}

void click(QWidget &panel, const QString &label)
{
    QTest::mouseClick(child<QLabel>(panel, label), Qt::LeftButton);
}

// A panel as the main window makes it, for the collection day of the financial year 2026.
std::unique_ptr<frmTodayTotal> makePanel(support::Fixture &fixture, int edition = 1)
{
    // The rows and the globals come first: the panel works out its figures as it is constructed,
    // so anything set later would be missing from them until the next refresh.
    support::addCollectionDay(fixture.db());
    auto &globals = core::globals();
    globals.gintCoCode = edition;
    globals.gstrCurrentYear = u"2026"_s;
    globals.gdtmTotalsDate = globals.gdtmToday;
    return std::make_unique<frmTodayTotal>();
}

} // namespace

class tst_frmTodayTotal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included, so a
    // preview left open does not spoil the count of the next one.
    void cleanup() { support::closePreviews(); }
    void showsTheTotalsOfTheDay();
    void dayButtonsStepThroughTheDays();
    void labRowOnlyWhereTheEditionShowsIt_data();
    void labRowOnlyWhereTheEditionShowsIt();
    void refreshesOnlyWhileVisible();
    void failureIsToldOnceAndKeepsTheFigures();
    void clicksRunTheDayReportsTheUserMayRun_data();
    void clicksRunTheDayReportsTheUserMayRun();
    void crossHidesAndRemembers();
    void visitsSavedAtTheDesksCountOnTheirDay();
};

void tst_frmTodayTotal::showsTheTotalsOfTheDay()
{
    support::Fixture fixture;
    const auto panel = makePanel(fixture);
    // The figures add up: 201 + 1000 + 255 + 400 + 80.25 = 1936.25 for lblTotal, and less 120 of
    // expense and 90 of refund that leaves 1726.25 for lblnetTotal. The 300 of lblLab stays
    // outside the total, just as lblMedicine does.
    const QList<std::pair<const char16_t *, const char16_t *>> expected{
        {u"lblDate", u"15/06/2026"},
        {u"lblOutDoor", u"201"},
        {u"lblIndoor", u"1000"},
        {u"lblProcedure", u"255"},
        {u"lblInvestigation", u"400"},
        {u"lblOtherIncome", u"80.25"},
        {u"lblTotal", u"1936.25"},
        {u"lblExpense", u"120"},
        {u"lblRefund", u"90"},
        {u"lblnetTotal", u"1726.25"},
        {u"lblMedicine", u"70"}, // not part of the totals
        {u"lblLab", u"300"},
    };
    for (const auto &[label, text] : expected)
        QCOMPARE(shown(*panel, QString::fromUtf16(label)), QString::fromUtf16(text));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_frmTodayTotal::dayButtonsStepThroughTheDays()
{
    support::Fixture fixture;
    const auto panel = makePanel(fixture);
    child<QPushButton>(*panel, u"cmdPrevious"_s)->click();
    QCOMPARE(shown(*panel, u"lblDate"_s), u"14/06/2026"_s);
    QCOMPARE(shown(*panel, u"lblOutDoor"_s), u"9000"_s);
    QCOMPARE(shown(*panel, u"lblnetTotal"_s), u"9000"_s);
    // The chosen day is written back to the globals, not just to the label.
    QCOMPARE(core::globals().gdtmTotalsDate, QDate(2026, 6, 14));
    // Two steps from 14 June reach 16 June, so the 15th does not stop the button.
    child<QPushButton>(*panel, u"cmdNext"_s)->click();
    child<QPushButton>(*panel, u"cmdNext"_s)->click();
    QCOMPARE(shown(*panel, u"lblDate"_s), u"16/06/2026"_s); // past the working date
    QCOMPARE(shown(*panel, u"lblMedicine"_s), u"700"_s);
    core::globals().gdtmToday = QDate(2026, 6, 15); // the working date, whatever the clock says
    child<QPushButton>(*panel, u"cmdLast"_s)->click();
    QCOMPARE(shown(*panel, u"lblDate"_s), u"15/06/2026"_s);
    QCOMPARE(shown(*panel, u"lblnetTotal"_s), u"1726.25"_s);
}

void tst_frmTodayTotal::labRowOnlyWhereTheEditionShowsIt_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("lab");
    QTest::newRow("edition 9") << 9 << true;
    QTest::newRow("edition 1") << 1 << false;
}

void tst_frmTodayTotal::labRowOnlyWhereTheEditionShowsIt()
{
    QFETCH(int, edition);
    QFETCH(bool, lab);
    support::Fixture fixture;
    const auto panel = makePanel(fixture, edition);
    // isVisible() is false for a child of a hidden window, so without this the edition 9 row would
    // fail.
    panel->show();
    QCOMPARE(child<QLabel>(*panel, u"lblLblLab"_s)->isVisible(), lab);
    QCOMPARE(child<QLabel>(*panel, u"lblLab"_s)->isVisible(), lab);
}

// The ticks recompute while the panel shows and leave a hidden panel alone.
void tst_frmTodayTotal::refreshesOnlyWhileVisible()
{
    support::Fixture fixture;
    const auto panel = makePanel(fixture);
    auto *timer = child<QTimer>(*panel, u"Timer1"_s);
    QCOMPARE(timer->interval(), 10000);
    // With an interval of 0 the timer fires on each pass of the event loop, which spares the test
    // a wait of ten seconds. The real interval is therefore checked before this line.
    timer->setInterval(0);
    const auto addExpense = [&](const QString &code) {
        platform::db::run(fixture.db(),
                          u"INSERT INTO Expense (Code, Year, Month, Day, Amount)"
                          " VALUES (?, ?, ?, ?, ?)"_s,
                          {code, u"2026"_s, u"06"_s, u"15"_s, 30});
    };
    addExpense(u"9"_s);
    // Time for many ticks: the figure staying at 120 with the new expense already stored shows
    // that they pass over the hidden panel.
    QTest::qWait(50);
    QCOMPARE(shown(*panel, u"lblExpense"_s), u"120"_s);
    panel->show();
    // 120 + 30 = 150, polled because the new figure arrives through the event loop.
    QTRY_COMPARE(shown(*panel, u"lblExpense"_s), u"150"_s);
}

void tst_frmTodayTotal::failureIsToldOnceAndKeepsTheFigures()
{
    support::Fixture fixture;
    const auto panel = makePanel(fixture);
    // The totals read this table, so both calls of showTotals() below fail. The second adds no
    // message, and the net total keeps the value worked out while the table was still there.
    platform::db::run(fixture.db(), u"DROP TABLE MedicineDueReceipt"_s);
    panel->showTotals();
    panel->showTotals();
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:showTotals"_s));
    QCOMPARE(shown(*panel, u"lblnetTotal"_s), u"1726.25"_s);
}

void tst_frmTodayTotal::clicksRunTheDayReportsTheUserMayRun_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("unbuilt"); // reports not built yet, which say so

    QTest::newRow("expense head: the direct file")
        << u"lblLblExpense"_s << QStringList{u"red.txt"_s} << 0;
    QTest::newRow("expense amount") << u"lblExpense"_s << QStringList{u"red.txt"_s} << 0;
    QTest::newRow("refund head: one report")
        << u"lblLblRefund"_s << QStringList{u"rbfd.txt"_s} << 0;
    QTest::newRow("refund amount: indoor, then outdoor")
        << u"lblRefund"_s << QStringList{u"rdf.txt"_s, u"rodfd.txt"_s} << 0;
    QTest::newRow("outdoor head without its rights") << u"lblLblOutDoor"_s << QStringList() << 0;
    QTest::newRow("the total runs nothing") << u"lblTotal"_s << QStringList() << 0;
}

// Each run writes its file: the day's expenses are shown, a report not built says so.
void tst_frmTodayTotal::clicksRunTheDayReportsTheUserMayRun()
{
    QFETCH(QString, label);
    QFETCH(QStringList, files);
    QFETCH(int, unbuilt);

    support::Fixture fixture;
    fixture.addUser(u"0000000007"_s, u"CASHIER"_s, u"cashier"_s, u"secret"_s);
    // Three codes are granted, each with only the first of its four flags. None of them covers the
    // outdoor head, which is why that row expects a refusal.
    for (const QString &code : {u"RD07"_s, u"RD08"_s, u"RD09"_s})
        fixture.grantRights(u"0000000007"_s, code, {true, false, false, false});
    fixture.loginAs(u"0000000007"_s, u"CASHIER"_s);
    const auto panel = makePanel(fixture);
    panel->show();

    click(*panel, label);

    for (const QString &file : files)
        QVERIFY2(QFile::exists(platform::settings::homeFile(file)), qPrintable(file));
    QCOMPARE(fixture.messages().texts().size(), unbuilt);
    for (const QString &told : fixture.messages().texts())
        QVERIFY2(told.contains(u"is not available"_s), qPrintable(told));
    // Each file written has its own preview, so the refund amount, with two files, opens two.
    QCOMPARE(support::previews().size(), files.size() - unbuilt);
    support::closePreviews();
    // A refusal is a beep without a message. A click on lblTotal starts nothing either, but it is
    // no refusal and stays silent.
    const bool denied = label == u"lblLblOutDoor";
    QCOMPARE(fixture.messages().beeps, denied ? 1 : 0);
}

void tst_frmTodayTotal::crossHidesAndRemembers()
{
    support::Fixture fixture;
    const auto panel = makePanel(fixture);
    // Set to true first, so the false read back below is the work of the click.
    platform::settings::saveFlag(
        u"HospitalQuorbel"_s, u"Settings"_s, u"ViewCollectionToolbar"_s, true);
    panel->show();
    child<QPushButton>(*panel, u"cmdVisible"_s)->click();
    QVERIFY(panel->isHidden());
    QVERIFY(!platform::settings::getFlag(
        u"HospitalQuorbel"_s, u"Settings"_s, u"ViewCollectionToolbar"_s));
}

// Two visits saved at the outdoor desk on the day (Rs 1250 of consultation and registration
// fees), one the day before, one of another financial year on the same day and one at the lab
// desk: the panel counts the two, the lab visit on its own line. The day's outdoor summary
// (report 21) is not made by this version: it says so rather than "Nothing to print".
void tst_frmTodayTotal::visitsSavedAtTheDesksCountOnTheirDay()
{
    support::Fixture fixture;
    const QDate day(2026, 6, 15);
    // Goes through the outdoor store instead of inserting rows, so the test also proves that the
    // panel finds visits in the form in which saving writes them.
    const auto save = [&](const outdoor::VisitTables &tables,
                          const QDate &date,
                          const QString &year,
                          const QList<outdoor::ChargeLine> &lines) {
        outdoor::Visit visit;
        visit.date = date;
        visit.patient.name = u"RAVI"_s;
        visit.lines = lines;
        outdoor::SaveOutDoorProcedure(
            fixture.db(), tables, visit, {u"0000000000"_s, u"Administrator"_s, year});
    };
    const auto fee = [](int type, qint64 amount) {
        return outdoor::ChargeLine{u"Fee"_s, core::Money::whole(amount), u"3"_s, type, {}};
    };
    // 500 + 250 + 500 = 1250 counts. The 300 of 14 June and the 700 of the year 2025 do not.
    save(outdoor::plainTables(), day, u"2026"_s, {fee(3, 500), fee(7, 250)});
    save(outdoor::plainTables(), day, u"2026"_s, {fee(3, 500)});
    save(outdoor::plainTables(), day.addDays(-1), u"2026"_s, {fee(3, 300)});
    save(outdoor::plainTables(), day, u"2025"_s, {fee(3, 700)});
    save(outdoor::labTables(), day, u"2026"_s, {fee(4, 400)});

    // Set by hand rather than through makePanel(), whose collection day rows would add to the
    // figures.
    auto &globals = core::globals();
    globals.gintCoCode = 9; // shows the lab line
    globals.gstrCurrentYear = u"2026"_s;
    globals.gdtmToday = day;
    globals.gdtmTotalsDate = day;
    frmTodayTotal panel;
    QCOMPARE(shown(panel, u"lblOutDoor"_s), u"1250"_s);
    QCOMPARE(shown(panel, u"lblTotal"_s), u"1250"_s);
    // The 400 of the lab desk shows up in lblLab alone, neither here nor in the total.
    QCOMPARE(shown(panel, u"lblInvestigation"_s), u"0"_s);
    QCOMPARE(shown(panel, u"lblLab"_s), u"400"_s);

    // Has to be in place before PrintReport() asks for a destination, and answers with the screen,
    // so the report ends up as one open preview.
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    PrintReport(21);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    support::closePreviews();
}

HOSPITAL_TEST(tst_frmTodayTotal)
#include "tst_frmTodayTotal.moc"
