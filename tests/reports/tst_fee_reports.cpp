/*
 * Runs the fee and commission reports by number over one small, fixed database and checks what
 * they print. Each test builds its own fixture, fills it through addFeeRows, adds or deletes rows
 * where its case needs that, and prints for the shared three-day period. The results are then read
 * from the messages, the open previews or the printed file. One test skips the printing helper and
 * runs a report straight from the registry, so that it can listen to the progress callback.
 */
#include "report_fixture.h"

#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/print_report.h>
#include <reports/report_families.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

// Both ends of the period count: the order test expects indoor bill 1 of 2025, dated 01/04, and
// the operation share on bill 45, dated 03/04, in the same list.
const QDate feeFrom(2026, 4, 1);
const QDate feeTo(2026, 4, 3);

// The doctors' fees and commission of 01/04 to 03/04/2026: ANAND RAO, a ticked consultant at
// 12.5 %, with consultation lines, indoor visits, operation shares and commission; BINA SHAH,
// ticked but no consultant, at 10 %; CHANDRA, a ticked consultant without lines; DEEPA NAIR, a
// consultant not ticked. Outdoor bill 5 and indoor bill 1 exist in the years 2025 and 2026, all
// dated in the period, each with its own visit or stay; codes stored in other letter case, a
// doctor code without a master row, rows outside the period, commission of 0 and below.
void addFeeRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    // An invalid QVariant is stored as SQL NULL, so DEEPA NAIR has no commission rate at all,
    // unlike CHANDRA, whose rate is 0.
    const QVariant null;
    // The bill's year and the year of its date are separate columns: a row with p, y, m, 01 is a
    // bill of the year 2025 dated 01/04/2026. That lets two bills share a number within the
    // period.
    const QString y = u"2026"_s, p = u"2025"_s, m = u"04"_s;
    insertRows(conn,
               u"Doctor"_s,
               {u"Code"_s, u"Name"_s, u"Consultant"_s, u"Comm"_s, u"Tag"_s},
               {{u"D1"_s, u"ANAND RAO"_s, 1, 12.5, 1},
                {u"D2"_s, u"BINA SHAH"_s, 0, 10, 1},
                {u"D3"_s, u"CHANDRA"_s, 1, 0, 1},
                {u"D4"_s, u"DEEPA NAIR"_s, 1, null, 0}});
    insertRows(conn,
               u"HProc"_s,
               {u"Code"_s, u"Name"_s, u"Tag"_s},
               {{u"P1"_s, u"DRESSING"_s, 1}, {u"P2"_s, u"SUTURE"_s, 1}, {u"P3"_s, u"X-RAY"_s, 0}});
    insertRows(conn, u"RoomType"_s, {u"Code"_s, u"Name"_s, u"Tag"_s}, {{u"R1"_s, u"GENERAL"_s, 1}});
    insertRows(
        conn,
        u"OutDoor"_s,
        support::visitColumns({u"Salutation"_s, u"Name"_s, u"RefDr"_s}),
        {{u"2025-5"_s, u"5"_s, p, y, u"03"_s, u"20"_s, u"MR."_s, u"OLD YEAR FIVE"_s, u"d1"_s},
         {u"2026-5"_s, u"5"_s, y, y, m, u"01"_s, u"MS."_s, u"NEW YEAR FIVE"_s, u"D2"_s},
         {u"2026-6"_s, u"6"_s, y, y, m, u"02"_s, u""_s, u"SIX"_s, u""_s}});
    // Each BillFees is the sum of the bill's lines in OutDoorProcBill, so change both together:
    // bill 5 of 2026 has 250.5 + 200 + 75 = 525.5, and bill 123 has 300 + 120 = 420. Bill 7 is
    // dated 05/04, so its 999 shows up at once if a report ignores the end of the period.
    insertRows(conn,
               u"OutDoorProc"_s,
               support::serialColumns({u"BillFees"_s}),
               {{u"5"_s, u"5"_s, p, y, m, u"01"_s, 300},
                {u"5"_s, u"5"_s, y, y, m, u"02"_s, 525.5},
                {u"123"_s, u"6"_s, y, y, m, u"03"_s, 420},
                {u"7"_s, u"6"_s, y, y, m, u"05"_s, 999}});
    // The meaning of ProcCode depends on TypeCode: lines of type 3 hold a doctor's code, those of
    // types 1 and 4 a procedure's. The number alone does not identify a bill; a join on SnoYear
    // without FYear would mix the lines of the two bills 5.
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
               {{u"5"_s, p, 1, 3, u"D1"_s, 200},
                {u"5"_s, p, 2, 1, u"P1"_s, 100},
                {u"5"_s, y, 1, 3, u"D1"_s, 250.5},
                {u"5"_s, y, 2, 3, u"d2"_s, 200},
                {u"5"_s, y, 3, 4, u"P1"_s, 75},
                {u"123"_s, y, 1, 3, u"D4"_s, 300},
                {u"123"_s, y, 2, 1, u"P1"_s, 120},
                {u"7"_s, y, 1, 3, u"D1"_s, 999}});
    support::addGeneralBed(conn);
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Salutation"_s, u"Name"_s, u"Bed"_s},
               {{u"I1"_s, u"1"_s, y, u"MR."_s, u"RAMESH"_s, u"B1"_s},
                {u"I2"_s, u"2"_s, y, u""_s, u"SITA"_s, u"B9"_s},
                {u"I3"_s, u"3"_s, y, u"MR."_s, u"MOHAN"_s, u"B1"_s}});
    // Bill 1 of 2025 belongs to RAMESH and bill 1 of 2026 to SITA, so a join that leaves out the
    // year puts fees under the wrong patient. Bill 46 is dated one day after the period.
    insertRows(conn,
               u"IndoorBill"_s,
               support::indoorBillColumns({u"PatientCode"_s}),
               {{u"1"_s, p, y, m, u"01"_s, u"I1"_s},
                {u"1"_s, y, y, m, u"02"_s, u"I2"_s},
                {u"45"_s, y, y, m, u"03"_s, u"I1"_s},
                {u"46"_s, y, y, m, u"04"_s, u"I1"_s}});
    insertRows(conn,
               u"IndoorBillDetail"_s,
               support::billLineColumns({u"InvCode"_s, u"Amount"_s}),
               {{u"1"_s, p, 1, 3, u"D1"_s, 500},
                {u"1"_s, p, 2, 1, u"P1"_s, 1000},
                {u"1"_s, y, 1, 3, u"D1"_s, 600},
                {u"1"_s, y, 2, 3, u"D2"_s, 150},
                {u"45"_s, y, 1, 3, u"D4"_s, 700},
                {u"46"_s, y, 1, 3, u"D1"_s, 888}});
    // Bill 45 has no fee line for D1 in IndoorBillDetail, only this share of 2000. The entry I45
    // expected for ANAND RAO in report 7 therefore comes from this table.
    insertRows(conn,
               u"OperationDistribution"_s,
               {u"BillNo"_s, u"FYear"_s, u"SlNo"_s, u"DoctorCode"_s, u"Amount"_s, u"MainDoctor"_s},
               {{u"45"_s, y, 1, u"D1"_s, 2000, 1},
                {u"45"_s, y, 2, u"D2"_s, 800, 0},
                {u"1"_s, p, 1, u"D4"_s, 100, 1}});
    // Inside the period only 1250.25 for D1, 400 for D4 and 80 for DX are above 0. DX is the code
    // without a Doctor row, and I4 to I6 have no row in Indoor, so reports meet commission whose
    // names cannot be looked up.
    insertRows(conn,
               u"IndoorComm"_s,
               {u"PatientCode"_s,
                u"DoctorCode"_s,
                u"IPDNo"_s,
                u"DateYear"_s,
                u"DateMonth"_s,
                u"DateDay"_s,
                u"CAmount"_s,
                u"SLNo"_s},
               {{u"I1"_s, u"D1"_s, u"1"_s, y, m, u"02"_s, 1250.25, 1},
                {u"I2"_s, u"d1"_s, u"2"_s, y, m, u"03"_s, 0, 2},
                {u"I3"_s, u"D4"_s, u"3"_s, y, m, u"03"_s, 400, 3},
                {u"I4"_s, u"D3"_s, u"4"_s, y, m, u"01"_s, -50, 4},
                {u"I5"_s, u"DX"_s, u"5"_s, y, m, u"02"_s, 80, 5},
                {u"I6"_s, u"D1"_s, u"6"_s, y, m, u"04"_s, 999, 6}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               support::serialColumns({u"RefDr"_s, u"ConDr"_s, u"RegFees"_s, u"ConFees"_s}),
               {{u"1"_s, u"5"_s, p, y, m, u"01"_s, u"D1"_s, u"D3"_s, 50, 200},
                {u"2"_s, u"5"_s, y, y, m, u"02"_s, u"d2"_s, u"D1"_s, 0, 300},
                {u"3"_s, u"6"_s, y, y, m, u"03"_s, u"D1"_s, u"D1"_s, 50, 150},
                {u"4"_s, u"6"_s, y, y, m, u"09"_s, u"D1"_s, u"D1"_s, 50, 999}});
}

} // namespace

