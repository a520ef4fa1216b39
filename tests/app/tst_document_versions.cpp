/*
 * Both tests run on one stored database that initTestCase fills and, for the first, one main
 * window. The first test brings a window to a stored document in Modify, either through the window
 * walk or by typing its number, gives that document a new version over a second connection, then
 * clicks Save. The second test needs no window: it reads a document's version, lets a store write
 * over the second connection, and tries to write over what it read. Both compare the outcome with
 * the text of core::documentChangedText.
 */
#include <app/frmMdiMain.h>
#include <clinical/prescription_store.h>
#include <core/data/document_key.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <indoor/bill/billed_stay_store.h>
#include <kit/DocumentWindow.h>
#include <kit/document/loaded_version.h>
#include <outdoor/consult_store.h>
#include <outdoor/older/older_receipt_store.h>
#include <outdoor/visit.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/db/versions.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/versions.h>
#include <support/window_walk.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// Every kind of document, modified in its window after another workstation saved it: the save is
// refused with the one message of the document kit, and nothing is written.
class tst_document_versions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void modifyOverAnotherWorkstationsSaveIsRefused_data();
    void modifyOverAnotherWorkstationsSaveIsRefused();
    void everyOtherWriteGivesANewVersion_data();
    void everyOtherWriteGivesANewVersion();

private:
    // Declared before m_main, so that the window is destroyed first even without cleanupTestCase:
    // members go in reverse order, and the window works on the fixture's database.
    std::unique_ptr<support::Fixture> m_fixture;
    // One main window for all rows of the first test, so a row that opens a child window itself
    // closes it again at its end.
    std::unique_ptr<app::frmMdiMain> m_main;
};

