/*
 * Prints the consolidated collection statements and the centre charges from hand-made rows, then
 * checks the output in two ways. One test runs several reports over four days and compares the
 * bytes of the written file with a stored golden file. The other prints report 57 for a single day
 * and compares four of its figures with those core::calculateDayTotals works out from the same
 * database. Each run builds its own Fixture, fills its tables first and prints afterwards, because
 * the report reads what the database holds at that moment.
 */
#include "report_fixture.h"

#include <core/calc/day_totals_store.h>
#include <core/session/globals.h>
#include <platform/settings/home.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/day_rows.h>

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;

namespace {

// The period must cover the days written as text in addConsolidatedRows, 01 to 04 of month 06.
// Both end days have rows, so a report that dropped either end of the range would lose them.
const QDate consolidatedFrom(2026, 6, 1);
const QDate consolidatedTo(2026, 6, 4);

// Four days of June 2026 from every source: bills 1, 2 and 3 of the current year dated on days
// 1, 3 and 2 (out of serial order), a bill of the year 2025 on day 1, a bill without a visit of
// its year; two income vouchers on day 1, a discount-only receipt and an expense on day 2,
// negative and zero rows, an outdoor refund on day 3 and, on day 4, nothing but an indoor
// refund of 0.40. Users ASHA and BIMAL are ticked, CHETAN not.
void addConsolidatedRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s;
    support::addReportUsers(conn);
    // OPD number 1 occurs in both financial years and both visits are dated 01/06/2026, so neither
    // the number nor the date alone tells them apart; the year is needed too.
    insertRows(conn,
               u"OutDoor"_s,
               support::visitColumns(),
               {{u"2026-1"_s, u"1"_s, y, y, m, u"01"_s},
                {u"2026-2"_s, u"2"_s, y, y, m, u"02"_s},
                {u"2026-3"_s, u"3"_s, y, y, m, u"02"_s},
                {u"2025-1"_s, u"1"_s, u"2025"_s, y, m, u"01"_s}});
    // Bill number 1 also exists in both years on the same day, with 500 in one and 7000 in the
    // other, so mixing the years shows plainly in a total. Bill 3 has its user as u1 in lower
    // case, which brings the matching of codes by case into the run.
    insertRows(conn,
               u"OutDoorProc"_s,
               support::serialColumns({u"BillFees"_s, u"FeesUserCode"_s}),
               {{u"1"_s, u"1"_s, y, y, m, u"01"_s, 500, u"U1"_s},
                {u"2"_s, u"2"_s, y, y, m, u"03"_s, 300, u"U2"_s},
                {u"3"_s, u"3"_s, y, y, m, u"02"_s, 120.5, u"u1"_s},
                {u"4"_s, u"9"_s, y, y, m, u"01"_s, 80, u"U1"_s},
                {u"1"_s, u"1"_s, u"2025"_s, y, m, u"01"_s, 7000, u"U1"_s}});
    // The lines of a bill add up to its BillFees above: 300 + 200 = 500 for bill 1 and 150.5 - 30
    // = 120.5 for bill 3. Keep the two in step when changing an amount, or figures taken from
    // headers and from lines will part.
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s,
                u"FYear"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"ProcFees"_s,
                u"ProcCode"_s,
                u"DiagCode"_s},
               {{u"1"_s, y, 1, 3, 300, u"D1"_s, u""_s},
                {u"1"_s, y, 2, 4, 200, u"I1"_s, u"C1"_s},
                {u"2"_s, y, 1, 1, 300, u"P1"_s, u""_s},
                {u"3"_s, y, 1, 3, 150.5, u"D1"_s, u"c1"_s},
                {u"3"_s, y, 2, 1, -30, u"P1"_s, u""_s},
                {u"4"_s, y, 1, 3, 80, u"D1"_s, u""_s},
                {u"1"_s, u"2025"_s, 1, 3, 7000, u"D1"_s, u""_s}});
    // Investigation charges: CITY LAB has outdoor and indoor lines, HEART CENTRE indoor lines
    // only, ZED SCANS none; an indoor bill of the year 2025 and an indoor line of another type
    // with a centre's code are left out.
    insertRows(conn,
               u"Diagnostic"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s},
               {{u"C1"_s, u"CITY LAB"_s, u"CL"_s},
                {u"C2"_s, u"HEART CENTRE"_s, u"HC"_s},
                {u"C3"_s, u"ZED SCANS"_s, u"ZS"_s}});
    insertRows(conn,
               u"Investigation"_s,
               {u"Code"_s, u"Name"_s},
               {{u"I1"_s, u"BLOOD SUGAR"_s}, {u"I2"_s, u"ECG"_s}});
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Name"_s},
               {{u"N1"_s, u"1"_s, y, u"RAMESH"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               support::indoorBillColumns({u"PatientCode"_s}),
               {{u"7"_s, y, y, m, u"02"_s, u"N1"_s}, {u"7"_s, u"2025"_s, y, m, u"02"_s, u"N1"_s}});
    // Bill 7 exists in both years, so a line belongs to its bill by number and year together.
    // Matched by number alone, the 900 of 2025 would pass for a charge of the 2026 bill.
    insertRows(conn,
               u"IndoorBillDetail"_s,
               support::billLineColumns({u"InvCode"_s, u"Amount"_s, u"DiagCode"_s}),
               {{u"7"_s, y, 1, 4, u"I2"_s, 1234.5, u"C2"_s},
                {u"7"_s, y, 2, 4, u"I1"_s, -20, u"C1"_s},
                {u"7"_s, y, 3, 1, u"I1"_s, 500, u"C1"_s},
                {u"7"_s, u"2025"_s, 1, 4, u"I1"_s, 900, u"C1"_s}});
    // Receipt 2 has a receipt amount of 0 and a discount of 100, which keeps the two columns
    // distinguishable. Receipt 3 combines the other financial year with user U3.
    insertRows(conn,
               u"IndoorReceipt"_s,
               support::receiptColumns({u"ReceiptAmount"_s, u"DiscountAmount"_s, u"UserCode"_s}),
               {{u"1"_s, y, y, m, u"01"_s, 1000, 0, u"U1"_s},
                {u"2"_s, y, y, m, u"02"_s, 0, 100, u"U2"_s},
                {u"3"_s, u"2025"_s, y, m, u"01"_s, 250.75, 0, u"U3"_s}});
    const QStringList voucher = support::voucherColumns({u"Amount"_s, u"UserCode"_s});
    // Two vouchers of one user fall on day 1, 100 + 50.5 = 150.5, so a report by day has something
    // to add up.
    insertRows(conn,
               u"Income"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, u"01"_s, 100, u"U2"_s},
                {u"2"_s, 1, y, y, m, u"01"_s, 50.5, u"U2"_s},
                {u"3"_s, 1, y, y, m, u"02"_s, -15, u"U1"_s}});
    // Voucher 3 is dated before voucher 2, and voucher 2 before voucher 1, so ordering by number
    // and ordering by date give opposite results.
    insertRows(conn,
               u"Expense"_s,
               voucher,
               {{u"2"_s, 1, y, y, m, u"02"_s, 200, u"U1"_s},
                {u"1"_s, 1, y, y, m, u"03"_s, 0, u"U1"_s},
                {u"3"_s, 1, y, y, m, u"01"_s, 60, u"U1"_s}});
    // An amount of 0.40 would vanish if rounded to a whole number, and day 4 has no other row to
    // hide that.
    insertRows(conn,
               u"IndoorRefund"_s,
               {u"Code"_s,
                u"Year"_s,
                u"DateYear"_s,
                u"DateMonth"_s,
                u"DateDay"_s,
                u"Amount"_s,
                u"UserCode"_s},
               {{u"1"_s, y, y, m, u"04"_s, 0.40, u"U2"_s}});
    insertRows(conn,
               u"OutDoorRefund"_s,
               support::refundColumns({u"Amount"_s, u"UserCode"_s}),
               {{u"2"_s, y, y, m, u"03"_s, 25, u"U1"_s}, {u"1"_s, y, y, m, u"01"_s, 10, u"U2"_s}});
}

} // namespace

