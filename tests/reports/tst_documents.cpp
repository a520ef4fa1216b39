/*
 * Prints each document over one set of stored rows and compares what it writes, or sends raw to
 * the printer, with golden files. For most tests fieldsFor gives what the document's window would
 * show, print sets up the database and the globals, runs the document and returns its bytes and
 * messages, and workedFigure adds a sum reckoned by hand, so that a golden file taken from a wrong
 * run does not pass unseen. Tests that break the data, leave out the window or add a visit of an
 * earlier year set up their own fixture. The edition and the printer choice travel through
 * core::globals(), which must be set before the print begins.
 */
#include "document_rows.h"
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/home.h>
#include <reports/catalogue.h>
#include <reports/documents/admission_sheet.h>
#include <reports/documents/cash_bill.h>
#include <reports/documents/final_bills.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

#include <functional>

// Lets the key be a column of a data table and be fetched from it. The macro has to stand outside
// any namespace and before the first use of the type there.
Q_DECLARE_METATYPE(core::DocumentKey)

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

// The fields the window of each document shows.
DocumentFields fieldsFor(int number)
{
    DocumentFields fields;
    // The default branch below replaces this with the 14th for the documents of the admission.
    fields.date = QDate(2026, 6, 15);
    switch (number) {
    case 1:
        fields.key = u"21"_s;
        break;
    case 2:
    case 301:
        fields.key = u"15"_s;
        fields.referredBy = u"BINA SHAH"_s;
        fields.patient.salutation = u"Mr."_s;
        fields.patient.name = u"RAVI KUMAR"_s;
        fields.patient.fhName = u"SURESH KUMAR"_s;
        fields.patient.age = u"34"_s;
        fields.patient.agePeriod = u"Years"_s;
        fields.patient.sex = u"Female"_s;
        fields.regNo = u"R-77"_s;
        fields.cardNo = u"C9"_s;
        break;
    case 31:
    case 33:
        // Keys are texts and keep their leading zeros, here as in 012 below, where the figure
        // expected is that of visit 12.
        fields.key = u"007"_s;
        break;
    case 32:
    case 211:
        fields.key = u"3"_s;
        break;
    case 201:
        fields.key = u"012"_s;
        break;
    case 206:
        fields.key = u"2"_s;
        break;
    default: // the admission's documents
        // The key is the patient's code, not a serial. Together with ipdNo it names the same stay
        // as the key P100, 42, 2026 in the test that prints without a window.
        fields.key = u"P100"_s;
        fields.date = QDate(2026, 6, 14);
        fields.ipdNo = u"42"_s;
        fields.regNo = u"15"_s;
        fields.category = u"GENERAL"_s;
        fields.patient.name = u"RAVI KUMAR"_s;
        fields.patient.fhName = u"SURESH KUMAR"_s;
        fields.patient.age = u"34"_s;
        fields.patient.agePeriod = u"Years"_s;
        fields.patient.sex = u"Male"_s;
        fields.patient.add1 = u"12 MAIN ROAD"_s;
        fields.patient.add3 = u"MYSORE"_s;
        fields.admissionTime = u"09:30"_s;
        fields.provisionalDiagnosis = u"FEVER"_s;
        fields.result = u"CURED"_s;
        break;
    }
    return fields;
}

// Holds copies of what a run gave, so that it can be checked after the fixture that produced it is
// gone.
struct Run
{
    QByteArray bytes;
    QStringList messages;
};