namespace {

// Shows the stored document of the number in a window that finds it when the date is reached
// (the walk leaves such a window with nothing loaded), and starts to modify it.
void findAndModify(kit::DocumentWindow *window, const QString &numberBox, const QString &number)
{
    auto *box = window->findChild<QLineEdit *>(numberBox);
    // The focus goes in before the text, because the Tab sent below goes to whichever control has
    // the focus: it has to leave this box for the window to look the number up.
    box->setFocus();
    box->setText(number);
    // The box after it reached finds the document (at the edition-10 desk the old year's box
    // left).
    for (int i = 0; i < 2 && !window->isLoaded(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A window has its button under one of the two names, and the name it lacks gives null and is
    // passed over. If neither were found the mode would not change, which the caller notices by
    // checking for Modify.
    for (const QString &name : {u"cmdModify"_s, u"cmdModiy"_s}) { // the desks' own spelling
        if (QPushButton *modify = window->findChild<QPushButton *>(name))
            modify->click();
    }
}

// The rows of a table as text, to see that a refused save left them as they were.
QString tableRows(const QString &table)
{
    // Every column is read, so that a refused save that still changed some field or added a row
    // shows up in the comparison.
    auto rows = db::run(db::connection(), u"SELECT * FROM "_s + db::quoted(table));
    QStringList found;
    while (rows.next()) {
        QStringList values;
        // No column count is asked for: the first index without a valid value ends the row.
        for (int i = 0; rows.value(i).isValid(); ++i)
            values << rows.value(i).toString();
        found << values.join(u'|');
    }
    // A SELECT without ORDER BY promises no order, so the lines are sorted to make two readings of
    // the same rows compare equal. Equal rows each keep a line, so a row written twice would show.
    found.sort();
    return found.join(u'\n');
}

} // namespace

// Prepares what all rows share. The order matters: the sample rows come first because the
// statements after them fill in or refer to those rows, and the main window comes last, when the
// data is complete. A failure here keeps Qt Test from running the tests at all.
void tst_document_versions::initTestCase()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s; // as a login sets it
    const auto db = m_fixture->db();
    support::addSampleRows(db);
    // The sample visits and stay made complete enough to be saved: a line, an address and a time
    // for every visit of the year, the stay's registration, address, bed, condition and diagnosis.
    for (const auto &[visits, lines] :
         {std::pair{u"OutDoor"_s, u"OutDoorProcBill"_s},
          std::pair{u"OutDoorInvestigationOnly"_s, u"OutDoorProcBillInvestigationOnly"_s},
          std::pair{u"DentalOutDoor"_s, u"DentalOutDoorProcBill"_s},
          std::pair{u"OutDoorC"_s, u"OutDoorProcBillC"_s}}) {
        // Adds one line, number 9 with a fee of 100, to each visit of a year that has none. NOT
        // EXISTS compares serial and year, so a visit that already has a line in that year gets no
        // second one.
        db::run(db,
                u"INSERT INTO "_s + lines
                    + u" (SnoYear, PatientCode, fYear, SlNo, TypeCode, ProcCode, ProcFees) SELECT"
                      u" v.SnoYear, v.PatientCode, v.fYear, 9, 1, '1', 100 FROM "_s
                    + visits + u" v WHERE v.fYear <> '' AND NOT EXISTS (SELECT 1 FROM "_s + lines
                    + u" b WHERE b.SnoYear = v.SnoYear AND b.fYear = v.fYear)"_s);
        // Only visits with an empty address are touched, and address and time are set together: a
        // visit that has an address keeps its own time too.
        db::run(db,
                u"UPDATE "_s + visits
                    + u" SET Add1 = 'MAIN ROAD', TimeHr = 10, timeMin = 30 WHERE Add1 = ''"_s);
    }
    db::run(
        db,
        u"UPDATE Indoor SET RegNo = '1', Add1 = 'MAIN ROAD', Sex = 'M', Age = 40,"
        u" AgePeriod = 'Years', Room = '1', Bed = '1', AdmCondition = 'STABLE', ProvDiag = 'FEVER'"
        u" WHERE Code = '1'"_s);
    // Bed 1 is marked taken to agree with the stay, which the statement above puts into bed 1. The
    // column name is quoted because FULL is an SQL keyword.
    db::run(db, u"UPDATE Bed SET "_s + db::quoted(u"Full"_s) + u" = 1 WHERE Code = '1'"_s);
    // Documents of the kinds the walk's sample rows leave out: a receipt and a discount of the
    // sample stay, its refund, an outdoor discount and refund of a sample visit, a voucher.
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptDateDay, ReceiptDateMonth,"
            u" ReceiptDateYear, ReceiptAmount, DiscountAmount, Year, TransactionType) VALUES"
            u" ('1', '1', '16', '01', '2026', 500, 0, '2026', '1'), ('1', '2', '16', '01', '2026',"
            u" 0, 40, '2026', '1')"_s);
    // The first test types 1 into every number box, so this refund and the outdoor discount,
    // outdoor refund and voucher below are all stored with the number 1.
    db::run(db,
            u"INSERT INTO IndoorRefund (PatientCode, Code, DateDay, DateMonth, DateYear, Amount,"
            u" Year) VALUES ('1', '1', '16', '01', '2026', 30, '2026')"_s);
    for (const QString &table : {u"OutDoorDiscount"_s, u"OutDoorRefund"_s})
        db::run(db,
                u"INSERT INTO "_s + table
                    + u" (SlNo, OPDNo, PatientCode, DateDay, DateMonth, DateYear, Amount, FYear)"
                      u" VALUES ('1', '11', 'V1', '16', '01', '2026', 20, '2026')"_s);
    db::run(db,
            u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Description, Amount,"
            u" FYear) VALUES ('1', 1, '16', '01', '2026', '1', 'TEA', 80, '2026')"_s);
    m_main = std::make_unique<app::frmMdiMain>();
    QVERIFY(support::showOnTheSmallestScreen(*m_main));
}

void tst_document_versions::cleanupTestCase()
{
    // The window goes before the fixture, whose database its child windows use.
    m_main.reset();
    m_fixture.reset();
}

