/*
 * Drives the dialogs opened from the prescription pad, and the two medicine dialogs also on their
 * own, and checks what comes back into the grids and boxes. A modal dialog holds up the code that
 * opens it, so each test first hands support::whenDialogShows a function that will work the dialog
 * and close it, and only then clicks the button or presses the key. Once that call returns, the
 * dialog is gone and the result can be compared. Masters and stored prescriptions are put into the
 * fixture's database before the pad is built, since the pad loads then.
 */
#include "prescription_samples.h"

#include <clinical/frmExamination.h>
#include <clinical/frmPrescription.h>
#include <clinical/frmPrescriptionMedicine.h>
#include <clinical/frmPrescriptionMedicineKelvory.h>
#include <core/registry/windows.h>
#include <kit/optional_date_box.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The pad's dialogs: check-up values, the pick lists of tests, diagnoses and advice, typed
// results, the examination and the medicines.
class tst_prescription_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void checkupValuePicked_data();
    void checkupValuePicked();
    void checkupValuesShowWhole_data();
    void checkupValuesShowWhole();
    void testsPlaced();
    void noCentreChangesNothing();
    void itemsPlaced_data();
    void itemsPlaced();
    void keyTypedIntoTheAdviceOpensItsList();
    void typedResultIsKeptHoweverLeft();
    void examinationHoldsEachFindingOnce();
    void examinationCancelChangesNothing();
    void medicinesAddedUntilCancel();
    void medicineCancelLeavesThePad();
    void medicineLinesRemovedAndRepeated();
    void olderDialogTypesLinesInTheGrid();
};

