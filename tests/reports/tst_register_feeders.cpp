/*
 * Feeds the hospital's registers from a made-up hospital's rows and checks what lands in the
 * scratch tables and in the windows that show them. The fixture rows are chosen around one period
 * that crosses the turn of a financial year, and most expected values below can be traced back to
 * them. One group of tests calls feedRegister or fillInvestigationSummary directly and reads the
 * scratch tables back, as text against golden files or cell by cell. The other goes through the
 * functions that open a window, to check failure, cancelling, two workstations at once and which
 * connection the feed reads from. A test sets the edition, where it matters, and the session
 * before it feeds, since both decide how a register is laid out.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <masters/investigations/frmViewInvestigationSummary.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <reports/registers/RegisterWindow.h>
#include <reports/registers/investigation_summary.h>
#include <reports/registers/register_feeders.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDateEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
using reports::RegisterFeeder;

// Qt Test keeps the values of a data table as QVariant, so the enum has to be a known metatype
// before addColumn and QFETCH can use it. The macro must stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(RegisterFeeder)

class tst_register_feeders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names have to stay in step.
    void feederWritesItsRegister_data();
    void feederWritesItsRegister();
    void sexAndAgeColumns_data();
    void sexAndAgeColumns();
    void discountSpreadsOverTheVisitsRows_data();
    void discountSpreadsOverTheVisitsRows();
    void summaryCountsAndRenumbers();
    void summaryViewShowsTheSums();
    void failureOpensNoWindow();
    void workstationsKeepTheirOwnRegisters();
    void windowAnswersWhileTheFeedRuns();
    void feedReadsWhatTheProgramWrote_data();
    void feedReadsWhatTheProgramWrote();
    void cancelOpensNoWindow();
};

namespace {

// The register's period: the last day of one financial year and the first two of the next.
const reports::RegisterPeriod period{QDate(2026, 3, 31), QDate(2026, 4, 2)};

// Called after the fixture is made and before a feed or window. An empty font name is the ordinary
// case; the Hindi rows of the golden test pass a font here.
void setSession(const QString &hindiFont = {})
{
    auto &g = core::globals();
    g.gstrCName = u"City Hospital"_s;
    // The same text as thisYear below: the rows of the current financial year are found by
    // comparing strings, so the two must be changed together.
    g.gstrCurrentYear = u"2026-2027"_s;
    g.gstrHindiFontName = hindiFont;
}

// The fYear and Year values of the rows below. The period takes its first day from lastYear and
// the other two from thisYear, so a register that looked at one year alone would lose visit 501 of
// 31 March.
const QString thisYear = u"2026-2027"_s;
const QString lastYear = u"2025-2026"_s;

void addMasters(const QSqlDatabase &db)
{
    // These tables come with rows of their own. They are emptied so that the names in the golden
    // files come from the rows inserted here.
    for (const QString &shipped : {u"Bank"_s, u"OutDoorCategory"_s, u"Room"_s, u"Disease"_s})
        platform::db::run(db, u"DELETE FROM "_s + shipped);
    support::insertRows(db, u"Disease"_s, {u"Code"_s, u"Name"_s}, {{u"D1"_s, u"FEVER"_s}});
    // Beside two plain categories there is one marked free and one whose name is a single blank.
    // Admission 12 carries C9, which has no row here.
    support::insertRows(db,
                        u"OutDoorCategory"_s,
                        {u"Code"_s, u"Name"_s, u"Free"_s},
                        {{u"C1"_s, u"GENERAL"_s, 0},
                         {u"C2"_s, u"PRIVATE"_s, 0},
                         {u"C3"_s, u"FREE CAMP"_s, 1},
                         {u"C4"_s, u" "_s, 0}});
    // The visits' ReceiptByCode points here: "1" is CASH and "2" is CARD. Visit 12 has "9", which
    // matches no row, visit 2 has an empty code, and visit 11 has " 2 " with blanks around it.
    support::insertRows(
        db, u"Bank"_s, {u"Code"_s, u"Name"_s}, {{u"1"_s, u"CASH"_s}, {u"2"_s, u"CARD"_s}});
    // K2 is inserted before K1, so rows that come out as HAEMATOLOGY, RADIOLOGY were sorted and
    // did not just keep the order of insertion.
    support::insertRows(db,
                        u"InvestigationCategory"_s,
                        {u"Code"_s, u"Name"_s},
                        {{u"K2"_s, u"RADIOLOGY"_s}, {u"K1"_s, u"HAEMATOLOGY"_s}});
    support::insertRows(db,
                        u"Investigation"_s,
                        {u"Code"_s, u"Name"_s, u"InvestigationCategoryCode"_s},
                        {{u"I1"_s, u"CBC"_s, u"K1"_s},
                         {u"I2"_s, u"LFT"_s, u"K9"_s}, // a category no row carries
                         {u"I3"_s, u"X-RAY CHEST"_s, u"K2"_s}});
    // One room for four admissions: P100 and P102 lie in R1, P101 names R9, which has no row, and
    // P103 names none.
    support::insertRows(db, u"Room"_s, {u"Code"_s, u"Name"_s}, {{u"R1"_s, u"GENERAL WARD"_s}});
}

// The outdoor and the lab visit tables share these columns, so one list serves both. The values of
// a row are matched by position: a column added here needs a value at the same place in each row
// of addOutdoor and addLab.
const QStringList visitColumns{
    u"SnoYear"_s, u"PatientCode"_s, u"Day"_s,          u"Month"_s,  u"Year"_s,    u"TimeHr"_s,
    u"timeMin"_s, u"Salutation"_s,  u"Name"_s,         u"FHName"_s, u"Age"_s,     u"AgePeriod"_s,
    u"Sex"_s,     u"Add1"_s,        u"Add2"_s,         u"Add3"_s,   u"PhoneNo"_s, u"DiseaseCode"_s,
    u"RegNo"_s,   u"fYear"_s,       u"ReceiptByCode"_s};
// Bill headers, again the same for both desks. A header belongs to a visit by serial, year and
// patient code, and holds the total fees and the discount, while the lines hold the single
// amounts.
const QStringList headerColumns{u"SnoYear"_s,
                                u"PatientCode"_s,
                                u"Day"_s,
                                u"Month"_s,
                                u"Year"_s,
                                u"BillFees"_s,
                                u"Discount"_s,
                                u"fYear"_s,
                                u"ReceiptByCode"_s};
// Bill lines. In the rows below a line of TypeCode 4 has an Investigation code in ProcCode, and
// one of TypeCode 11 has a category code and no fees.
const QStringList lineColumns{u"SnoYear"_s,
                              u"fYear"_s,
                              u"PatientCode"_s,
                              u"SlNo"_s,
                              u"ProcCode"_s,
                              u"ProcFees"_s,
                              u"TypeCode"_s,
                              u"DiagCode"_s};

// clang-format off
// Outdoor visits: a March visit of the last year; on 1 April serial 10 at 11:00 and serial 2 at
// 00:00 (a long name and address, no disease code, a discount); on 2 April serial 11 at 00:00
// (a Hindi form, an unknown disease, no bill header, a receipt code with blanks) and serial 12
// at 10:15; outside the period serial 500 and last year's serial 2.
void addOutdoor(const QSqlDatabase &db)
{
    // Long enough to show in the golden files what a register does with a name or an address that
    // outgrows its column.
    const QString longName = u"SHRIMATI KAMALADEVI RAMACHANDRAN VENKATANARAYANAN"_s;
    const QString longPlace = u"FLAT 12, SUNSHINE APARTMENTS, OLD MADRAS ROAD"_s;
    // Serial 2 occurs in both financial years, so a serial identifies a visit only together with
    // fYear: matched by serial alone, P2 would also pick up the line of P2OLD. The serials are
    // text, where "10" sorts before "2", while the tests expect 2 before 10, which is also the
    // order of their times on 1 April.
    support::insertRows(
        db,
        u"OutDoor"_s,
        visitColumns,
        {{u"500"_s, u"P500"_s, u"29"_s, u"03"_s, u"2026"_s, 9, 0, u"Mr."_s, u"OUTSIDE"_s, u""_s,
          u"30"_s, u"Years"_s, u"M"_s, u""_s, u""_s, u""_s, u""_s, u"D1"_s, u"R500"_s, lastYear,
          u"1"_s},
         {u"501"_s, u"P501"_s, u"31"_s, u"03"_s, u"2026"_s, 9, 30, u"Mr."_s, u"RAVI KUMAR"_s,
          u"MOHAN LAL"_s, u"25"_s, u"Years"_s, u"M"_s, u"14 TEMPLE ST"_s, u"SITABULDI"_s,
          u"NAGPUR"_s, u"98450"_s, u"D1"_s, u"R501"_s, lastYear, u"2"_s},
         {u"10"_s, u"P10"_s, u"01"_s, u"04"_s, u"2026"_s, 11, 0, u"Ms."_s, u"ANITA"_s, u"  "_s,
          u"8"_s, u"M"_s, u"F"_s, u"CIVIL LINES"_s, u""_s, u""_s, u"22"_s, u"D1"_s, u"R10"_s,
          thisYear, u"1"_s},
         {u"2"_s, u"P2"_s, u"01"_s, u"04"_s, u"2026"_s, 0, 0, u"Smt."_s, longName,
          u"RAMACHANDRAN"_s, u"40"_s, u"Y"_s, u"F"_s, longPlace, u"BANGALORE"_s, u"560016"_s,
          u"080"_s, u""_s, u"R2"_s, thisYear, u""_s},
         {u"11"_s, u"P11"_s, u"02"_s, u"04"_s, u"2026"_s, 0, 0, u"Mr."_s, u"GOPAL"_s,
          u"HARI"_s, u"61"_s, u"Years"_s, u"M"_s, u"WARDHA"_s, u""_s, u""_s, u"33"_s, u"ZZ"_s,
          u"R11"_s, thisYear, u" 2 "_s},
         {u"12"_s, u"P12"_s, u"02"_s, u"04"_s, u"2026"_s, 10, 15, u"Mr."_s, u"LATE VISIT"_s,
          u""_s, u"5"_s, u"Days"_s, u"M"_s, u""_s, u""_s, u""_s, u""_s, u"D1"_s, u"R12"_s,
          thisYear, u"9"_s},
         {u"2"_s, u"P2OLD"_s, u"10"_s, u"04"_s, u"2025"_s, 10, 0, u"Mr."_s, u"LAST YEAR"_s,
          u""_s, u"1"_s, u"Y"_s, u"M"_s, u""_s, u""_s, u""_s, u""_s, u"D1"_s, u"R2OLD"_s,
          lastYear, u"1"_s}});
    // The fees of a header need not equal the sum of its lines, so a golden file shows which of
    // the two a register prints: visit 2 has 400 here against lines of 100, 75 and 300, which make
    // 475, and visit 501 has 300 against 120.
    support::insertRows(db,
                        u"OutDoorProc"_s,
                        headerColumns,
                        {{u"501"_s, u"P501"_s, u"31"_s, u"03"_s, u"2026"_s, 300, 0, lastYear,
                          u"2"_s},
                         {u"10"_s, u"P10"_s, u"01"_s, u"04"_s, u"2026"_s, 1500.5, 0, thisYear,
                          u"1"_s},
                         {u"2"_s, u"P2"_s, u"01"_s, u"04"_s, u"2026"_s, 400, 150, thisYear,
                          u""_s},
                         {u"12"_s, u"P12"_s, u"02"_s, u"04"_s, u"2026"_s, 250, 0, thisYear,
                          u"9"_s}});
    // Visit 2 carries the investigations the summary tests count on: CBC at 100, LFT at 75 and
    // X-RAY CHEST at 300. Visits 2, 11 and 12 have no line of TypeCode 11 and so name no category
    // that way.
    support::insertRows(db,
                        u"OutDoorProcBill"_s,
                        lineColumns,
                        {{u"501"_s, lastYear, u"P501"_s, 1, u"C2"_s, 0, 11, u""_s},
                         {u"501"_s, lastYear, u"P501"_s, 2, u"I1"_s, 120, 4, u"DC1"_s},
                         {u"10"_s, thisYear, u"P10"_s, 1, u"C1"_s, 0, 11, u""_s},
                         {u"10"_s, thisYear, u"P10"_s, 2, u"D1"_s, 1500.5, 3, u""_s},
                         {u"2"_s, thisYear, u"P2"_s, 1, u"I1"_s, 100, 4, u""_s},
                         {u"2"_s, thisYear, u"P2"_s, 2, u"I2"_s, 75, 4, u""_s},
                         {u"2"_s, thisYear, u"P2"_s, 3, u"I3"_s, 300, 4, u"DC2"_s},
                         {u"11"_s, thisYear, u"P11"_s, 1, u"D1"_s, 200, 3, u""_s},
                         {u"12"_s, thisYear, u"P12"_s, 1, u"P1"_s, 250, 1, u""_s},
                         {u"2"_s, lastYear, u"P2OLD"_s, 1, u"V1"_s, 50, 10, u""_s}});
}

// Lab visits: serial 10 (the outdoor desk's serial too) with two investigations and serial 11
// without a bill header.
void addLab(const QSqlDatabase &db)
{
    // The blanks around LAB PATIENT are part of the data and show up in the golden text if a
    // feeder copies the name as it stands.
    support::insertRows(
        db,
        u"OutDoorInvestigationOnly"_s,
        visitColumns,
        {{u"10"_s, u"L10"_s, u"01"_s, u"04"_s, u"2026"_s, 10, 0, u"Mr."_s, u"  LAB PATIENT "_s,
          u"SHYAM"_s, u"44"_s, u"Years"_s, u"M"_s, u"NAGPUR"_s, u""_s, u""_s, u"44"_s, u"D1"_s,
          u"RL10"_s, thisYear, u"2"_s},
         {u"11"_s, u"L11"_s, u"02"_s, u"04"_s, u"2026"_s, 9, 0, u"Mrs."_s, u"NO HEADER"_s,
          u""_s, u"30"_s, u"Y"_s, u"F"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"RL11"_s,
          thisYear, u""_s}});
    // Here the fees do agree with the lines, 500 and 200 making 700, with a discount of 120 on
    // top.
    support::insertRows(db,
                        u"OutDoorProcInvestigationOnly"_s,
                        headerColumns,
                        {{u"10"_s, u"L10"_s, u"01"_s, u"04"_s, u"2026"_s, 700, 120, thisYear,
                          u"2"_s}});
    // The X-ray line comes first although its category, RADIOLOGY, sorts after that of the CBC
    // line, so line order and category order can be told apart.
    support::insertRows(db,
                        u"OutDoorProcBillInvestigationOnly"_s,
                        lineColumns,
                        {{u"10"_s, thisYear, u"L10"_s, 1, u"I3"_s, 500, 4, u"DC2"_s},
                         {u"10"_s, thisYear, u"L10"_s, 2, u"I1"_s, 200, 4, u""_s}});
}

// Admissions: IPD 9 and 10 on 1 April (one still in), 11 on 2 April at 00:00 (refunded more
// than received) and 12 at 12:00; their receipts and refunds of any date; the indoor bills 7
// of this year and of the last and bill 90 of the last year dated in the period.
void addIndoor(const QSqlDatabase &db)
{
    // The admission times cover the edges of a day: 23:59 on 1 April still belongs to that day and
    // 00:00 on 2 April to the next. Empty discharge dates mean the patient is still in. Age is a
    // number in this table, where the visit tables are given text.
    support::insertRows(
        db,
        u"Indoor"_s,
        {u"Code"_s, u"IPDNo"_s, u"Salutation"_s, u"Name"_s, u"FHName"_s, u"Age"_s,
         u"AgePeriod"_s, u"Sex"_s, u"Add1"_s, u"Add2"_s, u"Add3"_s, u"DateAdmDate"_s,
         u"DateAdmMonth"_s, u"DateAdmYear"_s, u"AdmTimeHr"_s, u"AdmTimeMin"_s,
         u"DateDiscDate"_s, u"DateDiscMonth"_s, u"DateDiscYear"_s, u"FinalDiag"_s, u"Room"_s,
         u"Amount"_s, u"CategoryCode"_s, u"Year"_s},
        {{u"P100"_s, u"9"_s, u"Mr."_s, u"SURESH PATIL"_s, u"RAMESH"_s, 34, u"Years"_s, u"M"_s,
          u"A-1 GREEN PARK COLONY NEAR WATER TANK"_s, u"WARD 7"_s, u"AKOLA DISTRICT"_s,
          u"01"_s, u"04"_s, u"2026"_s, 8, 0, u"05"_s, u"04"_s, u"2026"_s, u"ENTERIC FEVER"_s,
          u"R1"_s, 500, u"C1"_s, thisYear},
         {u"P101"_s, u"10"_s, u"Mrs."_s, u"MEERA"_s, u""_s, 28, u"Y"_s, u"F"_s, u"AMRAVATI"_s,
          u""_s, u""_s, u"01"_s, u"04"_s, u"2026"_s, 23, 59, u""_s, u""_s, u""_s, u""_s,
          u"R9"_s, 800, u"C3"_s, thisYear},
         {u"P102"_s, u"11"_s, u"Mr."_s, u"REFUNDED"_s, u""_s, 50, u"Years"_s, u"M"_s, u""_s,
          u""_s, u""_s, u"02"_s, u"04"_s, u"2026"_s, 0, 0, u""_s, u""_s, u""_s, u"FRACTURE"_s,
          u"R1"_s, 300, u"C4"_s, thisYear},
         {u"P103"_s, u"12"_s, u"Mr."_s, u"NOON"_s, u""_s, 3, u"Months"_s, u"M"_s, u""_s, u""_s,
          u""_s, u"02"_s, u"04"_s, u"2026"_s, 12, 0, u""_s, u""_s, u""_s, u""_s, u""_s, 0,
          u"C9"_s, thisYear}});
    // P100 received 1000 and 500.25, the second under a later financial year: a sum held to the
    // current year would miss 500.25. P101 and P103 have no receipt at all.
    support::insertRows(db,
                        u"IndoorReceipt"_s,
                        {u"PatientCode"_s, u"ReceiptNo"_s, u"ReceiptAmount"_s, u"Year"_s},
                        {{u"P100"_s, u"1"_s, 1000, thisYear},
                         {u"P100"_s, u"9"_s, 500.25, u"2027-2028"_s},
                         {u"P102"_s, u"2"_s, 100, thisYear}});
    // Against the receipts this leaves P100 with 1500.25 less 200, or 1300.25, and P102 with 100
    // less 150, which is below zero.
    support::insertRows(db,
                        u"IndoorRefund"_s,
                        {u"PatientCode"_s, u"Code"_s, u"Amount"_s, u"Year"_s},
                        {{u"P100"_s, u"1"_s, 200, thisYear}, {u"P102"_s, u"2"_s, 150, thisYear}});
    // Bill number 7 is used in two years, so a bill too is identified by number and year together.
    // Bill 90 has a date inside the period but belongs to last year's numbers.
    support::insertRows(
        db,
        u"IndoorBill"_s,
        {u"PatientCode"_s, u"BillNo"_s, u"BillDateDay"_s, u"BillDateMonth"_s,
         u"BillDateYear"_s, u"Year"_s},
        {{u"P100"_s, u"7"_s, u"01"_s, u"04"_s, u"2026"_s, thisYear},
         {u"P100"_s, u"7"_s, u"10"_s, u"10"_s, u"2025"_s, lastYear},
         {u"P101"_s, u"90"_s, u"31"_s, u"03"_s, u"2026"_s, lastYear}});
    // Last year's bill 7 holds an X-ray of 999, an amount found nowhere else: if it turns up in a
    // result, details were joined by bill number without the year.
    support::insertRows(db,
                        u"IndoorBillDetail"_s,
                        {u"BillNo"_s, u"SlNo"_s, u"InvCode"_s, u"Amount"_s, u"TypeCode"_s,
                         u"DiagCode"_s, u"Year"_s},
                        {{u"7"_s, 1, u"I1"_s, 150, 4, u""_s, thisYear},
                         {u"7"_s, 1, u"I3"_s, 999, 4, u""_s, lastYear},
                         {u"90"_s, 1, u"I1"_s, 80, 4, u"DC1"_s, lastYear}});
}

// clang-format on

void addHospital(const QSqlDatabase &db)
{
    // Meant for a fresh fixture, once per test: a second call would insert the visits, bills and
    // admissions again.
    addMasters(db);
    addOutdoor(db);
    addLab(db);
    addIndoor(db);
}

// A scratch table as text: a line per row, Col1 to Col10 and the amount joined by "|".
QString scratchText(const QSqlDatabase &db, ScratchTable table)
{
    // The rows come in the order readScratch gives them by default, so the golden files pin that
    // order as well as the cells.
    const Rows rows = readScratch(db, table);
    QString text;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 10; ++c)
            cells << rows.value(r, rows.column(u"Col"_s + QString::number(c))).toString();
        // A null amount becomes an empty cell and a zero prints as "0", so the two stay apart in
        // the golden text. A value that fixedUnits cannot convert counts as 0.
        const QVariant amount = rows.value(r, rows.column(u"Col11"_s));
        cells << (amount.isNull() ? QString() : formatFixed(fixedUnits(amount).value_or(0), -1));
        text += cells.join(u'|') + u'\n';
    }
    return text;
}

// One column of a scratch table as text, by its number: 3 reads Col3, which holds the serial in
// the visit registers.
QStringList column(const QSqlDatabase &db, ScratchTable table, int c)
{
    return support::columnTexts(readScratch(db, table), u"Col"_s + QString::number(c));
}

} // namespace

void tst_register_feeders::feederWritesItsRegister_data()
{
    QTest::addColumn<RegisterFeeder>("feeder");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("hindiFont");
    QTest::addColumn<QString>("golden");

    // The editions listed for a feeder are those with a golden file of their own. A new edition
    // here needs a new file under feeders/.
    const struct
    {
        RegisterFeeder feeder;
        QString name;
        QList<int> editions;
    } feeders[]{
        {RegisterFeeder::Outdoor, u"outdoor"_s, {3, 8, 9, 12, 13, 15}},
        {RegisterFeeder::OutdoorCategory, u"category"_s, {3, 12, 13}},
        {RegisterFeeder::OutdoorCategoryLab, u"category_lab"_s, {3, 13, 15}},
        {RegisterFeeder::OutdoorLab, u"outdoor_lab"_s, {3, 9, 13}},
        {RegisterFeeder::ReceiptMode, u"receipt_mode"_s, {3, 13}},
        {RegisterFeeder::Indoor, u"indoor"_s, {3, 12}},
        {RegisterFeeder::Lab, u"lab"_s, {3, 9, 12}},
    };
    for (const auto &f : feeders) {
        for (const int edition : f.editions) {
            // The row name is also the name of the golden file, so Outdoor in edition 3 reads
            // feeders/outdoor_3.txt. The font stays empty for these rows.
            const QString name = u"%1_%2"_s.arg(f.name).arg(edition);
            QTest::newRow(qPrintable(name)) << f.feeder << edition << QString() << name;
        }
    }
    // The same feeder and edition as outdoor_3, with a Hindi font set in the session: the
    // difference between the two golden files is what the font changes.
    QTest::newRow("outdoor, Hindi")
        << RegisterFeeder::Outdoor << 3 << u"Mangal"_s << u"outdoor_hindi"_s;
    QTest::newRow("indoor, Hindi")
        << RegisterFeeder::Indoor << 3 << u"Mangal"_s << u"indoor_hindi"_s;
    QTest::newRow("lab, Hindi") << RegisterFeeder::Lab << 3 << u"Mangal"_s << u"lab_hindi"_s;
}

// The rows of crptFields and crptFields2 and what the window is given, against golden files
// reviewed by hand.
void tst_register_feeders::feederWritesItsRegister()
{
    QFETCH(RegisterFeeder, feeder);
    QFETCH(int, edition);
    QFETCH(QString, hindiFont);
    QFETCH(QString, golden);
    support::Fixture fixture;
    fixture.setEdition(edition);
    setSession(hindiFont);
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    // Rows an earlier report left in both tables.
    appendScratch(db, ScratchTable::Fields, {{{u"old"_s}}});
    // Both tables get such a row, since a feed that fills just one of them still has to deal with
    // what the other one holds.
    appendScratch(db, ScratchTable::Fields2, {{{u"old"_s}}});

    // The feed is called without a window, so what is compared is the plain result: which window
    // to open, the members it would be given and the two tables.
    const reports::FedRegister fed = reports::feedRegister(db, feeder, period);
    // The last three texts go in through one arg call, which fills %3, %4 and %5 in a single pass.
    // With chained calls a "%4" inside the heading or a patient's data would be taken for a place
    // marker.
    const QString text =
        u"window %1, type %2, heading \"%3\"\ncrptFields\n%4crptFields2\n%5"_s
            .arg(fed.window == reports::RegisterWindowKind::Register ? u"register"_s
                                                                     : u"category"_s)
            .arg(fed.members.intReportType)
            .arg(fed.members.strHeading,
                 scratchText(db, ScratchTable::Fields),
                 scratchText(db, ScratchTable::Fields2));
    QVERIFY(support::matchesGolden(u"feeders/"_s + golden + u".txt"_s, text.toUtf8()));
}

// The row to look at is found by its serial, and col5 and col6 are what the feeder should have
// written there. The visit registers shorten the period to its first letter, "61" and "Years"
// giving "61 Y", while the category and lab registers write it out, as in "100 Months".
void tst_register_feeders::sexAndAgeColumns_data()
{
    QTest::addColumn<RegisterFeeder>("feeder");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("serial"); // Col3 of the row looked at
    QTest::addColumn<QString>("col5");
    QTest::addColumn<QString>("col6");
    QTest::addColumn<QString>("heading6"); // over col6; empty: not looked at

    // Visit 11 is a man of 61 "Years", lab visit 10 a man of 44 "Years", visit 2 a woman of 40
    // "Y"; visit, lab visit and admission 13 a boy of 100 "Months", the widest age every
    // register prints. Editions 5 and 7 lay the registers out with the "Age" column, edition 9
    // narrow with it, edition 13 with one "Sex/Age" column, its category window with both.
    QTest::newRow("outdoor register, 5")
        << RegisterFeeder::Outdoor << 5 << u"11"_s << u"M"_s << u"61 Y"_s << u"Age"_s;
    QTest::newRow("outdoor register, 7")
        << RegisterFeeder::Outdoor << 7 << u"11"_s << u"M"_s << u"61 Y"_s << u"Age"_s;
    QTest::newRow("outdoor register, narrow")
        << RegisterFeeder::Outdoor << 9 << u"2"_s << u"F"_s << u"40 Y"_s << u"Age"_s;
    // With one shared column the sex and the age go into Col5 together, "M 61 Y", and Col6 stays
    // empty.
    QTest::newRow("outdoor register, investigations layout")
        << RegisterFeeder::Outdoor << 13 << u"11"_s << u"M 61 Y"_s << QString() << QString();
    QTest::newRow("lab outdoor register, 5")
        << RegisterFeeder::OutdoorLab << 5 << u"10"_s << u"M"_s << u"44 Y"_s << u"Age"_s;
    QTest::newRow("lab outdoor register, 7")
        << RegisterFeeder::OutdoorLab << 7 << u"10"_s << u"M"_s << u"44 Y"_s << u"Age"_s;
    QTest::newRow("lab outdoor register, investigations layout")
        << RegisterFeeder::OutdoorLab << 13 << u"10"_s << u"M 44 Y"_s << QString() << QString();
    QTest::newRow("receipt-mode register, 5")
        << RegisterFeeder::ReceiptMode << 5 << u"13"_s << u"M 100 M"_s << QString() << QString();
    // Visit 10 is a girl of 8 "M", hence "F 8 M". Col6 is used for the receipt mode in this
    // layout: her ReceiptByCode "1" is CASH in the Bank table.
    QTest::newRow("receipt-mode register, 13") << RegisterFeeder::ReceiptMode << 13 << u"10"_s
                                               << u"F 8 M"_s << u"CASH"_s << u"Rec. Mode"_s;
    // The category registers expect the same cells in all three layouts, so the edition changes
    // just the name of the row.
    for (const int edition : {5, 9, 13}) {
        const QString layout = edition == 9    ? u"narrow"_s
                               : edition == 13 ? u"investigations layout"_s
                                               : u"5"_s;
        QTest::newRow(qPrintable(u"category register, "_s + layout))
            << RegisterFeeder::OutdoorCategory << edition << u"13"_s << u"M"_s << u"100 Months"_s
            << u"Age"_s;
        QTest::newRow(qPrintable(u"lab category register, "_s + layout))
            << RegisterFeeder::OutdoorCategoryLab << edition << u"13"_s << u"M"_s << u"100 Months"_s
            << u"Age"_s;
    }
    QTest::newRow("lab register, 5")
        << RegisterFeeder::Lab << 5 << u"13"_s << u"M"_s << u"100 Months"_s << u"Age"_s;
    QTest::newRow("lab register, narrow")
        << RegisterFeeder::Lab << 9 << u"13"_s << u"M"_s << u"100 Months"_s << u"Age"_s;
    // The indoor register has the two columns the other way round: age in Col5 and sex in Col6, so
    // the heading over Col6 is "Sex".
    QTest::newRow("indoor register")
        << RegisterFeeder::Indoor << 5 << u"13"_s << u"100 Months"_s << u"M"_s << u"Sex"_s;
}

// An age is never cut: it goes under "Age" where the register's layout has that column, else
// with the sex into a column that shows both whole, and either column holds the widest age
// with its period as the register writes it; on the pages as the screen and the PDF draw them.
void tst_register_feeders::sexAndAgeColumns()
{
    QFETCH(RegisterFeeder, feeder);
    QFETCH(int, edition);
    QFETCH(QString, serial);
    QFETCH(QString, col5);
    QFETCH(QString, col6);
    QFETCH(QString, heading6);
    support::Fixture fixture;
    fixture.setEdition(edition);
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    // The same boy is put into both visit tables, so serial 13 can be looked up whichever desk a
    // feeder reads. He has no time, bill header or lines, and the registers must list him all the
    // same.
    for (const QString &table : {u"OutDoor"_s, u"OutDoorInvestigationOnly"_s}) {
        support::insertRows(db,
                            table,
                            {u"SnoYear"_s,
                             u"PatientCode"_s,
                             u"Day"_s,
                             u"Month"_s,
                             u"Year"_s,
                             u"Name"_s,
                             u"Age"_s,
                             u"AgePeriod"_s,
                             u"Sex"_s,
                             u"fYear"_s},
                            {{u"13"_s,
                              u"P13"_s,
                              u"02"_s,
                              u"04"_s,
                              u"2026"_s,
                              u"OLDEST BOY"_s,
                              u"100"_s,
                              u"Months"_s,
                              u"M"_s,
                              thisYear}});
    }
    // His admission, for the indoor register: "100 Months" is the widest age with its period,
    // which the check for cut texts below relies on.
    support::insertRows(db,
                        u"Indoor"_s,
                        {u"Code"_s,
                         u"IPDNo"_s,
                         u"Name"_s,
                         u"Age"_s,
                         u"AgePeriod"_s,
                         u"Sex"_s,
                         u"DateAdmDate"_s,
                         u"DateAdmMonth"_s,
                         u"DateAdmYear"_s,
                         u"Year"_s},
                        {{u"P113"_s,
                          u"13"_s,
                          u"OLDEST BOY"_s,
                          100,
                          u"Months"_s,
                          u"M"_s,
                          u"02"_s,
                          u"04"_s,
                          u"2026"_s,
                          thisYear}});

    const reports::FedRegister fed = reports::feedRegister(db, feeder, period);

    // If a serial came up in more than one row, the last one would be looked at. With none, found
    // stays -1 and the test stops before it reads any cell.
    const Rows rows = readScratch(db, ScratchTable::Fields);
    int found = -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.value(r, rows.column(u"Col3"_s)).toString() == serial)
            found = r;
    }
    QVERIFY(found >= 0);
    QCOMPARE(rows.value(found, rows.column(u"Col5"_s)).toString(), col5);
    QCOMPARE(rows.value(found, rows.column(u"col6"_s)).toString(), col6);

    // The window gets the kind and the members the feed returned, as a real register would, so the
    // layout checked belongs to the rows just written.
    reports::RegisterWindow window(fed.window, fed.members);
    // The window lives on the stack. With this attribute left on, closing it would make Qt delete
    // an object that was not allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.build());
    Report &report = window.report();
    QVERIFY(support::printedTexts(report, u"fldColumn5"_s).contains(col5));
    // An empty heading means that Col6 has no heading to compare in this layout. Its cell was
    // already checked in the scratch table above.
    if (!heading6.isEmpty()) {
        QCOMPARE(support::printedText(report, u"txtHeading6"_s, 0), heading6);
        QVERIFY(support::printedTexts(report, u"fldColumn6"_s).contains(col6));
    }
    // Looks at both columns over the whole report, not just at the row found, so the long age of
    // serial 13 is covered even where another serial was compared.
    QCOMPARE(support::cutTexts(report, {u"fldColumn5"_s, u"fldColumn6"_s}), QStringList());
}

// The expected amounts stand in the order CBC, X-RAY, the order of their categories HAEMATOLOGY
// and RADIOLOGY.
void tst_register_feeders::discountSpreadsOverTheVisitsRows_data()
{
    QTest::addColumn<double>("discount");
    QTest::addColumn<QStringList>("amounts"); // CBC (100) and X-RAY (300)

    // CBC at 100 is too small for a discount of 150, so X-RAY takes it whole: 300 less 150 is 150,
    // and CBC keeps its 100.
    QTest::newRow("one row covers it") << 150.0 << QStringList{u"100"_s, u"150"_s};
    // Neither row covers 350, so it is taken in order: CBC gives its 100 and falls to 0, and X-RAY
    // gives the other 250 and keeps 50.
    QTest::newRow("both rows") << 350.0 << QStringList{u"0"_s, u"50"_s};
    // The two rows hold 400 between them. The 50 left over is dropped and no amount falls below
    // zero.
    QTest::newRow("more than the rows") << 450.0 << QStringList{u"0"_s, u"0"_s};
}

// Edition 13 takes a visit's discount off its rows in the order of their category text.
void tst_register_feeders::discountSpreadsOverTheVisitsRows()
{
    QFETCH(double, discount);
    QFETCH(QStringList, amounts);
    support::Fixture fixture;
    fixture.setEdition(13);
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    // Replaces the discount of 150 that addOutdoor gave visit 2, before the summary is filled from
    // it.
    platform::db::run(
        db, u"UPDATE OutDoorProc SET Discount = ? WHERE PatientCode = 'P2'"_s, {discount});
    // The last argument is false for amounts and true for counts; discounts play a part in the
    // amounts alone.
    reports::fillInvestigationSummary(
        db, reports::SummarySource::OutdoorAndIndoor, period.from, period.to, false);
    // Sorted by Col2 so that the amounts come in the order the expected lists are written in.
    const Rows rows = readScratch(db, ScratchTable::Fields2, u"Col2");
    QStringList found;
    for (int r = 0; r < rows.size(); ++r) {
        // Col4 holds "O" and the patient code for an outdoor row. Visit 2 gives two rows and not
        // three: LFT belongs to category K9, which has no row, so its 75 is neither listed nor
        // takes a share of the discount.
        if (rows.value(r, rows.column(u"Col4"_s)).toString() == u"O P2"_s)
            found << formatFixed(fixedUnits(rows.value(r, rows.column(u"Col11"_s))).value_or(0),
                                 -1);
    }
    QCOMPARE(found, amounts);
}

// Counting writes 1 for every line, takes no discount off, and numbers the rows of each
// investigation within each day, indoor rows first, running on across two investigations of
// one day. Bill 90, of the last financial year, is dated in the period but not listed.
void tst_register_feeders::summaryCountsAndRenumbers()
{
    support::Fixture fixture;
    fixture.setEdition(13);
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    reports::fillInvestigationSummary(
        db, reports::SummarySource::OutdoorAndIndoor, period.from, period.to, true);
    // Col9 holds the day as digits, such as 20260401, and is sorted as a number. Col10 then orders
    // the rows of one investigation within a day, which is where the indoor row comes first.
    const Rows rows = readScratch(db, ScratchTable::Fields2, u"Col8, VAL(Col9), Col10");
    QStringList found;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const QString &c : {u"Col1"_s, u"Col4"_s, u"Col8"_s, u"Col9"_s, u"Col11"_s})
            cells << rows.value(r, rows.column(c)).toString();
        found << cells.join(u'|');
    }
    // On 1 April the numbers run 1 and 2 through CBC and go on to 3 for the X-ray, while 31 March
    // has its own 1. Visit 2 counts in full in spite of its discount of 150. The lab visits are
    // absent because the source asked for is outdoor and indoor.
    QCOMPARE(found,
             (QStringList{u"1|O P501|CBC|20260331|1"_s,
                          u"1|I 7|CBC|20260401|1"_s,
                          u"2|O P2|CBC|20260401|1"_s,
                          u"3|O P2|X-RAY CHEST|20260401|1"_s}));
}

// The summary view given the dates sums the outdoor amounts of each category by day.
void tst_register_feeders::summaryViewShowsTheSums()
{
    support::Fixture fixture;
    setSession();
    addHospital(fixture.db());
    // The summary is filled for the same dates the view is given below, so that both speak of the
    // same period.
    reports::fillInvestigationSummary(
        fixture.db(), reports::SummarySource::OutdoorAndIndoor, period.from, period.to, false);
    masters::frmViewInvestigationSummary view;
    view.findChild<QDateEdit *>(u"dtpDateFrom"_s)->setDate(period.from);
    view.findChild<QDateEdit *>(u"dtpDateTo"_s)->setDate(period.to);
    view.fillData(false);
    const auto *grid = view.findChild<platform::ui::FlexGrid *>(u"msgOutdoor"_s);
    QStringList cells;
    // Writes the grid as one line per row with "|" between the cells, the same form as the scratch
    // tables in the other golden files.
    for (int row = 0; row < grid->Rows(); ++row) {
        QStringList line;
        for (int c = 0; c < grid->Cols(); ++c)
            line << grid->TextMatrix(row, c);
        cells << line.join(u'|');
    }
    QVERIFY(support::matchesGolden(u"feeders/summary_view.txt"_s, cells.join(u'\n').toUtf8()));
}

// A failing feed tells the error under the feeder's name, opens no window and leaves the rows
// of the report before it.
void tst_register_feeders::failureOpensNoWindow()
{
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    // Stands for the report before this one: it must still be there once the feed has failed.
    appendScratch(db, ScratchTable::Fields, {{{u"kept"_s}}});
    // The receipt-mode register needs the Bank table for its mode names, so with the table gone
    // its feed is bound to fail.
    platform::db::run(db, u"DROP TABLE Bank"_s);
    QCOMPARE(reports::CrystalReportOutDoorRegisterReceiptMode(period), nullptr);
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(
        fixture.messages().texts().first().contains(u"CrystalReportOutDoorRegisterReceiptMode"_s));
    // The row is still there, so the failed feed did not leave the table emptied or half filled.
    QCOMPARE(column(db, ScratchTable::Fields, 1), QStringList{u"kept"_s});
    QVERIFY(support::topLevels<reports::RegisterWindow>().isEmpty());
}

// Two workstations build registers of different periods at once; each window shows its own.
void tst_register_feeders::workstationsKeepTheirOwnRegisters()
{
    support::Fixture fixture;
    setSession();
    addHospital(fixture.db());
    QStringList otherRows;
    // The second workstation works on the same configuration as this one. It stores its serials in
    // otherRows, which this test reads only after wait(), when nothing writes to it any more.
    support::Workstation other(fixture.config(), u"other"_s, [&otherRows](const QSqlDatabase &db) {
        // Five rounds on each side make it likely that the two feeds overlap; a single round could
        // finish before the other began.
        for (int i = 0; i < 5; ++i) {
            reports::feedRegister(
                db, RegisterFeeder::Outdoor, {QDate(2026, 4, 2), QDate(2026, 4, 2)});
            otherRows = column(db, ScratchTable::Fields, 3);
        }
    });
    other.start();
    QWidget *window = nullptr;
    for (int i = 0; i < 5; ++i) {
        QStringList serials;
        // 1 April here and 2 April on the other side share no visit, so a row that strayed from
        // one register into the other would change the list of serials.
        window = reports::CrystalReportOutDoorRegister({QDate(2026, 4, 1), QDate(2026, 4, 1)});
        QVERIFY(window);
        QCOMPARE(support::windowColumn(window, u"Col3"_s), (QStringList{u"2"_s, u"10"_s}));
        window->close();
    }
    other.wait();
    // Checked before the rows, so an error on the other workstation is reported as itself and not
    // as a list that does not match.
    QCOMPARE(other.failure, QString());
    QCOMPARE(otherRows, (QStringList{u"11"_s, u"12"_s}));
}

// The feed runs off the window's thread: an event posted meanwhile is handled before it ends
// (the feed here waits for that event, at most five seconds).
void tst_register_feeders::windowAnswersWhileTheFeedRuns()
{
    support::Fixture fixture;
    setSession();
    addHospital(fixture.db());
    QSemaphore handled;
    bool handledBeforeTheFeedEnded = false;
    // The timer belongs to this thread and fires only when its event loop runs, which must
    // therefore happen inside showFedRegister.
    QTimer::singleShot(0, [&handled] { handled.release(); });
    QWidget *window = reports::showFedRegister(
        u"feed"_s, [&](const QSqlDatabase &db, const reports::FeedProgress &progress) {
            // If the feed ran on this thread, waiting here would keep the timer from firing, and
            // tryAcquire would give up after 5000 milliseconds and return false.
            handledBeforeTheFeedEnded = handled.tryAcquire(1, 5000);
            return reports::feedRegister(db, RegisterFeeder::Outdoor, period, progress);
        });
    QVERIFY(handledBeforeTheFeedEnded);
    QVERIFY(window);
    // The complete list of the period, 31 March first, shows that the feed went on properly after
    // its wait.
    QCOMPARE(support::windowColumn(window, u"Col3"_s),
             (QStringList{u"501"_s, u"2"_s, u"10"_s, u"11"_s, u"12"_s}));
    window->close();
}

void tst_register_feeders::feedReadsWhatTheProgramWrote_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("committed") << false;
    // Rows no other connection sees yet: the feed runs on the program's connection.
    QTest::newRow("in an open transaction") << true;
}

// The feed's own connection reads the visit the program's connection wrote just before, and
// none of the rows an earlier report left in that connection's scratch tables.
void tst_register_feeders::feedReadsWhatTheProgramWrote()
{
    QFETCH(bool, inTransaction);
    support::Fixture fixture;
    fixture.setEdition(13); // the register with its investigation summary
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    appendScratch(db, ScratchTable::Fields, {{{u"old"_s}}});
    appendScratch(db, ScratchTable::Fields2, {{{u"old"_s}}});
    // Declared after the fixture, so it is destroyed before it: an open transaction ends while the
    // database is still there.
    std::optional<platform::db::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(db);
    // Saved after the other rows and with few columns, so serial 13 can reach the register only if
    // the feed sees this latest write.
    platform::db::run(db,
                      u"INSERT INTO OutDoor (SnoYear, PatientCode, Day, Month, Year, Name, fYear)"
                      " VALUES ('13', 'P13', '02', '04', '2026', 'JUST SAVED', ?)"_s,
                      {thisYear});
    QWidget *window = reports::CrystalReportOutDoorRegister(period);
    QVERIFY(window);
    // The "old" row has a value in Col1 alone, so if it were still in the first table it would add
    // an empty serial to this list.
    QCOMPARE(support::windowColumn(window, u"Col3"_s),
             (QStringList{u"501"_s, u"2"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s}));
    auto *report = qobject_cast<reports::ReportWindow *>(window);
    // The second set of rows, the investigation summary, is not part of the list above and is
    // searched for the old row separately.
    QVERIFY(!support::columnTexts(report->report().rows(2), u"Col1"_s).contains(u"old"_s));
    window->close();
}

// Cancel on the notice, which shows once the feed has run for a second, stops the feed: no
// window opens and nothing is told.
void tst_register_feeders::cancelOpensNoWindow()
{
    support::Fixture fixture;
    setSession();
    QString notice;
    QTimer press;
    // The notice blocks nobody but has to be pressed while showFedRegister is still running, so a
    // timer looks for it every 50 milliseconds. The handler runs in this thread, where widgets may
    // be touched.
    connect(&press, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            if (dialog && dialog->isVisible()) {
                // The texts are taken before the click, since the dialog may be gone after it.
                notice = dialog->windowTitle() + u'|' + dialog->labelText();
                dialog->findChild<QPushButton *>()->click(); // Cancel
            }
        }
    });
    press.start(50);
    bool stopped = false;
    QWidget *window = reports::showFedRegister(
        u"feed"_s, [&](const QSqlDatabase &db, const reports::FeedProgress &progress) {
            try {
                // A thousand steps of 10 milliseconds give the notice, due after one second, ample
                // time to appear, and still end the test if Cancel has no effect.
                for (int rows = 0; rows < 1000; ++rows) { // ten seconds at most
                    progress(rows);
                    QThread::msleep(10);
                }
            } catch (...) {
                // After Cancel the call to progress throws, which is how a feed is stopped between
                // two rows. The exception is noted and passed on: swallowed here, the feed would
                // run on to the register below and a window would open.
                stopped = true;
                throw;
            }
            // Reached only when no exception came out of the loop; the window it leads to then
            // makes the checks below fail.
            return reports::feedRegister(db, RegisterFeeder::Outdoor, period);
        });
    // Shows that the feed itself was interrupted, and that the missing window is not due to
    // something else.
    QVERIFY(stopped);
    QCOMPARE(window, nullptr);
    QVERIFY(notice.startsWith(u"Report|Reading rows: "_s));
    QVERIFY(fixture.messages().texts().isEmpty());
    QVERIFY(support::topLevels<reports::RegisterWindow>().isEmpty());
}

HOSPITAL_TEST(tst_register_feeders)
#include "tst_register_feeders.moc"
