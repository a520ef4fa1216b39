/*
 * Tests the free-text prescription window, the history of such prescriptions and the retry around
 * loading. Before each test init builds a database with one patient's first and return visit, P1
 * and P2, and a stranger's visit, P9, whose serial equals that of P1. The tests then save through
 * the window or through the store, and read back the texts, the medicine rows and the procedure
 * lines marked as shown to the doctor. Much depends on which visit a value comes from: the window
 * shows data of the first visit, while a save has to be dated and marked by the visit it was
 * opened for.
 */
#include "prescription_samples.h"

#include <app/frmMdiMain.h>
#include <clinical/free_text/free_text_store.h>
#include <clinical/free_text/frmPrescriptionOrbelle.h>
#include <clinical/free_text/visit_block.h>
#include <clinical/frmPrescriptionHistory.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The free-text prescription of a visit: typed and ticked by keys from the desk, saved in one
// transaction by the visit's own date and lines, opened from a doctor's waiting list, and its
// history.
class tst_free_text : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around every test and every data row, so no test sees what
    // another one stored.
    void init();
    void cleanup();
    void savedByKeysFromTheDesk();
    void repeatVisitSavesItsOwnDate();
    void failedSaveLeavesNothingAndKeepsTheWindow();
    void waitingListMarksItsDoctorsLinesAndShowsWhatIsSaved();
    void blockShowsTheFirstVisit_data();
    void blockShowsTheFirstVisit();
    void historyRows();
    void loaderTriesOnceMoreAfterALostConnection();

private:
    // Held by pointer because each test gets a fixture of its own.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// Another patient whose visit this year carries the first visit's serial (7).
const QString otherVisit = u"P9"_s;

// Sets the patient code alone. Tests that open a window from the desk or the waiting list add the
// number, the year or the doctor.
core::OpenFor forVisit(const QString &code)
{
    core::OpenFor openFor;
    openFor.patientCode = code;
    return openFor;
}

QString box(QWidget &window, const QString &name)
{
    // Multi-line boxes are tried first and then single-line ones, so callers need only the name of
    // the box.
    if (auto *memo = window.findChild<QPlainTextEdit *>(name))
        return memo->toPlainText();
    return child<QLineEdit>(window, name)->text();
}

// Every ticked cell of the medicine grid as "medicine:ml".
QStringList ticks(QWidget &window)
{
    // Column 1 has the medicine's name, and the quantities start at column 3 with their headings
    // in row 0. Any text in a cell counts as a tick, giving for instance "CETIRIZINE:20 ml".
    const auto *grid = child<FlexGrid>(window, u"msgTermsAndConditions"_s);
    QStringList found;
    for (int row = 1; row < grid->Rows(); ++row) {
        for (int col = 3; col < grid->Cols(); ++col) {
            if (!grid->TextMatrix(row, col).isEmpty())
                found << grid->TextMatrix(row, 1) + u':' + grid->TextMatrix(0, col);
        }
    }
    return found;
}

QStringList storedMedicines(const QSqlDatabase &db)
{
    // Several ticks in one grid row share the SlNo and differ in Qty, as in "M2|1|20|05/01/2025"
    // and "M2|1|40|05/01/2025". Each arg() fills the lowest placeholders left, so the calls must
    // keep this order.
    QStringList rows;
    auto query = db::run(db,
                         u"SELECT MedicineCode, SlNo, Qty, DateDay, DateMonth, DateYear"
                         u" FROM presMedicine ORDER BY SlNo, Qty"_s);
    while (query.next())
        rows << u"%1|%2|%3|%4/%5/%6"_s.arg(db::text(query, 0))
                    .arg(db::number(query, 1))
                    .arg(db::text(query, 2), db::text(query, 3), db::text(query, 4))
                    .arg(db::text(query, 5));
    return rows;
}