// Prints the document for the window in the edition, to the file or raw to the printer.
// With a key, prints it for the stored document with no window open.
Run print(int number,
          int edition,
          bool raw,
          const DocumentFields &fields,
          const std::optional<core::DocumentKey> &key = std::nullopt,
          bool settledStay = false,
          const std::function<void(const QSqlDatabase &)> &moreRows = {})
{
    // Each call has its own fixture, so rows added for one print do not show in the next.
    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    // The order matters: moreRows runs last, so that a test can add to what the settled stay
    // brought, such as a fourth line on bill 9.
    if (settledStay)
        support::addSettledStay(fixture.db());
    if (moreRows)
        moreRows(fixture.db());
    support::setCompany();
    // These are read while the document prints, so they are set before either print call. The
    // catalogue entry is used without a check, so number has to be one that findReport knows.
    auto &globals = core::globals();
    globals.gintCoCode = edition;
    globals.gstrCurrentYear = u"2026"_s;
    globals.gblnReportsOnDOSPrinter = raw;
    // The report engine stands in for these while receipts do not go to the dot-matrix printer.
    globals.gblnReceiptOnDOSPrinter = findReport(number)->hasEngineTwin;
    // With a key this window is not handed on. The by-key test leaves its fields empty as well, so
    // whatever is printed there must come from the stored rows.
    support::DocumentWindow window(fields);
    if (key)
        PrintDocument(number, *key, nullptr);
    else
        PrintReport(number, &window);
    Run run;
    run.messages = fixture.messages().texts();
    // A raw run is read from the fixture's printer, any other from the file the catalogue names
    // for the document in the home folder.
    run.bytes =
        raw ? fixture.printer().raw
            : support::fileBytes(platform::settings::homeFile(findReport(number)->fileName));
    // The previews are closed while the fixture is still alive; at the return it goes, and its
    // database with it.
    support::closePreviews();
    return run;
}

// A figure each document prints, worked out by hand from the document rows.
QString workedFigure(int number, int edition, const QString &key)
{
    // A number without a case gets an empty text, which is found in whatever bytes are searched. A
    // document added to the golden test therefore needs its own case here, or its figure checks
    // nothing.
    switch (number) {
    case 1: // registration 50 and consultation 300, less the discount of 25
        return u"325.00"_s;
    case 2:
        if (key == u"16") // 100 + 101 + ... + 110 = 1155, and 12345.50
            return u"13500.50"_s;
        // 150 + 300 + 200 + 50 + 75.50 + 100 + 999 = 1874.50; less the refund of 100, less the
        // discount of 50. Edition 13 shows no refund; edition 11 gives the sum before the
        // discount in words.
        if (edition == 13)
            return u"1824.50"_s;
        // For edition 11, 1874.50 less 100 is 1774.50. The words stop before the paise, since the
        // page need only contain them. For the others a further 50 off gives 1724.50.
        return edition == 11 ? u"Rupees One Thousand Seven Hundred Seventy Four"_s : u"1724.50"_s;
    case 10: // admitted on 10 June at 9:30
        return u"10/06/2026  Time   :9:30"_s;
    case 31: // 2000 + 15000 + 5000 + 1200 + 600 + 450 + 1250.50 = 25500.50, printed whole
        return u"25501"_s;
    case 32: // receipt 3
        return u"10000.00"_s;
    case 33: // 300 + 80 + 20
        return u"400.00"_s;
    // The half rupee goes up: 28000.50 is printed as 28001, as 25500.50 is printed as 25501 on the
    // bill.
    case 52: // as 520, printed whole
        return u"28001"_s;
    case 170: // the stay's amount
        return u"Adm. Reg. Charge:150"_s;
    case 201: // the doctor's fee of visit 12
        return u"Rs.300/-"_s;
    case 206: // refund 2
        return u"250.00"_s;
    case 211: // 500 + 300, less the discount of 100
        return u"700.00"_s;
    case 301: // the registration and card of visit 15
        return u"Reg. No.R-77  C9"_s;
    case 520: // the bill's 25500.50, room 4 x 500, nursing 4 x 100, oxygen 2 x 250 + 100 for the
              // first time, less the discount of 500
        return u"28000.50"_s;
    default:
        return QString();
    }
}

} // namespace

