#include "older_rows.h"

#include <core/data/document_key.h>
#include <core/session/globals.h>
#include <kit/document/loaded_version.h>
#include <outdoor/older/older_receipt_store.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/versions.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QSet>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;
using older::rows;
using older::run;
using outdoor::OlderReceiptKind;

// The older receipt forms' rows: numbered over every year, saved in one transaction under
// numbers drawn at the save, rewritten, deleted and printed as the receipt of their number and
// the empty financial year, never a per-year desk's row of the same number.
class tst_older_receipt_store : public QObject
{
    Q_OBJECT

private slots:
    void numbersOverEveryTable();
    void newAndReturningPatient();
    void storedReceiptByItsNumberAndEmptyYear();
    void procedureLinesReplaced();
    void changedElsewhereIsRefused_data();
    void changedElsewhereIsRefused();
    void twoWorkstationsDrawDistinctNumbers();
    void consultationBillOfTheOlderReceipt();
};

namespace {

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

outdoor::OlderReceiptSave consultation(const QString &name, const QString &patientNo = {})
{
    outdoor::OlderReceiptSave receipt;
    receipt.kind = OlderReceiptKind::Consultation;
    receipt.patientNo = patientNo;
    receipt.date = QDate(2026, 6, 15);
    receipt.patient = {u"Mr."_s,
                       name,
                       u"Years"_s,
                       u" 42 "_s,
                       u"Male"_s,
                       u"r. kumar"_s,
                       {},
                       {},
                       u"12, Park Street"_s,
                       {},
                       u"Kolkata"_s,
                       {}};
    receipt.conDr = u"D1"_s;
    receipt.conFees = Money::whole(300);
    receipt.regFees = Money::whole(50);
    receipt.discount = Money::whole(20);
    receipt.time = QTime(10, 5);
    receipt.remarks = u"first"_s;
    return receipt;
}

} // namespace

// One yearly number over patients and both kinds of receipt of every year; the monthly one over
// the receipts of the month number in any year.
void tst_older_receipt_store::numbersOverEveryTable()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    QCOMPARE(outdoor::nextOlderSerial(conn), qint64(1));
    QCOMPARE(outdoor::newestOlderSerial(conn), qint64(0));
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode) VALUES ('40', '', '1')"_s);
    run(u"INSERT INTO OutDoorConsult (SnoYear, FYear, Month, SnoMonth) VALUES ('52', '2024', '03',"
        u" '30')"_s);
    run(u"INSERT INTO OutDoorProc (SnoYear, fYear, Month, SnoMonth) VALUES ('47', '', '04', '9')"_s);
    QCOMPARE(outdoor::nextOlderSerial(conn), qint64(53));
    QCOMPARE(outdoor::newestOlderSerial(conn), qint64(52));
    QCOMPARE(outdoor::nextOlderMonthly(conn, QDate(2026, 3, 1)), qint64(31));
    QCOMPARE(outdoor::olderSerial(u"07"_s), u"7"_s);
}

