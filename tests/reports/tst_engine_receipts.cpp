/*
 * Follows stored hospital documents on their way to paper: feeders turn database rows into
 * numbered lines and header values, the lines pass through the scratch table Fields, and a report
 * window or the fixture's printer receives the result. Some tests compare the feeders' plain
 * values, while others go through PrintReport, the CrystalReport functions or the window registry
 * and read back messages, windows, printed names and scratch rows. Tests that use the database
 * build their own Fixture and seed it with addDocumentRows before they change or delete rows.
 * Workstation settings are process-wide globals, so setWorkstation has to run before the code that
 * reads them. Several tests count open report windows, which is why cleanup removes leftovers.
 */
#include "document_rows.h"
#include "report_fixture.h"

#include <core/calc/account_store.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/patient_texts.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <reports/documents/engine_receipts.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/layouts/frmRptReceiptFinalBill.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
using platform::reportengine::ScratchLine;
using platform::reportengine::ScratchTable;
using support::insertRows;

// The report-engine receipts and bills: the rows and header values each feeder reads from the
// stored document, and what the dispatcher and the record card show or print.
class tst_engine_receipts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and after each data row of a data-driven one.
    // It pairs a slot with its table by name, X with X_data, so a rename has to cover both.
    void cleanup();
    void patientTexts_data();
    void patientTexts();
    void receiptRows_data();
    void receiptRows();
    void feederRows_data();
    void feederRows();
    void finalBillOverTwoYearsMatchesWorkedFigures();
    void dispatcherMakesTheEngineDocuments_data();
    void dispatcherMakesTheEngineDocuments();
    void earlierYearsVisitPrintsItsOwnLines();
    void failureIsToldUnderTheFeedersName();
    void missingVisitLeavesTheHeaderEmpty_data();
    void missingVisitLeavesTheHeaderEmpty();
    void receiptWithoutItsStayIsNotShown();
    void deskReceiptShowsTheAddress();
    void billsStateWhatThePatientOwes();
    void blankRowsPrintNoAmountAndTheBoxCloses_data();
    void blankRowsPrintNoAmountAndTheBoxCloses();
    void finalBillTotalIsWhatTheAccountOwes();
    void twoWorkstationsPrintTheirOwnLines();
    void recordCardOfAVisit_data();
    void recordCardOfAVisit();
};

namespace {

// A row as "Col1|Col2|Col3|Col11"; an amount not written as "-".
QString rowText(const ScratchLine &row)
{
    // value() gives an empty string for a column the row does not have, so a short row compares as
    // empty fields instead of stopping the test.
    const auto text = [&row](int index) { return row.texts.value(index); };
    // The four-argument form of arg() replaces the markers in one pass, so a percent sign in a
    // description is not taken for a marker. QString::number keeps six significant digits for a
    // floating-point value by default: 1250.5 compares exactly, but 12345.67 would compare as
    // 12345.7, so expected amounts should stay within six digits.
    return u"%1|%2|%3|%4"_s.arg(
        text(0), text(1), text(2), row.col11 ? QString::number(*row.col11) : u"-"_s);
}

QStringList rowTexts(const QList<ScratchLine> &rows)
{
    QStringList texts;
    for (const ScratchLine &row : rows)
        texts << rowText(row);
    return texts;
}

// The header values of the receipt window, in the order the feeders set them.
QString membersText(const ReceiptMembers &m)
{
    // Twelve fields joined by eleven bars, so empty ones show as neighbouring bars. Feeders reuse
    // fields for other content: the indoor bill puts the ward in strTime, and in edition 1 the
    // doctor in strAge, while the final bill puts the discharge date in strTime and bed and ward
    // in strRef.
    return QStringList{QString::number(m.intReportType),
                       m.strDate,
                       m.strTime,
                       m.strSlNo,
                       m.strRef,
                       m.strName,
                       m.strAge,
                       m.strPatientAddress,
                       m.strPatientAdd2,
                       m.strPatientAdd3,
                       m.strUHID,
                       m.blnIsEmergency ? u"E"_s : QString()}
        .join(u'|');
}

// The doctor's desk's visit 12 gets its bill header and patient particulars.
void addConsultationHeader(const QSqlDatabase &db)
{
    // The discount of 20 here becomes the row "  |Discount||-20" of the consultation receipt.
    insertRows(db,
               u"OutDoorProcC"_s,
               {u"SnoYear"_s, u"SnoOldYear"_s, u"PatientCode"_s, u"fYear"_s, u"Discount"_s},
               {{u"12"_s, u"12"_s, u"2026-12"_s, u"2026"_s, 20}});
    // The receipt prints this RegistrationNo, OPD-77, and not the code R7 that the visit stores.
    // The link is made by the RegNo set in the update below.
    insertRows(db,
               u"Registration"_s,
               {u"Code"_s, u"RegistrationNo"_s, u"fYear"_s},
               {{u"R7"_s, u"OPD-77"_s, u"2026"_s}});
    QSqlQuery update(db);
    // The visit must already be there, so addDocumentRows comes first: an update that matches no
    // row still succeeds, and the mistake would show only in the header comparison. The values
    // pick edge cases: minute 5 has to print as 9:05, and age 2.5 has to round to 2.
    QVERIFY(update.prepare(u"UPDATE OutDoorC SET TimeHr = 9, timeMin = 5, FHName = 'RAJ',"
                           " Salutation = 'Mrs.', Age = '2.5', RegNo = 'R7', IsEmergency = 1,"
                           " Add1 = 'HILL ROAD' WHERE SnoYear = '12'"_s));
    // A failed check returns from this helper alone. It marks the test as failed, but the calling
    // test goes on.
    QVERIFY(update.exec());
}

// Puts the globals into one known state for the given edition. They outlive a test, so a test that
// changes one afterwards, such as the raw printer flag or the current year, does so after this
// call and relies on the next call to undo it.
void setWorkstation(int edition)
{
    auto &globals = core::globals();
    globals.gintCoCode = edition;
    globals.gstrCurrentYear = u"2026"_s;
    // A fixed day keeps printed names predictable, as in "Outdoor Bill 15 2026-06-15".
    globals.gdtmToday = QDate(2026, 6, 15);
    // Both switches start off so that a document takes the report-engine route. The dispatcher
    // test turns the raw printer on later to see the other route.
    globals.gblnPrintSingleBill = false;
    globals.gblnReceiptOnDOSPrinter = false;
}

} // namespace

void tst_engine_receipts::cleanup()
{
    // The twin is not part of a Fixture, so it is set back to empty here and does not carry over
    // into the next row or test.
    setEngineTwin({});
    // Windows opened by the functions under test have no owner in the test. One left open, for
    // example after a check failed halfway, would upset the next test that expects exactly one
    // window.
    for (QWidget *window : support::topLevels<ReportWindow>())
        delete window;
}