// Covers each document from its ordinary print, compared with golden files, through missing and
// broken data, prints by key and visits of an earlier year, to the parts that work without a
// print: the grouping of charges, the breaking of the consent text and the grouping of the
// itemised bill. A slot whose name ends in _data fills the table for the slot of the same name,
// which then runs once for each row.
class tst_documents : public QObject
{
    Q_OBJECT

private slots:
    void documentMatchesGolden_data();
    void documentMatchesGolden();
    void missingDocumentPrintsNothing_data();
    void missingDocumentPrintsNothing();
    void failureIsToldUnderTheDocumentsName_data();
    void failureIsToldUnderTheDocumentsName();
    void windowWithoutFieldsPrintsNothing();
    void documentByKeyPrintsWithoutWindow_data();
    void documentByKeyPrintsWithoutWindow();
    void earlierYearsVisitPrintsItsOwnBill();
    void consultationsGroupByDoctor_data();
    void consultationsGroupByDoctor();
    void consentIsBrokenAndJustified();
    void itemisedGroupsAsTheScratchTableSortsThem();
    void billsTakeTheirDiscountsOff_data();
    void billsTakeTheirDiscountsOff();
    void typedBillLinesPrintTheirOwnText_data();
    void typedBillLinesPrintTheirOwnText();
};

void tst_documents::documentMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("key");    // empty: the document's own
    QTest::addColumn<QString>("figure"); // worked out by hand from the document rows

    // The row's name is also the name of its golden file, so it must be unique and must not change
    // without the file. Document 2 in edition 3 with key 16 is "2_e3_16", and document 2 in
    // edition 11 printed raw is "2_e11_raw". The figure is worked out here with the same key.
    const auto add = [](int number, int edition, bool raw = false, const QString &key = {}) {
        const QString name = u"%1_e%2%3%4"_s.arg(number).arg(edition).arg(
            key.isEmpty() ? QString() : u"_"_s + key, raw ? u"_raw"_s : QString());
        QTest::newRow(qPrintable(name))
            << number << edition << raw << key << workedFigure(number, edition, key);
    };
    // The cash bill has a golden file for each of these editions, as its layout and its sums
    // differ between them.
    for (const int edition : {3, 1, 5, 9, 11, 13, 101})
        add(2, edition);
    add(2, 3, true);
    add(2, 11, true);
    // A key of its own replaces the one from fieldsFor: visit 16 here, not visit 15.
    add(2, 3, false, u"16"_s); // pages, and an amount of five digits
    add(2, 1, false, u"16"_s);
    // The bill, the receipt, the final bill and the consultation bill print fixed-pitch only
    // where receipts go to the dot-matrix printer: raw, or on the screen in edition 5.
    add(31, 5);
    for (const int edition : {3, 9, 11, 101})
        add(31, edition, true);
    for (const int edition : {3, 5, 9, 11, 101})
        add(32, edition, true);
    for (const int edition : {3, 5, 9})
        add(206, edition);
    add(206, 3, true);
    for (const int edition : {3, 5, 9})
        add(33, edition);
    add(33, 9, true);
    for (const int edition : {3, 5, 9, 11, 101})
        add(211, edition);
    add(211, 3, true);
    for (const int edition : {3, 11, 101})
        add(52, edition, true);
    // The itemised bill is compared only as a file, in two editions; the final bill above only
    // raw.
    add(520, 1);
    add(520, 3);
    add(1, 3, true);
    for (const int number : {10, 170, 201, 301}) {
        add(number, 3);
        add(number, 3, true);
    }
}

// The text a document writes into its file, or sends raw to the printer, from the fixture rows.
void tst_documents::documentMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(QString, key);
    QFETCH(QString, figure);

    DocumentFields fields = fieldsFor(number);
    // An empty key leaves the one fieldsFor chose; the other fields stay as they are in both
    // cases.
    if (!key.isEmpty())
        fields.key = key;
    const Run run = print(number, edition, raw, fields);
    // Checked first, so that a document that gave up is shown by its message and not by a golden
    // file that does not match.
    QCOMPARE(run.messages, QStringList());
    // The figure is looked for apart from the golden file, so a golden file renewed from a wrong
    // sum still fails here.
    QVERIFY2(run.bytes.contains(figure.toLatin1()), qPrintable(figure));
    // The cash bills' "For:" line carries its condensed-print code in a file too.
    if ((number == 2 || number == 33 || number == 211) && run.bytes.contains("For:"))
        QVERIFY(run.bytes.contains("\x0f"
                                   "For:"));
    // Raw output, with its printer codes, is kept as .prn and the text of a file as .txt.
    const QString golden = u"documents/"_s + QString::fromLatin1(QTest::currentDataTag())
                           + (raw ? u".prn"_s : u".txt"_s);
    QVERIFY(support::matchesGolden(golden, run.bytes));
}

