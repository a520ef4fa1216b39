/*
 * Checks the vaccination chart form against a few vaccines and two visits of one patient, written
 * to the test database. Each test creates a support::Fixture first, since the helpers write
 * through db::connection(), then adds the patient, fills the form by widget name and reads back
 * the grid, the scratch table or the receipt window. addPatient builds on addVaccines and
 * addVisit, and the expected dates below follow from the values those two store. Receipt windows
 * are top-level and can still be open when a test ends, so cleanup deletes them.
 */
#include <clinical/diseases/frmVaccinationChart.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <reports/layouts/frmRptReceipt.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// A patient's vaccination chart: due dates from the age at the first visit, given-on dates and
// remarks from the vaccination lines of the patient's bills, and the printed chart.
class tst_vaccination_chart : public QObject
{
    Q_OBJECT

private slots:
    void chartCountsFromTheFirstVisit();
    void visitNotFoundLeavesNoPatient();
    void printedChartHasItsRemarks();
    void chartIsPrintedByKeysAlone();
    void cleanup();
};

namespace {

enum ChartColumn { colAge, colVaccine, colDue, colGiven, colRemark };

// The last three values are flags that pick the unit of the due age. For a birth on 11/11/2025 the
// rows must give 11/11/2025 for 0 days, 23/12/2025 for 42 days, 11/11/2026 for 1 year and
// 11/01/2026 for 2 months. DPT sets both days and months, and days must win. Code 10 is inserted
// first but belongs last; sorted as text it would land between 1 and 2.
void addVaccines()
{
    // Code, name, age caption, due age, days, months, years; read by the number of the code.
    const QList<QVariantList> vaccines{
        {u"10"_s, u"HEPATITIS B"_s, u"2 MONTHS"_s, 2, 0, 1, 0},
        {u"1"_s, u"BCG"_s, u"AT BIRTH"_s, 0, 1, 0, 0},
        {u"2"_s, u"DPT"_s, u"6 WEEKS"_s, 42, 1, 1, 0}, // days before months
        {u"3"_s, u"MMR"_s, u"1 YEAR"_s, 1, 0, 0, 1},
        {u"4"_s, u"TYPHOID"_s, u""_s, 2, 0, 0, 0}, // no unit: no due date
    };
    for (const QVariantList &row : vaccines)
        db::run(db::connection(),
                u"INSERT INTO Vaccination (Code, Name, AgeCaption, VaccineAge, AgePeriodDays,"
                u" AgePeriodMonths, AgePeriodYears) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                row);
}

// A visit of the patient whose first visit is coded "5", with its bill header and vaccination
// lines.
void addVisit(const QString &code,
              const QString &serial,
              const QDate &date,
              const QString &age,
              const QString &remark,
              const QStringList &vaccines)
{
    // Two-digit day and month and a four-digit year, spliced into both inserts below, so their
    // order must match the Day, Month, Year columns.
    const QVariantList parts{
        date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
    // OldPatientCode is '5' on the first visit as well as on later ones, and it is what ties them
    // together. fYear is fixed at 2025 while Year comes from the date, so a search that used fYear
    // for the year would give different results in the tests.
    db::run(db::connection(),
            u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month, Year,"
            u" Salutation, Name, FHName, Age, AgePeriod, Sex, Add1, Add2, Add3)"
            u" VALUES (?, '5', ?, '2025', ?, ?, ?, 'B/o.', 'BABY', 'ASHA', ?, 'Months', 'F',"
            u" 'MAIN ROAD', 'NEAR TEMPLE', 'PUNE')"_s,
            QVariantList{code, serial} + parts + QVariantList{age});
    db::run(db::connection(),
            u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month,"
            u" Year, Remarks) VALUES (?, '5', ?, '2025', ?, ?, ?, ?)"_s,
            QVariantList{code, serial} + parts + QVariantList{remark});
    // Lines are numbered from 1 within each visit and share the patient code, serial and fYear of
    // their bill header.
    int slNo = 0;
    for (const QString &vaccine : vaccines)
        db::run(db::connection(),
                u"INSERT INTO OutDoorProcBill (PatientCode, SnoYear, fYear, SlNo, ProcCode,"
                u" TypeCode) VALUES (?, ?, '2025', ?, ?, 10)"_s,
                {code, serial, ++slNo, vaccine});
}

// The patient first seen on 10/01/2026 two months old (born 60 days before, 11/11/2025), given
// BCG then, BCG again and DPT on 15/03/2026.
void addPatient()
{
    addVaccines();
    addVisit(u"5"_s, u"7"_s, QDate(2026, 1, 10), u"2"_s, u"FIRST"_s, {u"1"_s});
    // The age of 4 months stored here must not move the birth date, which comes from the first
    // visit. The code "02" has to find the vaccine coded "2", so codes are matched by number.
    addVisit(u"8"_s, u"3"_s, QDate(2026, 3, 15), u"4"_s, u"SECOND"_s, {u"1"_s, u"02"_s});
}

// Row 0 holds the headings, so the cells start at row 1 and index 0 of the result is the first
// vaccine.
QStringList column(const ui::FlexGrid *grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row)
        cells << grid->TextMatrix(row, col);
    return cells;
}

// Setting the text only fills the two boxes; buildChart then does the lookup, called directly so
// that these tests need no focus or key events.
void findPatient(clinical::frmVaccinationChart &form, const QString &year, const QString &serial)
{
    form.findChild<QLineEdit *>(u"txtOldYear"_s)->setText(year);
    form.findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setText(serial);
    form.buildChart();
}

} // namespace

// QTest calls this slot after each test function, failed ones included. A window left over would
// be counted by the next test that expects exactly one.
void tst_vaccination_chart::cleanup()
{
    qDeleteAll(support::topLevels<reports::frmRptReceipt>());
}

void tst_vaccination_chart::chartCountsFromTheFirstVisit()
{
    support::Fixture fixture;
    addPatient();
    clinical::frmVaccinationChart form;
    findPatient(form, u"2026"_s, u"3"_s); // the later visit finds the first visit's particulars
    QCOMPARE(form.findChild<QLineEdit *>(u"txtName"_s)->text(), u"BABY"_s);
    // The first visit's 2, not the 4 stored with the visit that was searched for.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtAge"_s)->text(), u"2"_s);
    QCOMPARE(form.findChild<QComboBox *>(u"cboSex"_s)->currentText(), u"Female"_s);
    QCOMPARE(form.findChild<QComboBox *>(u"cboSalutation"_s)->currentText(), u"B/o."_s);
    const auto *grid = form.findChild<ui::FlexGrid *>(u"msgVaccine"_s);
    QCOMPARE(column(grid, colVaccine),
             (QStringList{u"BCG"_s, u"DPT"_s, u"MMR"_s, u"TYPHOID"_s, u"HEPATITIS B"_s}));
    QCOMPARE(column(grid, colAge).first(), u"AT BIRTH"_s);
    QCOMPARE(
        column(grid, colDue),
        (QStringList{u"11/11/2025"_s, u"23/12/2025"_s, u"11/11/2026"_s, u""_s, u"11/01/2026"_s}));
    // BCG given twice: the later bill's day and remark.
    QCOMPARE(column(grid, colGiven),
             (QStringList{u"15/03/2026"_s, u"15/03/2026"_s, u""_s, u""_s, u""_s}));
    QCOMPARE(column(grid, colRemark), (QStringList{u"SECOND"_s, u"SECOND"_s, u""_s, u""_s, u""_s}));
}

void tst_vaccination_chart::visitNotFoundLeavesNoPatient()
{
    support::Fixture fixture;
    addPatient();
    clinical::frmVaccinationChart form;
    // The form is filled first, so that the failed search below has particulars to clear.
    findPatient(form, u"2026"_s, u"7"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtName"_s)->text(), u"BABY"_s);
    findPatient(form, u"2025"_s, u"7"_s); // a serial of another calendar year
    QCOMPARE(form.findChild<QLineEdit *>(u"txtName"_s)->text(), QString());
    QCOMPARE(form.findChild<QComboBox *>(u"cboSex"_s)->currentIndex(), -1);
    const auto *grid = form.findChild<ui::FlexGrid *>(u"msgVaccine"_s);
    // The five vaccines stay listed without a patient; their dates are blank because there is no
    // birth date to count from.
    QCOMPARE(column(grid, colDue), QStringList(5, QString()));
    QCOMPARE(column(grid, colGiven), QStringList(5, QString()));

    // A visit whose first visit is gone finds no patient either.
    db::run(db::connection(), u"DELETE FROM OutDoor WHERE PatientCode = '5'"_s);
    // Visit 8 itself is still stored; only the row its OldPatientCode points to has been deleted.
    findPatient(form, u"2026"_s, u"3"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtName"_s)->text(), QString());
}

void tst_vaccination_chart::printedChartHasItsRemarks()
{
    support::Fixture fixture;
    addPatient();
    clinical::frmVaccinationChart form;
    findPatient(form, u"2026"_s, u"3"_s);
    form.findChild<QPushButton *>(u"cmdPrint"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList());
    const auto rows =
        reportengine::readScratch(db::connection(), reportengine::ScratchTable::Fields);
    // Col1 numbers the printed rows and is not the vaccine code: HEPATITIS B, coded 10, is row 5.
    QCOMPARE(support::columnTexts(rows, u"Col1"_s),
             (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // Rows keep the order of the grid, so index 1 is DPT and index 0 below is BCG with the remark
    // of its later bill.
    QCOMPARE(support::columnTexts(rows, u"Col5"_s).at(1), u"23/12/2025"_s);
    QCOMPARE(support::columnTexts(rows, u"Col7"_s).at(0), u"SECOND"_s);
    const auto windows = support::topLevels<reports::frmRptReceipt>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), u"Vaccine Chart"_s);
    auto &report = windows.first()->report();
    QCOMPARE(support::printedText(report, u"txtName"_s), u"B/o. BABY  F/H: ASHA"_s);
    QVERIFY(support::matchesGolden(u"pages/vaccination_chart.txt"_s,
                                   support::pageDump(report).toUtf8()));

    // Nothing typed: the scratch table is emptied and no report shows.
    qDeleteAll(support::topLevels<reports::frmRptReceipt>());
    // The first print left five rows in the scratch table, so a count of 0 shows that this print
    // cleared them. The earlier window is deleted beforehand because it would otherwise be found
    // by the last check.
    clinical::frmVaccinationChart empty;
    empty.findChild<QPushButton *>(u"cmdPrint"_s)->click();
    QCOMPARE(fixture.count(reportengine::scratchTableName(reportengine::ScratchTable::Fields)), 0);
    QVERIFY(support::topLevels<reports::frmRptReceipt>().isEmpty());
}

void tst_vaccination_chart::chartIsPrintedByKeysAlone()
{
    support::Fixture fixture;
    addPatient();
    clinical::frmVaccinationChart form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Keys reach the focus widget of the active window, so typing must wait until the form is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    support::KeyFlow flow;
    // Tab has to lead from the year to the serial and from there to the print button, and Alt+P
    // prints. The keys alone must find the patient, as buildChart is not called here.
    flow.type(u"2026"_s, u"txtOldYear"_s)
        .press(u"Tab"_s, u"txtNewSnoYear"_s)
        .type(u"3"_s)
        .press(u"Tab"_s, u"cmdPrint"_s)
        .press(u"Alt+P"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // A form with nothing typed shows no report, so one window means that the typed visit was
    // found.
    QCOMPARE(support::topLevels<reports::frmRptReceipt>().size(), 1);
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the chart as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // The folder must already exist: saving does not create it, and a failed save fails the test.
    if (!screenshots.isEmpty())
        QVERIFY(form.grab().save(QDir(screenshots).filePath(u"vaccination-chart.png"_s)));
}

HOSPITAL_TEST(tst_vaccination_chart)
#include "tst_vaccination_chart.moc"
