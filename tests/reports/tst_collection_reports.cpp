#include "report_fixture.h"

#include <core/calc/account_store.h>
#include <core/calc/day_totals_store.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <reports/engine/parameters.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/day_rows.h>

#include <QHash>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

const QDate firstDay(2026, 6, 15);
const QDate secondDay(2026, 6, 16);

// Refunds of the indoor, outdoor and lab sides on 15 and 16/06/2026, of two financial years
// with interleaved numbers: a refund of 0 and a negative one, one of the untagged user CHETAN,
// a stay whose bed has no master row, an outdoor refund without its visit, lab refunds of an
// OPD number two years share (the later visit not after the refund is shown) and of one whose
// only visit comes after the refund.
void addRefundRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, old = u"2025"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    const QStringList date{u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s};
    insertRows(conn,
               u"IndoorRefund"_s,
               QStringList{u"Code"_s, u"Year"_s} + date
                   + QStringList{u"PatientCode"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"I1"_s, 200, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"I2"_s, 50, u"U2"_s},
                {u"2"_s, y, y, m, d16, u"I1"_s, 0, u"U1"_s},
                {u"3"_s, y, y, m, d15, u"I9"_s, 75.5, u"U3"_s},
                {u"2"_s, old, y, m, d15, u"I2"_s, 30, u"U1"_s}});
    insertRows(conn,
               u"OutDoorRefund"_s,
               QStringList{u"SlNo"_s, u"FYear"_s} + date
                   + QStringList{u"PatientCode"_s, u"OPDNo"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"2026-5"_s, u"5"_s, 100, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"2025-7"_s, u"7"_s, 20, u"U2"_s},
                {u"2"_s, y, y, m, d16, u"GONE"_s, u"99"_s, 40, u"U2"_s},
                {u"3"_s, y, y, m, d15, u"2026-7"_s, u"7"_s, -5, u"U1"_s}});
    insertRows(conn,
               u"OutDoorInvestigationOnly"_s,
               support::visitColumns({u"Salutation"_s, u"Name"_s}),
               {{u"L2025-5"_s, u"5"_s, old, old, u"05"_s, u"01"_s, u"MR."_s, u"LAB OLD FIVE"_s},
                {u"L2026-5"_s, u"5"_s, y, y, m, u"14"_s, u"MS."_s, u"LAB NEW FIVE"_s},
                {u"L2026-8"_s, u"8"_s, y, y, m, u"20"_s, u"MR."_s, u"LAB LATER EIGHT"_s}});
    insertRows(conn,
               u"OutDoorInvestigationOnlyRefund"_s,
               QStringList{u"SlNo"_s, u"FYear"_s} + date
                   + QStringList{u"OPDNo"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"5"_s, 60, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"8"_s, 10, u"U2"_s}});
}