namespace {

// No doctor is given; these tests need only the visit itself.
core::OpenFor returnVisit()
{
    core::OpenFor openFor;
    openFor.patientCode = samples::returnVisit;
    openFor.documentNo = u"3"_s;
    openFor.year = u"2025"_s;
    return openFor;
}

FlexGrid *grid(QWidget &form, const QString &name)
{
    return child<FlexGrid>(form, name);
}

// A cols of -1 reads every column. A smaller number leaves out the columns at the right that a
// test does not compare, as with the examination grid, where only the first five count.
QStringList rowTexts(const FlexGrid *grid, int firstRow = 0, int cols = -1)
{
    QStringList rows;
    for (int row = firstRow; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < (cols < 0 ? grid->Cols() : cols); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

void click(QWidget &form, const QString &button)
{
    child<QPushButton>(form, button)->click();
}

// A missing name fails the test but returns only from this helper. The caller goes on to its OK or
// Cancel, so the dialog is still closed.
void tick(QListWidget *list, const QString &text, bool on)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    items.constFirst()->setSelected(on);
}

// Picks in frmBillProcedure: the names ticked and unticked, then OK or Cancel.
void whenPicking(const QStringList &on, const QStringList &off, bool ok)
{
    // The function copies its arguments, because it runs after whenPicking has returned. The lists
    // open with the pad's present items ticked, so on and off are changes to that state, not the
    // full choice.
    support::whenDialogShows(u"frmBillProcedure"_s, [=](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        for (const QString &name : on)
            tick(list, name, true);
        for (const QString &name : off)
            tick(list, name, false);
        dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
}

// The same in frmBillInvestigation: (centre's list number, investigation, on).
void whenPickingTests(const QList<std::tuple<int, QString, bool>> &ticks, bool ok)
{
    support::whenDialogShows(u"frmBillInvestigation"_s, [=](QDialog *dialog) {
        // The list's number is part of its object name: centre 2 is "lstProcedure(2)".
        for (const auto &[centre, name, on] : ticks)
            tick(dialog->findChild<QListWidget *>(u"lstProcedure(%1)"_s.arg(centre)), name, on);
        dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
}

// Runs the statement once per inner list, whose values fill the question marks in order.
void addRows(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows)
{
    for (const auto &row : rows)
        db::run(db, sql, row);
}

// Fills names and codes directly, without the look-ups a user would go through. An empty code
// therefore stands for a medicine typed but not found in the master.
void setLine(QDialog *item, const QString &medicine, const QString &code, const QString &days)
{
    child<QLineEdit>(*item, u"txtItemName"_s)->setText(medicine);
    child<QLineEdit>(*item, u"txtMedicineCode"_s)->setText(code);
    child<QLineEdit>(*item, u"txtWhenToTake"_s)->setText(u"AFTER FOOD"_s);
    child<QLineEdit>(*item, u"txtWhenToTakeCode"_s)->setText(u"W1"_s);
    auto *daysBox = child<QLineEdit>(*item, u"txtDays"_s);
    daysBox->setFocus();
    daysBox->setText(days);
}

// The item editor takes the lines one after another (Ok on each) and then is cancelled.
void whenItemsAdded(QList<std::pair<QString, QString>> lines)
{
    // Each Ok brings the editor up again, so the function answers one editor and leaves the rest
    // to another call of itself. Three lines need four editors, and the fourth gets Cancel.
    support::whenDialogShows(u"frmPrescriptionMedicineKelvoryItem"_s, [lines](QDialog *item) {
        if (lines.isEmpty()) {
            click(*item, u"cmdCancel"_s);
            return;
        }
        // Must come before the Ok below: the next editor may appear while that click is still
        // running.
        whenItemsAdded(lines.mid(1));
        setLine(item, lines.constFirst().first, lines.constFirst().second, u"5"_s);
        click(*item, u"cmdOk"_s);
    });
}

// The sample prescription's medicines as a grid shows them: serial, medicine, when to take, days,
// total, medicine code, code of when.
const QStringList medicineLines{u"1|PARACETAMOL|AFTER FOOD|5|10|M1|W1"_s,
                                u"2|CETIRIZINE|AFTER FOOD|3|0|M2|W1"_s};

} // namespace

void tst_prescription_dialogs::checkupValuePicked_data()
{
    QTest::addColumn<QString>("allowed");
    // A QPoint is x then y, so the column comes first here, while the grid's own calls take the
    // row first.
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) clicked in turn
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reading");
    // The first range starts at 80 and rises by 10, so row 4 of column 0 is 80 + 4 x 10 = 120.
    QTest::newRow("one value") << u"1"_s << QList<QPoint>{{0, 4}} << true << u"120"_s;
    QTest::newRow("120/80 from two ranges")
        << u"2"_s << QList<QPoint>{{0, 4}, {2, 4}} << true << u"120/80"_s;
    // The 120 already picked must be forgotten, leaving the 98 that was there before.
    QTest::newRow("one of two, then Cancel") << u"2"_s << QList<QPoint>{{0, 4}} << false << u"98"_s;
    QTest::newRow("Ok alone picks the first") << u"1"_s << QList<QPoint>{} << true << u"80"_s;
}

void tst_prescription_dialogs::checkupValuePicked()
{
    QFETCH(QString, allowed);
    QFETCH(QList<QPoint>, cells);
    QFETCH(bool, ok);
    QFETCH(QString, reading);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // 80 to 200 by 10 is 13 values: ten fill the first column and three go into the second. 40 to
    // 120 is nine values in the third. Both ranges are set whatever AllowedValues is, so each data
    // row meets the same three columns.
    db::run(fixture.db(),
            u"UPDATE DailyCheckup SET AllowedValues = ?, StartValue = 80, EndValue = 200, Gap = 10,"
            u" StartValue2 = 40, EndValue2 = 120, Gap2 = 10 WHERE Code = 'C1'"_s,
            {allowed});
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    auto *checkups = grid(pad, u"msgDailyCheckup"_s);
    // A reading unlike any value on offer, so that a cancelled dialog can be told from one that
    // wrote its pick.
    checkups->setTextMatrix(1, 0, u"98"_s);
    // The code row opens nothing.
    checkups->setCurrentCell(2, 0);
    checkups->setFocus();
    QTest::keyClick(checkups, Qt::Key_Return);
    // Checked before any dialog is planned for, so one opened by the code row would be noticed
    // here.
    QVERIFY(!QApplication::activeModalWidget());
    support::whenDialogShows(u"frmSelectDailyCheckUpValue"_s, [&](QDialog *dialog) {
        auto *values = grid(*dialog, u"msgDailyCheckupValue"_s);
        QCOMPARE(values->Cols(), 3); // 80-170, 180-200, then 40-120 in a column of its own
        QCOMPARE(values->TextMatrix(0, 2), u"40"_s);
        // Moving the current cell is not a click, so the signal is sent by hand. For {2, 4} that
        // is row 4 of column 2: 40 + 4 x 10 = 80, the second half of 120/80.
        for (const QPoint &cell : cells) {
            values->setCurrentCell(cell.y(), cell.x());
            emit values->cellClicked(cell.y(), cell.x());
        }
        // If the clicks have already closed the dialog there is no button left to press.
        if (dialog->isVisible())
            click(*dialog, ok ? u"cmdOk"_s : u"cmdCancel"_s);
    });
    // Keys alone: Enter on the value opens the dialog.
    checkups->setCurrentCell(1, 0);
    // Returns only when the dialog has closed, so the reading can be compared at once.
    QTest::keyClick(checkups, Qt::Key_Return);
    QCOMPARE(checkups->TextMatrix(1, 0), reading);
}

void tst_prescription_dialogs::checkupValuesShowWhole_data()
{
    QTest::addColumn<QList<double>>("ranges"); // start, end and gap of the first and second
    // At ten values a column, 95 to 105 by 0.2 is 51 values in six columns, and 36 to 40 by 0.1 is
    // 41 values in five.
    QTest::newRow("temperature 95-105 by 0.2") << QList<double>{95, 105, 0.2, 0, 0, 0};
    QTest::newRow("temperature 36-40 by 0.1") << QList<double>{36, 40, 0.1, 0, 0, 0};
    QTest::newRow("pulse 40-160 by 1") << QList<double>{40, 160, 1, 0, 0, 0};
    // The widest case: the first range alone has 601 values, which need 61 columns, and the second
    // has 599 more. No screen shows them all at once, so this row leans on the scroll bar.
    QTest::newRow("three digits with decimals, two ranges")
        << QList<double>{100, 400, 0.5, 250.25, 399.75, 0.25};
}

// Every value of the dialog reads whole in its cell, the ten rows of a column and every column
// in reach, and the dialog stays on the screen, however wide the ranges.
void tst_prescription_dialogs::checkupValuesShowWhole()
{
    QFETCH(QList<double>, ranges);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // AllowedValues stays 1 even for the row with two ranges; only how the values are laid out
    // matters here, not how many may be picked.
    db::run(fixture.db(),
            u"UPDATE DailyCheckup SET AllowedValues = 1, StartValue = ?, EndValue = ?, Gap = ?,"
            u" StartValue2 = ?, EndValue2 = ?, Gap2 = ? WHERE Code = 'C1'"_s,
            {ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5]});
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    auto *checkups = grid(pad, u"msgDailyCheckup"_s);
    // Collected and judged after the dialog has closed, so one run can name several cut-off values
    // and a narrow cell does not stop the loop before Cancel.
    QStringList faults;
    support::whenDialogShows(u"frmSelectDailyCheckUpValue"_s, [&](QDialog *dialog) {
        auto *values = grid(*dialog, u"msgDailyCheckupValue"_s);
        QVERIFY(values->Cols() > 0);
        // The item delegate keeps this much of a cell beside its text on either side and
        // elides a text wider than the rest.
        const int margin = values->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QFontMetrics metrics(values->font());
        int columnsWidth = 0;
        for (int col = 0; col < values->Cols(); ++col) {
            columnsWidth += values->columnWidth(col);
            for (int row = 0; row < values->Rows(); ++row) {
                const QString text = values->TextMatrix(row, col);
                const QRect cell = values->visualRect(values->model()->index(row, col));
                // The margin counts on both sides: with a margin of 3, a cell 40 pixels wide has
                // 34 for its text.
                if (!text.isEmpty() && metrics.horizontalAdvance(text) > cell.width() - 2 * margin)
                    faults << u"%1 in %2 pixels"_s.arg(text).arg(cell.width());
            }
        }
        // Rows count from 0, so 9 is the tenth. Its lower edge must lie inside the viewport, or
        // the last values would be seen only by scrolling down.
        const int lastValueRow = 9;
        QVERIFY(values->rowViewportPosition(lastValueRow) + values->rowHeight(lastValueRow)
                <= values->viewport()->height());
        // Columns may run past the edge, but only if the scroll bar is there to reach them.
        QVERIFY(columnsWidth <= values->viewport()->width()
                || values->horizontalScrollBar()->isVisible());
        // The available geometry leaves out areas such as a task bar, and the frame geometry takes
        // in the title bar and borders, so the whole window has to fit.
        const QRect screen = dialog->screen()->availableGeometry();
        QVERIFY(screen.contains(dialog->frameGeometry()));
        click(*dialog, u"cmdCancel"_s);
    });
    checkups->setCurrentCell(1, 0);
    checkups->setFocus();
    QTest::keyClick(checkups, Qt::Key_Return);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 3).join(u", "_s)));
}

