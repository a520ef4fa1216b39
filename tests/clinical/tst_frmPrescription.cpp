/*
 * Checks the prescription pad against a test database: what it fills in for a visit, what its save
 * writes or leaves alone, the history window and the printed text. Each test makes a Fixture, adds
 * the sample patient and usually stores a prescription, and only then builds the window, because
 * the pad loads in its constructor and would miss rows stored later. Widgets are found by object
 * name, and grids are compared as rows of text joined with bars. Failures are provoked by taking a
 * table away, and messages are read from the fixture instead of being clicked.
 */
#include "prescription_samples.h"

#include <clinical/frmPrescription.h>
#include <clinical/frmPrescriptionHistory.h>
#include <clinical/prescription_print.h>
#include <clinical/prescription_store.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/optional_date_box.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The prescription pad opened for a visit: what it loads, how it saves, its history and its
// printed text.
class tst_frmPrescription : public QObject
{
    Q_OBJECT

private slots:
    void loadsEveryKindOfRow();
    void returnVisitShowsOnlyTheStandingItems();
    void visitNotOnRecordIsNotShown();
    void firstVisitNotStoredLeavesThePatientBlockEmpty();
    void savedByKeysClosesAfterTheQuestion();
    void failedSaveKeepsThePadAndAsksNothing();
    void typedExaminationComesBackAsTyped();
    void historyListsVisitsNewestFirst();
    void printedPrescription();
};