void tst_engine_receipts::patientTexts_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    using core::NameStyle;
    using Relation = NameStyle::Relation;
    // The salutation and name stay fixed, so a row differs only in the father's or husband's name,
    // the blank after the salutation and the relation style.
    const auto name = [](const QString &fh, bool blank, Relation relation) {
        return core::patientName(u"Mrs."_s, u"LATA"_s, fh, {blank, relation});
    };
    QTest::newRow("joined, always")
        << name(u"RAM"_s, false, Relation::Always) << u"Mrs.LATA  W/O  RAM"_s;
    // The relation is written even with nothing to follow it, so the expected text ends in two
    // spaces.
    QTest::newRow("always, no F/H name")
        << name({}, false, Relation::Always) << u"Mrs.LATA  W/O  "_s;
    // A name of two spaces counts as no name: the relation is dropped, not printed with blanks
    // after it.
    QTest::newRow("with F/H name only")
        << name(u"  "_s, false, Relation::WithFHName) << u"Mrs.LATA"_s;
    QTest::newRow("blank, with F/H name")
        << name(u"RAM"_s, true, Relation::WithFHName) << u"Mrs. LATA  W/O  RAM"_s;
    QTest::newRow("slash") << name(u"RAM"_s, false, Relation::Slash) << u"Mrs.LATA  /  RAM"_s;
    // The relation word comes from the salutation, W/O for Mrs. above. One that does not decide it
    // gets the combined form.
    QTest::newRow("unknown salutation")
        << core::patientName(u"Dr."_s, u"X"_s, u"Y"_s, {false, Relation::Always})
        << u"Dr.X  S/D/W / O  Y"_s;
    using core::AgeStyle;
    // Together with the next row this fixes the rounding of halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4. Ordinary rounding up would give 3 for the first.
    QTest::newRow("2.5") << core::ageText(u"2.5"_s, u"Years"_s, AgeStyle::Rounded) << u"2 Years"_s;
    QTest::newRow("3.5") << core::ageText(u"3.5"_s, u"Years"_s, AgeStyle::Rounded) << u"4 Years"_s;
    // Empty and non-numeric ages both become 0, and the blank before the period stays even when
    // the period is empty. This is where the "0 " in the headers of missing visits comes from.
    QTest::newRow("empty rounded")
        << core::ageText({}, u"Days"_s, AgeStyle::Rounded) << u"0 Days"_s;
    QTest::newRow("not a number") << core::ageText(u"abc"_s, {}, AgeStyle::Rounded) << u"0 "_s;
    QTest::newRow("as stored") << core::ageText(u"2.5"_s, u"Years"_s, AgeStyle::AsStored)
                               << u"2.5 Years"_s;
    // Unlike the rounded style, an empty age stays empty here and leaves only the blank and the
    // period.
    QTest::newRow("empty as stored")
        << core::ageText({}, u"Years"_s, AgeStyle::AsStored) << u" Years"_s;
    // Minutes are padded to two digits and hours are not. The separator is a colon unless another
    // is passed, as in the last row.
    QTest::newRow("9:05") << core::timeText(u"9"_s, u"5"_s) << u"9:05"_s;
    QTest::newRow("14:30") << core::timeText(u"14"_s, u"30"_s) << u"14:30"_s;
    QTest::newRow("22:00") << core::timeText(u"22"_s, u"0"_s) << u"22:00"_s;
    QTest::newRow("22 : 03") << core::timeText(u"22"_s, u"3"_s, u" : ") << u"22 : 03"_s;
}

void tst_engine_receipts::patientTexts()
{
    // The texts were already made while the table was built, so this only compares them.
    QFETCH(QString, made);
    QFETCH(QString, expected);
    QCOMPARE(made, expected);
}

void tst_engine_receipts::receiptRows_data()
{
    QTest::addColumn<QList<ReceiptLine>>("lines");
    QTest::addColumn<std::optional<core::Money>>("discount");
    QTest::addColumn<QList<core::Money>>("refunds");
    QTest::addColumn<int>("padTo");
    QTest::addColumn<QStringList>("expected");
    using core::Money;
    // A line is a kind, a description and an amount. Kind 3 gets "Con.: Dr." before the name, and
    // the others here print their description as given.
    const QList<ReceiptLine> three{{3, u"RAO"_s, Money::whole(100)},
                                   {1, u"DRESSING"_s, Money::whole(50)},
                                   {4, u"X-RAY"_s, Money::fromDouble(150.5)}};
    const QStringList threeRows{u"1|Con.: Dr.RAO||100"_s, u"2|DRESSING||50"_s, u"3|X-RAY||150.5"_s};
    // A padding row holds two spaces in each text column and no amount. The indoor bill pads with
    // empty strings instead, so the two forms are not interchangeable in the expected lists.
    const QString blank = u"  |  |  |-"_s;
    QTest::newRow("three lines") << three << std::optional<Money>() << QList<Money>() << 0
                                 << threeRows;
    // A line of kind 2 is left out but still uses up its number, so the rows go 1, 3, 4, 5. A line
    // without a kind prints like an ordinary one, and kind 7 with an empty description prints as
    // Registration Fees.
    QTest::newRow("kind 2 leaves a gap")
        << QList<ReceiptLine>{{1, u"A"_s, Money::whole(1)},
                              {2, u"OT"_s, Money::whole(9)},
                              {std::nullopt, u"TYPED"_s, Money::whole(2)},
                              {7, {}, Money::whole(20)},
                              {10, u"BCG"_s, Money::whole(3)}}
        << std::optional<Money>() << QList<Money>() << 0
        << QStringList{u"1|A||1"_s, u"3|TYPED||2"_s, u"4|Registration Fees||20"_s, u"5|BCG||3"_s};
    // A discount prints a row only when it is above zero. Zero and -5 both leave the three lines
    // unchanged, so a negative discount never turns into an added charge.
    for (const auto &[tag, discount] :
         {std::pair{"zero discount", std::optional(Money())},
          std::pair{"negative discount", std::optional(Money::whole(-5))}})
        QTest::newRow(tag) << three << discount << QList<Money>() << 0 << threeRows;
    // The bill's discount comes first, then one row for each refund in the order given. These rows
    // are also labelled Discount, carry a negative amount and take no number.
    QTest::newRow("discount 50, refunds")
        << three << std::optional(Money::whole(50))
        << QList<Money>{Money::whole(30), Money::whole(20)} << 0
        << threeRows
               + QStringList{u"  |Discount||-50"_s, u"  |Discount||-30"_s, u"  |Discount||-20"_s};
    // The discount row counts towards the padding: 3 lines + 1 discount + 5 blank rows = 9.
    QTest::newRow("padded to nine with the discount")
        << three << std::optional(Money::whole(20)) << QList<Money>() << 9
        << threeRows + QStringList{u"  |Discount||-20"_s} + QStringList(5, blank);
    // One line more than padTo: the rows are neither cut off at nine nor followed by a blank.
    QList<ReceiptLine> ten;
    for (int k = 0; k < 10; ++k)
        ten.append({1, u"P"_s, Money::whole(1)});
    QTest::newRow("ten lines, no blank row")
        << ten << std::optional<Money>() << QList<Money>() << 9 << QStringList(10, u"|P||1"_s);
}