// Document 301 is not in this list: a visit without a bill line is a failure for it, told under
// its procedure's name in the test after this one.
void tst_documents::missingDocumentPrintsNothing_data()
{
    QTest::addColumn<int>("number");
    for (const int number : {1, 2, 10, 31, 32, 33, 52, 201, 206, 211, 520})
        QTest::addRow("%d", number) << number;
}

void tst_documents::missingDocumentPrintsNothing()
{
    QFETCH(int, number);
    DocumentFields fields = fieldsFor(number);
    // Only the key is changed. The window still shows a name, and for the admission's documents a
    // serial too, and none of that may be enough to print a page.
    fields.key = u"404"_s;
    QCOMPARE(print(number, 3, false, fields).messages, QStringList{u"Nothing to print"_s});
}

// Each row takes away the rows its document depends on and leaves the document itself in place, so
// the print starts and then fails inside the procedure named in the last column.
void tst_documents::failureIsToldUnderTheDocumentsName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("broken"); // made before the run
    QTest::addColumn<QString>("procedure");

    QTest::newRow("bill of a patient without admission")
        << 31 << u"7"_s << u"DELETE FROM Indoor"_s << u"PrintIndoorBill"_s;
    QTest::newRow("receipt of a patient without admission")
        << 32 << u"3"_s << u"DELETE FROM Indoor"_s << u"PrintIndoorReceipt"_s;
    QTest::newRow("requisition for a visit of no bill line")
        << 301 << u"15"_s << u"DELETE FROM OutDoorProcBill"_s
        << u"ReportRequisitionForFreeMedicine"_s;
}

// The failure is told once and the run delivers nothing: the file of the run before stays.
void tst_documents::failureIsToldUnderTheDocumentsName()
{
    QFETCH(int, number);
    QFETCH(QString, key);
    QFETCH(QString, broken);
    QFETCH(QString, procedure);

    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    core::globals().gstrCurrentYear = u"2026"_s;
    core::globals().gblnReceiptOnDOSPrinter = true; // the fixed-pitch documents
    // Run after the rows are in and before the print, so that the document finds its tables but
    // not what it needs in them.
    db::run(fixture.db(), broken);
    DocumentFields fields = fieldsFor(number);
    fields.key = key;
    support::DocumentWindow window(fields);
    PrintReport(number, &window);
    // Exactly one message: a failure told again by a caller on the way up would make two.
    QCOMPARE(fixture.messages().shown.size(), 1);
    // Only the end of the message is compared, as the text before it depends on what went wrong.
    QVERIFY2(fixture.messages().lastText().endsWith(u"in module:"_s + procedure),
             qPrintable(fixture.messages().lastText()));
    // Neither way to the printer may have been used, the rendered pages or the raw bytes.
    QVERIFY(fixture.printer().printed.isEmpty());
    QVERIFY(fixture.printer().raw.isEmpty());
}

// A plain widget has no document fields to offer. The failure is expected from sendReportTo, the
// common way in, and not from the procedure of document 2.
void tst_documents::windowWithoutFieldsPrintsNothing()
{
    support::Fixture fixture;
    QWidget window;
    PrintReport(2, &window);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:sendReportTo"_s));
}

