/*
 * Runs the queries behind the indoor patient register and the address labels on small hand-made
 * tables, then the report windows built on them. Helpers fill the tables with stays and addresses
 * whose dates, numbers and blanks sit on the edges of the rules, and the tests compare columns of
 * the returned rows, texts and positions on the laid-out pages, or a whole page dump. A period
 * travels as IndoorRegisterMembers, made from two moments by members(). Address labels depend on
 * list tables which have to be refilled first and ticked afterwards, since a refill clears the
 * ticks.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/reportengine/page.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>
#include <reports/ReportWindow.h>
#include <reports/address_labels.h>
#include <reports/pick_lists.h>
#include <reports/registers/indoor_patient_register.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
using reports::IndoorRegisterMembers;
using reports::LabelKind;
using support::columnTexts;
using support::insertRows;

// The indoor patient registers of a period and the address labels: which rows each binds, and
// their printed pages.
class tst_indoor_register_labels : public QObject
{
    Q_OBJECT

private slots:
    void admissionsOfTheRange_data();
    void admissionsOfTheRange();
    void subreportRowsOfTheListedStays();
    void membersCarryLeadingZeros();
    void agesPrintWhole_data();
    void agesPrintWhole();
    void admissionTimesPrintInTwoDigits();
    void workstationsKeepTheirOwnRanges();
    void labelListsAreRefilled();
    void labelsOfTheTickedRows_data();
    void labelsOfTheTickedRows();
    void pagesMatchTheGoldenDump_data();
    void pagesMatchTheGoldenDump();
};

namespace {

// clang-format off
// Stays of June 2026 and around it: IPD numbers out of text order, one with letters, one at the
// last minute of a day, one the day before and one the day after the month.
void addStays(const QSqlDatabase &db)
{
    // Room holds only R1 and DrUnit only U1, while the stays below also name R2, R9 and U9 or
    // leave the codes blank. That gives the register rows whose lookups find nothing.
    insertRows(db,
               u"Bed"_s,
               {u"Code"_s, u"Name"_s, u"RoomCode"_s},
               {{u"B1"_s, u"GENERAL 1"_s, u"R1"_s}, {u"B2"_s, u"PRIVATE 2"_s, u"R2"_s}});
    insertRows(db, u"Room"_s, {u"Code"_s, u"Name"_s}, {{u"R1"_s, u"GENERAL WARD"_s}});
    insertRows(db, u"DrUnit"_s, {u"Code"_s, u"Name"_s}, {{u"U1"_s, u"UNIT ONE"_s}});
    // Dates are stored as separate texts for day, month and year, the first two with a leading
    // zero, while the admission time is a pair of numbers.
    const QStringList columns{u"Code"_s,         u"IPDNo"_s,       u"Name"_s,
                              u"Age"_s,          u"AgePeriod"_s,   u"Sex"_s,
                              u"Add1"_s,         u"DateAdmDate"_s, u"DateAdmMonth"_s,
                              u"DateAdmYear"_s,  u"AdmTimeHr"_s,   u"AdmTimeMin"_s,
                              u"DateDiscDate"_s, u"DateDiscMonth"_s, u"DateDiscYear"_s,
                              u"FinalDiag"_s,    u"Bed"_s,         u"Room"_s,
                              u"UnitCode"_s,     u"Year"_s};
    // P1, P2 and P3 are the June stays. As text their numbers would sort 10, 2A, 9, but by value
    // they run 2, 9, 10, so a wrong sort shows at once. P4 starts at midnight of 1 July and P5 at
    // 23:59 on 31 May, each just outside the month.
    insertRows(db,
               u"Indoor"_s,
               columns,
               {
                   {u"P1"_s, u"10"_s, u"ASHA DEVI"_s, 34, u"Y"_s, u"F"_s, u"MAIN ROAD"_s,
                    u"01"_s, u"06"_s, u"2026"_s, 9, 0, u"05"_s, u"06"_s, u"2026"_s,
                    u"FEVER"_s, u"B1"_s, u"R1"_s, u"U1"_s, u"2026"_s},
                   {u"P2"_s, u"9"_s, u"RAM LAL"_s, 60, u"Y"_s, u"M"_s, u"HILL STREET"_s,
                    u"15"_s, u"06"_s, u"2026"_s, 23, 59, u""_s, u""_s, u""_s,
                    u""_s, u"B2"_s, u"R9"_s, u"U9"_s, u"2026"_s},
                   {u"P3"_s, u"2A"_s, u"BABY OF SITA"_s, 2, u"D"_s, u"M"_s, u"MAIN ROAD"_s,
                    u"30"_s, u"06"_s, u"2026"_s, 10, 5, u""_s, u""_s, u""_s,
                    u""_s, u""_s, u""_s, u""_s, u"2026"_s},
                   {u"P4"_s, u"1"_s, u"NEXT MONTH"_s, 40, u"Y"_s, u"M"_s, u""_s,
                    u"01"_s, u"07"_s, u"2026"_s, 0, 0, u""_s, u""_s, u""_s,
                    u""_s, u"B1"_s, u""_s, u""_s, u"2026"_s},
                   {u"P5"_s, u"3"_s, u"LAST MONTH"_s, 40, u"Y"_s, u"M"_s, u""_s,
                    u"31"_s, u"05"_s, u"2026"_s, 23, 59, u""_s, u""_s, u""_s,
                    u""_s, u"B2"_s, u""_s, u""_s, u"2026"_s},
               });
    const QStringList receipt{u"PatientCode"_s,     u"ReceiptNo"_s,      u"ReceiptDateDay"_s,
                              u"ReceiptDateMonth"_s, u"ReceiptDateYear"_s, u"ReceiptAmount"_s,
                              u"DiscountAmount"_s,  u"Year"_s};
    // Receipt 17 has no amount, only a discount of 250, so it is expected among the bills as a
    // deduction and not among the receipts. Receipt 6 belongs to P4, outside June.
    insertRows(db,
               u"IndoorReceipt"_s,
               receipt,
               {
                   {u"P1"_s, u"5"_s, u"01"_s, u"06"_s, u"2026"_s, 1000, 0, u"2026"_s},
                   {u"P1"_s, u"17"_s, u"05"_s, u"06"_s, u"2026"_s, 0, 250, u"2026"_s},
                   {u"P4"_s, u"6"_s, u"01"_s, u"07"_s, u"2026"_s, 500, 0, u"2026"_s},
               });
    // Two equal bills of two years, and one of a stay outside the month.
    insertRows(db,
               u"IndoorBill"_s,
               {u"PatientCode"_s, u"BillNo"_s, u"TotalAmount"_s, u"Year"_s},
               {{u"P1"_s, u"3"_s, 800, u"2025"_s},
                {u"P1"_s, u"3"_s, 800, u"2026"_s},
                {u"P4"_s, u"4"_s, 300, u"2026"_s}});
    // The refund of P5 is dated 20 June although its stay began in May: it tells a selection by
    // the stay's admission from one by the refund's own date.
    insertRows(db,
               u"IndoorRefund"_s,
               {u"PatientCode"_s, u"Code"_s, u"DateDay"_s, u"DateMonth"_s, u"DateYear"_s,
                u"Amount"_s, u"Year"_s},
               {{u"P2"_s, u"1"_s, u"20"_s, u"06"_s, u"2026"_s, 100, u"2026"_s},
                {u"P5"_s, u"2"_s, u"20"_s, u"06"_s, u"2026"_s, 70, u"2026"_s}});
}

// clang-format on

IndoorRegisterMembers members(const QDateTime &from, const QDateTime &to)
{
    // The period takes both dates first and then both times, so the two moments are taken apart
    // here.
    return IndoorRegisterMembers::fromPeriod({from.date(), to.date(), from.time(), to.time()});
}

// Both moments are at 00:00. That is harmless where a range goes by dates, but by minutes it ends
// the range as 30 June begins.
const QDateTime juneFirst(QDate(2026, 6, 1), QTime(0, 0));
const QDateTime juneLast(QDate(2026, 6, 30), QTime(0, 0));

// clang-format off
// An address book with areas given and empty, two of one area, in two categories (the
// address columns are never Null).
void addAddresses(const QSqlDatabase &db)
{
    // The tag is the tick for labels by category: DOCTORS starts ticked and CHEMISTS does not. No
    // separate list is refilled for this kind.
    insertRows(db,
               u"Category"_s,
               {u"Code"_s, u"Name"_s, u"Tag"_s},
               {{u"1"_s, u"DOCTORS"_s, 1}, {u"2"_s, u"CHEMISTS"_s, 0}});
    // Addresses name their category by its name, not its code. Add3 is the area: CIVIL LINES
    // occurs twice and two addresses have none, which makes three distinct areas out of five rows.
    insertRows(db,
               u"Address"_s,
               {u"Code"_s, u"Name"_s, u"Category"_s, u"Add1"_s, u"Add3"_s, u"City"_s, u"Pin"_s,
                u"State"_s},
               {{u"1"_s, u"ZETA CLINIC"_s, u"DOCTORS"_s, u"12 MALL"_s, u"CIVIL LINES"_s,
                 u"AGRA"_s, u"282001"_s, u"UP"_s},
                {u"2"_s, u"ALPHA LAB"_s, u"CHEMISTS"_s, u"3 RING ROAD"_s, u"CIVIL LINES"_s,
                 u"AGRA"_s, u"282002"_s, u"UP"_s},
                {u"3"_s, u"MEDI CARE"_s, u"DOCTORS"_s, u"NEAR BUS STAND"_s, u""_s, u"MATHURA"_s,
                 u"281001"_s, u"UP"_s},
                {u"4"_s, u"NO AREA"_s, u"DOCTORS"_s, u"OLD TOWN"_s, u""_s, u"JAIPUR"_s,
                 u"302001"_s, u"RJ"_s},
                {u"5"_s, u"BETA STORES"_s, u"CHEMISTS"_s, u"SADAR BAZAR"_s, u"SADAR"_s,
                 u"AGRA"_s, u"282003"_s, u"UP"_s}});
}

// clang-format on

} // namespace

void tst_indoor_register_labels::admissionsOfTheRange_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<bool>("byMinutes");
    QTest::addColumn<QStringList>("listed"); // INo, in order of the IPD number's value

    // By dates the times do not matter: P1 on 1 June and P3, admitted at 10:05 on 30 June, are
    // both in, although the range ends at 00:00 of that day.
    QTest::newRow("a month, both ends included")
        << juneFirst << juneLast << false << QStringList{u"2"_s, u"9"_s, u"10"_s};
    QTest::newRow("first day after the last") << juneLast << juneFirst << false << QStringList{};
    // P2 was admitted at 23:59 on 15 June, so an end at 23:58 leaves it out, and the next row, one
    // minute later, takes it in. P1 at 09:00 sits exactly on the start in both rows.
    QTest::newRow("by minutes: a minute before the admission")
        << QDateTime(QDate(2026, 6, 1), QTime(9, 0)) << QDateTime(QDate(2026, 6, 15), QTime(23, 58))
        << true << QStringList{u"10"_s};
    QTest::newRow("by minutes: at the very minute")
        << QDateTime(QDate(2026, 6, 1), QTime(9, 0)) << QDateTime(QDate(2026, 6, 15), QTime(23, 59))
        << true << QStringList{u"9"_s, u"10"_s};
    // The end is 30 June 00:00, so P3, admitted at 10:05 that day, is missing here while the first
    // row lists it.
    QTest::newRow("by minutes: the default times leave the last day out")
        << juneFirst << juneLast << true << QStringList{u"9"_s, u"10"_s};
}

void tst_indoor_register_labels::admissionsOfTheRange()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(bool, byMinutes);
    support::Fixture fixture;
    addStays(fixture.db());
    const Rows rows = reports::indoorRegisterAdmissions(fixture.db(), members(from, to), byMinutes);
    // QTEST compares with the data column of that name, so the order of the numbers is checked
    // along with the selection.
    QTEST(columnTexts(rows, u"INo"_s), "listed");
    // In the rows with two stays, P2 comes first with a unit code that matches nothing and P1 last
    // with a known unit and ward. A join that dropped unmatched codes would lose P2.
    if (byMinutes && rows.values.size() > 1) {
        // A stay without its unit or ward is listed all the same.
        QCOMPARE(columnTexts(rows, u"UnitName"_s).constLast(), u"UNIT ONE"_s);
        QCOMPARE(columnTexts(rows, u"WardName"_s).constLast(), u"GENERAL WARD"_s);
        QCOMPARE(columnTexts(rows, u"UnitName"_s).constFirst(), QString());
    }
}

// The beds, receipts, bills with discounts and refunds of the listed stays only; a discount is
// a bill of its receipt's number taken off; two equal bills of two years both show.
void tst_indoor_register_labels::subreportRowsOfTheListedStays()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addStays(db);
    const auto june = members(juneFirst, juneLast);
    // P3 has no bed and adds no row, so the two beds are those of P1 and P2.
    QCOMPARE(columnTexts(reports::indoorRegisterBeds(db, june), u"Code"_s),
             (QStringList{u"B1"_s, u"B2"_s}));
    const Rows receipts = reports::indoorRegisterReceipts(db, june);
    // Receipt 17 of P1 also lies in June but carries only a discount, so 5 stands alone.
    QCOMPARE(columnTexts(receipts, u"ReceiptNo"_s), QStringList{u"5"_s});
    const Rows bills = reports::indoorRegisterBills(db, june);
    // The discount line takes its number from the receipt, here 17, and comes before the real
    // bills. Bill 3 appears once for 2025 and once for 2026: merging equal rows would lose one of
    // them and falsify the sum.
    QCOMPARE(columnTexts(bills, u"BillNo"_s), (QStringList{u"17 Disc."_s, u"3"_s, u"3"_s}));
    QCOMPARE(columnTexts(bills, u"PatientCode"_s), (QStringList{u"P1"_s, u"P1"_s, u"P1"_s}));
    // The third column is the amount, negative for a discount: the 250 of receipt 17 becomes -250.
    QCOMPARE(bills.values.at(0).at(2).toDouble(), -250.0);
    // Refund 2 is dated in June too, but its stay P5 was admitted in May, so only the refund of P2
    // remains.
    QCOMPARE(columnTexts(reports::indoorRegisterRefunds(db, june), u"Code"_s), QStringList{u"1"_s});
}

void tst_indoor_register_labels::membersCarryLeadingZeros()
{
    // One-digit days, months, hours and minutes are chosen on purpose: stored dates are texts such
    // as 05, and a member holding a bare 5 would not equal them.
    const auto m = members(QDateTime(QDate(2005, 1, 5), QTime(9, 0)),
                           QDateTime(QDate(2005, 3, 6), QTime(8, 59)));
    QCOMPARE(
        QStringList({m.strAdmDate1,
                     m.strAdmMonth1,
                     m.strAdmYear1,
                     m.strTimeFromHr,
                     m.strTimeFromMin,
                     m.strAdmDate2,
                     m.strAdmMonth2,
                     m.strTimeToHr,
                     m.strTimeToMin}),
        (QStringList{
            u"05"_s, u"01"_s, u"2005"_s, u"09"_s, u"00"_s, u"06"_s, u"03"_s, u"08"_s, u"59"_s}));
    // Year, month, day, hour and minute are strung into one number, 2005 01 05 09 00, so that
    // comparing two numbers compares two moments. This holds only while each part keeps its two
    // digits, and the value needs 64 bits.
    QCOMPARE(m.firstMinute(), 200501050900LL);
    QCOMPARE(m.titleWithRange(),
             u"Indoor Patient Register (05/01/2005 09:00 To 06/03/2005 08:59)"_s);
}

void tst_indoor_register_labels::agesPrintWhole_data()
{
    QTest::addColumn<bool>("edition12");
    QTest::addColumn<int>("periodLeft"); // on the page: the margin, 360, and the field's left

    // "Months" in 8 points measures 7486 / 2048 of 160 twips, 585: the period's field is 600
    // wide, ending 50 before "Sex", the 200 taken from the name.
    QTest::newRow("register") << false << 360 + 5650;
    QTest::newRow("edition-12 register") << true << 360 + 6300;
}

// A boy of 100 "Months" and a man of 61 "Years", the widest age and the commonest period an
// admission stores: each part of the age shows whole, on the pages as the screen and the PDF
// draw them.
void tst_indoor_register_labels::agesPrintWhole()
{
    QFETCH(bool, edition12);
    QFETCH(int, periodLeft);
    support::Fixture fixture;
    // The company details are set before the window is built, as in the other tests that lay out
    // pages.
    support::setCompany();
    // clang-format off
    insertRows(fixture.db(),
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Name"_s, u"Age"_s, u"AgePeriod"_s, u"Sex"_s,
                u"DateAdmDate"_s, u"DateAdmMonth"_s, u"DateAdmYear"_s, u"AdmTimeHr"_s,
                u"AdmTimeMin"_s, u"Year"_s},
               {{u"P1"_s, u"1"_s, u"OLDEST BOY"_s, 100, u"Months"_s, u"M"_s, u"02"_s, u"06"_s,
                 u"2026"_s, 9, 0, u"2026"_s},
                {u"P2"_s, u"2"_s, u"RAM LAL"_s, 61, u"Years"_s, u"M"_s, u"03"_s, u"06"_s,
                 u"2026"_s, 9, 0, u"2026"_s}});
    // clang-format on
    const IndoorRegisterMembers june = members(juneFirst, juneLast);
    // The two editions are separate layouts with the same field names, so the checks below serve
    // both. The unique_ptr owns the window that either function returns.
    std::unique_ptr<reports::ReportWindow> window(
        edition12 ? reports::frmRptIndoorPatientRegisterBrisvane(june)
                  : reports::frmRptIndoorPatientRegister(june));
    QVERIFY(window->build());
    Report &report = window->report();
    QCOMPARE(support::printedTexts(report, u"fldAge"_s), (QStringList{u"100"_s, u"61"_s}));
    QCOMPARE(support::printedTexts(report, u"fldAgePeriod"_s),
             (QStringList{u"Months"_s, u"Years"_s}));
    // Kept in a variable because period points into it: the pages must outlive the checks of the
    // rectangle.
    const QList<Page> pages = report.pages();
    const Placed *period = nullptr;
    // Only the first match is taken, which is the period of the first stay printed. The fields of
    // later rows share its left edge and width.
    for (const Placed &placed : pages.constFirst().objects) {
        if (!period && placed.source->name == u"fldAgePeriod")
            period = &placed;
    }
    QVERIFY(period);
    // With the margin of 360 the field starts at 6010 in the register and at 6660 in the
    // edition-12 one, and with a width of 600 it ends at 6610 and 7260.
    QCOMPARE(period->rect.left(), periodLeft);
    QCOMPARE(period->rect.width(), 600);
    // Collects the texts that do not fit their fields. Fields next to the period are included,
    // since widening one column takes room from its neighbours.
    QCOMPARE(support::cutTexts(report, {u"fldAge"_s, u"fldAgePeriod"_s, u"fldSex"_s}),
             QStringList());
}

// The edition-12 register writes the admission's time as the other printouts do, the hour and
// the minute in two digits, whole in its column; a stay stored without a time shows none.
void tst_indoor_register_labels::admissionTimesPrintInTwoDigits()
{
    support::Fixture fixture;
    support::setCompany();
    addStays(fixture.db());
    // The missing time is stored as Null, not as 0: hour 0 and minute 0 are a real admission at
    // midnight, like that of P4.
    insertRows(fixture.db(),
               u"Indoor"_s,
               {u"Code"_s,
                u"IPDNo"_s,
                u"Name"_s,
                u"DateAdmDate"_s,
                u"DateAdmMonth"_s,
                u"DateAdmYear"_s,
                u"AdmTimeHr"_s,
                u"AdmTimeMin"_s,
                u"Year"_s},
               {{u"P6"_s,
                 u"11"_s,
                 u"NO TIME"_s,
                 u"20"_s,
                 u"06"_s,
                 u"2026"_s,
                 QVariant(),
                 QVariant(),
                 u"2026"_s}});
    // The end is moved to 23:59 so that P3, admitted at 10:05 on the last day, also falls inside a
    // range read by minutes.
    std::unique_ptr<reports::ReportWindow> window(reports::frmRptIndoorPatientRegisterBrisvane(
        members(juneFirst, QDateTime(juneLast.date(), QTime(23, 59)))));
    QVERIFY(window->build());
    Report &report = window->report();
    // In the order of the IPD numbers' values: 2A, 9, 10 and 11, the last with no time.
    QCOMPARE(support::printedTexts(report, u"fldName"_s),
             (QStringList{u"BABY OF SITA"_s, u"RAM LAL"_s, u"ASHA DEVI"_s, u"NO TIME"_s}));
    // Four stays but three times: the stay without a time prints nothing at all, not 00:00. Hour 9
    // and minute 0 come out as 09:00.
    QCOMPARE(support::printedTexts(report, u"fldAdmittedAt"_s),
             (QStringList{u"10:05"_s, u"23:59"_s, u"09:00"_s}));
    QCOMPARE(support::cutTexts(report, {u"fldAdmittedAt"_s, u"txtHeadAdmTime"_s}).join(u"; "_s),
             QString());
}

// Two workstations build registers by minutes of different ranges at once, and refill and tick
// their area lists: each reads its own range and its own ticks.
void tst_indoor_register_labels::workstationsKeepTheirOwnRanges()
{
    support::Fixture fixture;
    addStays(fixture.db());
    addAddresses(fixture.db());
    // Both ends are the same minute, 09:00 on 1 June. As both ends count, exactly P1 is found.
    const auto first = members(QDateTime(QDate(2026, 6, 1), QTime(9, 0)),
                               QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    // The other range holds P2 and P3 and shares no stay with the first, so rows read from the
    // wrong range cannot pass unnoticed.
    const auto second = members(QDateTime(QDate(2026, 6, 15), QTime(0, 0)),
                                QDateTime(QDate(2026, 6, 30), QTime(23, 59)));
    QStringList otherRows;
    QStringList otherLabels;
    // Works on the connection handed to it, not on the fixture's. It writes its results into the
    // captured lists, which must not be read before other.wait() has returned.
    support::Workstation other(fixture.config(), u"other"_s, [&](const QSqlDatabase &db) {
        // Both sides repeat their work five times to make it likely that the refills and queries
        // overlap.
        for (int i = 0; i < 5; ++i) {
            otherRows = columnTexts(reports::indoorRegisterAdmissions(db, second, true), u"INo"_s);
            // The refill has to come before the tick, because it rebuilds the list with nothing
            // ticked. SADAR is ticked here and CIVIL LINES on the other side, so a shared list
            // would mix up the labels.
            reports::refillAddressList(db, reports::AddressColumn::Area);
            platform::db::run(db,
                              u"UPDATE MAddressBookArea SET Tag = ? WHERE Name = ?"_s,
                              {platform::db::yn(true), u"SADAR"_s});
            otherLabels = columnTexts(reports::addressLabels(db, LabelKind::Area), u"Name"_s);
        }
    });
    other.start();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(
            columnTexts(reports::indoorRegisterAdmissions(fixture.db(), first, true), u"INo"_s),
            QStringList{u"10"_s});
        reports::refillAddressList(fixture.db(), reports::AddressColumn::Area);
        platform::db::run(fixture.db(),
                          u"UPDATE MAddressBookArea SET Tag = ? WHERE Name = ?"_s,
                          {platform::db::yn(true), u"CIVIL LINES"_s});
        QCOMPARE(columnTexts(reports::addressLabels(fixture.db(), LabelKind::Area), u"Name"_s),
                 (QStringList{u"ALPHA LAB"_s, u"ZETA CLINIC"_s}));
    }
    other.wait();
    // An error on the other workstation is reported first, as the lists would then be stale or
    // empty and their comparison would mislead.
    QCOMPARE(other.failure, QString());
    QCOMPARE(otherRows, (QStringList{u"2"_s, u"9"_s}));
    QCOMPARE(otherLabels, QStringList{u"BETA STORES"_s});
}

// Each use lists the distinct values afresh, numbered in reading order, nothing ticked.
void tst_indoor_register_labels::labelListsAreRefilled()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addAddresses(db);
    reports::refillAddressList(db, reports::AddressColumn::Area);
    // Ticks all rows, so that the second refill has something to clear; without this step a refill
    // that kept old ticks would pass.
    platform::db::run(db, u"UPDATE MAddressBookArea SET Tag = ?"_s, {platform::db::yn(true)});
    reports::refillAddressList(db, reports::AddressColumn::Area);
    auto rows =
        platform::db::run(db, u"SELECT Code, Name, Tag FROM MAddressBookArea ORDER BY Code"_s);
    // Each row becomes code, name and tick in one text. Null is spelled out to tell it from an
    // empty name: the addresses without an area must give an empty one, numbered 1 because it
    // sorts first.
    QStringList listed;
    while (rows.next())
        listed << u"%1|%2|%3"_s.arg(rows.value(0).toString(),
                                    rows.value(1).isNull() ? u"null"_s : rows.value(1).toString(),
                                    platform::db::yesNo(rows, 2) ? u"ticked"_s : u"-"_s);
    QCOMPARE(listed, (QStringList{u"1||-"_s, u"2|CIVIL LINES|-"_s, u"3|SADAR|-"_s}));
    reports::refillAddressList(db, reports::AddressColumn::State);
    // Five addresses lie in two states, UP and RJ, so the list holds two rows.
    QCOMPARE(fixture.count(u"MAddressBookState"_s), 2);
}

void tst_indoor_register_labels::labelsOfTheTickedRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("ticked"); // the list rows ticked, by code
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("every address, by name")
        << int(LabelKind::All) << QString()
        << QStringList{
               u"ALPHA LAB"_s, u"BETA STORES"_s, u"MEDI CARE"_s, u"NO AREA"_s, u"ZETA CLINIC"_s};
    // The blank row takes the addresses without an area.
    QTest::newRow("areas") << int(LabelKind::Area) << u"1,2"_s
                           << QStringList{u"|MEDI CARE"_s,
                                          u"|NO AREA"_s,
                                          u"CIVIL LINES|ALPHA LAB"_s,
                                          u"CIVIL LINES|ZETA CLINIC"_s};
    // With no tick the result is empty, not the whole address book.
    QTest::newRow("nothing ticked") << int(LabelKind::City) << QString() << QStringList{};
    // The distinct cities in order are AGRA, JAIPUR and MATHURA, so code 2 is JAIPUR.
    QTest::newRow("cities") << int(LabelKind::City) << u"2"_s << QStringList{u"JAIPUR|NO AREA"_s};
    QTest::newRow("categories, ticked in the master")
        << int(LabelKind::Category) << QString()
        << QStringList{u"DOCTORS|MEDI CARE"_s, u"DOCTORS|NO AREA"_s, u"DOCTORS|ZETA CLINIC"_s};
}

void tst_indoor_register_labels::labelsOfTheTickedRows()
{
    QFETCH(int, kind);
    QFETCH(QString, ticked);
    QFETCH(QStringList, labels);
    support::Fixture fixture;
    const auto db = fixture.db();
    addAddresses(db);
    const auto labelKind = LabelKind(kind);
    // Kinds without a list of their own give no column and skip the refill. For the others it must
    // run before the ticks, both to create the rows and because it would clear them.
    if (const auto column = reports::labelListColumn(labelKind))
        reports::refillAddressList(db, *column);
    // An empty text splits into no parts, so nothing is ticked. The table name is put into the
    // statement with arg() because a name cannot be bound as a value; tick and code are bound.
    for (const QString &code : ticked.split(u',', Qt::SkipEmptyParts))
        platform::db::run(
            db,
            u"UPDATE %1 SET Tag = ? WHERE Code = ?"_s.arg(reports::labelListTable(labelKind)),
            {platform::db::yn(true), code.toInt()});
    const Rows rows = reports::addressLabels(db, labelKind);
    QStringList printed;
    const QStringList names = columnTexts(rows, u"Name"_s);
    // For a kind with a list, the last column holds the value the label was chosen by, such as its
    // area. It is printed in front of the name to show which tick brought the address in.
    const int chosen = rows.columns.size() - 1;
    for (qsizetype row = 0; row < names.size(); ++row)
        printed << (labelKind == LabelKind::All
                        ? names.at(row)
                        : rows.values.at(row).at(chosen).toString() + u'|' + names.at(row));
    QCOMPARE(printed, labels);
}

void tst_indoor_register_labels::pagesMatchTheGoldenDump_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("indoor register") << u"indoor_register"_s;
    QTest::newRow("address labels") << u"address_labels"_s;
}

void tst_indoor_register_labels::pagesMatchTheGoldenDump()
{
    QFETCH(QString, document);
    support::Fixture fixture;
    support::setCompany();
    // Both sets of rows are added whichever document is drawn, so each dump starts from the same
    // database.
    addStays(fixture.db());
    addAddresses(fixture.db());
    std::unique_ptr<reports::ReportWindow> window;
    if (document == u"indoor_register"_s) {
        window.reset(reports::frmRptIndoorPatientRegister(members(juneFirst, juneLast)));
        QVERIFY(window->build());
    } else {
        // The plain pointer is kept for setForm(), which is called on the derived type, while
        // window takes ownership at once, so a failed check still frees it. Here setForm() does
        // the building and isBuilt() tells whether it worked, in place of build().
        auto *labels = new reports::frmRptTrevascoRestaurant;
        window.reset(labels);
        labels->setForm(LabelKind::All);
        QVERIFY(labels->isBuilt());
    }
    Report &report = window->report();
    // The dump is compared with the stored text of the same document name, so a change of layout
    // has to be matched by a change of that file.
    QVERIFY(support::matchesGolden(u"pages/"_s + document + u".txt"_s,
                                   support::pageDump(report).toUtf8()));
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the first page as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // Reached only when the dump matches, as a failed QVERIFY leaves the function before it. Unset
    // or empty, the variable means no picture is drawn; a picture that cannot be saved fails the
    // test.
    if (!screenshots.isEmpty())
        QVERIFY(renderPage(report, 0, 120).save(QDir(screenshots).filePath(document + u".png"_s)));
}

HOSPITAL_TEST(tst_indoor_register_labels)
#include "tst_indoor_register_labels.moc"