// The consolidated statements and the centre charges against their golden files and the
// figures of the day panel.
class tst_consolidated_reports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row as well, so previews left by one report do not upset
    // the count of one expected from the next.
    void cleanup() { support::closePreviews(); }
    void consolidatedReportMatchesGolden_data();
    void consolidatedReportMatchesGolden();
    void consolidatedFiguresAgreeWithTheDayPanel();
};

void tst_consolidated_reports::consolidatedReportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("file");

    // Reports 57 and 158 write the same file name in both of their editions, so the output name
    // cannot identify the golden file; the row's own name has to.
    QTest::newRow("57 day-wise consolidated") << 57 << 1 << u"rcsd.txt"_s;
    QTest::newRow("57 edition 15") << 57 << 15 << u"rcsd.txt"_s;
    QTest::newRow("158 consolidated collection") << 158 << 1 << u"rcc.txt"_s;
    QTest::newRow("158 edition 10") << 158 << 10 << u"rcc.txt"_s;
    QTest::newRow("58 users of a day") << 58 << 1 << u"rcsu.txt"_s;
    QTest::newRow("36 centre charges") << 36 << 1 << u"rdcd.txt"_s;
    QTest::newRow("208 centre charges summary") << 208 << 1 << u"rdc.txt"_s;
}