// Each row fills either mode or numberBox and leaves the other empty, and the test chooses its way
// to the document by that: a mode means the walk shows the document, a box means the test opens
// the window and types the number.
void tst_document_versions::modifyOverAnotherWorkstationsSaveIsRefused_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("mode"); // the walk's mode that shows a stored document to modify
    QTest::addColumn<QString>("numberBox"); // else: the box the window finds the document by
    QTest::addColumn<QString>("document");  // what the message calls it
    // The empty number box tells the test that the walk already shows the document under Modify,
    // so nothing is typed to find it.
    const auto walked =
        [](const char *row, const QString &form, const QString &mode, const QString &document) {
            QTest::newRow(row) << form << mode << QString() << document;
        };
    walked("outdoor desk", u"frmOutDoorAll"_s, u"modify"_s, u"visit"_s);
    walked("lab cash desk", u"frmLabBill"_s, u"modify"_s, u"visit"_s);
    walked("dental desk", u"frmOutDoorAllOstrevy(dental)"_s, u"modify"_s, u"visit"_s);
    walked("edition-7 desk", u"frmOutDoorAllMirvolan"_s, u"modify"_s, u"visit"_s);
    walked("typed registration desk", u"frmOutDoorAllWithRegNo"_s, u"modify"_s, u"visit"_s);
    walked("consultation desk", u"frmDrConsult"_s, u"modify"_s, u"visit"_s);
    walked("older consultation receipt", u"frmOutDoorConsultMod"_s, u"modify"_s, u"receipt"_s);
    walked("older procedure receipt", u"frmOutDoorProcedureModify"_s, u"modify"_s, u"receipt"_s);
    // The mode has to be spelled as the walk reports it for this window, here "modification" and
    // not "modify". With another word no step would match and the row would fail as not walked.
    walked("admission", u"frmIndoorPatient"_s, u"modification"_s, u"admission"_s);
    walked("indoor bill", u"frmIndoorBill"_s, u"modify"_s, u"bill"_s);
    walked("medicine due", u"frmMedicineDue"_s, u"modify"_s, u"medicine due"_s);
    walked("medicine receipt", u"frmMedicineRecieve"_s, u"modify"_s, u"medicine receipt"_s);
    // The empty mode makes the test open the window itself and search by the number box.
    const auto found = [](const char *row,
                          const QString &form,
                          const QString &numberBox,
                          const QString &document) {
        QTest::newRow(row) << form << QString() << numberBox << document;
    };
    found("edition-10 desk", u"frmOutDoorAllOstrevy"_s, u"txtNewSnoYear"_s, u"visit"_s);
    found("edition-12 desk", u"frmOutDoorBrisvane"_s, u"txtNewSnoYear"_s, u"visit"_s);
    found("indoor receipt", u"frmIndoorReceipt"_s, u"txtFields(2)"_s, u"receipt"_s);
    // The part in parentheses belongs to the row, not to the window's name: the test turns it into
    // the Discount opening mode and cuts it off, so this row opens frmIndoorReceipt as the row
    // above does.
    found("indoor discount", u"frmIndoorReceipt(discount)"_s, u"txtFields(2)"_s, u"discount"_s);
    found("indoor refund", u"frmRefund"_s, u"txtBillNo"_s, u"refund"_s);
    found("outdoor discount", u"frmOutDoorDiscount"_s, u"txtBillNo"_s, u"discount"_s);
    found("outdoor refund", u"frmOutDoorRefund"_s, u"txtBillNo"_s, u"refund"_s);
    found("expense voucher", u"frmExpense"_s, u"txtNo"_s, u"voucher"_s);
}