void tst_prescription_dialogs::testsPlaced()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // New tests beside the sample's HB, with names that sort in a known order.
    addRows(fixture.db(),
            u"INSERT INTO Investigation (Code, Name) VALUES (?, ?)"_s,
            {{u"TA"_s, u"A TEST"_s}, {u"TB"_s, u"B TEST"_s}, {u"TC"_s, u"C TEST"_s}});
    addRows(fixture.db(),
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES (?, ?, ?)"_s,
            {{u"L2"_s, u"MAIN LAB"_s, u"ML"_s}});
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    auto *tests = grid(pad, u"msgTest"_s);
    // Centres by name: LAB (list 1), MAIN LAB (list 2). B ticked at MAIN LAB, A at LAB.
    whenPickingTests({{2, u"B TEST"_s, true}, {1, u"A TEST"_s, true}}, true);
    click(pad, u"cmdTest"_s);
    // Rows follow the centres and not the order of ticking: B was ticked first but stands second,
    // because MAIN LAB is the second list.
    QCOMPARE(rowTexts(tests, 1), (QStringList{u"1|A TEST||TA|L1"_s, u"2|B TEST||TB|L2"_s}));
    // Results are written in to see that each stays with its own test when rows move.
    tests->setTextMatrix(1, 2, u"POSITIVE"_s);
    tests->setTextMatrix(2, 2, u"12.5"_s);
    // A dropped, B kept with its result, C appended; C at both centres gives two rows.
    whenPickingTests({{1, u"A TEST"_s, false}, {1, u"C TEST"_s, true}, {2, u"C TEST"_s, true}},
                     true);
    click(pad, u"cmdTest"_s);
    // B moves from row 2 to row 1 and is numbered 1 again, still with 12.5. The result of A goes
    // with its row.
    QCOMPARE(rowTexts(tests, 1),
             (QStringList{u"1|B TEST|12.5|TB|L2"_s, u"2|C TEST||TC|L1"_s, u"3|C TEST||TC|L2"_s}));
    // Cancel keeps the rows but drops a nameless one and renumbers.
    tests->setTextMatrix(1, 1, QString());
    // A wrong serial, so that the renumbering shows: 9 must turn into 2 or less once the row above
    // has gone.
    tests->setTextMatrix(2, 0, u"9"_s);
    whenPickingTests({{1, u"HB"_s, true}}, false);
    click(pad, u"cmdTest"_s);
    // HB was ticked before Cancel and must not appear.
    QCOMPARE(rowTexts(tests, 1), (QStringList{u"1|C TEST||TC|L1"_s, u"2|C TEST||TC|L2"_s}));
    // The renumbering starts below the heading and must leave it alone.
    QCOMPARE(tests->TextMatrix(0, 0), u"Sl."_s);
}