// The row names repeat names from documentMatchesGolden on purpose: both tests read the same
// golden file, which is what proves that the two ways of printing agree. A key holds the patient's
// code, the serial and the financial year; documents found by their serial leave the code empty.
void tst_documents::documentByKeyPrintsWithoutWindow_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<core::DocumentKey>("key");
    const core::DocumentKey stay{u"P100"_s, u"42"_s, u"2026"_s};
    QTest::newRow("2_e3") << 2 << 3 << core::DocumentKey{{}, u"15"_s, u"2026"_s};
    QTest::newRow("2_e13") << 2 << 13 << core::DocumentKey{{}, u"15"_s, u"2026"_s};
    QTest::newRow("33_e3") << 33 << 3 << core::DocumentKey{{}, u"007"_s, u"2026"_s};
    QTest::newRow("211_e3") << 211 << 3 << core::DocumentKey{{}, u"3"_s, u"2026"_s};
    QTest::newRow("31_e3_raw") << 31 << 3 << core::DocumentKey{{}, u"007"_s, u"2026"_s};
    QTest::newRow("10_e3") << 10 << 3 << stay;
    QTest::newRow("52_e3_raw") << 52 << 3 << stay;
    QTest::newRow("520_e1") << 520 << 1 << stay;
}

// A document asked for by its key and year, with no window, prints what the window's print
// of the same stored document prints.
void tst_documents::documentByKeyPrintsWithoutWindow()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(core::DocumentKey, key);
    // The way of printing is read from the row's name, so it cannot disagree with the golden file
    // that the same name chooses.
    const bool raw = QByteArray(QTest::currentDataTag()).endsWith("_raw");
    // Empty fields go in with the key, so a value taken from the window would be missing from the
    // page.
    const Run run = print(number, edition, raw, {}, key);
    QCOMPARE(run.messages, QStringList());
    const QString golden = u"documents/"_s + QString::fromLatin1(QTest::currentDataTag())
                           + (raw ? u".prn"_s : u".txt"_s);
    QVERIFY(support::matchesGolden(golden, run.bytes));
}