void tst_engine_receipts::receiptRows()
{
    QFETCH(QList<ReceiptLine>, lines);
    QFETCH(std::optional<core::Money>, discount);
    QFETCH(QList<core::Money>, refunds);
    QFETCH(int, padTo);
    QFETCH(QStringList, expected);
    ReceiptRowOptions options;
    options.padTo = padTo;
    QStringList made = rowTexts(reports::receiptRows(lines, discount, refunds, options));
    // This row's expected list repeats one text ten times, so the running number is cut off each
    // made row first. The cut keeps the first bar, so "10|P||1" becomes "|P||1".
    if (QTest::currentDataTag() == QByteArray("ten lines, no blank row")) {
        for (QString &row : made)
            row = row.mid(row.indexOf(u'|'));
    }
    QCOMPARE(made, expected);
}

void tst_engine_receipts::feederRows_data()
{
    QTest::addColumn<QString>("feeder");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("members");
    const QString blank = u"  |  |  |-"_s;
    // Visit 15 as the outdoor feeder gives it: six numbered lines and the discount, seven rows in
    // all.
    const QStringList bill15{u"1|DRESSING||150"_s,
                             u"2|X-RAY CHEST||300"_s,
                             u"3|Con.: Dr.ANAND RAO||200"_s,
                             u"4|Registration Fees||50"_s,
                             u"5|BCG||75.5"_s,
                             u"6|Con.: Dr.BINA SHAH||100"_s,
                             u"  |Discount||-50"_s};
    QTest::newRow("outdoor")
        << u"outdoor"_s << 1 << u"15"_s << bill15
        << u"33|15/06/2026|0:00|15|BINA SHAH|Mr.RAVI KUMAR  S/O  |34 Years|||||"_s;
    // Edition 5 adds one blank row to the same seven, which makes the eight rows that
    // twoWorkstationsPrintTheirOwnLines finds in the scratch table.
    QTest::newRow("outdoor, edition 5")
        << u"outdoor"_s << 5 << u"15"_s << bill15 + QStringList{blank}
        << u"33|15/06/2026|0:00|15|BINA SHAH|Mr.RAVI KUMAR  S/O  |34 Years|||||"_s;
    // An unknown serial gives no rows, not even padding. The header keeps the report type and the
    // serial asked for, and the empty age reads "0 ".
    QTest::newRow("outdoor, not found")
        << u"outdoor"_s << 1 << u"99"_s << QStringList() << u"33|||99|||0 |||||"_s;
    // Three lines and six blanks make nine rows. The name carries no relation here, unlike the
    // outdoor receipt of the same patient.
    QTest::newRow("lab, registration fee printed")
        << u"lab"_s << 1 << u"7"_s
        << QStringList{u"1|X-RAY CHEST||300"_s,
                       u"2|BLOOD SUGAR||80"_s,
                       u"3|Registration Fees||20"_s}
               + QStringList(6, blank)
        << u"2|15/06/2026|0:00|7|BINA SHAH|Mr.RAVI KUMAR|34 Years|||||"_s;
    // Two lines, the discount and six blanks make nine rows. The visit details come from
    // addConsultationHeader: 2.5 prints as 2 Years, and the emergency flag gives the closing E.
    QTest::newRow("consultation")
        << u"consultation"_s << 1 << u"12"_s
        << QStringList{u"1|Con.: Dr.ANAND RAO||300"_s, u"2|DRESSING||150"_s, u"  |Discount||-20"_s}
               + QStringList(6, blank)
        << u"2|14/06/2026|9:05|12||Mrs.ASHA  W/O  RAJ|2 Years|HILL ROAD|||OPD-77|E"_s;
    // Indoor lines use the third column for the quantity, which the outdoor rows leave empty.
    const QStringList indoorLines{u"1|ROOM RENT|4|2000"_s,
                                  u"2|APPENDIX SURGERY WITH GENERAL ANAESTHESIA|1|15000"_s,
                                  u"3|Operative Procedure|1|5000"_s,
                                  u"4|Doctors Visit|4|1200"_s,
                                  u"5|X-RAY CHEST|2|600"_s,
                                  u"6|DIET|9|450"_s,
                                  u"7|OT GAS|1|1250.5"_s};
    // Seven lines and three blanks fill the indoor bill to ten rows.
    const QStringList indoorBlanks(3, u"|||-"_s);
    QTest::newRow("indoor bill")
        << u"indoorBill"_s << 1 << u"7"_s << indoorLines + indoorBlanks
        << u"31|10/06/2026|GENERAL WARD|7|42|Mr. RAVI KUMAR  S/O  SURESH KUMAR|ANAND RAO|12 MAIN ROAD||MYSORE|15|"_s;
    // Edition 5 differs in two places: the room rent line names the ward, and the age field holds
    // the age where edition 1 has the doctor. The key 007 still finds bill 7, but the header shows
    // it as typed.
    QStringList tolgarth = indoorLines;
    tolgarth[0] = u"1|ROOM RENT ( GENERAL WARD )|4|2000"_s;
    QTest::newRow("indoor bill, edition 5")
        << u"indoorBill"_s << 5 << u"007"_s << tolgarth + indoorBlanks
        << u"31|10/06/2026|GENERAL WARD|007|42|Mr. RAVI KUMAR  S/O  SURESH KUMAR|34 Years|12 MAIN ROAD||MYSORE|15|"_s;
    // With no bill found the age field stays fully empty, unlike the "0 " of the outdoor receipt.
    QTest::newRow("indoor bill, not found")
        << u"indoorBill"_s << 1 << u"8"_s << QStringList() << u"31|||8||||||||"_s;
    // The amount is printed as text, in figures and then in words. The amount column holds 0
    // rather than nothing, so the expected rows end in 0 and not in "-".
    QTest::newRow("indoor receipt")
        << u"receipt"_s << 1 << u"3"_s
        << QStringList{u" |Received: Rs.10000||0"_s, u" |(In words) Rupees Ten Thousand  Only||0"_s}
        << u"32|11/06/2026|GENERAL WARD|3|42|Mr. RAVI KUMAR|34 Years|||||"_s;
    QTest::newRow("indoor discount")
        << u"discount"_s << 1 << u"4"_s
        << QStringList{u" |Discount of : Rs.500||0"_s,
                       u" |(In words) Rupees Five Hundred  Only||0"_s}
        << u"32|14/06/2026|GENERAL WARD|4|42|Mr. RAVI KUMAR|34 Years|||||"_s;
}

void tst_engine_receipts::feederRows()
{
    QFETCH(QString, feeder);
    QFETCH(int, edition);
    QFETCH(QString, key);
    QFETCH(QStringList, rows);
    QFETCH(QString, members);
    support::Fixture fixture;
    // The order matters: addConsultationHeader updates a visit that addDocumentRows puts in. The
    // year and edition are passed to the feeders as arguments, so no workstation is set here.
    const auto db = fixture.db();
    support::addDocumentRows(db);
    addConsultationHeader(db);
    EngineReceipt made;
    // The outdoor feeder returns a type of its own, so its rows and header are repacked to share
    // the comparison below.
    if (feeder == u"outdoor"_s) {
        const OutdoorReceipt receipt = outdoorReceipt(db, key, u"2026"_s, edition);
        made = {receipt.rows, receipt.receipt};
    } else if (feeder == u"lab"_s)
        made = labReceipt(db, key, u"2026"_s);
    else if (feeder == u"consultation"_s)
        made = consultationReceipt(db, key, u"2026"_s);
    else if (feeder == u"indoorBill"_s)
        made = indoorBillReceipt(db, key, u"2026"_s, edition);
    else
        made = indoorReceipt(db, key, u"2026"_s, feeder == u"receipt"_s);
    // The last branch above serves two tags: the flag is true for "receipt", which prints the
    // amount received, and false for "discount", which prints the discount given.
    QCOMPARE(rowTexts(made.rows), rows);
    QCOMPARE(membersText(made.members), members);
}