// A new patient's receipt adds the patient's row under the receipt's number, with a visit code
// of its own; a returning patient's row, saved last year, is rewritten by the next receipt.
void tst_older_receipt_store::newAndReturningPatient()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto first = outdoor::saveOlderReceipt(conn, consultation(u"ravi"_s), clerk);
    QCOMPARE(first.snoYear, u"1"_s);
    QCOMPARE(first.patientNo, u"1"_s);
    QCOMPARE(first.snoMonth, u"1"_s);
    QCOMPARE(rows(u"SELECT SnoYear, SnoMonth, PatientCode, OldPatientCode, Name, Age, Sex, FHName,"
                  u" Add1, Add3, Procedure, Year, Month, Day, fYear FROM OutDoor"_s),
             u"1|1|1|1|RAVI|42|M|R. KUMAR|12, Park Street|Kolkata|0|2026|06|15|"_s);
    QCOMPARE(rows(u"SELECT SnoYear, SnoOldYear, SnoMonth, ConDr, ConFees, RegFees, Discount,"
                  u" TimeHr, timeMin, BillNo, FYear, PatientCode, FeesUserCode FROM"
                  u" OutDoorConsult"_s),
             u"1|1|1|D1|300|50|20|10|5||||0000000000"_s);

    // Last year's patient 5, and a per-year desk's visit 5 of this year.
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Year, Month, Day) VALUES"
        u" ('5', '', '9', 'LATA', '2025', '12', '30')"_s);
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name) VALUES ('5', '2026', '10',"
        u" 'OTHER DESK')"_s);
    const auto later = outdoor::saveOlderReceipt(conn, consultation(u"lata rao"_s, u"05"_s), clerk);
    QCOMPARE(later.snoYear, u"6"_s);
    QCOMPARE(later.patientNo, u"5"_s);
    QCOMPARE(
        rows(u"SELECT Name, Year, SnoMonth, PatientCode FROM OutDoor WHERE PatientCode = '9'"_s),
        u"LATA RAO|2026|2|9"_s);
    QCOMPARE(rows(u"SELECT Name FROM OutDoor WHERE PatientCode = '10'"_s), u"OTHER DESK"_s);
    QCOMPARE(rows(u"SELECT SnoOldYear FROM OutDoorConsult WHERE SnoYear = '6'"_s), u"5"_s);

    // A patient whose row is gone is refused; nothing is written, no number lost.
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             outdoor::saveOlderReceipt(conn, consultation(u"x"_s, u"77"_s), clerk));
    QCOMPARE(fixture.count(u"OutDoorConsult"_s), 2);
    QCOMPARE(outdoor::nextOlderSerial(conn), qint64(7));
}

// A stored receipt is found, saved, deleted and its lines replaced by its number ("07" is 7) and
// the empty financial year; the per-year desks' rows of that number stay.
void tst_older_receipt_store::storedReceiptByItsNumberAndEmptyYear()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    outdoor::saveOlderReceipt(conn, consultation(u"ravi"_s), clerk);
    run(u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, FYear, ConFees) VALUES ('1', '1',"
        u" '2026', 999)"_s);
    run(u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, BillFees) VALUES ('1', '1', '2026',"
        u" 999)"_s);
    run(u"INSERT INTO OutDoorProcBill (SnoYear, fYear, SlNo, ProcFees) VALUES ('1', '2026', 1,"
        u" 999)"_s);

    const auto stored = outdoor::findConsultReceipt(conn, u"01"_s);
    QVERIFY(stored);
    QCOMPARE(stored->conFees, Money::whole(300));
    QCOMPARE(stored->time, QTime(10, 5));
    const auto match = outdoor::findOlderReceipt(
        conn, u"1"_s, {OlderReceiptKind::Procedure, OlderReceiptKind::Consultation});
    QVERIFY(match);
    QCOMPARE(int(match->kind), int(OlderReceiptKind::Consultation));

    outdoor::OlderReceiptSave again = consultation(u"ravi"_s);
    again.storedNumber = u"01"_s;
    again.patientNo = u"1"_s;
    again.date = QDate(2027, 1, 2); // into another year and month: it saves, under a new month
    again.conFees = Money::whole(250);
    again.keepsDiscount = true;
    const auto saved = outdoor::saveOlderReceipt(conn, again, clerk);
    QCOMPARE(saved.snoYear, u"1"_s);
    QCOMPARE(fixture.count(u"OutDoorConsult"_s), 2);
    QCOMPARE(rows(u"SELECT ConFees, Discount, TimeHr, Year, SnoMonth FROM OutDoorConsult"
                  u" WHERE FYear = ''"_s),
             u"250|20|10|2027|1"_s);
    QCOMPARE(rows(u"SELECT Year FROM OutDoor WHERE SnoYear = '1'"_s), u"2027"_s);

    outdoor::deleteOlderReceipt(conn, OlderReceiptKind::Consultation, u"01"_s);
    outdoor::deleteOlderReceipt(conn, OlderReceiptKind::Procedure, u"1"_s);
    QCOMPARE(fixture.count(u"OutDoorConsult"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorConsult"_s, u"FYear = '2026'"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorProc"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), 1);
    QCOMPARE(fixture.count(u"OutDoor"_s), 1); // the patient's row stays
}