// The desk shows a visit of an earlier year whose serial this year's visit also bears: its
// bill is the earlier year's.
void tst_documents::earlierYearsVisitPrintsItsOwnBill()
{
    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    support::setCompany();
    core::globals().gintCoCode = 3;
    core::globals().gstrCurrentYear = u"2026"_s;
    // This visit shares serial 15 with the one from addDocumentRows. Its day, 2 March 2026, also
    // lies in the calendar year 2026, so only the financial year 2025 and the patient's code tell
    // the two apart.
    support::insertRows(fixture.db(),
                        u"OutDoor"_s,
                        {u"SnoYear"_s,
                         u"PatientCode"_s,
                         u"fYear"_s,
                         u"Salutation"_s,
                         u"Name"_s,
                         u"Age"_s,
                         u"AgePeriod"_s,
                         u"Day"_s,
                         u"Month"_s,
                         u"Year"_s},
                        {{u"15"_s,
                          u"2025-15"_s,
                          u"2025"_s,
                          u"Mrs."_s,
                          u"LATA RAO"_s,
                          u"61"_s,
                          u"Years"_s,
                          u"02"_s,
                          u"03"_s,
                          u"2026"_s}});
    support::insertRows(fixture.db(),
                        u"OutDoorProc"_s,
                        {u"SnoYear"_s, u"SnoOldYear"_s, u"fYear"_s, u"Discount"_s},
                        {{u"15"_s, u"15"_s, u"2025"_s, 0}});
    // One line of 75 with no discount. The bill of this year's visit 15 comes to 1724.50, so a
    // mix-up of the years shows at once.
    support::insertRows(
        fixture.db(),
        u"OutDoorProcBill"_s,
        {u"SnoYear"_s, u"fYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
        {{u"15"_s, u"2025"_s, 1, 1, u"P1"_s, 75}});
    // The fields of this year's visit 15 with another name put in; the serial they show is the
    // same for both visits.
    DocumentFields desk = fieldsFor(2);
    desk.patient.salutation = u"Mrs."_s;
    desk.patient.name = u"LATA RAO"_s;
    support::DocumentWindow window(desk);
    // Key and window are both given here. The current year stays 2026, so the year 2025 can come
    // only from the key.
    PrintDocument(2, {u"2025-15"_s, u"15"_s, u"2025"_s}, &window);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QVERIFY(support::matchesGolden(
        u"documents/2_e3_2025.txt"_s,
        support::fileBytes(platform::settings::homeFile(findReport(2)->fileName))));
    support::closePreviews();
}

// The expected texts join the particulars and the amount with "=", so a changed name, sum or order
// shows in one comparison.
void tst_documents::consultationsGroupByDoctor_data()
{
    QTest::addColumn<QList<CashBillLine>>("lines");
    QTest::addColumn<QStringList>("printed"); // particulars=amount

    // A line of type 3 is a doctor's visit and carries the doctor's code. The lines made by the
    // other helper have no code.
    const auto visit = [](const QString &doctor, double fees) {
        return CashBillLine{3, doctor, u"DR "_s + doctor, core::Money::fromDouble(fees)};
    };
    const auto line = [](std::optional<int> type, const QString &name, double fees) {
        return CashBillLine{type, {}, name, core::Money::fromDouble(fees)};
    };
    // The codes "A" and "a" count as one doctor. The sum is 100 + 50 = 150, and the name printed
    // is that of the later line.
    QTest::newRow("one doctor's visits")
        << QList<CashBillLine>{visit(u"A"_s, 100), visit(u"a"_s, 50)}
        << QStringList{u"C:DR a=150.00"_s};
    QTest::newRow("two doctors") << QList<CashBillLine>{visit(u"A"_s, 100), visit(u"B"_s, 70)}
                                 << QStringList{u"C:DR A=100.00"_s, u"C:DR B=70.00"_s};
    // The 20 comes before the visit and has no text of its own; it is carried into the doctor's
    // entry, 20 + 100 = 120.
    QTest::newRow("registration joins the consultation")
        << QList<CashBillLine>{line(7, {}, 20), visit(u"A"_s, 100)}
        << QStringList{u"C:DR A=120.00"_s};
    // With no visit to join, the registration becomes an entry of its own with empty particulars,
    // after the line of type 1.
    QTest::newRow("registration alone")
        << QList<CashBillLine>{line(1, u"DRESSING"_s, 10), line(7, {}, 20)}
        << QStringList{u"DRESSING=10.00"_s, u"=20.00"_s};
    // Another doctor's line closes the entry before it even when its sum is 0. The next row shows
    // the other side: a sum of 0 at the end of the list gives no entry.
    QTest::newRow("a free consultation before another doctor's")
        << QList<CashBillLine>{visit(u"A"_s, 0), visit(u"B"_s, 70)}
        << QStringList{u"C:DR A=0.00"_s, u"C:DR B=70.00"_s};
    QTest::newRow("a free consultation last")
        << QList<CashBillLine>{visit(u"A"_s, 0)} << QStringList();
    // Type 2 is left out, while a line with no type at all is printed under its own name.
    QTest::newRow("other types print nothing")
        << QList<CashBillLine>{line(2, u"X"_s, 5), line(std::nullopt, u"BANDAGE"_s, 8)}
        << QStringList{u"BANDAGE=8.00"_s};
}

void tst_documents::consultationsGroupByDoctor()
{
    QFETCH(QList<CashBillLine>, lines);
    QFETCH(QStringList, printed);
    QStringList got;
    // The prefix is expected only before a doctor's name; the other particulars stay as they are.
    for (const doc::ChargeEntry &entry : doc::chargeEntries(lines, u"C:"_s))
        got << entry.particulars + u'=' + entry.amount.toFixed2();
    QCOMPARE(got, printed);
}

// Lines are broken at 65 characters and filled out with blanks between the words. The second line
// has 54 characters in nine words, so 11 blanks go into eight gaps and the first three gaps get
// two each. The last line of each paragraph is not filled out, and an empty line closes the text.
void tst_documents::consentIsBrokenAndJustified()
{
    const QStringList expected{
        u"Permission is hereby given for the performance of any diagnostic,"_s,
        u"biopsy,  transfusion  or  operation and for the administration of"_s,
        u"any  anaesthetic  as  may  be  advisable  in  the  course of this"_s,
        u"hospital admission."_s,
        u"I  agree  to  be admitted in ........................... and have"_s,
        u"seen   the schedule of charges. I agree to pay the same. Whatever"_s,
        u"money  and  valuables, I bring in to the hospital with me will be"_s,
        u"kept at my own risk and the hospital or the employees will not be"_s,
        u"responsible  for the same. I will abide by the regulations to the"_s,
        u"hospital."_s,
        QString(),
    };
    QCOMPARE(consentLines(65), expected);
}

// The itemised bill groups its lines in memory; the scratch table, sorted by the group, gives
// the same groups in the same order, each with the same lines.
void tst_documents::itemisedGroupsAsTheScratchTableSortsThem()
{
    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    const auto stay =
        readFinalBill(fixture.db(), u"P100"_s, QDate(2026, 6, 14), QDate(2026, 6, 15));
    // Returns from the test when the stay is not found, before it is dereferenced below.
    QVERIFY(stay);
    const QList<ItemisedLine> lines = itemisedLines(*stay);
    QList<platform::reportengine::ScratchLine> scratch;
    QStringList memory;
    // The first cell stays empty so that the group lands in Col2, which the sort uses, and the
    // particulars in Col3.
    for (const ItemisedLine &line : lines) {
        scratch.append({{QString(), line.group, line.particulars}, line.amount.toDouble()});
        memory << line.group + u'|' + line.particulars;
    }
    // Written in reverse, so that only the sort can bring them into order.
    std::reverse(scratch.begin(), scratch.end());
    const auto table = platform::reportengine::ScratchTable::Fields;
    platform::reportengine::appendScratch(db::connection(), table, scratch);
    const auto rows = platform::reportengine::readScratch(db::connection(), table, u"Col2");
    QStringList fromScratch;
    QStringList scratchGroups;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString group = rows.value(row, rows.column(u"Col2"_s)).toString();
        fromScratch << group + u'|' + rows.value(row, rows.column(u"Col3"_s)).toString();
        // A group is noted only where it differs from the one before. If the sort left one group
        // in two places, its name would appear twice and the comparison would fail.
        if (scratchGroups.isEmpty() || scratchGroups.last() != group)
            scratchGroups << group;
    }
    // The same rule over the lines in memory, in the order itemisedLines gave them and with no
    // sort, so a scattered group shows here too.
    QStringList memoryGroups;
    for (const ItemisedLine &line : lines) {
        if (memoryGroups.isEmpty() || memoryGroups.last() != line.group)
            memoryGroups << line.group;
    }
    // Written out as well as compared, because two lists with the same mistake would still be
    // equal. The names stand in alphabetical order.
    QCOMPARE(memoryGroups,
             (QStringList{u"Doctor Visit"_s,
                          u"Equipment Charges"_s,
                          u"Investigation Charges"_s,
                          u"Nursing Charges"_s,
                          u"Operative Procedure"_s,
                          u"Other / OT Charges"_s,
                          u"Procedure"_s,
                          u"Room Charges"_s}));
    QCOMPARE(scratchGroups, memoryGroups);
    // The order within a group is not the sort's: the same lines, whatever their order.
    std::sort(memory.begin(), memory.end());
    // Both lists are sorted, so this compares which lines each group has and how often, whatever
    // their order.
    std::sort(fromScratch.begin(), fromScratch.end());
    QCOMPARE(fromScratch, memory);
}