void tst_prescription_dialogs::noCentreChangesNothing()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    // The centres go only after the prescription is stored, so the grid still has test rows that
    // could be lost.
    db::run(fixture.db(), u"DELETE FROM Diagnostic"_s);
    clinical::frmPrescription pad(returnVisit());
    const QStringList before = rowTexts(grid(pad, u"msgTest"_s));
    // No dialog is planned for: the click has to end in the message, without a pick list.
    click(pad, u"cmdTest"_s);
    QCOMPARE(
        fixture.messages().lastText(),
        u"Diagnostic Center not present. Set up a diagnostic centre under Master, Diagnostic"
        u" Center, and the charges of its investigations under Master, Investigation Charges."_s);
    QCOMPARE(rowTexts(grid(pad, u"msgTest"_s)), before);
}

// Diagnoses and advice follow the same rules, so one test runs for both; the rows name the button,
// the grid and the master table.
void tst_prescription_dialogs::itemsPlaced_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<QString>("table");
    QTest::newRow("diagnoses") << u"cmdDiagnosis"_s << u"msgDiagnosis"_s << u"Diagnosis"_s;
    QTest::newRow("advice") << u"cmdAdvice"_s << u"msgAdvice"_s << u"Advice"_s;
}

void tst_prescription_dialogs::itemsPlaced()
{
    QFETCH(QString, button);
    QFETCH(QString, gridName);
    QFETCH(QString, table);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // Emptied, so the list offers just the three items below. A table name cannot be bound as a
    // value, so it is joined into the statement.
    db::run(fixture.db(), u"DELETE FROM "_s + table);
    // Stored as C, A, B and later ticked as C, A, so that finding A before C shows the order of
    // the list, not that of storing or ticking.
    addRows(fixture.db(),
            u"INSERT INTO "_s + table + u" (Code, Name) VALUES (?, ?)"_s,
            {{u"X3"_s, u"C ITEM"_s}, {u"X1"_s, u"A ITEM"_s}, {u"X2"_s, u"B ITEM"_s}});
    clinical::frmPrescription pad(returnVisit());
    auto *items = grid(pad, gridName);
    // On an empty grid, the picks come in the list's order.
    whenPicking({u"C ITEM"_s, u"A ITEM"_s}, {}, true);
    click(pad, button);
    QCOMPARE(rowTexts(items), (QStringList{u"A ITEM|X1"_s, u"C ITEM|X3"_s}));
    // A dropped, C kept (its code in other letters' case), B appended after it.
    items->setTextMatrix(1, 1, u"x3"_s);
    // C is not mentioned, so it survives only if the dialog opens with it ticked, which needs x3
    // to match the master's X3. Its row keeps the x3 it had.
    whenPicking({u"B ITEM"_s}, {u"A ITEM"_s}, true);
    click(pad, button);
    QCOMPARE(rowTexts(items), (QStringList{u"C ITEM|x3"_s, u"B ITEM|X2"_s}));
    // Cancel drops a row without a name and keeps the rest.
    items->setTextMatrix(0, 0, QString());
    whenPicking({u"A ITEM"_s}, {}, false);
    click(pad, button);
    QCOMPARE(rowTexts(items), (QStringList{u"B ITEM|X2"_s}));
}

