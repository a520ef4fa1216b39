/*
 * Drives the report dialogs and checks the choices they hand on to a report. Some tests go through
 * the real entry points, reportDialog() and PrintReport(), with a handler that works the dialog
 * once it shows. The others build a dialog with dialogFor() and work its widgets directly. The
 * shared state is the fixture's database, whose Tag column holds the ticks, and the session
 * globals with the working date and the last destination. Both must be set up before a dialog is
 * made.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <kit/data/selection_for_master.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <reports/catalogue.h>
#include <reports/dialogs/ReportDialogFrame.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/engine/parameters.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;
using support::child;

namespace {

// The dialog the dispatcher would show for the number, not yet shown.
std::unique_ptr<ReportDialogFrame> dialogFor(int number, int edition = 1)
{
    // The result of findReport() is dereferenced unchecked, so the number must be one the
    // catalogue has. The caller owns the dialog.
    return std::unique_ptr<ReportDialogFrame>(
        makeReportDialog(*findReport(number), edition, nullptr));
}

// The names listed, with a "*" after each ticked one.
QStringList listed(QWidget &dialog)
{
    // Column 0 holds the tick mark and column 1 the name. Row 0 is already a data row, so the loop
    // skips no heading.
    const auto *grid = child<platform::ui::FlexGrid>(dialog, u"msgSelection"_s);
    QStringList names;
    for (int row = 0; row < grid->Rows(); ++row) {
        names << grid->TextMatrix(row, 1)
                     + (grid->TextMatrix(row, 0) == kit::tickMark() ? u"*"_s : QString());
    }
    return names;
}

// Reads the ticks from the table itself, so a test sees what was stored and not what the grid
// shows. A table name cannot be a bound value and is joined into the SQL, so pass only fixed
// names.
QStringList tagged(const QSqlDatabase &conn, const QString &table)
{
    auto query = db::run(conn, u"SELECT Name FROM "_s + table + u" WHERE Tag <> 0 ORDER BY Name"_s);
    QStringList names;
    while (query.next())
        names << db::text(query, 0);
    return names;
}

} // namespace

class tst_report_dialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test row, also a failed one. Without it a preview left open
    // would be counted by the next test that expects exactly one.
    void cleanup() { support::closePreviews(); }
    // Qt Test pairs a slot with its rows by name: the _data slot fills the table, then the slot of
    // the same name runs once for each row. Rename both together.
    void buttonsDecideTheRun_data();
    void buttonsDecideTheRun();
    void eachDialogListsItsRows_data();
    void eachDialogListsItsRows();
    void ticksAreStoredAsTheyAreMade();
    void searchTypesCapitalsAndFindsTheName();
    void timePickersOnlyWhereTheEditionAsks();
    void ageRangeReachesTheRequest();
    void consultantsChoiceRunsTheDoctorsList();
};

void tst_report_dialogs::buttonsDecideTheRun_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("run");
    QTest::addColumn<int>("destination"); // gintReportDestination after the dialog

    // The test presets the destination to 2, so Screen has to change it to 1, while the rows that
    // don't run must leave the 2 alone.
    QTest::newRow("Screen") << u"cmdScreen"_s << true << 1;
    QTest::newRow("Printer") << u"cmdPrinter"_s << true << 2;
    QTest::newRow("Close keeps the last destination") << u"cmdClose"_s << false << 2;
    QTest::newRow("Esc") << u"Esc"_s << false << 2;
    QTest::newRow("close box of the frame") << u"frame"_s << false << 2;
}

// The dispatcher's protocol: a new dialog shows with the working date, and its run flag and
// destination decide whether and where the report runs.
void tst_report_dialogs::buttonsDecideTheRun()
{
    QFETCH(QString, press);
    QFETCH(bool, run);
    QFETCH(int, destination);

    support::Fixture fixture;
    core::globals().gdtmToday = QDate(2026, 3, 5);
    core::globals().gintReportDestination = 2;
    QDate shownFrom;
    // The handler must be registered before the dialog opens, because it runs inside the
    // reportDialog() call below. Its captures by reference are still alive then.
    support::whenDialogShows(u"frmRptDailyPatientList"_s, [&](QDialog *dialog) {
        auto *from = child<QDateEdit>(*dialog, u"dtpDateFrom"_s);
        shownFrom = from->date();
        // Only the first date is changed, so the request must pair 1 March with the untouched
        // working date of 5 March.
        from->setDate(QDate(2026, 3, 1));
        if (press == u"Esc")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (press == u"frame")
            dialog->close();
        else
            child<QPushButton>(*dialog, press)->click();
    });

    const CatalogueEntry &entry = *findReport(25);
    ReportRequest request;
    const bool ran = reportDialog(entry.dialog)(entry, request, nullptr);

    QCOMPARE(shownFrom, QDate(2026, 3, 5));
    QCOMPARE(ran, run);
    QCOMPARE(core::globals().gintReportDestination, destination);
    // The request is compared only after a run; for a cancelled dialog its content is left open.
    if (run) {
        QCOMPARE(request.dateFrom, QDate(2026, 3, 1));
        QCOMPARE(request.dateTo, QDate(2026, 3, 5));
        QCOMPARE(int(request.destination), destination);
    }
}

void tst_report_dialogs::eachDialogListsItsRows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("names");

    const QString longName = u"CHARLES ALEXANDER MONTGOMERY WELLINGTON-SMYTHE III"_s;
    // The names are in the order of the grid, and all come from addMasterRows(). Reports 7 and 11
    // both list doctors, but 7 must leave out two of the four.
    QTest::newRow("users without the built-in one")
        << 13 << u"Fees Collection - Procedure (Detail)"_s
        << QStringList{u"KIRAN DAS"_s, u"MEERA IYER"_s};
    QTest::newRow("consultants only")
        << 7 << u"Consultant's Fees Collection (Detail)"_s << QStringList{u"ANAND RAO"_s, longName};
    QTest::newRow("every doctor") << 11 << u"Doctor's Commission - Out Door (Detail)"_s
                                  << QStringList{
                                         u"ANAND RAO"_s, u"BINA SHAH"_s, longName, u"DEEPA NAIR"_s};
    QTest::newRow("income heads") << 72 << u"Income"_s << QStringList{u"CANTEEN"_s, u"DONATION"_s};
    QTest::newRow("expense heads, although loaded with the income heads")
        << 75 << u"Expense"_s << QStringList{u"CANTEEN"_s, u"ELECTRICITY"_s};
    // Two of the three centres are already ticked in the stored rows, so the dialog must read the
    // ticks and not start with none.
    QTest::newRow("centres with their stored ticks")
        << 40 << u"Investigation Charges List"_s
        << QStringList{u"APEX SCANS*"_s, u"CITY LAB*"_s, u"NORTH CLINIC"_s};
    QTest::newRow("the sexes of the analysis")
        << 104 << u"Analysis Sex Wise (Detail)"_s << QStringList{u"Female"_s, u"Male"_s};
}

void tst_report_dialogs::eachDialogListsItsRows()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QStringList, names);

    support::Fixture fixture;
    // The rows go in before the dialog is made, because the list is there without show():
    // ticksAreStoredAsTheyAreMade() reads one from a dialog it never shows.
    support::addMasterRows(fixture.db());
    const auto dialog = dialogFor(number);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(listed(*dialog), names);
    // Filling the list must not have raised a message either.
    QCOMPARE(fixture.messages().texts(), QStringList());
}

// A tick reaches the table at once and stays after Close; the next dialog over the table shows
// it, whichever dialog made it.
void tst_report_dialogs::ticksAreStoredAsTheyAreMade()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    {
        // The block destroys this dialog before the next one is made, so ticks can pass between
        // them only through the table.
        const auto dialog = dialogFor(11); // every doctor
        auto *grid = child<platform::ui::FlexGrid>(*dialog, u"msgSelection"_s);
        grid->setCurrentCell(1, 1);
        // The signal is emitted directly in place of a mouse double click. Row 1 is BINA SHAH,
        // second of the four doctors, and her tick must be stored with no button pressed.
        emit grid->cellDoubleClicked(1, 1);
        QCOMPARE(tagged(fixture.db(), u"Doctor"_s), QStringList{u"BINA SHAH"_s});
        child<QPushButton>(*dialog, u"cmdSelectionAll"_s)->click();
        QCOMPARE(tagged(fixture.db(), u"Doctor"_s).size(), 4);
        // Moving the current cell can replace the selection, so the range is selected after it.
        // The range spans rows 0 to 3, which is every doctor, and so Unselect must leave no tick.
        grid->setCurrentCell(3, 1);
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 2), true);
        child<QPushButton>(*dialog, u"cmdSelectionUnselect"_s)->click();
        QCOMPARE(tagged(fixture.db(), u"Doctor"_s), QStringList());
        // Everything is ticked again so that Close has something to keep: it refuses the report
        // but must not undo the ticks.
        child<QPushButton>(*dialog, u"cmdSelectionAll"_s)->click();
        child<QPushButton>(*dialog, u"cmdClose"_s)->click();
        QVERIFY(!dialog->makeReport());
    }
    const auto consultants = dialogFor(35);
    QCOMPARE(
        listed(*consultants),
        (QStringList{u"ANAND RAO*"_s, u"CHARLES ALEXANDER MONTGOMERY WELLINGTON-SMYTHE III*"_s}));
    QCOMPARE(tagged(fixture.db(), u"Doctor"_s).size(), 4); // the others stay ticked for 35
}

void tst_report_dialogs::searchTypesCapitalsAndFindsTheName()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    const auto dialog = dialogFor(59);
    dialog->show();
    auto *search = child<QLineEdit>(*dialog, u"txtSelection"_s);
    auto *grid = child<platform::ui::FlexGrid>(*dialog, u"msgSelection"_s);
    // Typed in small letters, shown in capitals. Row 3 is the place of DEEPA NAIR when every
    // doctor is listed, after ANAND, BINA and CHARLES.
    QTest::keyClicks(search, u"de"_s);
    QCOMPARE(search->text(), u"DE"_s);
    QCOMPARE(grid->Row(), 3);
    QTest::keyClicks(search, u"x"_s); // no name begins so: the grid stays
    QCOMPARE(grid->Row(), 3);
    // An empty search goes back to the first row.
    search->clear();
    QCOMPARE(grid->Row(), 0);
}

void tst_report_dialogs::timePickersOnlyWhereTheEditionAsks()
{
    support::Fixture fixture;
    for (const int edition : {12, 1}) {
        const auto dialog = dialogFor(302, edition);
        // isVisible() is true only when the parents are shown too, so without show() the pickers
        // would count as hidden in edition 12 as well.
        dialog->show();
        QCOMPARE(child<QTimeEdit>(*dialog, u"dtpTimeFrom"_s)->isVisible(), edition == 12);
        QCOMPARE(child<QTimeEdit>(*dialog, u"dtpTimeTo"_s)->isVisible(), edition == 12);
        if (edition == 12) // the window runs to the end of the day
            QCOMPARE(child<QTimeEdit>(*dialog, u"dtpTimeTo"_s)->time(), QTime(23, 59));
    }
}

void tst_report_dialogs::ageRangeReachesTheRequest()
{
    support::Fixture fixture;
    const auto dialog = dialogFor(103);
    dialog->show();
    auto *from = child<QLineEdit>(*dialog, u"txtAgeGreaterThan"_s);
    // The letters are dropped one by one as they are typed, so 1a2.5x9 leaves 12.59, which is five
    // characters and fills the field.
    QTest::keyClicks(from, u"1a2.5x9"_s);
    QCOMPARE(from->text(), u"12.59"_s);
    QTest::keyClicks(from, u"9"_s); // a sixth character is refused
    QCOMPARE(from->text(), u"12.59"_s);
    auto *period = child<QComboBox>(*dialog, u"cboAgePeriod"_s);
    QCOMPARE(period->currentText(), u"Years"_s);
    // Index 1 is Months, as the request shows below; changing it proves that the period is read
    // from the box and not from its default.
    period->setCurrentIndex(1);
    child<QPushButton>(*dialog, u"cmdScreen"_s)->click();

    ReportRequest request;
    // The click has to come first, since it sets the flag read here. The test then calls fill()
    // itself, as no reportDialog() call does it here.
    QVERIFY(dialog->makeReport());
    dialog->fill(request);
    const auto ages = parametersOf<AgeRange>(request);
    QCOMPARE(ages.from, 12.59);
    QCOMPARE(ages.to, 0.0); // empty: no upper bound
    QCOMPARE(ages.period, u"Months"_s);
}

// The Report menu's doctors' list through its dialog, consultants chosen.
void tst_report_dialogs::consultantsChoiceRunsTheDoctorsList()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::setCompany();
    // Registered before PrintReport(), which opens the dialog and waits for its answer.
    support::whenDialogShows(u"frmRptDoctorList"_s, [](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), u"Doctor's List"_s);
        QVERIFY(child<QRadioButton>(*dialog, u"optAllDoctors"_s)->isChecked());
        child<QRadioButton>(*dialog, u"optConsultants"_s)->setChecked(true);
        child<QPushButton>(*dialog, u"cmdScreen"_s)->click();
    });

    PrintReport(4);

    const auto windows = support::previews();
    // A failed comparison returns from the test, so first() below is never called on an empty
    // list.
    QCOMPARE(windows.size(), 1);
    const QString text = windows.first()->text();
    QVERIFY(text.contains(u"Doctor's List - Consultants"_s));
    QVERIFY(text.contains(u"ANAND RAO"_s));
    // BINA SHAH is a doctor but no consultant, so her absence shows that the choice filtered the
    // rows.
    QVERIFY(!text.contains(u"BINA SHAH"_s));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
HOSPITAL_TEST(tst_report_dialogs)
#include "tst_report_dialogs.moc"