// A procedure receipt's header and lines are replaced as a whole: only named lines are stored,
// numbered without gaps, the bill's fees their total less the discount; without a line the desk
// keeps no header, the modify form keeps it. The per-year desks' lines of that number stay.
void tst_older_receipt_store::procedureLinesReplaced()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    outdoor::OlderReceiptSave receipt = consultation(u"ravi"_s);
    receipt.kind = OlderReceiptKind::Procedure;
    receipt.lines = {{u"P1"_s, u"DRESSING"_s, Money::whole(150)},
                     {{}, {}, Money::whole(70)}, // emptied: neither charged nor stored
                     {u"P2"_s, u"ECG"_s, Money::whole(200)}};
    outdoor::saveOlderReceipt(conn, receipt, clerk);
    run(u"INSERT INTO OutDoorProcBill (SnoYear, fYear, SlNo, ProcFees) VALUES ('1', '2026', 1,"
        u" 999)"_s);
    QCOMPARE(rows(u"SELECT SnoYear, SnoOldYear, BillFees, Discount, ConDr, BillNo FROM"
                  u" OutDoorProc"_s),
             u"1|1|330|20||"_s);
    QCOMPARE(rows(u"SELECT COUNT(*), MAX(SlNo), MIN(TypeCode) FROM OutDoorProcBill WHERE fYear ="
                  u" ''"_s),
             u"2|2|1"_s);

    auto stored = outdoor::findProcReceipt(conn, u"1"_s);
    QCOMPARE(stored->lines.size(), 2);
    outdoor::OlderReceiptSave again = receipt;
    again.storedNumber = u"1"_s;
    again.patientNo = u"1"_s;
    again.keepsDiscount = true;
    again.headerNeedsLines = false;
    again.lines = {{u"P2"_s, u"ECG"_s, Money::whole(180)}};
    outdoor::saveOlderReceipt(conn, again, clerk);
    QCOMPARE(rows(u"SELECT BillFees, Discount FROM OutDoorProc"_s), u"160|20"_s);
    QCOMPARE(rows(u"SELECT SlNo, ProcCode, ProcFees FROM OutDoorProcBill WHERE fYear = ''"_s),
             u"1|P2|180"_s);

    again.lines.clear();
    again.headerNeedsLines = true;
    outdoor::saveOlderReceipt(conn, again, clerk);
    QCOMPARE(fixture.count(u"OutDoorProc"_s), 0);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), 1); // the per-year desk's
}

void tst_older_receipt_store::changedElsewhereIsRefused_data()
{
    QTest::addColumn<bool>("deleted"); // by a tool, else changed by another workstation's form
    QTest::newRow("fees changed") << false;
    QTest::newRow("deleted") << true;
}

// A receipt changed or deleted by another workstation after a form loaded it is not overwritten:
// each form writes over the receipt at the version it read.
void tst_older_receipt_store::changedElsewhereIsRefused()
{
    QFETCH(bool, deleted);
    support::Fixture fixture;
    const auto conn = fixture.db();
    outdoor::saveOlderReceipt(conn, consultation(u"ravi"_s), clerk);
    const QString table = outdoor::olderReceiptTable(OlderReceiptKind::Consultation);
    const core::DocumentKey key{{}, u"1"_s, {}};
    const QString refusal = core::documentChangedText(u"receipt"_s);
    outdoor::OlderReceiptSave again = consultation(u"someone else"_s);
    again.storedNumber = u"1"_s;
    again.patientNo = u"1"_s;
    kit::LoadedVersion mine;
    support::readDocument(mine, conn, table, key);

    if (deleted) {
        run(u"DELETE FROM OutDoorConsult WHERE FYear = ''"_s);
    } else {
        const auto other = fixture.openSecond(u"other"_s);
        kit::LoadedVersion theirs;
        support::readDocument(theirs, other, table, key);
        outdoor::OlderReceiptSave changed = again;
        changed.patient.name = u"RAVI"_s;
        changed.conFees = Money::whole(10);
        theirs.writeOver(
            other, table, refusal, [&] { outdoor::saveOlderReceipt(other, changed, clerk); });
    }
    const QString patient = rows(u"SELECT * FROM OutDoor"_s);
    const QString receipt = rows(u"SELECT * FROM OutDoorConsult"_s);
    QVERIFY(!support::refusalOf([&] {
                 mine.writeOver(
                     conn, table, refusal, [&] { outdoor::saveOlderReceipt(conn, again, clerk); });
             }).isEmpty());
    QCOMPARE(rows(u"SELECT * FROM OutDoor"_s), patient);
    QCOMPARE(rows(u"SELECT * FROM OutDoorConsult"_s), receipt);
}