// Lists only the lines a save has marked, as "P2:D1"; no marks give an empty list.
QStringList shownLines(const QSqlDatabase &db)
{
    QStringList rows;
    auto query = db::run(db,
                         u"SELECT PatientCode, ProcCode FROM OutDoorProcBill"
                         u" WHERE ShowedToDoctor = 1 ORDER BY PatientCode, SlNo"_s);
    while (query.next())
        rows << db::text(query, 0) + u':' + db::text(query, 1);
    return rows;
}

} // namespace

void tst_free_text::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    m_fixture->setEdition(15);
    auto &globals = core::globals();
    // Year and date agree with the return visit of 05/01/2025, so the visit under test is today's.
    globals.gstrCurrentYear = u"2025"_s;
    globals.gdtmToday = QDate(2025, 1, 5);
    const auto db = m_fixture->db();
    samples::addPatient(db);
    // P1 has serial 7 in 2024 and P9 has serial 7 in 2025. A save that joined the first visit's
    // serial to the current year would mark the lines of P9.
    samples::addVisit(db, otherVisit, otherVisit, QDate(2025, 1, 5), u"7"_s, u"2025"_s);
    // D1 is the doctor on the visits' consultation lines; D2 is on none, so the two can be told
    // apart.
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant) VALUES ('D1', 'DR. SEN', 1),"
            u" ('D2', 'DR. ROY', 1)"_s);
}

void tst_free_text::cleanup()
{
    // The old fixture must be gone before the next one starts. Without this, the assignment in
    // init would build the new one first and destroy the old one afterwards.
    m_fixture.reset();
}

// Keys only, from the desk's Prescription button (Alt+E): the days, a complaint with its
// quotes dropped as typed, 20 and 40 ml of the first medicine ticked by Space, Alt+S. The visit's
// own lines are marked; the other patient's visit with the first visit's serial is not.
void tst_free_text::savedByKeysFromTheDesk()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    core::OpenFor visit = forVisit(samples::returnVisit);
    visit.documentNo = u"3"_s;
    visit.year = u"2025"_s;
    // A QPointer turns null if the window is deleted, so it does not dangle while the main window
    // owns the desk.
    QPointer<QWidget> desk = main.open(u"frmOutDoorAll"_s, visit);
    QVERIFY(desk);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    desk->setFocus();
    // Planned before the keys are sent, because the save asks its question while they are being
    // played.
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Prescription
    support::KeyFlow flow;
    // Each press names the box expected to have the focus next, so a changed tab order fails at
    // that step. In the grid one Right and Space tick 20 ml, and two more Rights and Space tick 40
    // ml.
    flow.press(u"Alt+E"_s, u"txtPrescriptionForDays"_s)
        .type(u"5"_s)
        .press(u"Tab"_s, u"dtpShowAgain"_s)
        .press(u"Tab"_s, u"cmdClose"_s)
        .press(u"Tab"_s, u"cmdSave"_s)
        .press(u"Tab"_s, u"txtChiefComplaints"_s)
        .type(u"Fever's \"3\" days"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtBodyDiscomfort"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtGeneralAdvise"_s)
        .press(u"Tab"_s, u"txtDiscontinuation"_s)
        .press(u"Tab"_s, u"txtPrescriptionDrName"_s)
        .press(u"Tab"_s, u"msgTermsAndConditions"_s)
        .press(u"Right, Space, Right, Right"_s)
        .press(u"Space"_s)
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));

    // The print question is the only message, so the save reported no error.
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Prescription"_s});
    QCOMPARE(m_fixture->count(u"PrescriptionSimple"_s,
                              u"PatientCode = 'P2' AND CheifComplaints = 'Fevers 3 days'"
                              u" AND PrescriptionDays = '5' AND FYear = '2025'"_s),
             1);
    // CETIRIZINE is the first by name.
    QCOMPARE(storedMedicines(m_fixture->db()),
             (QStringList{u"M2|1|20|05/01/2025"_s, u"M2|1|40|05/01/2025"_s}));
    // Both lines of P2 are marked, since no doctor was given on opening. P9 has the same two lines
    // and neither is listed.
    QCOMPARE(shownLines(m_fixture->db()), (QStringList{u"P2:D1"_s, u"P2:PR9"_s}));

    // A second window is built from the database, so the texts and ticks it shows are the stored
    // ones.
    clinical::frmPrescriptionOrbelle reopened(forVisit(samples::returnVisit));
    QCOMPARE(box(reopened, u"txtChiefComplaints"_s), u"Fevers 3 days"_s);
    QCOMPARE(box(reopened, u"txtPrescriptionForDays"_s), u"5"_s);
    QCOMPARE(ticks(reopened), (QStringList{u"CETIRIZINE:20 ml"_s, u"CETIRIZINE:40 ml"_s}));
    reopened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reopened));
    support::keepForDocs(&reopened, u"free-text-prescription.png"_s);
}