void tst_consolidated_reports::consolidatedReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setUpCollections(fixture, edition);
    addConsolidatedRows(fixture.db());

    support::printForPeriod(number, consolidatedFrom, consolidatedTo);

    // Messages are compared first, so a report that stopped with one fails showing its text rather
    // than as a missing preview.
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = support::rowGolden(u"collections"_s);
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// The day-wise consolidated summary counts the day as the day panel does.
void tst_consolidated_reports::consolidatedFiguresAgreeWithTheDayPanel()
{
    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    // The session's year has to be set before printing and must equal the year passed to
    // calculateDayTotals below, or the two sides would work from different financial years.
    core::globals().gstrCurrentYear = u"2026"_s;
    const QDate day = support::collectionDay;

    support::printForPeriod(57, day, day);

    const core::DayTotals totals = core::calculateDayTotals(fixture.db(), day, u"2026"_s);
    QHash<QString, QString> printed;
    // The bar that closes a line leaves one more piece after it, so the amount is second from the
    // end and the label third. "| Expense | 60.00 |" splits into four pieces, with the label at 1
    // and the amount at 2. Lines of fewer than three pieces are skipped because the index would
    // fall below 0. A label printed twice keeps its last amount.
    for (const QString &line : support::reportText(u"rcsd.txt"_s).split(u'\n')) {
        const QStringList columns = line.split(u'|');
        if (columns.size() >= 3)
            printed.insert(columns.at(columns.size() - 3).trimmed(),
                           columns.at(columns.size() - 2).trimmed());
    }
    // A label absent from the report yields an empty string here, so a renamed or dropped line
    // fails the comparison.
    QCOMPARE(printed.value(u"Indoor Receipts"_s), totals.indoor.toFixed2());
    QCOMPARE(printed.value(u"Other Income"_s), totals.otherIncome.toFixed2());
    QCOMPARE(printed.value(u"Expense"_s), totals.expense.toFixed2());
    QCOMPARE(printed.value(u"Outdoor Refunds"_s), totals.outdoorRefund.toFixed2());
}

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included at the end,
// after the class is declared.
HOSPITAL_TEST(tst_consolidated_reports)
#include "tst_consolidated_reports.moc"
