/*
 * Checks a patient's result history at two levels. The first test feeds results one at a time to
 * core::placeResult and compares the dates, rows and cells that build up in a ResultHistory. The
 * second fills a database with visits, masters and results, constructs the analysis window for one
 * visit and reads back its caption and grid. Both flatten what they find into one string through
 * the shown overloads, so an expected value in a data row spells out the whole table, including
 * its order and its empty cells.
 */
#include <core/clinical/result_history.h>
#include <core/registry/windows.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/history/frmTestResultAnalysis.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The course of a patient's results: each result placed by its code and date, and the window
// over all the visits of the patient.
class tst_result_history : public QObject
{
    Q_OBJECT

private slots:
    void placesEachResult_data();
    void placesEachResult();
    void historyOfEveryVisitOfThePatient_data();
    void historyOfEveryVisitOfThePatient();
};

namespace {

// "dates | code:cell,cell ..." of the history.
QString shown(const core::ResultHistory &history)
{
    // The dates always make the first part, so a history without rows still gives one entry.
    QStringList rows{history.dates.join(u',')};
    // A row comes out as code=name:cells. Empty cells keep their commas: "HB=name HB:,11" has
    // nothing under the first date and 11 under the second.
    for (const auto &row : history.rows)
        rows << row.code + u'=' + row.name + u':' + row.cells.join(u',');
    return rows.join(u" | "_s);
}

// Reads the grid from row 0 and column 0, so the header row is part of the expected text. Its
// first header cell is empty, which is why the expected strings start with a comma.
QString shown(const FlexGrid *grid)
{
    QStringList rows;
    for (int row = 0; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u',');
    }
    return rows.join(u" | "_s);
}

} // namespace

void tst_result_history::placesEachResult_data()
{
    QTest::addColumn<QStringList>("placed"); // "code|date|result", in order
    QTest::addColumn<QString>("history");
    // Each row must be as long as the list of dates: BP gains an empty cell when the second date
    // arrives ("120,"), and HB starts with one for the date before it (",11").
    QTest::newRow("neither row nor column: both added")
        << QStringList{u"BP|01/01/2024|120"_s, u"HB|02/01/2024|11"_s}
        << u"01/01/2024,02/01/2024 | BP=name BP:120, | HB=name HB:,11"_s;
    QTest::newRow("the row found, a new column")
        << QStringList{u"BP|01/01/2024|120"_s, u"BP|02/01/2024|130"_s}
        << u"01/01/2024,02/01/2024 | BP=name BP:120,130"_s;
    QTest::newRow("the column found, a new row")
        << QStringList{u"BP|01/01/2024|120"_s, u"HB|01/01/2024|11"_s}
        << u"01/01/2024 | BP=name BP:120 | HB=name HB:11"_s;
    // The cell is overwritten, not appended to: 140 replaces 120 and there is still one date.
    QTest::newRow("both found: the later result wins")
        << QStringList{u"BP|01/01/2024|120"_s, u"BP|01/01/2024|140"_s}
        << u"01/01/2024 | BP=name BP:140"_s;
    // The row keeps the code and name of the first result placed, so "BP" lands in the row "bp"
    // and its name "name BP" is not taken over.
    QTest::newRow("codes compared ignoring case")
        << QStringList{u"bp|01/01/2024|120"_s, u"BP|03/01/2024|125"_s}
        << u"01/01/2024,03/01/2024 | bp=name bp:120,125"_s;
}

void tst_result_history::placesEachResult()
{
    QFETCH(QStringList, placed);
    QFETCH(QString, history);
    core::ResultHistory placedSoFar;
    for (const QString &each : std::as_const(placed)) {
        const QStringList parts = each.split(u'|');
        // The name is derived from the code as spelled in that result, which lets a data row show
        // whose name the history kept.
        core::placeResult(
            placedSoFar, parts.at(0), u"name "_s + parts.at(0), parts.at(1), parts.at(2));
    }
    QCOMPARE(shown(placedSoFar), history);
}

void tst_result_history::historyOfEveryVisitOfThePatient_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("rightAligned");
    // The first visit of last year, then this year's; the newest result of a visit first.
    QTest::newRow("check-ups, from the return visit")
        << int(core::OpenMode::CheckupAnalysis) << u"P2"_s << u"Daily checkup analysis"_s
        << u",Sl.,Test,20/12/2024,06/01/2025,05/01/2025 | C1,1,BP,120/80,130/85,125/80"
           u" | C2,2,PULSE,72,,"_s
        << false;
    QTest::newRow("tests; a test gone from the master has no name")
        << int(core::OpenMode::TestAnalysis) << u"P1"_s << u"Test Analysis"_s
        << u",Sl.,Test,20/12/2024,05/01/2025 | T1,1,HB,11.2,12 | T9,2,,,POS"_s << true;
    // Only the three leading headers remain, with no date column, so the alignment check at the
    // end of the test is skipped and the false here is not compared.
    QTest::newRow("a visit not on record") << int(core::OpenMode::TestAnalysis) << u"P404"_s
                                           << u"Test Analysis"_s << u",Sl.,Test"_s << false;
}