// A consultation desk and a procedure desk saving at once, new and returning patients: every
// receipt of either kind and every new patient's row under a number of its own, one sequence
// over both kinds, none drawn and lost.
void tst_older_receipt_store::twoWorkstationsDrawDistinctNumbers()
{
    support::Fixture fixture;
    constexpr int receipts = 15;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 1; i <= 2; ++i) {
        const QString code = u"W%1"_s.arg(i);
        workstations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), code, [code, i](const QSqlDatabase &conn) {
                QString patient;
                for (int r = 0; r < receipts; ++r) {
                    auto receipt =
                        consultation(code + QString::number(r), r % 3 == 2 ? patient : QString());
                    if (i == 2) {
                        receipt.kind = OlderReceiptKind::Procedure;
                        receipt.lines = {{u"P1"_s, u"DRESSING"_s, Money::whole(150)}};
                    }
                    patient =
                        outdoor::saveOlderReceipt(conn, receipt, {code, code, u"2026"_s}).patientNo;
                }
            }));
    }
    for (const auto &workstation : workstations)
        workstation->start();
    for (const auto &workstation : workstations) {
        QVERIFY(workstation->wait(120000));
        QCOMPARE(workstation->failure, QString());
    }
    QSet<int> numbers;
    auto query = db::run(fixture.db(),
                         u"SELECT SnoYear FROM OutDoorConsult UNION ALL SELECT SnoYear FROM"
                         u" OutDoorProc"_s);
    while (query.next())
        numbers.insert(query.value(0).toInt());
    QCOMPARE(numbers.size(), 2 * receipts);
    QCOMPARE(*std::max_element(numbers.cbegin(), numbers.cend()), 2 * receipts);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), receipts);
    const int patients = fixture.count(u"OutDoor"_s);
    QCOMPARE(patients, 2 * (receipts - receipts / 3));
    QCOMPARE(rows(u"SELECT COUNT(DISTINCT PatientCode) FROM OutDoor"_s), QString::number(patients));
}

// Document 1 prints the older receipt of its number, with its patient, whatever the receipt
// printer switch says, and never a per-year row of the same number.
void tst_older_receipt_store::consultationBillOfTheOlderReceipt()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    run(u"INSERT INTO Doctor (Code, Name, Consultant, Fees) VALUES ('D1', 'DR. SEN', 1, 300)"_s);
    outdoor::saveOlderReceipt(conn, consultation(u"ravi"_s), clerk);
    run(u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, FYear, ConFees) VALUES ('1', '1',"
        u" '2027', 999)"_s);
    core::globals().gstrCurrentYear = u"2027"_s;
    for (const bool onDosPrinter : {false, true}) {
        core::globals().gblnReceiptOnDOSPrinter = onDosPrinter;
        reports::PrintYearlessDocument(1, u"1"_s);
        const QString printed =
            QString::fromUtf8(support::fileBytes(platform::settings::homeFile(u"ODBill.txt"_s)));
        QVERIFY2(printed.contains(u"RAVI"_s) && printed.contains(u"DR. SEN"_s)
                     && printed.contains(u"330"_s) && !printed.contains(u"999"_s),
                 qPrintable(printed));
        for (auto *preview : support::topLevels<reports::frmShowReport>())
            delete preview;
    }
    QCOMPARE(fixture.messages().texts(), QStringList());
}

HOSPITAL_TEST(tst_older_receipt_store)
#include "tst_older_receipt_store.moc"