void tst_free_text::repeatVisitSavesItsOwnDate()
{
    clinical::frmPrescriptionOrbelle window(forVisit(samples::returnVisit));
    // The block shows the first visit; the save is dated by the visit itself.
    QCOMPARE(box(window, u"txtSlNo"_s), u"7"_s);
    // The date on show belongs to P1. A save that took it from this box would store 20/12/2024
    // instead of 05/01/2025.
    QCOMPARE(child<QDateEdit>(window, u"dtpDate"_s)->date(), QDate(2024, 12, 20));
    child<QPlainTextEdit>(window, u"txtDiagnosis"_s)->setPlainText(u"VIRAL FEVER"_s);
    m_fixture->messages().planAnswer(ui::Answer::No);
    child<QPushButton>(window, u"cmdSave"_s)->click();
    // The condition names all three parts of the return visit's date, so a row dated by the first
    // visit would not be counted.
    QCOMPARE(m_fixture->count(u"PrescriptionSimple"_s,
                              u"Diagnosis = 'VIRAL FEVER' AND DateDay = '05' AND DateMonth = '01'"
                              u" AND DateYear = '2025'"_s),
             1);
    QCOMPARE(shownLines(m_fixture->db()), (QStringList{u"P2:D1"_s, u"P2:PR9"_s}));
}

void tst_free_text::failedSaveLeavesNothingAndKeepsTheWindow()
{
    clinical::frmPrescriptionOrbelle window(forVisit(samples::returnVisit));
    window.show();
    child<QPlainTextEdit>(window, u"txtDiagnosis"_s)->setPlainText(u"VIRAL FEVER"_s);
    // Ticks a quantity of the first medicine, so that the save has a row to write to the table
    // taken away below.
    child<FlexGrid>(window, u"msgTermsAndConditions"_s)->setTextMatrix(1, 3, u"\u00FC"_s);
    // Taken away after the window has loaded, so that the save is what fails and not the opening.
    const samples::TableAway away(m_fixture->db(), u"presMedicine"_s);
    child<QPushButton>(window, u"cmdSave"_s)->click();

    QCOMPARE(m_fixture->messages().shown.size(), 1);
    QVERIFY(m_fixture->messages().lastText().contains(u"savePrescription"_s));
    QVERIFY(window.isVisible());
    QCOMPARE(box(window, u"txtDiagnosis"_s), u"VIRAL FEVER"_s);
    // Texts, medicines and line marks are saved in one transaction, so the failure on the
    // medicines must leave neither a prescription row nor a mark.
    QCOMPARE(m_fixture->count(u"PrescriptionSimple"_s), 0);
    QCOMPARE(shownLines(m_fixture->db()), QStringList{});
}