namespace {

// The stay P100 runs into the next financial year: discharged on 5 April 2027, a second bill,
// receipt and equipment use in 2027.
void extendStayIntoNextYear(const QSqlDatabase &db)
{
    // The later bill, receipt and equipment use belong to 2027 while the stay began in 2026, so a
    // bill that reads one year alone misses part of the figures.
    platform::db::run(db,
                      u"UPDATE Indoor SET DateDiscDate = '05', DateDiscMonth = '04',"
                      " DateDiscYear = '2027' WHERE Code = 'P100'"_s);
    insertRows(db,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"PatientCode"_s,
                u"BillDateDay"_s,
                u"BillDateMonth"_s,
                u"BillDateYear"_s},
               {{u"1"_s, u"2027"_s, u"P100"_s, u"05"_s, u"04"_s, u"2027"_s}});
    // Each line tries one rule of the final bill. Monitor's 300 joins the equipment rent of 1100
    // to make 1400, and 100 of room rent joins 2000 billed and 2000 stored to make 4100. A type 6
    // line prints under its own name, but Laundry at 0 gets no row, while Suturing, type 2, is
    // printed at 0. Blood test has no amount and leaves the investigations at 600.
    const QList<std::tuple<int, QString, QVariant>> lines{{5, u"Monitor"_s, 300},
                                                          {9, u"Room rent"_s, 100},
                                                          {6, u"Laundry"_s, 0},
                                                          {6, u"Adjustment"_s, -20},
                                                          {7, u"Reg"_s, 100},
                                                          {2, u"Suturing"_s, 0},
                                                          {4, u"Blood test"_s, QVariant()}};
    int slNo = 0;
    for (const auto &[type, description, amount] : lines) {
        insertRows(
            db,
            u"IndoorBillDetail"_s,
            {u"BillNo"_s, u"Year"_s, u"SlNo"_s, u"TypeCode"_s, u"Description"_s, u"Amount"_s},
            {{u"1"_s, u"2027"_s, ++slNo, type, description, amount}});
    }
    // With the 10000 received in 2026 this makes receipts of 12000.
    insertRows(
        db,
        u"IndoorReceipt"_s,
        {u"ReceiptNo"_s, u"Year"_s, u"PatientCode"_s, u"ReceiptAmount"_s, u"DiscountAmount"_s},
        {{u"1"_s, u"2027"_s, u"P100"_s, 2000, 0}});
    // From 1 April 10:00 to 3 April 10:00 is two days at 250, so 500. The first use accounts for
    // the other 600 of the 1100 equipment rent: two days at 250 and the first-time charge of 100,
    // which is not charged again here.
    insertRows(db,
               u"EquipmentCharges"_s,
               {u"EquipmentCode"_s,
                u"PatientCode"_s,
                u"Rate"_s,
                u"DateStart"_s,
                u"MonthStart"_s,
                u"YearStart"_s,
                u"HourStart"_s,
                u"MinuteStart"_s,
                u"DateEnd"_s,
                u"MonthEnd"_s,
                u"YearEnd"_s,
                u"HourEnd"_s,
                u"MinuteEnd"_s,
                u"SLNo"_s,
                u"Year"_s},
               {{u"e1"_s,
                 u"P100"_s,
                 250,
                 u"01"_s,
                 u"04"_s,
                 u"2027"_s,
                 u"10"_s,
                 u"00"_s,
                 u"03"_s,
                 u"04"_s,
                 u"2027"_s,
                 u"10"_s,
                 u"00"_s,
                 2,
                 u"2027"_s}});
}

} // namespace

// Worked figures: bill lines of both years by kind, the operation-theatre and other charges each
// on its row (an other charge of 0 on none), the oxygen cylinder's two uses (2 days and its
// first-time 100, then 2 days of the same item), the stored room rent and nursing, receipts and
// discounts of both years, the refund.
void tst_engine_receipts::finalBillOverTwoYearsMatchesWorkedFigures()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::setCompany();
    extendStayIntoNextYear(db);
    setWorkstation(1);
    // Has to follow setWorkstation, which sets the year to 2026. The stay is billed on 6 April
    // 2027, the day after discharge.
    core::globals().gstrCurrentYear = u"2027"_s;
    const FinalBillReceipt bill = finalBillReceipt(db, u"P100"_s, 1, QDate(2027, 4, 6));
    // These twelve rows add up to 29480.5, the bill amount compared below, so a change to one
    // expected row has to be matched there. Most descriptions are in capitals because the final
    // bill groups lines by kind or prints their names in upper case.
    const QStringList numbered{u"1|APPENDECTOMY TEAM||5000"_s,
                               u"2|DIET||450"_s,
                               u"3|OT GAS||1250.5"_s,
                               u"4|ADJUSTMENT||-20"_s,
                               u"5|SUTURING||0"_s,
                               u"6|PROCEDURE||15000"_s,
                               u"7|Dr VISIT CHARGES||1200"_s,
                               u"8|INVESTIGATION||600"_s,
                               u"9|REG FEES||100"_s,
                               u"10|EQUIPMENT||1400"_s,
                               u"11|ROOM CHARGES||4100"_s,
                               u"12|NURSING CHARGES||400"_s};
    // The three closing rows carry no number. Receipts and discount are negative, while the refund
    // is positive because money paid back raises what the patient owes.
    const QStringList summary{
        u"  |RECEIPTS||-12000"_s, u"  |DISCOUNT||-500"_s, u"  |REFUND AMOUNT||250"_s};
    // Two receipts above 0 take their places: 12 + 2 numbered, 11 blank rows.
    QCOMPARE(rowTexts(bill.rows), numbered + summary + QStringList(11, u"|||-"_s));
    QCOMPARE(membersText(bill.receipt),
             u"52|10/06/2026|05/04/2027|42|B-1 GENERAL WARD|Mr. RAVI KUMAR|34 Years|||||"_s);
    // Bill amount: 25980.50 of lines, 1100 equipment rent, 2000 room rent, 400 nursing.
    const FinalBillMembers &half = bill.halfSheet;
    QCOMPARE(QStringList({half.strBillAmount,
                          half.strReceipt,
                          half.strDiscount,
                          half.strRefund,
                          half.strBillNo,
                          half.strBillDate,
                          half.strReference,
                          half.strBedNo}),
             QStringList({u"29480.5"_s,
                          u"12000"_s,
                          u"500"_s,
                          u"250"_s,
                          u"7"_s,
                          u"14/06/2026"_s,
                          u"ANAND RAO"_s,
                          u"B-1"_s}));
    // Edition 101 gets the twelve charges alone, with neither the closing rows nor the blanks. Its
    // half sheet takes receipts, discount and refund from the separate members checked above.
    const FinalBillReceipt edition101 = finalBillReceipt(db, u"P100"_s, 101, QDate(2027, 4, 6));
    QCOMPARE(rowTexts(edition101.rows), numbered);

    // The page as the receipt window lays it out.
    platform::reportengine::emptyScratch(db, ScratchTable::Fields);
    // The window receives only the header values. It finds its lines in the scratch table, so the
    // table is emptied and filled before the window is built.
    platform::reportengine::appendScratch(db, ScratchTable::Fields, bill.rows);
    frmRptReceipt window(bill.receipt);
    QVERIFY(window.build());
    QVERIFY(support::matchesGolden(u"pages/final_bill_two_years.txt"_s,
                                   support::pageDump(window.report()).toUtf8()));
}