void tst_documents::billsTakeTheirDiscountsOff_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("printed"); // lines, or the part of a line, the page holds

    // Builds a whole printed row: an empty serial column, the label filled to 38 characters and
    // the amount set right in 12. A shifted column fails as a wrong amount does.
    const auto amountLine = [](const QString &label, const QString &amount) {
        return u"|  |          "_s + label.leftJustified(38) + u'|' + amount.rightJustified(12)
               + u'|';
    };
    // Bill 9 comes to 560, less its discount of 60, which leaves 500 in figures and in words.
    const QStringList bill{amountLine(u"Total"_s, u"560"_s),
                           amountLine(u"Discount"_s, u"60"_s),
                           amountLine(u"Total Amount"_s, u"500"_s),
                           u"Rupees Five Hundred  Only"_s};
    // The same four lines must appear on the raw bill of edition 3 and on the cash bill that
    // edition 5 writes to its file.
    QTest::newRow("indoor bill") << 31 << 3 << true << u"9"_s << bill;
    QTest::newRow("cash bill") << 31 << 5 << false << u"9"_s << bill;
    // 200 + 60 + 300 + 3000 + 400, less the bill's own 60.
    QTest::newRow("final bill") << 52 << 3 << true << u"P200"_s
                                << QStringList{u"| 2|FILLING              |          60|"_s,
                                               u"|  |DISCOUNT (-)         |-         60|"_s,
                                               u"|  |         Total       |        3900|"_s,
                                               u"|  |RECEIPTS             |        3900|"_s};
    // The total is the 3900 of the final bill above, but with its paise, as this document does not
    // print whole rupees.
    QTest::newRow("itemised final bill")
        << 520 << 3 << false << u"P200"_s
        << QStringList{u"|  |Bill 9               |04/06/2026           |          60|"_s,
                       u"Total       |     3900.00|"_s};
}