namespace {

// The doctor is the sample one in each visit, so tests vary only what picks out the visit.
core::OpenFor visit(const QString &code, const QString &serial, const QString &year)
{
    core::OpenFor openFor;
    openFor.patientCode = code;
    openFor.documentNo = serial;
    openFor.year = year;
    openFor.doctorCode = samples::doctor;
    return openFor;
}

// Serial 3 here is the number loadsEveryKindOfRow expects back in txtSlNo.
core::OpenFor returnVisit()
{
    return visit(samples::returnVisit, u"3"_s, u"2025"_s);
}

FlexGrid *grid(QWidget &pad, const QString &name)
{
    return child<FlexGrid>(pad, name);
}

// Turns a grid into one string per row, so a whole grid is compared at once. An empty cell leaves
// its bar: two empty cells read "|". Pass 1 as firstRow for a grid whose row 0 holds headings.
QStringList rowTexts(const FlexGrid *grid, int firstRow = 0)
{
    QStringList rows;
    for (int row = firstRow; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

QString boxText(QWidget &pad, const QString &name)
{
    return child<QPlainTextEdit>(pad, name)->toPlainText();
}

} // namespace

void tst_frmPrescription::loadsEveryKindOfRow()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    // A check-up the master no longer lists, stored in other letters' case than the master's.
    db::run(fixture.db(), u"UPDATE presDailyCheckup SET DailyCheckUpCode = 'c1' WHERE slNo = 1"_s);
    // The master has no name for C9, so its column is expected with an empty heading, the result
    // 98 and the code.
    db::run(fixture.db(),
            u"INSERT INTO presDailyCheckup (DailyCheckUpCode, PatientCode, Result, slNo)"
            u" VALUES ('C9', 'P2', '98', 3)"_s);

    clinical::frmPrescription pad(returnVisit());
    QVERIFY(clinical::frmPrescription::mayOpen(&pad));
    QCOMPARE(child<QLineEdit>(pad, u"txtName"_s)->text(), u"ASHA DEVI"_s);
    QCOMPARE(child<QComboBox>(pad, u"cboSex"_s)->currentText(), u"Female"_s);
    QCOMPARE(child<QComboBox>(pad, u"cboSalutation"_s)->currentText(), u"Mrs."_s);
    QCOMPARE(child<QComboBox>(pad, u"cboPeriod"_s)->currentText(), u"Years"_s);
    QCOMPARE(child<QLineEdit>(pad, u"txtSlNo"_s)->text(), u"3"_s);
    QCOMPARE(child<QLineEdit>(pad, u"txtDoctorCode"_s)->text(), samples::doctor);
    // Check-ups lie across the grid: row 0 holds names, row 1 results, row 2 codes. PULSE has no
    // result, hence the two bars in a row. C1 comes back in capitals although the table now holds
    // c1.
    QCOMPARE(rowTexts(grid(pad, u"msgDailyCheckup"_s)),
             (QStringList{u"BP|PULSE|"_s, u"120/80||98"_s, u"C1|C2|C9"_s}));
    // Both rows share test, code and centre, so neither may swallow the other. The apostrophe in
    // O'NEG would end an SQL literal early if a result were pasted into a statement.
    QCOMPARE(rowTexts(grid(pad, u"msgTest"_s), 1),
             (QStringList{u"|HB|11.2|T1|L1"_s, u"|HB|O'NEG|T1|L1"_s}));
    // This grid has no heading row, so it is read from row 0, as are the advice and the medicines
    // below.
    QCOMPARE(rowTexts(grid(pad, u"msgDiagnosis"_s)),
             (QStringList{u"FEVER|G1"_s, u"COUGH|G2"_s, u"ANAEMIA|G3"_s}));
    QCOMPARE(rowTexts(grid(pad, u"msgAdvice"_s)), (QStringList{u"REST|A1"_s, u"WATER|A2"_s}));
    QCOMPARE(rowTexts(grid(pad, u"msgPrescription"_s)),
             (QStringList{u"1|PARACETAMOL|AFTER FOOD|5|10|M1|W1"_s,
                          u"2|CETIRIZINE|AFTER FOOD|3|0|M2|W1"_s}));
    // Findings under the same heading are grouped here: ABDOMEN and EPIGASTRIUM stand once above
    // PAIN and TENDER. The history and the printout repeat both headings for each finding. The
    // blank after TENDER is where its missing words would follow.
    QCOMPARE(boxText(pad, u"rtfExamination"_s),
             u"*  ABDOMEN\n    EPIGASTRIUM\n      PAIN SINCE 2 DAYS\n      TENDER "_s);
    QCOMPARE(boxText(pad, u"rtfAdvise"_s), u"Take rest.\nDrink water."_s);
    QCOMPARE(child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->text(), u"7"_s);
    QCOMPARE(child<kit::OptionalDateBox>(pad, u"dtpShowAgain"_s)->value(), QDate(2024, 6, 9));
    QVERIFY(child<QPlainTextEdit>(pad, u"rtfExamination"_s)->isReadOnly());
    QVERIFY(child<QCheckBox>(pad, u"chkGiveMedicine"_s)->isHidden());
    pad.show();
    // The pad has to be on the screen before its picture is kept.
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    support::keepForDocs(&pad, u"prescription-pad.png"_s);
}

// The prescription is stored for the first visit only, so whatever the return visit shows has been
// carried over. Diagnoses and advice are; results, medicines, examination and days are not.
void tst_frmPrescription::returnVisitShowsOnlyTheStandingItems()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    auto first = samples::fullPrescription();
    first.visitCode = samples::firstVisit;
    first.showAgain = {};
    clinical::savePrescription(fixture.db(), first);

    clinical::frmPrescription pad(returnVisit());
    QVERIFY(clinical::frmPrescription::mayOpen(&pad));
    QCOMPARE(rowTexts(grid(pad, u"msgDiagnosis"_s)),
             (QStringList{u"FEVER|G1"_s, u"COUGH|G2"_s, u"ANAEMIA|G3"_s}));
    QCOMPARE(boxText(pad, u"rtfAdvise"_s), u"Take rest.\nDrink water."_s);
    // The check-ups keep their names and codes, but the result row is empty: "|" is two empty
    // cells.
    QCOMPARE(rowTexts(grid(pad, u"msgDailyCheckup"_s)),
             (QStringList{u"BP|PULSE"_s, u"|"_s, u"C1|C2"_s}));
    // One row is the heading alone. The medicine grid has no heading, so empty means 0 rows there.
    QCOMPARE(grid(pad, u"msgTest"_s)->Rows(), 1);
    QCOMPARE(grid(pad, u"msgPrescription"_s)->Rows(), 0);
    QCOMPARE(boxText(pad, u"rtfExamination"_s), QString());
    QCOMPARE(child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->text(), QString());
    // Without a stored date the box falls back to the program's own idea of today, so the test
    // compares with that global and not with a fixed date.
    QCOMPARE(child<kit::OptionalDateBox>(pad, u"dtpShowAgain"_s)->value(),
             core::globals().gdtmToday);
}