void tst_engine_receipts::dispatcherMakesTheEngineDocuments_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("asReceipt");
    QTest::addColumn<QString>("shown"); // the window's class and caption; empty: none
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("firstRow");
    // The number selects the document to print. The columns after it show that the edition decides
    // the window class, and for the outdoor bill whether there is a window at all.
    QTest::newRow("final bill") << 52 << 1 << u"P100"_s << true
                                << u"reports::frmRptReceipt Final Bill"_s << QString()
                                << u"1|APPENDECTOMY TEAM||5000"_s;
    QTest::newRow("final bill, edition 101")
        << 52 << 101 << u"P100"_s << true << u"reports::frmRptReceiptFinalBill Final Bill"_s
        << QString() << u"1|APPENDECTOMY TEAM||5000"_s;
    QTest::newRow("indoor bill") << 31 << 1 << u"7"_s << true
                                 << u"reports::frmRptReceipt Indoor Bill / Cash Receipt"_s
                                 << QString() << u"1|ROOM RENT|4|2000"_s;
    QTest::newRow("indoor discount")
        << 32 << 1 << u"4"_s << false << u"reports::frmRptReceipt Indoor Receipt"_s << QString()
        << u" |Discount of : Rs.500||0"_s;
    QTest::newRow("outdoor, edition 5")
        << 1 << 5 << u"15"_s << true << u"reports::frmRptReceipt Outdoor Bill / Cash Receipt"_s
        << QString() << u"1|DRESSING||150"_s;
    // Edition 1 sends the outdoor bill straight to the printer, so a printed name is expected and
    // no window. The edition 5 row above opens one for the same visit.
    QTest::newRow("outdoor, printed at once")
        << 1 << 1 << u"15"_s << true << QString() << u"Outdoor Bill 15 2026-06-15"_s
        << u"1|DRESSING||150"_s;
}

void tst_engine_receipts::dispatcherMakesTheEngineDocuments()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QString, key);
    QFETCH(bool, asReceipt);
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    QFETCH(QString, firstRow);
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::setCompany();
    setWorkstation(edition);
    // Has to come before PrintReport, since the engine's receipts are installed at run time. The
    // other tests that go through the dispatcher do the same.
    installEngineReceipts();
    DocumentFields fields;
    fields.key = key;
    fields.receipt = asReceipt;
    // Stands in for the window the user prints from: PrintReport takes the document's key and the
    // receipt flag from its fields.
    support::DocumentWindow caller(fields);
    PrintReport(number, &caller);
    QCOMPARE(fixture.messages().texts(), QStringList());
    const auto windows = support::topLevels<ReportWindow>();
    QStringList made;
    for (const ReportWindow *window : windows)
        made << QString::fromLatin1(window->metaObject()->className()) + u' '
                    + window->windowTitle();
    QCOMPARE(made, shown.isEmpty() ? QStringList() : QStringList{shown});
    QCOMPARE(fixture.printer().pagedNames,
             printed.isEmpty() ? QStringList() : QStringList{printed});
    // The rows stay in the scratch table after showing or printing, so the same check also serves
    // the row that leaves no window.
    const auto rows = platform::reportengine::readScratch(db, ScratchTable::Fields);
    QVERIFY(!rows.values.isEmpty());
    const QVariantList first = rows.values.first();
    // Col11 is the eleventh column and therefore at index 10. The text has the same shape as
    // rowText makes.
    QCOMPARE(u"%1|%2|%3|%4"_s.arg(first.at(0).toString(),
                                  first.at(1).toString(),
                                  first.at(2).toString(),
                                  first.at(10).toString()),
             firstRow);

    // With receipts on the raw printer, the text document prints instead.
    for (QWidget *window : windows)
        delete window;
    // Without emptying, the rows of the first pass would still be there, and the check that the
    // engine wrote nothing would fail for the wrong reason.
    platform::reportengine::emptyScratch(db, ScratchTable::Fields);
    core::globals().gblnReceiptOnDOSPrinter = true;
    PrintReport(number, &caller);
    QVERIFY(support::topLevels<ReportWindow>().isEmpty());
    QVERIFY(platform::reportengine::readScratch(db, ScratchTable::Fields).values.isEmpty());
}

// A desk showing last year's visit 15 prints last year's lines, not this year's visit 15.
void tst_engine_receipts::earlierYearsVisitPrintsItsOwnLines()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::setCompany();
    setWorkstation(5);
    installEngineReceipts();
    // The same serial, 15, exists in both years. 2 March 2026 still belongs to the financial year
    // 2025, so only fYear tells the two visits apart.
    insertRows(
        db,
        u"OutDoor"_s,
        {u"SnoYear"_s, u"PatientCode"_s, u"fYear"_s, u"Name"_s, u"Day"_s, u"Month"_s, u"Year"_s},
        {{u"15"_s, u"2025-15"_s, u"2025"_s, u"LATA RAO"_s, u"02"_s, u"03"_s, u"2026"_s}});
    insertRows(db,
               u"OutDoorProc"_s,
               {u"SnoYear"_s, u"SnoOldYear"_s, u"PatientCode"_s, u"fYear"_s},
               {{u"15"_s, u"15"_s, u"2025-15"_s, u"2025"_s}});
    insertRows(db,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"fYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
               {{u"15"_s, u"2025"_s, 1, 1, u"P2"_s, 800}});
    const QStringList expected{u"1|APPENDIX SURGERY WITH GENERAL ANAESTHESIA"_s};
    // Keeps the rows whose first column is not blank. This drops padding and also unnumbered rows
    // such as a discount.
    const auto printedRows = [&db] {
        QStringList rows;
        for (const QVariantList &row :
             platform::reportengine::readScratch(db, ScratchTable::Fields).values) {
            if (!row.at(0).toString().trimmed().isEmpty())
                rows << row.at(0).toString() + u'|' + row.at(1).toString();
        }
        return rows;
    };
    DocumentFields fields;
    fields.key = u"15"_s;
    // The workstation's current year is 2026, so the 2025 lines can appear only if the year of the
    // desk window is used.
    fields.year = u"2025"_s;
    support::DocumentWindow desk(fields);
    PrintReport(1, &desk);
    QCOMPARE(printedRows(), expected);
    // The second route must fill the table itself; otherwise the rows of the first call would pass
    // the next check.
    platform::reportengine::emptyScratch(db, ScratchTable::Fields);
    // The same visit by the direct route, named by patient code, serial and year instead of by a
    // window's fields.
    PrintDocument(1, {u"2025-15"_s, u"15"_s, u"2025"_s});
    QCOMPARE(printedRows(), expected);
    const auto windows = support::topLevels<frmRptReceipt>();
    // One window for each call: the second receipt does not replace the first.
    QCOMPARE(windows.size(), 2);
}