// From the waiting list: the line's serial and today's date, what was saved shown (so that a
// save keeps it), and only that doctor's lines marked.
void tst_free_text::waitingListMarksItsDoctorsLinesAndShowsWhatIsSaved()
{
    clinical::FreeTextToSave saved;
    saved.visitCode = samples::returnVisit;
    saved.texts.advise = u"Rest"_s;
    saved.doctorCode = u"D2"_s;
    saved.days = u"3"_s;
    // M9 is not among the medicines of addMasters, so it stands for one that has left the master
    // since the prescription was saved.
    saved.medicines = {{u"M1"_s, u"2"_s, u"60"_s}, {u"M9"_s, u"3"_s, u"10"_s}};
    clinical::saveFreeText(m_fixture->db(), saved);
    // Puts both lines back to not shown, so that the marks counted at the end come from the
    // window's save and not from this preparation.
    db::run(m_fixture->db(), u"UPDATE OutDoorProcBill SET ShowedToDoctor = 0"_s);

    core::OpenFor fromList = forVisit(samples::returnVisit);
    fromList.documentNo = u"3"_s;
    fromList.year = u"2025"_s;
    // The list's doctor, D1, differs on purpose from D2, who is stored with the prescription.
    fromList.doctorCode = u"D1"_s;
    clinical::frmPrescriptionOrbelle window(fromList);
    // Opened from the list, the window shows the line's own serial 3, not the first visit's 7.
    QCOMPARE(box(window, u"txtSlNo"_s), u"3"_s);
    QCOMPARE(box(window, u"txtName"_s), u"ASHA DEVI"_s);
    QCOMPARE(box(window, u"txtGeneralAdvise"_s), u"Rest"_s);
    QCOMPARE(box(window, u"txtPrescriptionDrName"_s), u"DR. ROY"_s);
    QCOMPARE(ticks(window), QStringList{u"PARACETAMOL:60 ml"_s}); // M9 is no medicine now
    m_fixture->messages().planAnswer(ui::Answer::No);
    child<QPushButton>(window, u"cmdSave"_s)->click();
    // Only the line of D1 is marked; the procedure line PR9 of the same visit stays as it was.
    QCOMPARE(shownLines(m_fixture->db()), QStringList{u"P2:D1"_s});
    // The window had no row for M9, so saving again drops it. PARACETAMOL keeps SlNo 2, its place
    // by name after CETIRIZINE.
    QCOMPARE(storedMedicines(m_fixture->db()), QStringList{u"M1|2|60|05/01/2025"_s});
    // The list's doctor decides which lines are marked but does not replace the doctor of the
    // prescription.
    QCOMPARE(m_fixture->count(u"PrescriptionSimple"_s, u"Advise = 'Rest' AND DoctorCode = 'D2'"_s),
             1);
}

void tst_free_text::blockShowsTheFirstVisit_data()
{
    QTest::addColumn<QString>("regNo");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sexShown");
    // The small "f" must be read like "F", and the number 1001 is shown with "CC-" before it.
    QTest::newRow("registered, f")
        << u"R1"_s << u"f"_s << u"Reg. No"_s << u"CC-1001"_s << u"Female"_s;
    // R9 has no row in Registration, so only the prefix "CC-" is left.
    QTest::newRow("registration missing")
        << u"R9"_s << u"F"_s << u"Reg. No"_s << u"CC-"_s << u"Female"_s;
    // A RegNo of one space counts as none: caption and box are both empty. A sex other than F is
    // shown as Male.
    QTest::newRow("not registered, other sex")
        << u" "_s << u"X"_s << QString() << QString() << u"Male"_s;
}

void tst_free_text::blockShowsTheFirstVisit()
{
    QFETCH(QString, regNo);
    QFETCH(QString, sex);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, sexShown);
    db::run(m_fixture->db(),
            u"INSERT INTO Registration (Code, RegistrationNo) VALUES ('R1', '1001')"_s);
    // Only P1 is changed although the window is opened for P2, so the values shown can have come
    // only from the first visit.
    db::run(m_fixture->db(),
            u"UPDATE OutDoor SET RegNo = ?, Sex = ? WHERE PatientCode = 'P1'"_s,
            {regNo, sex});
    clinical::frmPrescriptionOrbelle window(forVisit(samples::returnVisit));
    QCOMPARE(child<QLabel>(window, u"lblRegNo"_s)->text(), caption);
    QCOMPARE(box(window, u"txtRegNo"_s), shown);
    QCOMPARE(child<QComboBox>(window, u"cboSex"_s)->currentText(), sexShown);
    QCOMPARE(child<QComboBox>(window, u"cboSalutation"_s)->currentText(), u"Mrs."_s);
    QCOMPARE(box(window, u"txtFHName"_s), u"RAM LAL"_s);
    // The patient code is the exception in the block: it is the code of the visit being prescribed
    // for.
    QCOMPARE(box(window, u"txtPatientCode"_s), samples::returnVisit);
}