// The advice box only shows what is picked: a key typed into it opens the advice list, and
// the box holds the picked advice, not the key.
void tst_prescription_dialogs::keyTypedIntoTheAdviceOpensItsList()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    QVERIFY(QTest::qWaitForWindowActive(&pad));
    auto *box = child<QPlainTextEdit>(pad, u"rtfAdvise"_s);
    box->setFocus();
    whenPicking({u"WATER"_s}, {}, true);
    QTest::keyClicks(box, u"W"_s);
    // Grid and box show different texts of the same advice: the short name WATER in the grid, its
    // full sentence in the box.
    QCOMPARE(rowTexts(grid(pad, u"msgAdvice"_s)), QStringList{u"WATER|A2"_s});
    QCOMPARE(box->toPlainText(), u"Drink water."_s);
    // Pasted text does not reach it either.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), u"Drink water."_s);
}

void tst_prescription_dialogs::typedResultIsKeptHoweverLeft()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    QVERIFY(QTest::qWaitForWindowActive(&pad));
    auto *tests = grid(pad, u"msgTest"_s);
    tests->setFocus();
    // Column 2 holds the results. Making one of its cells current brings up txtTestResult over it
    // with the focus, and the typing below depends on that.
    tests->setCurrentCell(1, 2);
    auto *box = child<QLineEdit>(pad, u"txtTestResult"_s);
    QVERIFY(box->hasFocus());
    // The stored 11.2 is replaced and not added to, as the comparison below shows.
    QTest::keyClicks(box, u" 10.5 "_s);
    QTest::keyClick(box, Qt::Key_Return); // taken trimmed, on to the next test
    QCOMPARE(tests->TextMatrix(1, 2), u"10.5"_s);
    QCOMPARE(tests->Row(), 2);
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, u"B+"_s);
    QTest::keyClick(box, Qt::Key_Return); // the last test keeps the box
    QCOMPARE(tests->Row(), 2);
    // Up goes back to the test above, and its result is then typed over once more.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(tests->Row(), 1);
    // Typed, then left for another control without Enter: still kept.
    QTest::keyClicks(box, u"11"_s);
    // Losing the focus must be enough to write the 11 into the grid.
    child<QPushButton>(pad, u"cmdHistory"_s)->setFocus();
    QCOMPARE(rowTexts(tests, 1, 3), (QStringList{u"|HB|11"_s, u"|HB|B+"_s}));
}