void tst_frmPrescription::visitNotOnRecordIsNotShown()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // An unknown patient code and a wholly empty request must both be refused.
    clinical::frmPrescription unknown(visit(u"P404"_s, u"1"_s, u"2025"_s));
    QVERIFY(!clinical::frmPrescription::mayOpen(&unknown));
    clinical::frmPrescription blank(core::OpenFor{});
    QVERIFY(!clinical::frmPrescription::mayOpen(&blank));
    // A loader that fails is told, and the pad does not show to be saved over what it missed.
    const samples::TableAway away(fixture.db(), u"presTest"_s);
    // Built while presTest is away, since the loading that has to fail happens during
    // construction. The message must name the loader that failed.
    clinical::frmPrescription failed(returnVisit());
    QVERIFY(!clinical::frmPrescription::mayOpen(&failed));
    QVERIFY(fixture.messages().lastText().contains(u"fillPatientPrescriptionDetail"_s));
}

// The visit is there, its patient's first visit is not: nothing of a patient is shown, not
// even the first entries of the lists.
void tst_frmPrescription::firstVisitNotStoredLeavesThePatientBlockEmpty()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    db::run(fixture.db(), u"DELETE FROM OutDoor WHERE PatientCode = ?"_s, {samples::firstVisit});
    clinical::frmPrescription pad(returnVisit());
    QVERIFY(clinical::frmPrescription::mayOpen(&pad));
    // The serial number is blank too, although the request carried 3: it belongs to the block that
    // depends on the first visit.
    for (const QString &box : {u"txtName"_s, u"txtAge"_s, u"txtFHName"_s, u"txtSlNo"_s})
        QCOMPARE(child<QLineEdit>(pad, box)->text(), QString());
    for (const QString &list : {u"cboSalutation"_s, u"cboSex"_s, u"cboPeriod"_s})
        QCOMPARE(child<QComboBox>(pad, list)->currentText(), QString());
    // The patient code still shows, as it comes from the visit itself.
    QCOMPARE(child<QLineEdit>(pad, u"txtPatientCode"_s)->text(), samples::returnVisit);
}

// Saves a pad with the keyboard alone, then checks the question, the closing and the stored rows.
void tst_frmPrescription::savedByKeysClosesAfterTheQuestion()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    QVERIFY(QTest::qWaitForWindowActive(&pad));
    auto *days = child<QLineEdit>(pad, u"txtPrescriptionForDays"_s);
    days->setFocus();
    // Text after the number is allowed: "5 days" is expected in the table as 5.
    QTest::keyClicks(days, u"5 days"_s);
    // Tab goes on from the days to the date and the buttons, down to Save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dtpShowAgain"_s);
    // Delete empties the date, which must be stored as an empty string and not as today.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Stops after eight Tabs, so a broken tab order fails the comparison below instead of looping
    // for ever.
    for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != u"cmdSave"_s; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdSave"_s);
    // The answer has to be planned before Return is pressed, because the question comes up while
    // that key is being handled.
    fixture.messages().planAnswer(ui::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Prescription"_s});
    QVERIFY(!pad.isVisible());
    QCOMPARE(fixture.count(u"presOther"_s,
                           u"PatientCode = 'P2' AND ShowDaysAfter = 5 AND ShowDateDay = ''"_s),
             1);
    // Both check-ups are stored although neither was given a result.
    QCOMPARE(fixture.count(u"presDailyCheckup"_s, u"PatientCode = 'P2'"_s), 2);
    // The two counts belong together: exactly one billed procedure is marked as shown to the
    // doctor, and it is D1. The second count alone would not notice other procedures being marked
    // as well.
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1 AND ProcCode = 'D1'"_s), 1);
}