// A row per visit with saved medicines, newest first: the medicines' date and doctor, each
// medicine with its quantity (a medicine gone from the master has no name), and the texts.
void tst_free_text::historyRows()
{
    clinical::FreeTextToSave first;
    first.visitCode = samples::firstVisit;
    first.texts.cheifComplaints = u"COUGH"_s;
    first.medicines = {{u"M1"_s, u"1"_s, u"20"_s}, {u"M9"_s, u"2"_s, u"10"_s}};
    first.doctorCode = u"D1"_s;
    clinical::saveFreeText(m_fixture->db(), first);
    // This visit gets texts but no medicines, so it must not appear in the history.
    clinical::FreeTextToSave textOnly;
    textOnly.visitCode = samples::returnVisit;
    textOnly.texts.diagnosis = u"NO MEDICINE"_s;
    clinical::saveFreeText(m_fixture->db(), textOnly);
    // Medicines of a visit without its prescription row.
    db::run(m_fixture->db(),
            u"INSERT INTO presMedicine (MedicineCode, PatientCode, SlNo, DateDay, DateMonth,"
            u" DateYear, Qty) VALUES ('M2', 'P9', 1, '05', '01', '2025', '30')"_s);

    clinical::frmPrescriptionHistory history(clinical::frmPrescriptionHistory::freeTextLayout(),
                                             forVisit(samples::returnVisit));
    const auto *grid = child<FlexGrid>(history, u"msgHistory"_s);
    QCOMPARE(grid->Cols(), 10);
    // The heading and one visit: P2 has no medicines, and P9 belongs to another patient.
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(grid->TextMatrix(1, 0), u"20/12/2024 / DR. SEN"_s);
    // Each medicine is its name, two spaces and the quantity, with an empty line between
    // medicines. M9 has no name to show, which leaves the two spaces and 10.
    QCOMPARE(grid->TextMatrix(1, 1), u"PARACETAMOL  20\n\n  10\n"_s);
    QCOMPARE(grid->TextMatrix(1, 2), u"COUGH"_s);
    // Without a prescription row there is a date but no doctor, and the eight text columns are
    // empty: QStringList(8) is eight empty strings, which with the first two make the ten columns.
    // Here the medicine ends in a carriage return, where the grid's cell has line feeds.
    QCOMPARE(clinical::freeTextHistoryRow(m_fixture->db(), otherVisit),
             (QStringList{u"05/01/2025"_s, u"CETIRIZINE  30\r"_s} + QStringList(8)));
}

void tst_free_text::loaderTriesOnceMoreAfterALostConnection()
{
    int tries = 0;
    // Fails on the first try only, so the second one succeeds and the user is told nothing.
    QVERIFY(clinical::loadRetrying(u"showPrescription"_s, [&] {
        if (++tries == 1)
            throw db::Error::lostConnection(u"server closed the connection"_s);
    }));
    QCOMPARE(tries, 2);
    QVERIFY(m_fixture->messages().shown.isEmpty());
    // Fails on every try: the result is false, and the loss is reported once, not once per try.
    QVERIFY(!clinical::loadRetrying(u"showPrescription"_s, [&] {
        throw db::Error::lostConnection(u"server closed the connection"_s);
    }));
    // Told in the program's words alone, as every lost connection is.
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"The connection to the database server was lost: server closed the "
                         u"connection"_s});
    tries = 0;
    // Another kind of database error is not tried again, so the counter stops at 1.
    QVERIFY(!clinical::loadRetrying(u"showQuestionairry"_s, [&] {
        ++tries;
        throw db::Error(1, u"no such table"_s);
    }));
    QCOMPARE(tries, 1);
}

HOSPITAL_TEST(tst_free_text)
#include "tst_free_text.moc"