// The doctors' fee and commission reports against their golden files, those with nothing to
// print, and the progress a long period reports.
class tst_fee_reports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also after a failed one. Without it, previews left
    // open by one row would break the next row's check for exactly one preview, or for none.
    void cleanup() { support::closePreviews(); }
    void feeReportMatchesGolden_data();
    void feeReportMatchesGolden();
    void feeReportWithNothingToPrint_data();
    void feeReportWithNothingToPrint();
    void feeSummaryReportsProgressWhileItReads();
    void doctorsLinesComeInBillOrder_data();
    void doctorsLinesComeInBillOrder();
};

void tst_fee_reports::feeReportMatchesGolden_data()
{
    // The column names and types must match the QFETCH calls in the test, and the values of each
    // row follow the order in which the columns are added.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("7 consultant's fees") << 7 << u"cfc.txt"_s;
    QTest::newRow("8 consultant's fees summary") << 8 << u"cfcs.txt"_s;
    QTest::newRow("11 outdoor commission") << 11 << u"dodc.txt"_s;
    QTest::newRow("12 procedure commission") << 12 << u"didc.txt"_s;
    QTest::newRow("17 outdoor commission summary") << 17 << u"dodcs.txt"_s;
    QTest::newRow("18 procedure commission summary") << 18 << u"dpcs.txt"_s;
    QTest::newRow("29 procedure-wise fees") << 29 << u"rdpwd.txt"_s;
    QTest::newRow("35 doctor's visit fees") << 35 << u"dvc.txt"_s;
    QTest::newRow("59 doctor's collection") << 59 << u"rcsdc.txt"_s;
    QTest::newRow("63 indoor commission summary") << 63 << u"ridcs.txt"_s;
    QTest::newRow("64 indoor commission") << 64 << u"ridcd.txt"_s;
    QTest::newRow("101 room type income") << 101 << u"rart.txt"_s;
}