void tst_engine_receipts::failureIsToldUnderTheFeedersName()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    setWorkstation(1);
    // Taking away the bill header table makes the feeder's query fail. That must give a false
    // result and exactly one message ending with the function's name, and nothing may be shown or
    // printed.
    platform::db::run(db, u"DROP TABLE OutDoorProcC"_s);
    QVERIFY(!CrystalReportDrConsultReceipt(u"12"_s, u"2026"_s));
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:CrystalReportDrConsultReceipt"_s));
    QVERIFY(support::topLevels<ReportWindow>().isEmpty());
    QVERIFY(fixture.printer().printed.isEmpty());
}

void tst_engine_receipts::missingVisitLeavesTheHeaderEmpty_data()
{
    QTest::addColumn<QString>("feeder");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("visit"); // deleted before the receipt is made
    QTest::addColumn<QString>("firstLine");
    // Only the visit is deleted; the bill and its lines stay, so the first line can still be
    // checked.
    QTest::newRow("outdoor receipt")
        << u"outdoor"_s << u"15"_s << u"DELETE FROM OutDoor WHERE SnoYear = '15'"_s
        << u"DRESSING"_s;
    QTest::newRow("consultation receipt")
        << u"consultation"_s << u"12"_s << u"DELETE FROM OutDoorC"_s << u"Con.: Dr.ANAND RAO"_s;
}

// The bill's lines print under a header of the serial alone: no made-up date, time, relation
// or age period where the visit is not there. The bill printed at once is not printed at all.
void tst_engine_receipts::missingVisitLeavesTheHeaderEmpty()
{
    QFETCH(QString, feeder);
    QFETCH(QString, serial);
    QFETCH(QString, visit);
    QFETCH(QString, firstLine);
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    addConsultationHeader(db);
    support::setCompany();
    // Edition 5 opens a window for the outdoor receipt, which lets the header be read. Edition 1
    // would print at once and is tried at the end.
    setWorkstation(5);
    platform::db::run(db, visit);
    const bool outdoor = feeder == u"outdoor"_s;
    QVERIFY(outdoor ? CrystalReportOutdoorReceipt(serial, u"2026"_s)
                    : CrystalReportDrConsultReceipt(serial, u"2026"_s));
    QCOMPARE(fixture.messages().texts(), QStringList());
    const auto windows = support::topLevels<frmRptReceipt>();
    QCOMPARE(windows.size(), 1);
    platform::reportengine::Report &report = windows.first()->report();
    QStringList header;
    for (const QString &name :
         {u"txtSlNo"_s, u"txtDate"_s, u"txtTime"_s, u"txtName"_s, u"txtAge"_s})
        header << support::printedText(report, name);
    // Serial first, then empty date, time and name. The age is "0 " because an empty age rounds to
    // 0 and the empty period leaves only the blank.
    QCOMPARE(header, (QStringList{serial, {}, {}, {}, u"0 "_s}));
    QCOMPARE(support::printedTexts(report, u"fldCol2"_s).value(0), firstLine);
    if (!outdoor)
        return;
    // The same bill on a workstation that prints at once: with no window in which someone could
    // see the empty header, the call has to fail with one message and print nothing.
    setWorkstation(1);
    QVERIFY(!CrystalReportOutdoorReceipt(serial, u"2026"_s));
    QCOMPARE(fixture.messages().texts(),
             QStringList{
                 platform::ui::errorMessageText(-1,
                                                u"The visit of that bill is not in the database."_s,
                                                u"CrystalReportOutdoorReceipt"_s)
                     .replace(u'\r', u'\n')});
    QVERIFY(fixture.printer().pagedNames.isEmpty());
}

// A receipt names the patient who paid: with his stay gone it is told, and no receipt without
// a name shows.
void tst_engine_receipts::receiptWithoutItsStayIsNotShown()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    setWorkstation(1);
    platform::db::run(db, u"DELETE FROM Indoor WHERE Code = 'P100'"_s);
    // The receipt itself is still stored; only the stay that gives it a name is gone. This is
    // treated as an error, unlike the visit receipts above, which in edition 5 still open with an
    // empty header.
    QVERIFY(!CrystalReportIndoorReceipt(u"3"_s, u"2026"_s, true));
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY2(fixture.messages().lastText().startsWith(
                 u"Error No.: -1\nError: The stay of that receipt is not in the database.\n"_s),
             qPrintable(fixture.messages().lastText()));
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:CrystalReportIndoorReceipt"_s));
    QVERIFY(support::topLevels<ReportWindow>().isEmpty());
}

// The desk's receipt of a stored visit, offered on the screen where no printer is installed,
// prints the address after its label.
void tst_engine_receipts::deskReceiptShowsTheAddress()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::setCompany();
    setWorkstation(5);
    platform::db::run(db,
                      u"UPDATE OutDoor SET Add1 = 'MG ROAD', Add2 = 'NEAR BUS STAND'"
                      " WHERE SnoYear = '15'"_s);
    const std::optional<DeskReceiptValues> desk = storedDeskReceipt(db, u"15"_s, u"2026"_s);
    QVERIFY(desk);
    // Both must be set before the call: without a printer the user is asked whether to see the
    // receipt on the screen, and the planned answer is Yes.
    fixture.printer().printerInstalled = false;
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    // The result is false although a window opens, because nothing was printed.
    QVERIFY(!printDeskReceipt(*desk));
    const auto windows = support::topLevels<frmRptReceipt>();
    QCOMPARE(windows.size(), 1);
    platform::reportengine::Report &report = windows.first()->report();
    QCOMPARE(support::printedText(report, u"txtAddressLabel"_s), u"Address"_s);
    QCOMPARE(support::printedText(report, u"txtAddress1"_s), u"MG ROAD"_s);
    QCOMPARE(support::printedText(report, u"txtAddress2"_s), u"NEAR BUS STAND"_s);
}