void tst_frmPrescription::failedSaveKeepsThePadAndAsksNothing()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    // Cleared after the preparing save, so that a 1 found at the end could only come from the save
    // that fails.
    db::run(fixture.db(), u"UPDATE OutDoorProcBill SET ShowedToDoctor = 0"_s);
    clinical::frmPrescription pad(returnVisit());
    pad.show();
    child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->setText(u"9"_s);
    // With the medicine table away the save fails part of the way through, and everything it wrote
    // to other tables must be undone.
    const samples::TableAway away(fixture.db(), u"presMedicine"_s);
    child<QPushButton>(pad, u"cmdSave"_s)->click();

    // The single message is the error; the question about printing must not follow a failed save.
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"savePrescription"_s));
    QVERIFY(pad.isVisible());
    QCOMPARE(child<QLineEdit>(pad, u"txtPrescriptionForDays"_s)->text(), u"9"_s);
    // The table still holds 7 while the box keeps the typed 9, so the user can try again. The
    // three diagnoses are neither lost nor doubled.
    QCOMPARE(fixture.count(u"presOther"_s, u"ShowDaysAfter = 7"_s), 1);
    QCOMPARE(fixture.count(u"presDiagnosis"_s), 3);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1"_s), 0);
}

void tst_frmPrescription::typedExaminationComesBackAsTyped()
{
    support::Fixture fixture;
    // With this edition and the Examination mode set below, the examination box can be typed in
    // and chkGiveMedicine shows. In loadsEveryKindOfRow, which sets neither, the box is read-only
    // and the check box hidden.
    fixture.setEdition(10);
    samples::addPatient(fixture.db());
    auto typed = samples::fullPrescription();
    typed.freeTextExamination = true;
    // Line ends are stored as a carriage return, shown as a newline in the box, and must be a
    // carriage return again after the save.
    typed.examinationText = u"Pallor +\rLiver 2 cm"_s;
    clinical::savePrescription(fixture.db(), typed);

    core::OpenFor withExamination = returnVisit();
    withExamination.mode = core::OpenMode::Examination;
    clinical::frmPrescription pad(withExamination);
    QVERIFY(clinical::frmPrescription::mayOpen(&pad));
    auto *examination = child<QPlainTextEdit>(pad, u"rtfExamination"_s);
    QVERIFY(!examination->isReadOnly());
    QVERIFY(!child<QCheckBox>(pad, u"chkGiveMedicine"_s)->isHidden());
    QVERIFY(child<QCheckBox>(pad, u"chkGiveMedicine"_s)->isChecked());
    QCOMPARE(examination->toPlainText(), u"Pallor +\nLiver 2 cm"_s);
    child<QPushButton>(pad, u"cmdSave"_s)->click();
    QCOMPARE(db::scalar(fixture.db(), u"SELECT ExaminationText FROM presExamination"_s)->toString(),
             u"Pallor +\rLiver 2 cm"_s);
    // One row for each of the two medicines, as chkGiveMedicine is ticked.
    QCOMPARE(fixture.count(u"presMedicineToDeductFromStock"_s), 2);
}

void tst_frmPrescription::historyListsVisitsNewestFirst()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // A third visit without a prescription, dated after the one the history is opened for. The
    // expected list has no row for it.
    samples::addVisit(
        fixture.db(), u"P3"_s, samples::firstVisit, QDate(2025, 3, 15), u"9"_s, u"2025"_s);
    auto first = samples::fullPrescription();
    first.visitCode = samples::firstVisit;
    first.date = QDate(2024, 12, 21); // the examination's date stands for the visit's
    first.tests = {};
    clinical::savePrescription(fixture.db(), first);
    // Leaves the examination and medicine columns empty, which gives the three bars in a row after
    // 05/01/2025. The diagnoses stay in, yet no column shows them.
    auto checkupsOnly = samples::fullPrescription();
    checkupsOnly.tests = {};
    checkupsOnly.findings = {};
    checkupsOnly.medicines = {};
    clinical::savePrescription(fixture.db(), checkupsOnly);

    clinical::frmPrescriptionHistory history(returnVisit());
    // The columns are date, examination, medicines and check-ups. The visit the history is opened
    // for is listed as well, first because it is the newest. A medicine takes two lines: its name,
    // then when to take it, the days and the total.
    QCOMPARE(
        rowTexts(child<FlexGrid>(history, u"msgHistory"_s), 1),
        (QStringList{u"05/01/2025|||BP: 120/80\nPULSE: "_s,
                     u"21/12/2024|*ABDOMEN\n  EPIGASTRIUM\n    PAIN SINCE 2 DAYS\n*ABDOMEN\n"
                     u"  EPIGASTRIUM\n    TENDER |PARACETAMOL\n     AFTER FOOD  (5 Days)  (10)\n"
                     u"CETIRIZINE\n     AFTER FOOD  (3 Days)  (0)|BP: 120/80\nPULSE: "_s}));
    // An unknown patient gives the heading row alone, not an error.
    clinical::frmPrescriptionHistory none(visit(u"P404"_s, {}, {}));
    QCOMPARE(child<FlexGrid>(none, u"msgHistory"_s)->Rows(), 1);
}