// Outdoor bills of 15/06/2026 by their fee-taking users (one without a visit code, one of a
// visit of the year before, one of the untagged user); the consultation receipts taken by their
// savers; the stays admitted on 15 and 16/06 (one of the year before, with an IPD number of 6
// digits, a long address and no receipts), their wards and the indoor bills of 15 and 16/06:
// three "Other" lines of 0.40 on three bills of one day, a bill without its stay, a bill of the
// year before and one of kinds that fall in no column.
void addFeeAndStayRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    db::run(conn, u"UPDATE OutDoorConsult SET FeesUserCode = UserCode"_s);
    insertRows(conn,
               u"OutDoorProc"_s,
               support::billHeaderColumns({u"BillFees"_s, u"FeesUserCode"_s}),
               {{u"5"_s, u"5"_s, u"2026-5"_s, y, y, m, d15, 300, u"U1"_s},
                {u"7"_s, u"7"_s, u""_s, y, y, m, d15, 150, u"U2"_s},
                {u"9"_s, u"7"_s, u""_s, u"2025"_s, y, m, d15, 80, u"U3"_s},
                {u"10"_s, u"5"_s, u""_s, y, y, m, d15, 25.5, u"U1"_s}});
    insertRows(conn, u"Room"_s, {u"Code"_s, u"Name"_s}, {{u"R1"_s, u"GENERAL WARD"_s}});
    db::run(conn,
            u"UPDATE Indoor SET DateAdmYear = '2026', DateAdmMonth = '06', DateAdmDate = '15',"
            " AdmTimeHr = 9, AdmTimeMin = 5, Age = 40, AgePeriod = 'Years', Sex = 'M',"
            " Room = 'R1', RegNo = '77', FHName = 'SHYAM KUMAR', FinalDiag = 'FRACTURE'"_s);
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s,
                u"IPDNo"_s,
                u"Year"_s,
                u"Name"_s,
                u"DateAdmYear"_s,
                u"DateAdmMonth"_s,
                u"DateAdmDate"_s,
                u"AdmTimeHr"_s,
                u"AdmTimeMin"_s,
                u"Add1"_s,
                u"Add2"_s,
                u"Add3"_s,
                u"Room"_s},
               {{u"I3"_s,
                 u"123456"_s,
                 u"2025"_s,
                 u"GEETA"_s,
                 y,
                 m,
                 d16,
                 23,
                 0,
                 u"FLAT 12, SUNRISE APARTMENTS"_s,
                 u"OPPOSITE THE CENTRAL BUS STATION"_s,
                 u"NEW INDUSTRIAL TOWNSHIP, SECTOR 9"_s,
                 u"R9"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"PatientCode"_s,
                u"BillDateYear"_s,
                u"BillDateMonth"_s,
                u"BillDateDay"_s},
               {{u"1"_s, y, u"I1"_s, y, m, d15},
                {u"2"_s, y, u"I2"_s, y, m, d15},
                {u"3"_s, y, u"I9"_s, y, m, d15},
                {u"4"_s, y, u"I3"_s, y, m, d16},
                {u"5"_s, y, u"I1"_s, y, m, d16},
                {u"1"_s, u"2025"_s, u"I2"_s, y, m, d15}});
    insertRows(conn,
               u"IndoorBillDetail"_s,
               support::billLineColumns({u"Amount"_s}),
               {{u"1"_s, y, 1, 7, 100},
                {u"1"_s, y, 2, 9, 1200.5},
                {u"1"_s, y, 3, 6, 0.4},
                {u"2"_s, y, 1, 8, 5000},
                {u"2"_s, y, 2, 6, 0.4},
                {u"3"_s, y, 1, 6, 0.4},
                {u"4"_s, y, 1, 1, 700},
                {u"5"_s, y, 1, 3, 300},
                {u"1"_s, u"2025"_s, 1, 7, 999}});
}