void tst_prescription_dialogs::examinationHoldsEachFindingOnce()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    addRows(fixture.db(),
            u"INSERT INTO ExaminationSubMaster (Code, Name, ExaminationCode) VALUES (?, ?, ?)"_s,
            {{u"12"_s, u"FLANK"_s, u"1"_s}});
    // SWELLING belongs to the new sub-examination 12. SOFT has an empty sub code, so it is listed
    // as soon as the main examination alone is chosen.
    addRows(fixture.db(),
            u"INSERT INTO ExaminationActual (Code, Name, ExaminationCode, ExaminationSubCode)"
            u" VALUES (?, ?, ?, ?)"_s,
            {{u"103"_s, u"SWELLING"_s, u"1"_s, u"12"_s}, {u"104"_s, u"SOFT"_s, u"1"_s, u""_s}});
    addRows(fixture.db(),
            u"INSERT INTO ExaminationFromWhen (Code, Name) VALUES (?, ?)"_s,
            {{u"1"_s, u"SINCE"_s}, {u"2"_s, u"2 DAYS"_s}});
    clinical::savePrescription(fixture.db(), samples::fullPrescription()); // PAIN, TENDER
    clinical::frmPrescription pad(returnVisit());
    support::whenDialogShows(u"frmExamination"_s, [](QDialog *dialog) {
        auto *main = dialog->findChild<QListWidget *>(u"dblExaminationMain"_s);
        auto *sub = dialog->findChild<QListWidget *>(u"dblExaminationSub"_s);
        auto *findings = grid(*dialog, u"msgSelExamination"_s);
        auto *words = dialog->findChild<QListWidget *>(u"dblFromWhen"_s);
        main->setCurrentRow(0); // ABDOMEN: the findings under no sub-examination
        // Only the first two columns are compared here; further right, column 3 holds the words
        // and column 4 the tick.
        QCOMPARE(rowTexts(findings, 0, 2), QStringList{u"|SOFT"_s});
        sub->setCurrentRow(1); // FLANK
        QCOMPARE(rowTexts(findings, 0, 2), QStringList{u"|SWELLING"_s});
        findings->setCurrentCell(0, 1);
        QTest::keyClick(findings, Qt::Key_Space); // ticked
        // Words are given to the finding ticked just before, one Return for each, and are joined
        // with a blank into column 3.
        words->setCurrentRow(1);
        QTest::keyClick(words, Qt::Key_Return);
        words->setCurrentRow(0);
        QTest::keyClick(words, Qt::Key_Return);
        // Choosing another sub-examination fills the findings grid anew, so ticks and words have
        // to be kept elsewhere to come back.
        sub->setCurrentRow(0); // EPIGASTRIUM: the handed-over findings show ticked
        QCOMPARE(findings->TextMatrix(0, 4).isEmpty(), false);
        sub->setCurrentRow(1); // back: SWELLING ticked again, once, with its words
        // Coming back must not list the finding a second time.
        QCOMPARE(findings->Rows(), 1);
        QVERIFY(!findings->TextMatrix(0, 4).isEmpty());
        QCOMPARE(findings->TextMatrix(0, 3), u"SINCE 2 DAYS"_s);
        click(*dialog, u"cmdOK"_s);
    });
    click(pad, u"cmdExamination"_s);
    // PAIN and TENDER, handed over, come first, then SWELLING.
    QCOMPARE(rowTexts(grid(pad, u"msgExamination"_s), 0, 5),
             (QStringList{u"1|11|101|SINCE 2 DAYS|PAIN"_s,
                          u"1|11|102||TENDER"_s,
                          u"1|12|103|SINCE 2 DAYS|SWELLING"_s}));
    QVERIFY(child<QPlainTextEdit>(pad, u"rtfExamination"_s)->toPlainText().contains(u"SWELLING"_s));
}