void tst_fee_reports::feeReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    addFeeRows(fixture.db());

    support::printForPeriod(number, feeFrom, feeTo);

    // A report that stops with a message fails here, before its missing or stale output file is
    // compared.
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = support::rowGolden(u"collections"_s);
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

void tst_fee_reports::feeReportWithNothingToPrint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("emptied");

    // Operation shares and commission alone start no fee statement.
    const QStringList onlyShares{u"DELETE FROM OutDoorProcBill WHERE TypeCode = 3"_s,
                                 u"DELETE FROM IndoorBillDetail WHERE TypeCode = 3"_s};
    QTest::newRow("7 only shares") << 7 << onlyShares;
    QTest::newRow("8 only shares") << 8 << onlyShares;
    QTest::newRow("59 only shares and commission") << 59 << onlyShares;
    // Outdoor bill 5 of 2026 keeps its line of type 4 for P1 with 75. The report must still find
    // nothing, so a procedure code alone does not make a line count.
    QTest::newRow("29 without procedure lines")
        << 29
        << QStringList{u"DELETE FROM OutDoorProcBill WHERE TypeCode = 1"_s,
                       u"DELETE FROM IndoorBillDetail WHERE TypeCode = 1"_s};
    QTest::newRow("11 without receipts") << 11 << QStringList{u"DELETE FROM OutDoorConsult"_s};
    // Positive amounts become 0 while the -50 of D3 stays, so both kinds of commission that must
    // not print are present.
    QTest::newRow("64 only commission of 0 and below")
        << 64 << QStringList{u"UPDATE IndoorComm SET CAmount = 0 WHERE CAmount > 0"_s};
    // Only the 400 of DEEPA NAIR remains. It is positive and in the period, but her mark is not
    // set.
    QTest::newRow("63 no ticked doctor's commission")
        << 63 << QStringList{u"DELETE FROM IndoorComm WHERE DoctorCode <> 'D4'"_s};
}

void tst_fee_reports::feeReportWithNothingToPrint()
{
    QFETCH(int, number);
    QFETCH(QStringList, emptied);

    support::Fixture fixture;
    addFeeRows(fixture.db());
    // The rows are removed after the full fill, so everything else a report could wrongly pick up
    // is still there.
    for (const QString &statement : emptied)
        db::run(fixture.db(), statement);

    support::printForPeriod(number, feeFrom, feeTo);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
    QVERIFY(support::previews().isEmpty());
}