// Two days of takings: consultation receipts, indoor receipts, income and expense vouchers, of
// two financial years, with a date out of serial order, discount and zero rows, a negative
// amount, amounts of 10,000 and more, codes without a master row, and rows of a user who is
// not ticked. Users ASHA and BIMAL are ticked (and the built-in user, never listed), CHETAN
// not; the heads DONATION, ELECTRICITY and CANTEEN are ticked.
void addCollectionRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    db::run(conn, u"UPDATE \"User\" SET Tag = 1"_s);
    support::addReportUsers(conn);
    insertRows(conn, u"Doctor"_s, {u"Code"_s, u"Name"_s}, {{u"D1"_s, u"DR. ANAND RAO"_s}});
    insertRows(conn,
               u"OutDoor"_s,
               support::visitColumns({u"Salutation"_s, u"Name"_s}),
               {{u"2026-5"_s, u"5"_s, y, y, m, d15, u"MR."_s, u"AMIT"_s},
                {u"2025-5"_s,
                 u"5"_s,
                 u"2025"_s,
                 u"2025"_s,
                 u"05"_s,
                 u"01"_s,
                 u"MS."_s,
                 u"LAST YEAR'S FIVE"_s},
                {u"2026-7"_s, u"7"_s, y, y, m, d16, u"MS."_s, u"PRIYA"_s},
                {u"2025-7"_s,
                 u"7"_s,
                 u"2025"_s,
                 u"2025"_s,
                 u"04"_s,
                 u"02"_s,
                 u"MR."_s,
                 u"OLDER SEVEN"_s}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               support::serialColumns({u"ConDr"_s, u"RegFees"_s, u"ConFees"_s, u"UserCode"_s}),
               {{u"0012"_s, u"5"_s, y, y, m, d15, u"D1"_s, 50, 200, u"U1"_s},
                {u"11"_s, u"5"_s, y, y, m, d15, u"D1"_s, 50, 1000000, u"U1"_s},
                {u"13"_s, u"7"_s, u""_s, y, m, d16, u"DX"_s, 0, 12500.5, u"U2"_s},
                {u"14"_s, u"99"_s, y, y, m, d16, u"D1"_s, 50, -20, u"U3"_s}});
    support::addGeneralBed(conn);
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Salutation"_s, u"Name"_s, u"Bed"_s},
               {{u"I1"_s, u"1"_s, y, u"MR."_s, u"RAMESH KUMAR"_s, u"B1"_s},
                {u"I2"_s, u"2"_s, y, u""_s, u"SITA"_s, u"B9"_s}});
    insertRows(conn,
               u"IndoorReceipt"_s,
               support::receiptColumns(
                   {u"PatientCode"_s, u"ReceiptAmount"_s, u"DiscountAmount"_s, u"UserCode"_s}),
               {{u"1"_s, y, y, m, d15, u"I1"_s, 1000, 0, u"U1"_s},
                {u"2"_s, u"2025"_s, y, m, d15, u"I2"_s, 500, 0, u"U1"_s},
                {u"2"_s, y, y, m, d16, u"I2"_s, 250.75, 0, u"U2"_s},
                {u"3"_s, y, y, m, d15, u"I1"_s, 0, 100, u"U1"_s},
                {u"4"_s, y, y, m, d15, u"I9"_s, 12345.67, 0, u"U3"_s},
                {u"5"_s, y, y, m, d15, u"I1"_s, -40, 0, u"U2"_s}});
    const QStringList voucher =
        support::voucherColumns({u"ExpenseCode"_s, u"Description"_s, u"Amount"_s, u"UserCode"_s});
    insertRows(conn,
               u"Income"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, d15, u"H1"_s, u"GIFT FROM THE TRUST"_s, 10000, u"U1"_s},
                {u"1"_s, 2, y, y, m, d15, u"H3"_s, u"TEA"_s, 120.5, u"U1"_s},
                {u"1"_s, 1, u"2025"_s, y, m, d16, u"H1"_s, u"LATE ENTRY"_s, 5, u"U2"_s},
                {u"2"_s, 1, y, y, m, d16, u"H1"_s, u"BOX"_s, 75.25, u"U2"_s},
                {u"3"_s, 1, y, y, m, d15, u"HX"_s, u"HEAD SINCE DELETED"_s, 30, u"U3"_s},
                {u"4"_s, 1, y, y, m, d16, u"H3"_s, u"REVERSAL"_s, -15, u"U1"_s}});
    insertRows(conn,
               u"Expense"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, d15, u"H2"_s, u"JUNE BILL"_s, 2500, u"U2"_s},
                {u"2"_s, 1, y, y, m, d16, u"H3"_s, u"SUGAR"_s, 0, u"U2"_s},
                {u"3"_s, 1, y, y, m, d15, u"H2"_s, u"DEPOSIT RETURNED"_s, -100, u"U1"_s}});
    insertRows(conn,
               u"IncomeExpense"_s,
               {u"Code"_s, u"Name"_s, u"Income"_s, u"Expense"_s, u"Tag"_s},
               {{u"H1"_s, u"DONATION"_s, 1, 0, 1},
                {u"H2"_s, u"ELECTRICITY"_s, 0, 1, 1},
                {u"H3"_s, u"CANTEEN"_s, 1, 1, 1}});
    addRefundRows(conn);
    addFeeAndStayRows(conn);
}

// The amount of the report's last "Total" line; a report without one, of its last "Day Total".
QString lastTotal(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QString dayTotal;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->contains(u"Day Total"_s) && dayTotal.isEmpty())
            dayTotal = line->section(u'|', -2, -2).trimmed();
        else if (line->contains(u"Total"_s) && !line->contains(u"Day Total"_s))
            return line->section(u'|', -2, -2).trimmed();
    }
    return dayTotal;
}

} // namespace

// The day's takings by report: receipts, income and expense vouchers by day, user and head,
// the refunds of each side, the fees by user and the indoor register, against their golden
// files and the figures of the day panel and the patients' accounts.
class tst_collection_reports : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { support::closePreviews(); }
    void reportMatchesGolden_data();
    void reportMatchesGolden();
    void nothingToPrint_data();
    void nothingToPrint();
    void rawRunSendsTheExactBytes();
    void ticksChangedAfterTheDialogDoNotChangeTheRun();
    void totalsAgreeWithTheDayPanel_data();
    void totalsAgreeWithTheDayPanel();
    void parametersOfAnotherKindAreRefused();
    void indoorRegisterAgreesWithTheAccounts();
    void unitIndoorRegisterEndsWithTheCountOfStays();
};