void tst_prescription_dialogs::examinationCancelChangesNothing()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    clinical::frmPrescription pad(returnVisit());
    // Rows and text are both noted, since the pad holds the examination twice: as codes in a grid
    // and as words in the box.
    const QStringList rows = rowTexts(grid(pad, u"msgExamination"_s));
    const QString text = child<QPlainTextEdit>(pad, u"rtfExamination"_s)->toPlainText();
    support::whenDialogShows(u"frmExamination"_s, [](QDialog *dialog) {
        dialog->findChild<QListWidget *>(u"dblExaminationMain"_s)->setCurrentRow(0);
        dialog->findChild<QListWidget *>(u"dblExaminationSub"_s)->setCurrentRow(0);
        auto *findings = grid(*dialog, u"msgSelExamination"_s);
        findings->setCurrentCell(0, 1);
        QTest::keyClick(findings, Qt::Key_Space); // PAIN unticked
        // Esc has to count as Cancel.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    click(pad, u"cmdExamination"_s);
    QCOMPARE(rowTexts(grid(pad, u"msgExamination"_s)), rows);
    QCOMPARE(child<QPlainTextEdit>(pad, u"rtfExamination"_s)->toPlainText(), text);
    // OK with the handed-over finding unticked drops it.
    support::whenDialogShows(u"frmExamination"_s, [](QDialog *dialog) {
        dialog->findChild<QListWidget *>(u"dblExaminationMain"_s)->setCurrentRow(0);
        dialog->findChild<QListWidget *>(u"dblExaminationSub"_s)->setCurrentRow(0);
        auto *findings = grid(*dialog, u"msgSelExamination"_s);
        // The same change by mouse, sent as the signal. It unticks PAIN only because the cancelled
        // dialog left it ticked; had the earlier change leaked through, this click would tick it
        // again.
        emit findings->cellClicked(0, 1);
        click(*dialog, u"cmdOK"_s);
    });
    click(pad, u"cmdExamination"_s);
    QCOMPARE(rowTexts(grid(pad, u"msgExamination"_s), 0, 5), QStringList{u"1|11|102||TENDER"_s});
}

void tst_prescription_dialogs::medicinesAddedUntilCancel()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::frmPrescription pad(returnVisit());
    // Set before the dialog opens, because the next visit is counted from this date: 10 March and
    // 7 days give 17 March.
    child<QDateEdit>(pad, u"dtpDate"_s)->setDate(QDate(2024, 3, 10));
    support::whenDialogShows(u"frmPrescriptionMedicineKelvory"_s, [](QDialog *dialog) {
        // Planned inside the outer dialog's function, just before the click that opens the item
        // editor. The middle line has no code, to see what becomes of it.
        whenItemsAdded(
            {{u"PARACETAMOL"_s, u"M1"_s}, {u"NO CODE"_s, u""_s}, {u"CETIRIZINE"_s, u"M2"_s}});
        click(*dialog, u"cmdAddItem"_s);
        // The dialog itself still lists the line without a code; it is dropped on the way to the
        // pad. Five days at two a day give the 10.00.
        QCOMPARE(rowTexts(grid(*dialog, u"msgPrescription"_s), 1),
                 (QStringList{u"1|PARACETAMOL|AFTER FOOD|5|10.00|M1|W1"_s,
                              u"2|NO CODE|AFTER FOOD|5|10.00||W1"_s,
                              u"3|CETIRIZINE|AFTER FOOD|5|10.00|M2|W1"_s}));
        child<QLineEdit>(*dialog, u"txtPrescriptionDays"_s)->setText(u"7"_s);
        click(*dialog, u"cmdOk"_s);
    });
    click(pad, u"cmdPrescription"_s);
    // The line without a medicine code is dropped; the others keep their serials.
    QCOMPARE(rowTexts(grid(pad, u"msgPrescription"_s)),
             (QStringList{u"1|PARACETAMOL|AFTER FOOD|5|10.00|M1|W1"_s,
                          u"3|CETIRIZINE|AFTER FOOD|5|10.00|M2|W1"_s}));
    QCOMPARE(child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->text(), u"7"_s);
    QCOMPARE(child<kit::OptionalDateBox>(pad, u"dtpShowAgain"_s)->value(), QDate(2024, 3, 17));
}

void tst_prescription_dialogs::medicineCancelLeavesThePad()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    clinical::frmPrescription pad(returnVisit());
    // Noted before the dialog, as changed days followed by Ok would move this date.
    const QDate showAgain = child<kit::OptionalDateBox>(pad, u"dtpShowAgain"_s)->value();
    support::whenDialogShows(u"frmPrescriptionMedicineKelvory"_s, [](QDialog *dialog) {
        auto *lines = grid(*dialog, u"msgPrescription"_s);
        QCOMPARE(rowTexts(lines, 1), medicineLines);
        lines->setCurrentCell(1, 1);
        // A changed line keeps its serial.
        support::whenDialogShows(u"frmPrescriptionMedicineKelvoryItem"_s, [](QDialog *item) {
            QCOMPARE(child<QLineEdit>(*item, u"txtItemName"_s)->text(), u"PARACETAMOL"_s);
            // Half days are allowed: 2.5 days at two a day give the 5.00 expected below.
            setLine(item, u"CETIRIZINE"_s, u"M2"_s, u"2.5"_s);
            click(*item, u"cmdOk"_s);
        });
        QTest::keyClick(lines, Qt::Key_Return);
        // Serial, medicine and total joined without a separator: "1", "CETIRIZINE" and "5.00".
        QCOMPARE(lines->TextMatrix(1, 0) + lines->TextMatrix(1, 1) + lines->TextMatrix(1, 4),
                 u"1CETIRIZINE5.00"_s);
        // Days and a line have both been changed by now, so Cancel has two kinds of edits to throw
        // away.
        child<QLineEdit>(*dialog, u"txtPrescriptionDays"_s)->setText(u"9"_s);
        click(*dialog, u"cmdCancel"_s);
    });
    click(pad, u"cmdPrescription"_s);
    QCOMPARE(rowTexts(grid(pad, u"msgPrescription"_s)), medicineLines);
    QCOMPARE(child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->text(), u"7"_s);
    QCOMPARE(child<kit::OptionalDateBox>(pad, u"dtpShowAgain"_s)->value(), showAgain);
}