// What the bill asks is its lines less its own discount; the final bill takes the bills' own
// discounts off with the receipts', as the patient's account does.
void tst_documents::billsTakeTheirDiscountsOff()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(QString, key);
    QFETCH(QStringList, printed);
    DocumentFields fields = fieldsFor(number);
    fields.key = key;
    // The last argument adds the settled stay, which brings bill 9 and patient P200; the ordinary
    // document rows alone do not serve these keys.
    const Run run = print(number, edition, raw, fields, std::nullopt, true);
    QCOMPARE(run.messages, QStringList());
    const QString page = QString::fromLatin1(run.bytes);
    // The texts not found are gathered before the check, so one failure lists them all with the
    // page they were sought in.
    QStringList missing;
    for (const QString &text : printed) {
        if (!page.contains(text))
            missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n') + u"\n\n"_s + page));
}

// The column for the particular is 43 characters wide on the indoor bill and 48 on the cash bill,
// and the text must fill it to the bar.
void tst_documents::typedBillLinesPrintTheirOwnText_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("width"); // of the particular
    QTest::newRow("indoor bill") << 3 << true << 43;
    QTest::newRow("cash bill") << 5 << false << 48;
}

// The lines whose text the clerk typed (operation theatre, dental, registration) print that text
// beside their amounts, as the master's lines print the master's names.
void tst_documents::typedBillLinesPrintTheirOwnText()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(int, width);
    DocumentFields fields = fieldsFor(31);
    fields.key = u"9"_s;
    const Run run = print(31, edition, raw, fields, std::nullopt, true, [](const QSqlDatabase &db) {
        support::addBillLine(db, u"9"_s, {4, 7, u"Registration"_s, QString(), 1, 50, 50});
    });
    QCOMPARE(run.messages, QStringList());
    const QString page = QString::fromLatin1(run.bytes);
    QStringList missing;
    // The first line has its name from the master, the others the text typed for them; all four
    // must look the same on the page.
    for (const auto &[serial, text] : {std::pair{1, u"DRESSING"_s},
                                       std::pair{2, u"OT charges"_s},
                                       std::pair{3, u"Filling"_s},
                                       std::pair{4, u"Registration"_s}}) {
        const QString line = u"|%1|%2|"_s.arg(serial, 2).arg(text.leftJustified(width));
        if (!page.contains(line))
            missing << line;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n') + u"\n\n"_s + page));
}

HOSPITAL_TEST(tst_documents)
#include "tst_documents.moc"