void tst_document_versions::modifyOverAnotherWorkstationsSaveIsRefused()
{
    QFETCH(QString, form);
    QFETCH(QString, mode);
    QFETCH(QString, numberBox);
    QFETCH(QString, document);
    bool tried = false;
    // Serves both ways of reaching a document. A failed check in it returns from the lambda alone,
    // not from the test, though the failure is recorded. That is why tried is set first: it says
    // the window was reached, not that the checks held.
    const auto modifyOverAnotherSave = [&](QWidget *shown) {
        tried = true;
        auto *window = qobject_cast<kit::DocumentWindow *>(shown);
        QVERIFY(window);
        if (!numberBox.isEmpty())
            findAndModify(window, numberBox, u"1"_s);
        // loadedDocument() is dereferenced below, so a window that found nothing has to stop here.
        QVERIFY2(window->isLoaded(), "no stored document is shown");
        QCOMPARE(window->mode(), int(kit::DocumentWindow::Modify));
        const QString table = window->documentTable();
        // Read before the other workstation's touch, so the later comparison also expects that
        // touch to leave this table's own columns alone.
        const QString before = tableRows(table);

        // Another workstation saves the document meanwhile.
        const auto other = m_fixture->openSecond(u"other"_s);
        {
            // The inner block ends the transaction before Save is clicked, so that the window
            // meets a committed new version and not one still being written.
            db::Transaction transaction(other);
            // Only the version is renewed and no field is rewritten, so the refusal has to come
            // from the version check and not from a difference in the data.
            db::touchVersions(other, table, {core::versionKey(*window->loadedDocument())});
            transaction.commit();
        }
        // Drops whatever was told while the window opened and searched, so that the list compared
        // below holds the save's messages alone.
        m_fixture->messages().clear();
        window->findChild<QPushButton *>(u"cmdSave"_s)->click();
        QApplication::processEvents();
        QCOMPARE(m_fixture->messages().texts(), QStringList{core::documentChangedText(document)});
        QCOMPARE(tableRows(table), before);
        // The refusal leaves the window under Modify, with the clerk's entry still open.
        QCOMPARE(window->mode(), int(kit::DocumentWindow::Modify));
    };
    if (mode.isEmpty()) { // a window that shows a document by its number
        core::OpenFor opening;
        if (form.endsWith(u"(discount)"_s))
            opening.mode = core::OpenMode::Discount;
        // Takes the text before the first parenthesis: "frmIndoorReceipt(discount)" opens
        // "frmIndoorReceipt", and a name without one is used whole.
        QPointer<QWidget> window = m_main->open(form.section(u'(', 0, 0), opening);
        QVERIFY(window);
        modifyOverAnotherSave(window);
        // The window is still under Modify after the refusal, so the answer has to be planned
        // before the closing that may ask for it.
        m_fixture->messages().planAnswer(ui::Answer::Yes); // the typing left
        m_main->mdiArea()->closeAllSubWindows();
    } else {
        // The walk calls back for its steps, and the first one in the row's mode is used. Later
        // steps in the same mode are passed over, as the document has then been tried.
        QVERIFY(support::walkWindow(*m_main, form, [&](const support::WalkStep &step) {
            if (step.mode == mode && !tried)
                modifyOverAnotherSave(step.window);
        }));
    }
    // Without this a row whose mode never came up would pass with nothing checked.
    QVERIFY2(tried, "the window was not walked in the mode");
}

void tst_document_versions::everyOtherWriteGivesANewVersion_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("table"); // of the document a window loaded
    // In the order the inserts and DocumentKey use: the code, the number, the year, as in 801,
    // 801, 2026 for the stay.
    QTest::addColumn<QStringList>("key");
    const QStringList stay{u"801"_s, u"801"_s, u"2026"_s};
    // The counterpart to the other rows: with no write in between the save has to go through,
    // which shows that a refusal is not simply given every time.
    QTest::newRow("nothing written meanwhile") << QString() << u"Indoor"_s << stay;
    QTest::newRow("the stay rewritten by its bill") << u"billed stay"_s << u"Indoor"_s << stay;
    QTest::newRow("a consultation receipt cancelled")
        << u"cancelled receipt"_s << u"OutDoorC"_s << QStringList{u"C801"_s, u"801"_s, u"2026"_s};
    QTest::newRow("the visit's lines shown to the doctor")
        << u"shown to the doctor"_s << u"OutDoor"_s << QStringList{u"V801"_s, u"801"_s, u"2026"_s};
    // The loaded receipt 803 carries 802 as its SnoOldYear, and the write saves a new receipt for
    // patient 802. The loaded one is not edited itself, yet it must count as changed.
    QTest::newRow("another receipt of the patient, at an older receipt form")
        << u"older receipt"_s << u"OutDoorConsult"_s << QStringList{QString(), u"803"_s, QString()};
    QTest::newRow("another receipt of the patient, at a desk showing the patient's visit")
        << u"older receipt"_s << u"OutDoor"_s << QStringList{u"P802"_s, u"802"_s, QString()};
}