// A bill of 560 less its own discount of 60 prints that discount and asks 500; the final bill
// of the stay it settled (OT charges and a dental charge among its lines) shows what the
// patient's account shows: nothing left to pay.
void tst_engine_receipts::billsStateWhatThePatientOwes()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::addSettledStay(db);
    support::setCompany();
    setWorkstation(1);
    // Returns the single open report window. Another number only gives a warning here, and an
    // empty list gives null, which texts() turns into an empty list, so the comparisons fail
    // without a crash. Each window has to be deleted before the next report is made, or the count
    // is wrong.
    const auto shown = [](const char *what) {
        const auto windows = support::topLevels<ReportWindow>();
        if (windows.size() != 1)
            qWarning("%s: %lld windows", what, qlonglong(windows.size()));
        return windows.value(0);
    };
    const auto texts = [](ReportWindow *window, const QString &name) {
        return window ? support::printedTexts(window->report(), name) : QStringList();
    };

    QVERIFY(CrystalReportIndoorBill(u"9"_s, u"2026"_s));
    ReportWindow *bill = shown("indoor bill");
    // A dental line prints its own description: a charge the patient is asked to pay is named.
    QCOMPARE(texts(bill, u"fldCol2"_s),
             (QStringList{u"DRESSING"_s, u"OT charges"_s, u"Filling"_s, u"Discount"_s}));
    // 300 + 200 + 60 = 560, less 60, gives the total of 500 below. Printed amounts have two
    // decimals, unlike the raw figures that rowText gives.
    QCOMPARE(texts(bill, u"fldCol11"_s).mid(0, 4),
             (QStringList{u"300.00"_s, u"200.00"_s, u"60.00"_s, u"-60.00"_s}));
    QCOMPARE(texts(bill, u"fldCol11"_s).size(), 4); // the blank rows print no amount
    QCOMPARE(texts(bill, u"fldColTotal11"_s), QStringList{u"500.00"_s});
    delete bill;

    // The expected value is a present zero. An empty optional, meaning no balance was given, would
    // not compare equal to it.
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(db, u"P200"_s), std::optional(core::Money()));
    QVERIFY(CrystalReportFinalBill(u"P200"_s));
    ReportWindow *finalBill = shown("final bill");
    QCOMPARE(texts(finalBill, u"fldCol2"_s),
             (QStringList{u"OT CHARGES"_s,
                          u"FILLING"_s,
                          u"PROCEDURE"_s,
                          u"ROOM CHARGES"_s,
                          u"NURSING CHARGES"_s,
                          u"RECEIPTS"_s,
                          u"DISCOUNT"_s,
                          u"REFUND AMOUNT"_s}));
    // Charges of 200 + 60 + 300 + 3000 + 400 make 3960; less 3900 received and 60 discount this
    // leaves 0. The refund row is printed even at 0.00.
    QCOMPARE(texts(finalBill, u"fldCol11"_s).mid(0, 8),
             (QStringList{u"200.00"_s,
                          u"60.00"_s,
                          u"300.00"_s,
                          u"3000.00"_s,
                          u"400.00"_s,
                          u"-3900.00"_s,
                          u"-60.00"_s,
                          u"0.00"_s}));
    QCOMPARE(texts(finalBill, u"fldColTotal11"_s), QStringList{u"0.00"_s});
    delete finalBill;

    setWorkstation(101);
    QVERIFY(CrystalReportFinalBill(u"P200"_s));
    ReportWindow *halfSheet = shown("half-sheet final bill");
    QStringList amounts;
    for (const QString &name :
         {u"txtBillAmount"_s, u"txtDiscount"_s, u"txtReceipt"_s, u"txtRefund"_s})
        amounts << texts(halfSheet, name).value(0);
    // The half sheet prints the bill amount after the discount: 3960 less 60 is 3900, which the
    // receipts cover exactly.
    QCOMPARE(amounts, (QStringList{u"3900.00"_s, u"60.00"_s, u"3900.00"_s, u"0.00"_s}));
}

void tst_engine_receipts::blankRowsPrintNoAmountAndTheBoxCloses_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : {1, 5, 7, 12})
        QTest::newRow(qPrintable(u"edition %1"_s.arg(edition))) << edition;
}

// The indoor bill and the final bill fill their boxes with blank rows that print no amount, and
// each box's rules end at its last column's rule, within the rule under the page's title.
void tst_engine_receipts::blankRowsPrintNoAmountAndTheBoxCloses()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::addSettledStay(db);
    support::setCompany();
    setWorkstation(edition);
    // printed counts the amounts on the page and rows counts the lines behind it, blanks included,
    // so the difference is the number of blank rows. A check that fails in here returns from the
    // lambda alone; the test is still marked as failed.
    const auto check = [](const char *what, int printed, int rows) {
        const auto windows = support::topLevels<ReportWindow>();
        QCOMPARE(windows.size(), 1);
        // Owning the window deletes it when the check ends, so the next report is again the only
        // one open.
        const std::unique_ptr<ReportWindow> window(windows.first());
        QVERIFY2(support::windowColumn(window.get(), u"Col1"_s).size() == rows, what);
        platform::reportengine::Report &report = window->report();
        const QStringList amounts = support::printedTexts(report, u"fldCol11"_s);
        // Two ways to fail: a blank row printing some amount such as 0.00 raises the count, and
        // one printing an empty text is caught by contains().
        QVERIFY2(amounts.size() == printed && !amounts.contains(QString()), what);
        // The box closes when rules 1 to 4 end exactly where the last column's rule stands. Rule 5
        // may reach further right but not stop short of it.
        const int lastRule = report.object(u"linColRule11"_s).left();
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(report.object(u"linGridRule%1"_s.arg(i)).right(), lastRule);
        QVERIFY2(lastRule <= report.object(u"linGridRule5"_s).right(), what);
    };
    QVERIFY(CrystalReportIndoorBill(u"9"_s, u"2026"_s));
    check("indoor bill", 4, 10); // three lines and the discount
    QVERIFY(CrystalReportFinalBill(u"P200"_s));
    // Five charges, the receipts, the discount and the refund, then the blank rows up to 25
    // counted with the one receipt: 19.
    check("final bill", 8, 27);
}

// The settled stay with a second bill (an investigation, an untyped suturing line and a negative
// other charge, less its own 25), a receipt of 100 with a discount of 20 and a refund of 30: the
// patient's account owes 60, and both final bills ask the same.
void tst_engine_receipts::finalBillTotalIsWhatTheAccountOwes()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::addSettledStay(db);
    support::setCompany();
    insertRows(
        db,
        u"IndoorBill"_s,
        support::indoorBillColumns(
            {u"PatientCode"_s, u"TotalAmount"_s, u"DiscountAmount"_s, u"GrandTotalAmount"_s}),
        {{u"10"_s, u"2026"_s, u"2026"_s, u"06"_s, u"04"_s, u"P200"_s, 175, 25, 150}});
    // A null of integer type, so the line is stored without a type code. Such a line must still be
    // charged and named on the final bill.
    const QVariant untyped{QMetaType(QMetaType::Int)};
    int slNo = 0;
    for (const auto &[type, description, item, amount] :
         {std::tuple{QVariant(4), u"CBC"_s, u"I1"_s, 150},
          std::tuple{untyped, u"Suturing"_s, QString(), 45},
          std::tuple{QVariant(6), u"Adjustment"_s, QString(), -20}})
        support::addBillLine(db, u"10"_s, {++slNo, type, description, item, 1, amount, amount});
    support::addReceipts(db, {{u"12"_s, u"P200"_s, u"04"_s, u"06"_s, u"2026"_s, 100, 20}});
    support::addIndoorRefunds(db, {{u"3"_s, u"P200"_s, u"04"_s, u"06"_s, u"2026"_s, 30}});
    // Bills 500 and 150, room 3000, nursing 400, the refund 30; received 4000 and 20 discounted.
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(db, u"P200"_s),
             std::optional(core::Money::fromDouble(60)));

    setWorkstation(1);
    QVERIFY(CrystalReportFinalBill(u"P200"_s));
    const auto windows = support::topLevels<ReportWindow>();
    QCOMPARE(windows.size(), 1);
    platform::reportengine::Report &report = windows.first()->report();
    // Lines of 560 and 175, room 3000 and nursing 400 make 4135. Less discounts of 105 and
    // receipts of 4000 this gives 30, and the refund of 30 brings it to 60, equal to the account's
    // balance.
    QCOMPARE(support::printedTexts(report, u"fldColTotal11"_s), QStringList{u"60.00"_s});
    const QStringList particulars = support::printedTexts(report, u"fldCol2"_s);
    for (const QString &line : {u"SUTURING"_s, u"ADJUSTMENT"_s, u"INVESTIGATION"_s})
        QVERIFY2(particulars.contains(line), qPrintable(particulars.join(u", "_s)));
    // Blank rows print neither a text nor an amount, so both lists run in step and the position of
    // DISCOUNT finds its amount. The 105 is made up of 60 and 25 from the two bills and 20 given
    // with the receipt.
    QCOMPARE(support::printedTexts(report, u"fldCol11"_s).at(particulars.indexOf(u"DISCOUNT"_s)),
             u"-105.00"_s);
    // The half sheet below must be the only report window when it is counted.
    delete windows.first();

    // The half sheet: the bill amount less every discount, 4135 less 105, is what the account
    // charges before the refund; with the receipts of 4000 and the refund of 30, 60 again.
    setWorkstation(101);
    QVERIFY(CrystalReportFinalBill(u"P200"_s));
    const auto halfSheets = support::topLevels<ReportWindow>();
    QCOMPARE(halfSheets.size(), 1);
    QCOMPARE(support::printedTexts(halfSheets.first()->report(), u"txtBillAmount"_s),
             QStringList{u"4030.00"_s});
    QCOMPARE(support::printedTexts(halfSheets.first()->report(), u"txtReceipt"_s),
             QStringList{u"4000.00"_s});
}