void tst_collection_reports::reportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("panel"); // run directly for the day, as the day panel does
    QTest::addColumn<QString>("file");

    const QDate from = firstDay, to = secondDay;
    QTest::newRow("3 consultation fees") << 3 << 1 << from << to << false << u"dp.txt"_s;
    QTest::newRow("34 receipts by user") << 34 << 1 << from << to << false << u"uidc.txt"_s;
    QTest::newRow("41 receipts by day") << 41 << 1 << from << to << false << u"rir.txt"_s;
    QTest::newRow("41 from the panel") << 41 << 1 << to << to << true << u"rir.txt"_s;
    QTest::newRow("42 receipts summary") << 42 << 1 << from << to << false << u"rirs.txt"_s;
    QTest::newRow("43 receipts by user summary")
        << 43 << 1 << from << to << false << u"uidcs.txt"_s;
    QTest::newRow("44 income by day") << 44 << 1 << from << to << false << u"roid.txt"_s;
    QTest::newRow("45 expenses by day") << 45 << 1 << from << to << false << u"redd.txt"_s;
    QTest::newRow("45 from the panel") << 45 << 1 << from << from << true << u"red.txt"_s;
    QTest::newRow("46 income summary") << 46 << 1 << from << to << false << u"rois.txt"_s;
    QTest::newRow("47 expense summary") << 47 << 1 << from << to << false << u"res.txt"_s;
    QTest::newRow("48 income by user") << 48 << 1 << from << to << false << u"iucd.txt"_s;
    QTest::newRow("49 expenses by user") << 49 << 1 << from << to << false << u"reud.txt"_s;
    QTest::newRow("50 income by user summary") << 50 << 1 << from << to << false << u"iucs.txt"_s;
    QTest::newRow("51 expenses by user summary") << 51 << 1 << from << to << false << u"reus.txt"_s;
    QTest::newRow("72 income by head summary") << 72 << 1 << from << to << false << u"rshwi.txt"_s;
    QTest::newRow("73 expense by head summary") << 73 << 1 << from << to << false << u"rshwe.txt"_s;
    QTest::newRow("74 income by head") << 74 << 1 << from << to << false << u"rdhwi.txt"_s;
    QTest::newRow("75 expense by head") << 75 << 1 << from << to << false << u"rdhwe.txt"_s;
    // Every row filtered out: the headers and a Total of 0.00.
    QTest::newRow("41 only a discount")
        << 41 << 1 << QDate(2026, 6, 14) << QDate(2026, 6, 14) << false << u"rir.txt"_s;
    QTest::newRow("53 indoor refunds") << 53 << 1 << from << to << false << u"rdf.txt"_s;
    QTest::newRow("54 indoor refunds summary") << 54 << 1 << from << to << false << u"rdfs.txt"_s;
    QTest::newRow("55 indoor refunds by user") << 55 << 1 << from << to << false << u"rdfu.txt"_s;
    QTest::newRow("56 indoor refunds by user summary")
        << 56 << 1 << from << to << false << u"rdfus.txt"_s;
    QTest::newRow("65 outdoor refunds") << 65 << 1 << from << to << false << u"rodfd.txt"_s;
    QTest::newRow("66 outdoor refunds summary") << 66 << 1 << from << to << false << u"rodfs.txt"_s;
    QTest::newRow("67 outdoor refunds by user") << 67 << 1 << from << to << false << u"rourd.txt"_s;
    QTest::newRow("68 outdoor refunds by user summary")
        << 68 << 1 << from << to << false << u"rdurs.txt"_s;
    QTest::newRow("69 refunds from the panel") << 69 << 1 << from << to << true << u"rbfd.txt"_s;
    QTest::newRow("154 lab refunds") << 154 << 1 << from << to << false << u"rlrd.txt"_s;
    QTest::newRow("155 lab refunds summary") << 155 << 1 << from << to << false << u"rlrs.txt"_s;
    QTest::newRow("156 lab refunds by user") << 156 << 1 << from << to << false << u"rlurd.txt"_s;
    QTest::newRow("157 lab refunds by user summary")
        << 157 << 1 << from << to << false << u"rlurs.txt"_s;
    QTest::newRow("13 bill fees by user") << 13 << 1 << from << from << false << u"upc.txt"_s;
    QTest::newRow("14 consultation fees by user")
        << 14 << 1 << from << from << false << u"uodc.txt"_s;
    QTest::newRow("15 bill fees by user summary")
        << 15 << 1 << from << from << false << u"upcs.txt"_s;
    QTest::newRow("16 consultation fees by user summary")
        << 16 << 1 << from << from << false << u"uodcs.txt"_s;
    QTest::newRow("150 indoor register") << 150 << 1 << from << to << false << u"rireg.txt"_s;
    QTest::newRow("150 indoor register, unit edition")
        << 150 << 12 << from << to << false << u"rireg.txt"_s;
    QTest::newRow("207 indoor bill detail") << 207 << 1 << from << to << false << u"ribds.txt"_s;
    // Every refund of the day is of 0 or less: the headers alone.
    QTest::newRow("65 only refunds of 0 or less")
        << 65 << 1 << QDate(2026, 6, 17) << QDate(2026, 6, 17) << false << u"rodfd.txt"_s;
    QTest::newRow("34 only untagged users' rows")
        << 34 << 1 << QDate(2026, 6, 14) << QDate(2026, 6, 14) << false << u"uidc.txt"_s;
    QTest::newRow("73 heads summing to 0")
        << 73 << 1 << secondDay << secondDay << false << u"rshwe.txt"_s;
}