// A window that loaded a document is refused when any other window of the program changed it
// since, through whatever store: each such write gives the document a new version.
void tst_document_versions::everyOtherWriteGivesANewVersion()
{
    QFETCH(QString, write);
    QFETCH(QString, table);
    QFETCH(QStringList, key);
    const auto mine = m_fixture->db();
    db::run(mine,
            u"INSERT INTO Indoor (Code, IPDNo, Year, Name) VALUES ('801', '801', '2026', 'ONE')"_s);
    db::run(mine,
            u"INSERT INTO OutDoorC (PatientCode, SnoYear, fYear, Name) VALUES ('C801', '801',"
            u" '2026', 'TWO')"_s);
    db::run(mine,
            u"INSERT INTO OutDoor (PatientCode, SnoYear, fYear, Name) VALUES ('V801', '801',"
            u" '2026', 'THREE'), ('P802', '802', '', 'FOUR')"_s);
    db::run(mine,
            u"INSERT INTO OutDoorConsult (SnoYear, FYear, SnoOldYear, PatientCode) VALUES ('803',"
            u" '', '802', '')"_s);
    // Runs also when a failed check returns early, so that the next row can insert the same keys
    // again.
    const auto cleanUp = qScopeGuard([&] {
        db::run(mine, u"DELETE FROM Indoor WHERE Code = '801'"_s);
        db::run(mine, u"DELETE FROM OutDoorC WHERE PatientCode = 'C801'"_s);
        db::run(mine, u"DELETE FROM OutDoor WHERE PatientCode IN ('V801', 'P802')"_s);
        db::run(mine, u"DELETE FROM OutDoorConsult WHERE FYear = ''"_s);
    });
    kit::LoadedVersion window;
    const core::DocumentKey loaded{key.at(0), key.at(1), key.at(2)};
    // The version is noted before the second connection writes. Read afterwards, it would already
    // be the new one and nothing would be refused.
    support::readDocument(window, mine, table, loaded);

    const auto other = m_fixture->openSecond(u"other"_s);
    // Each branch writes through a store's own function, so it is that function that must renew
    // the version. The row with an empty write matches no branch.
    if (write == u"billed stay") {
        indoor::BilledStay stay;
        stay.code = u"801"_s;
        stay.patient.name = u"ONE AGAIN"_s;
        stay.date = QDate(2026, 1, 16);
        // The bill and the shown mark are written inside a transaction opened and committed here,
        // while the two receipt functions below are called without one.
        db::Transaction transaction(other);
        indoor::writeBilledStay(other, stay, false, {u"CLERK"_s, u"2"_s, u"2026"_s});
        transaction.commit();
    } else if (write == u"cancelled receipt") {
        outdoor::cancelReceipt(
            other, outdoor::consultationTables(), {u"C801"_s, u"801"_s, u"2026"_s});
    } else if (write == u"shown to the doctor") {
        db::Transaction transaction(other);
        clinical::markShown(other, u"801"_s, u"2026"_s, {});
        transaction.commit();
    } else if (write == u"older receipt") {
        outdoor::OlderReceiptSave receipt;
        receipt.patientNo = u"802"_s;
        receipt.date = QDate(2026, 1, 16);
        receipt.patient.name = u"FOUR AGAIN"_s;
        outdoor::saveOlderReceipt(other, receipt, {u"2"_s, u"CLERK"_s, u"2026"_s});
        // Makes sure the receipt really rewrote the patient's visit, FOUR becoming FOUR AGAIN, as
        // seen from the first connection. The row that loaded this visit rests on that change.
        QCOMPARE(
            db::scalar(mine, u"SELECT Name FROM OutDoor WHERE PatientCode = 'P802'"_s)->toString(),
            u"FOUR AGAIN"_s);
    }
    const QString refusal = core::documentChangedText(u"document"_s);
    // The write handed over is an empty transaction, so the result depends on the version check
    // alone. An empty text stands for a save that was let through.
    QCOMPARE(support::refusalOf([&] {
                 window.writeOver(mine, table, refusal, [&] { db::Transaction(mine).commit(); });
             }),
             write.isEmpty() ? QString() : refusal);
}

HOSPITAL_TEST(tst_document_versions)
#include "tst_document_versions.moc"