// Each workstation's rows are its own: a receipt built on one is not changed by another's.
void tst_engine_receipts::twoWorkstationsPrintTheirOwnLines()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    support::setCompany();
    setWorkstation(5);
    // A second connection to the same database stands for the other workstation; the scratch rows
    // are kept apart by connection.
    QSqlDatabase second = fixture.openSecond(u"second"_s);
    QVERIFY(CrystalReportOutdoorReceipt(u"15"_s, u"2026"_s));
    // Visit 16 gives 12 rows against 8 for visit 15, so rows that leaked from one connection to
    // the other would change a count.
    const OutdoorReceipt other = outdoorReceipt(second, u"16"_s, u"2026"_s, 5);
    platform::reportengine::emptyScratch(second, ScratchTable::Fields);
    platform::reportengine::appendScratch(second, ScratchTable::Fields, other.rows);
    QCOMPARE(platform::reportengine::readScratch(db, ScratchTable::Fields).values.size(), 8);
    QCOMPARE(platform::reportengine::readScratch(second, ScratchTable::Fields).values.size(), 12);
    // Printing again refills the first connection's rows. If that emptied the table for both, the
    // 12 rows of the second would be gone.
    QVERIFY(CrystalReportOutdoorReceipt(u"15"_s, u"2026"_s));
    QCOMPARE(platform::reportengine::readScratch(second, ScratchTable::Fields).values.size(), 12);
    QCOMPARE(support::topLevels<frmRptReceipt>().size(), 2);
}

void tst_engine_receipts::recordCardOfAVisit_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("templateName");
    QTest::newRow("edition 8") << 8 << u"crptPatientRecord1"_s;
    QTest::newRow("edition 5") << 5 << u"crptLetterHeadTolgarth"_s;
    QTest::newRow("edition 1") << 1 << u"crptPatientRecordGeneral"_s;
    // Editions 1 and 12 share the general card, while 8 and 5 each have a template of their own.
    QTest::newRow("edition 12") << 12 << u"crptPatientRecordGeneral"_s;
}

void tst_engine_receipts::recordCardOfAVisit()
{
    QFETCH(int, edition);
    QFETCH(QString, templateName);
    support::Fixture fixture;
    const auto db = fixture.db();
    support::addDocumentRows(db);
    setWorkstation(edition);
    platform::db::run(
        db,
        u"UPDATE OutDoor SET TimeHr = 9, timeMin = 5, SnoMonth = '4', Add1 = 'MG ROAD',"
        " Sex = 'M', FHName = 'HARI' WHERE SnoYear = '15' AND fYear = '2026'"_s);
    // The key 015 finds visit 15 but is kept as typed on the card. The stored FHName, HARI, is not
    // carried over: strFHName stays empty, and so does strUHID.
    const PatientRecordMembers card = patientRecordOfVisit(db, u"015"_s, u"2026"_s);
    QCOMPARE(QStringList({card.strSlNo,
                          card.strName,
                          card.strAddress1,
                          card.strDate,
                          card.strTime,
                          card.strSex,
                          card.strAge,
                          card.strMonthlySlNo,
                          card.strUHID,
                          card.strFHName}),
             QStringList({u"015"_s,
                          u"Mr. RAVI KUMAR"_s,
                          u"MG ROAD"_s,
                          u"15/06/2026"_s,
                          u"9:05"_s,
                          u"M"_s,
                          u"34 Years"_s,
                          u"4"_s,
                          QString(),
                          QString()}));
    // Opened for the visit, the card prints at once and leaves no window.
    core::OpenFor openFor;
    openFor.documentNo = u"15"_s;
    openFor.year = u"2026"_s;
    // Takes the way the program opens a window by name: the entry creates it for the given
    // document, then ready, where one is set, says whether it is to be shown.
    const core::WindowEntry *entry = core::windowRegistry().find(u"frmRptPatientRecord1"_s);
    QVERIFY(entry);
    QWidget *made = entry->create(openFor);
    // A false answer is the expected result: the card has already been printed and there is
    // nothing left to show.
    QVERIFY(!entry->ready || !entry->ready(made));
    const QString printedCard = u"Registration Card 15 2026-06-15"_s;
    QCOMPARE(fixture.printer().pagedNames, QStringList{printedCard});
    QVERIFY(support::topLevels<ReportWindow>().isEmpty());
    // A card window prints with its button and stays open.
    frmRptPatientRecord1 window(card);
    window.show();
    QVERIFY(window.isBuilt());
    QCOMPARE(window.report().name(), templateName);
    QCOMPARE(window.windowTitle(), QString());
    QCOMPARE(support::printedText(window.report(), u"txtTime"_s), u"9:05"_s);
    auto *print = support::child<QPushButton>(window, u"cmdPrint"_s);
    QCOMPARE(print->text(), u"&Print"_s);
    print->setFocus(); // keys only: the button takes the focus and Space presses it
    QTest::keyClick(print, Qt::Key_Space);
    // The printed name carries the serial as the card holds it, so this second print reads 015
    // where the first, opened with 15, reads 15.
    QCOMPARE(fixture.printer().pagedNames,
             (QStringList{printedCard, u"Registration Card 015 2026-06-15"_s}));
    QVERIFY(window.isVisible());
}

// The test class is declared in this source file, so its moc output has to be included below,
// after the class; without it the build lacks the class's meta-object code.
HOSPITAL_TEST(tst_engine_receipts)
#include "tst_engine_receipts.moc"