// All rows must be in the database before the window is constructed, because the grid is read
// straight afterwards without any reload.
void tst_result_history::historyOfEveryVisitOfThePatient()
{
    QFETCH(int, mode);
    QFETCH(QString, visit);
    QFETCH(QString, caption);
    QFETCH(QString, grid);
    QFETCH(bool, rightAligned);
    // Declared before the window, so it is destroyed after it.
    support::Fixture fixture;
    const auto db = fixture.db();
    // The second value, OldPatientCode, ties visits together: P1 and P2 both carry P1, so opening
    // from either one must bring the results of both.
    const QList<QVariantList> visits{
        {u"P1"_s, u"P1"_s, u"20"_s, u"12"_s, u"2024"_s, u"1"_s},
        {u"P2"_s, u"P1"_s, u"05"_s, u"01"_s, u"2025"_s, u"2"_s},
        {u"Q1"_s, u"Q1"_s, u"05"_s, u"01"_s, u"2025"_s, u"3"_s}}; // another patient
    for (const QVariantList &row : visits)
        db::run(db,
                u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, Day, Month, Year,"
                u" SnoYear, fYear) VALUES (?, ?, ?, ?, ?, ?, '2025')"_s,
                row);
    // The grid is expected to show ShortName for check-ups, so "BP" appears and "Blood pressure"
    // does not.
    db::run(db,
            u"INSERT INTO DailyCheckup (Code, Name, ShortName, SlNo) VALUES ('C1', 'Blood"
            u" pressure', 'BP', 1), ('C2', 'Pulse', 'PULSE', 2)"_s);
    // T9 is left out on purpose: its result below must still get a row, with an empty name.
    db::run(db, u"INSERT INTO Investigation (Code, Name) VALUES ('T1', 'HB')"_s);
    const auto result = [&](const QString &table,
                            const QString &codeColumn,
                            const QString &patient,
                            const QString &code,
                            const QString &day,
                            int slNo,
                            const QString &value) {
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the values are bound. The day must be dd/MM/yyyy, since it is cut by position:
        // "20/12/2024" gives 20, 12 and 2024.
        db::run(db,
                u"INSERT INTO %1 (PatientCode, %2, DateDay, DateMonth, DateYear, SlNo, Result)"
                u" VALUES (?, ?, ?, ?, ?, ?, ?)"_s.arg(table, codeColumn),
                {patient, code, day.left(2), day.mid(3, 2), day.right(4), slNo, value});
    };
    result(u"presDailyCheckup"_s,
           u"DailyCheckUpCode"_s,
           u"P1"_s,
           u"C1"_s,
           u"20/12/2024"_s,
           1,
           u"120/80"_s);
    result(u"presDailyCheckup"_s,
           u"DailyCheckUpCode"_s,
           u"P1"_s,
           u"C2"_s,
           u"20/12/2024"_s,
           2,
           u"72"_s);
    result(u"presDailyCheckup"_s,
           u"DailyCheckUpCode"_s,
           u"P2"_s,
           u"C1"_s,
           u"05/01/2025"_s,
           1,
           u"125/80"_s);
    // Inserted after the result of 05/01/2025 but expected in the column before it, so the order
    // within a visit cannot simply be that of insertion.
    result(u"presDailyCheckup"_s,
           u"DailyCheckUpCode"_s,
           u"P2"_s,
           u"C1"_s,
           u"06/01/2025"_s,
           1,
           u"130/85"_s);
    // Has the code and date of a result of P2, so a history that let in other patients could show
    // 99/60 where 125/80 is expected.
    result(u"presDailyCheckup"_s,
           u"DailyCheckUpCode"_s,
           u"Q1"_s,
           u"C1"_s,
           u"05/01/2025"_s,
           1,
           u"99/60"_s);
    result(u"presTest"_s, u"TestCode"_s, u"P1"_s, u"T1"_s, u"20/12/2024"_s, 1, u"11.2"_s);
    result(u"presTest"_s, u"TestCode"_s, u"P2"_s, u"T1"_s, u"05/01/2025"_s, 1, u"12"_s);
    result(u"presTest"_s, u"TestCode"_s, u"P2"_s, u"T9"_s, u"05/01/2025"_s, 2, u"POS"_s);

    core::OpenFor openFor;
    openFor.patientCode = visit;
    openFor.mode = core::OpenMode(mode);
    views::frmTestResultAnalysis window(openFor);
    QCOMPARE(window.windowTitle(), caption);
    const auto *analysis = child<FlexGrid>(window, u"msgAnalysis"_s);
    QCOMPARE(shown(analysis), grid);
    // The tests' results stand at the right of their cells (a column of its own alignment).
    if (analysis->Cols() > 3)
        QCOMPARE(analysis->itemDelegateForColumn(3) != nullptr, rightAligned);
}

HOSPITAL_TEST(tst_result_history)
#include "tst_result_history.moc"