void tst_collection_reports::reportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, panel);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setUpCollections(fixture, edition);
    addCollectionRows(fixture.db());
    // A day of a discount only, and of an untagged user's receipt only.
    support::insertRows(
        fixture.db(),
        u"IndoorReceipt"_s,
        support::receiptColumns({u"PatientCode"_s, u"ReceiptAmount"_s, u"UserCode"_s}),
        {{u"9"_s, u"2026"_s, u"2026"_s, u"06"_s, u"14"_s, u"I1"_s, 0, u"U3"_s}});
    support::insertRows(fixture.db(),
                        u"OutDoorRefund"_s,
                        support::refundColumns({u"Amount"_s, u"UserCode"_s}),
                        {{u"9"_s, u"2026"_s, u"2026"_s, u"06"_s, u"17"_s, 0, u"U1"_s}});
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [&](ReportRequest &request) {
        request.dateFrom = from;
        request.dateTo = to;
    };

    if (panel)
        PrintReport(number, nullptr, DirectPeriod{from, to});
    else
        PrintReport(number);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QCOMPARE(dialogs.shown, panel ? 0 : 1);
    QCOMPARE(support::previews().size(), 1);
    const QString golden = support::rowGolden(u"collections"_s);
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// Report 150: each stay's amount is what the patient's account has received less refunded.
void tst_collection_reports::indoorRegisterAgreesWithTheAccounts()
{
    support::Fixture fixture;
    support::setCompany();
    core::globals().gstrCurrentYear = u"2026"_s;
    addCollectionRows(fixture.db());

    support::printForPeriod(150, firstDay, secondDay);

    const QStringList lines = support::reportText(u"rireg.txt"_s).split(u'\n');
    const QHash<QString, QString> names{
        {u"I1"_s, u"RAMESH KUMAR"_s}, {u"I2"_s, u"SITA"_s}, {u"I3"_s, u"GEETA"_s}};
    for (auto stay = names.cbegin(); stay != names.cend(); ++stay) {
        const auto account = core::patientAccount(
            fixture.db(), stay.key(), {}, firstDay, QDateTime(firstDay, QTime(12, 0)));
        QVERIFY(account);
        const auto printed = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.section(u'|', 2, 2).trimmed() == stay.value();
        });
        QVERIFY2(printed != lines.cend(), qPrintable(stay.value()));
        QCOMPARE(printed->section(u'|', -2, -2).trimmed(),
                 (account->receipts - account->refunds).toFixed2());
    }
}

// Report 150 in the unit edition: the count line is as wide as the page, its first bar counted
// in the 124 it is padded to.
void tst_collection_reports::unitIndoorRegisterEndsWithTheCountOfStays()
{
    support::Fixture fixture;
    support::setUpCollections(fixture, 12);
    addCollectionRows(fixture.db());

    support::printForPeriod(150, firstDay, secondDay);

    QStringList lines = support::reportText(u"rireg.txt"_s).split(u"\r\n"_s);
    if (lines.last().isEmpty())
        lines.removeLast();
    QCOMPARE(lines.last(), QString(125, u'-'));
    const QString count = lines.at(lines.size() - 2);
    QCOMPARE(count, u"|          Total Patients:  3"_s.leftJustified(124) + u'|');
    QCOMPARE(count.size(), 125);
}