// A long period of the doctors' collection reports its progress while it reads the rows, not
// only once they are all read, so the window can repaint.
void tst_fee_reports::feeSummaryReportsProgressWhileItReads()
{
    support::Fixture fixture;
    addFeeRows(fixture.db());
    const int stays = 5000;
    // Adds 5000 commission rows of 1 each for D2, all dated 02/04/2026. Their serials run from 101
    // to 5100, clear of the 1 to 6 used by addFeeRows.
    db::run(fixture.db(),
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO IndoorComm (PatientCode, DoctorCode, IPDNo, DateYear, DateMonth,"
            " DateDay, CAmount, SLNo) SELECT 'S' || i, 'D2', '', '2026', '04', '02', 1, 100 + i"
            " FROM n"_s,
            {stays});
    ReportRequest request;
    request.number = 59;
    request.dateFrom = feeFrom;
    request.dateTo = feeTo;
    // The doctors are chosen in the request itself; CHANDRA is left out here although the mark is
    // set in the table.
    request.parameters = TickedRows{u"Doctor"_s, {u"D1"_s, u"D2"_s}};
    NullChannel channel;
    PageWriter writer(channel, {1, 60, false, {}});
    QList<qint64> heard;
    // The callback writes to heard by reference, so heard must be declared before the context and
    // outlive the run.
    RunContext context{request, writer, fixture.db(), [&heard](qint64 rows) { heard << rows; }};

    reportRegistry().find(59)->run(context);

    QVERIFY(channel.lines > 0);
    QVERIFY(std::is_sorted(heard.cbegin(), heard.cend()));
    // The last count must exceed the 5000 added rows, because the fixture's own rows are read as
    // well.
    QVERIFY(heard.last() > stays);
    // Reports heard only as each of the four sources ends would be four at most.
    const QSet<qint64> distinct(heard.cbegin(), heard.cend());
    QVERIFY2(distinct.size() > 4, qPrintable(QString::number(distinct.size())));
}

void tst_fee_reports::doctorsLinesComeInBillOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("doctors"); // the headings, in order
    QTest::addColumn<QStringList>("bills");   // ANAND RAO's bill column, in order

    // Indoor bill 3 is dated 01/04, before bill 1 of the year 2026 (02/04).
    QTest::newRow("35 doctor's visit fees, a ticked non-consultant listed")
        << 35 << u"dvc.txt"_s << QStringList{u"Dr.ANAND RAO"_s, u"Dr.BINA SHAH"_s, u"Dr.CHANDRA"_s}
        << QStringList{u"1"_s, u"1"_s, u"3"_s};
    // CHANDRA gets a heading without any fee line, while BINA SHAH is left out as no consultant
    // and DEEPA NAIR as not ticked.
    QTest::newRow("7 consultant's fees, by source, then bill")
        << 7 << u"cfc.txt"_s << QStringList{u"Dr.ANAND RAO"_s, u"Dr.CHANDRA"_s}
        << QStringList{u"O5"_s, u"O5"_s, u"I1"_s, u"I1"_s, u"I3"_s, u"I45"_s};
}

// A doctor's lines of each source follow the bill numbers, not the dates; report 35 lists the
// doctors whose mark is set, consultants or not.
void tst_fee_reports::doctorsLinesComeInBillOrder()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QStringList, doctors);
    QFETCH(QStringList, bills);

    support::Fixture fixture;
    support::setCompany();
    addFeeRows(fixture.db());
    const QString y = u"2026"_s;
    // Bill 3 is added here and not in addFeeRows, where its fee of 40 would change the output
    // compared with the golden files.
    support::insertRows(fixture.db(),
                        u"IndoorBill"_s,
                        support::indoorBillColumns({u"PatientCode"_s}),
                        {{u"3"_s, y, y, u"04"_s, u"01"_s, u"I3"_s}});
    support::insertRows(fixture.db(),
                        u"IndoorBillDetail"_s,
                        support::billLineColumns({u"InvCode"_s, u"Amount"_s}),
                        {{u"3"_s, y, 1, 3, u"D1"_s, 40}});

    support::printForPeriod(number, feeFrom, feeTo);

    QCOMPARE(fixture.messages().texts(), QStringList());
    const QStringList text = support::reportText(file).split(u"\r\n"_s);
    QStringList headings;
    QStringList printed;
    for (const QString &line : text) {
        if (line.startsWith(u"Dr."_s))
            headings << line;
        else if (headings.size() == 1 && line.count(u'|') >= 5)
            printed << line.section(u'|', 1, 1).trimmed();
    }
    QCOMPARE(headings, doctors);
    QCOMPARE(printed, bills);
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file, not
// in a header.
HOSPITAL_TEST(tst_fee_reports)
#include "tst_fee_reports.moc"