void tst_prescription_dialogs::medicineLinesRemovedAndRepeated()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription()); // the return visit
    clinical::frmPrescriptionMedicineKelvory dialog;
    // Only serial, medicine name and medicine code are filled in; the other fields play no part in
    // removing lines.
    const QList<core::MedicineLine> three{{u"1"_s, u"A"_s, {}, {}, {}, u"MA"_s, {}},
                                          {u"2"_s, u"B"_s, {}, {}, {}, u"MB"_s, {}},
                                          {u"3"_s, u"C"_s, {}, {}, {}, u"MC"_s, {}}};
    // Opened for the first visit, which makes the stored return visit the other one for Repeat
    // Last to find.
    dialog.setPrescription(samples::firstVisit, u"5"_s, three);
    auto *lines = grid(dialog, u"msgPrescription"_s);
    dialog.show();
    lines->setFocus();
    // Row 0 is the heading, so row 2 is line B.
    lines->setCurrentCell(2, 1);
    // Esc asks first; No keeps the line, Yes moves the lines below up, serials staying.
    fixture.messages().planAnswer(ui::Answer::No);
    QTest::keyClick(lines, Qt::Key_Escape);
    QCOMPARE(lines->Rows(), 4);
    QVERIFY(fixture.messages().lastText().contains(u"Remove this item"_s));
    fixture.messages().planAnswer(ui::Answer::Yes);
    QTest::keyClick(lines, Qt::Key_Escape);
    // C moves up into the second row and takes the serial there: it was 3 and now reads 2.
    QCOMPARE(rowTexts(lines, 1, 2), (QStringList{u"1|A"_s, u"2|C"_s}));
    // The Esc that removed a line must not close the dialog too.
    QVERIFY(dialog.isVisible());
    // Repeat Last clears first and takes the newest other visit, even a later one.
    click(dialog, u"cmdRepeatLastPrescription"_s);
    // A and C are gone and the return visit's two medicines stand in their place, not below them.
    QCOMPARE(rowTexts(lines, 1), medicineLines);
    // The patient's only other visit has no medicines: the lines are cleared all the same.
    dialog.setPrescription(samples::returnVisit, u"5"_s, three);
    // From the return visit the other one is the first visit, for which no prescription was
    // stored.
    click(dialog, u"cmdRepeatLastPrescription"_s);
    // Only the heading row is left.
    QCOMPARE(lines->Rows(), 1);
}

void tst_prescription_dialogs::olderDialogTypesLinesInTheGrid()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // The total is days times this quantity: 2.5 x 1.5 = 3.75. Both factors have a fraction, so a
    // total worked out in whole numbers would show.
    db::run(fixture.db(), u"UPDATE MedicineProcessWhen SET QtyInOneDay = 1.5 WHERE Code = 'W1'"_s);
    clinical::frmPrescriptionMedicine dialog;
    dialog.setPrescription(samples::returnVisit, u"4"_s, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *lines = grid(dialog, u"msgPrescription"_s);
    lines->setFocus();
    // The first line is there to be typed into although no medicines were handed over, and its
    // medicine cell brings up the edit box.
    lines->setCurrentCell(1, 1);
    auto *medicine = child<QLineEdit>(dialog, u"txtMedicine"_s);
    QVERIFY(medicine->hasFocus());
    QTest::keyClicks(medicine, u"par"_s);
    QCOMPARE(medicine->text(), u"PAR"_s);
    QTest::keyClick(medicine, Qt::Key_Return); // the medicine, with the prescription's days
    // Each Return moves on to another edit box, so the keys go to whatever has the focus. "aft" is
    // enough to find AFTER FOOD, as "par" was for the medicine.
    QTest::keyClicks(QApplication::focusWidget(), u"aft"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtDays"_s);
    // Replaces the 4 days taken from the prescription; the line then reads 2.5.
    QTest::keyClicks(QApplication::focusWidget(), u"2.5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // on to the next line
    // Only the first line is compared, as the grid offers more lines for typing below it.
    QCOMPARE(rowTexts(lines, 1, 7).constFirst(), u"1|PARACETAMOL|AFTER FOOD|2.5|3.75|M1|W1"_s);
    QCOMPARE(lines->Row(), 2);
    click(dialog, u"cmdOk"_s);
    // Whoever opened the dialog reads the outcome this way: first whether it was accepted, then
    // the lines, with the total as text.
    QVERIFY(dialog.accepted());
    QCOMPARE(dialog.lines().constFirst().total, u"3.75"_s);
}

HOSPITAL_TEST(tst_prescription_dialogs)
#include "tst_prescription_dialogs.moc"