void tst_collection_reports::nothingToPrint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("emptied");

    QTest::newRow("3 without receipts") << 3 << u"DELETE FROM OutDoorConsult"_s;
    QTest::newRow("41 without receipts") << 41 << u"DELETE FROM IndoorReceipt"_s;
    QTest::newRow("48 without vouchers, users ticked") << 48 << u"DELETE FROM Income"_s;
    QTest::newRow("74 without a ticked head") << 74 << u"UPDATE IncomeExpense SET Tag = 0"_s;
}

void tst_collection_reports::nothingToPrint()
{
    QFETCH(int, number);
    QFETCH(QString, emptied);

    support::Fixture fixture;
    addCollectionRows(fixture.db());
    db::run(fixture.db(), emptied);

    support::printForPeriod(number, firstDay, secondDay);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
    QVERIFY(support::previews().isEmpty());
}

// On the raw port: the company block, the page header and the lines, the last page fed.
void tst_collection_reports::rawRunSendsTheExactBytes()
{
    support::Fixture fixture;
    support::setCompany();
    addCollectionRows(fixture.db());
    core::globals().gblnReportsOnDOSPrinter = true;
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
    };

    PrintReport(41);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QVERIFY(fixture.printer().printed.isEmpty());
    QVERIFY(support::matchesGolden(u"collections/41_raw.prn"_s, fixture.printer().raw));
}

// The report lists the users its dialog showed ticked, whatever another workstation ticks
// after the dialog closed.
void tst_collection_reports::ticksChangedAfterTheDialogDoNotChangeTheRun()
{
    support::Fixture fixture;
    support::setCompany();
    addCollectionRows(fixture.db());
    const QSqlDatabase other = fixture.openSecond(u"other"_s);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [&](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
        db::run(other, u"UPDATE \"User\" SET Tag = 1 - Tag WHERE Code <> '0000000000'"_s);
    };

    PrintReport(34);

    auto tagged = db::run(fixture.db(), u"SELECT Tag FROM \"User\" WHERE Code = 'U3'"_s);
    QVERIFY(tagged.next());
    QCOMPARE(tagged.value(0).toInt(), 1); // ticked now, after the dialog
    QVERIFY(
        support::matchesGolden(u"collections/34_receipts_by_user.txt"_s,
                               support::fileBytes(platform::settings::homeFile(u"uidc.txt"_s))));
}

void tst_collection_reports::totalsAgreeWithTheDayPanel_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("41 indoor") << 41 << u"rir.txt"_s;
    QTest::newRow("44 other income") << 44 << u"roid.txt"_s;
    QTest::newRow("24 procedures") << 24 << u"dpltd.txt"_s;
    QTest::newRow("27 investigations") << 27 << u"did.txt"_s;
    QTest::newRow("65 outdoor refunds") << 65 << u"rodfd.txt"_s;
}

void tst_collection_reports::totalsAgreeWithTheDayPanel()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    core::globals().gstrCurrentYear = u"2026"_s;
    const QDate day = support::collectionDay;

    PrintReport(number, nullptr, DirectPeriod{day, day});

    const core::DayTotals totals = core::calculateDayTotals(fixture.db(), day, u"2026"_s);
    // The panel counts the day's untyped line of 25 as a procedure; report 24 reads the
    // procedure and vaccination lines alone.
    const QHash<int, core::Money> expected{{41, totals.indoor},
                                           {44, totals.otherIncome},
                                           {24, totals.procedure - core::Money::whole(25)},
                                           {27, totals.investigation},
                                           {65, totals.outdoorRefund}};
    QCOMPARE(lastTotal(support::reportText(file)), expected.value(number).toFixed2());
}

// A dialog that hands a report parameters it does not read stops the run with a message.
void tst_collection_reports::parametersOfAnotherKindAreRefused()
{
    support::Fixture fixture;
    addCollectionRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) { request.parameters = HeadChoice{}; };

    PrintReport(34);

    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().texts().first().contains(u"parameters"_s));
    QVERIFY(support::previews().isEmpty());
}

HOSPITAL_TEST(tst_collection_reports)
#include "tst_collection_reports.moc"