void tst_frmPrescription::printedPrescription()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    const clinical::PadHeader header{
        u"ASHA DEVI"_s, QDate(2025, 1, 5), u"3"_s, u"34"_s, u"Years"_s};
    // Writes each item as "position:text" and a ruled line as dashes, so layout and wording are
    // compared together. It asks for the lines anew at each call, so it serves both before and
    // after the save.
    const auto printed = [&] {
        QStringList lines;
        for (const auto &line : clinical::prescriptionLines(samples::returnVisit, header)) {
            QStringList items;
            for (const auto &[x, text] : line.items)
                items << u"%1:%2"_s.arg(x).arg(text);
            lines << (line.rule ? u"----"_s : items.join(u" | "_s));
        }
        return lines;
    };
    const QStringList head{u"500:Name: ASHA DEVI | 3000:Date: 05/01/2025"_s,
                           u"500:Sl No.:3 | 3000:Age:34 Years"_s,
                           u"----"_s};
    // With nothing stored, the headings and rules still print; "0:" is an empty line where the
    // check-ups would be.
    QCOMPARE(
        printed(),
        (head
         + QStringList{u"0:"_s, u"----"_s, u"----"_s, u"0:Daignosis:"_s, u"----"_s, u"0:Rx"_s}));

    auto p = samples::fullPrescription();
    p.checkups = {p.checkups.at(0)};
    // Without its code the second medicine prints no instruction: five blanks before and two after
    // the missing words leave seven before "(0)".
    p.medicines[1].whenToTakeCode.clear();
    clinical::savePrescription(fixture.db(), p);
    // The first diagnosis shares the line of its heading, at 1500; the others follow below at the
    // same position.
    QCOMPARE(printed(),
             (head
              + QStringList{u"0:BP: 120/80"_s,
                            u"----"_s,
                            u"0:*ABDOMEN"_s,
                            u"0:  EPIGASTRIUM"_s,
                            u"0:    PAIN SINCE 2 DAYS"_s,
                            u"0:*ABDOMEN"_s,
                            u"0:  EPIGASTRIUM"_s,
                            u"0:    TENDER "_s,
                            u"----"_s,
                            u"0:Daignosis: | 1500:FEVER"_s,
                            u"1500:COUGH"_s,
                            u"1500:ANAEMIA"_s,
                            u"----"_s,
                            u"0:Rx"_s,
                            u"0:PARACETAMOL"_s,
                            u"0:     AFTER FOOD  (10)"_s,
                            u"0:CETIRIZINE"_s,
                            u"0:       (0)"_s}));

    // Printed from the pad, on A4, as a PDF of the recording printer.
    print::RecordingPrinter recorder(fixture.folder());
    // Set before printing, so the pages go to a file in the fixture's folder and to no real
    // printer.
    print::setPrinter(&recorder);
    clinical::frmPrescription pad(returnVisit());
    pad.printPrescription();
    QCOMPARE(recorder.pagedNames, QStringList{u"Prescription"_s});
    QCOMPARE(recorder.pagedCounts, QList<int>{1});
    QCOMPARE(support::pdfPageCount(QDir(fixture.folder()).filePath(u"pages1.pdf"_s)), 1);
    support::keepForDocs(
        nullptr, u"prescription-print.pdf"_s, QDir(fixture.folder()).filePath(u"pages1.pdf"_s));
    QVERIFY(fixture.messages().shown.isEmpty());
}

// The moc include has to follow because a class with Q_OBJECT is defined in this source file and
// not in a header.
HOSPITAL_TEST(tst_frmPrescription)
#include "tst_frmPrescription.moc"
