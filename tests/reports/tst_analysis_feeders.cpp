#include "report_fixture.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/collections/analysis_reports.h>
#include <reports/engine/parameters.h>
#include <reports/registers/RegisterWindow.h>
#include <reports/registers/analysis_feeders.h>
#include <reports/registers/register_layouts.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
using reports::AnalysisFeeder;

Q_DECLARE_METATYPE(AnalysisFeeder)

class tst_analysis_feeders : public QObject
{
    Q_OBJECT

private slots:
    void feederWritesItsLines_data();
    void feederWritesItsLines();
    void linesAreNumberedInTheWindowsOrder_data();
    void linesAreNumberedInTheWindowsOrder();
    void statementNumbersEachInvestigationsDays();
    void ageRangeSelectsTheVisits_data();
    void ageRangeSelectsTheVisits();
    void agesAndSexesPrintWhole_data();
    void agesAndSexesPrintWhole();
    void failureOpensNoWindow();
    void workstationsKeepTheirOwnLines();
    void windowShowsTheReferralsOfThePeriod();
};

namespace {

const QString thisYear = u"2026-2027"_s;
const QString lastYear = u"2025-2026"_s;

// The period: two days of the last financial year and two of the current one.
const QDate periodFrom(2026, 3, 30);
const QDate periodTo(2026, 4, 2);

void setSession()
{
    auto &g = core::globals();
    g.gstrCName = u"City Hospital"_s;
    g.gstrCurrentYear = thisYear;
    g.gstrHindiFontName.clear();
}

// clang-format off
void addMasters(const QSqlDatabase &db)
{
    platform::db::run(db, u"DELETE FROM Disease"_s);
    support::insertRows(db, u"Disease"_s, {u"Code"_s, u"Name"_s},
                        {{u"D1"_s, u"FEVER"_s}, {u"D2"_s, u"ASTHMA"_s}});
    // Two doctors of one name; a third with an apostrophe.
    support::insertRows(db, u"Doctor"_s, {u"Code"_s, u"Name"_s},
                        {{u"1"_s, u"DR. MEHTA"_s}, {u"2"_s, u"DR. MEHTA"_s}, {u"3"_s, u"DR. O'BRIEN"_s}});
    support::insertRows(db, u"Diagnostic"_s, {u"Code"_s, u"Name"_s, u"ShortName"_s},
                        {{u"C1"_s, u"CITY LABS"_s, u"CL"_s}, {u"C2"_s, u"SCAN CENTRE"_s, u"SC"_s}});
    support::insertRows(db, u"InvestigationCharges"_s, {u"DiagCode"_s, u"InvCode"_s, u"Amount"_s},
                        {{u"C1"_s, u"I1"_s, 120}, {u"C2"_s, u"I3"_s, 250.5}});
    support::insertRows(db, u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s},
                        {{u"K1"_s, u"HAEMATOLOGY"_s}, {u"K2"_s, u"RADIOLOGY"_s}});
    support::insertRows(db, u"Investigation"_s, {u"Code"_s, u"Name"_s, u"InvestigationCategoryCode"_s},
                        {{u"I1"_s, u"CBC"_s, u"K1"_s}, {u"I2"_s, u"ESR"_s, u"K1"_s},
                         {u"I3"_s, u"X-RAY CHEST"_s, u"K2"_s}});
    // Two vaccines of one name.
    support::insertRows(db, u"Vaccination"_s, {u"Code"_s, u"Name"_s},
                        {{u"V1"_s, u"BCG"_s}, {u"V2"_s, u"POLIO"_s}, {u"V3"_s, u"BCG"_s}});
}

const QStringList visitColumns{
    u"SnoYear"_s, u"PatientCode"_s, u"Day"_s, u"Month"_s, u"Year"_s, u"Salutation"_s, u"Name"_s,
    u"FHName"_s, u"Age"_s, u"AgePeriod"_s, u"Sex"_s, u"Add1"_s, u"Add2"_s, u"Add3"_s,
    u"DiseaseCode"_s, u"RefDr"_s, u"fYear"_s};

// Outdoor visits: 499 and 500 at the end of the last financial year, 1, 10, 9 and 2 at the start
// of this one (serial 1 again), 11 the day after; 498, 12 and two in May outside the period.
void addVisits(const QSqlDatabase &db)
{
    const QString longStreet = u"FLAT 12, SUNSHINE APARTMENTS, OLD MADRAS ROAD"_s;
    support::insertRows(db, u"OutDoor"_s, visitColumns, {
        {u"498"_s, u"P498"_s, u"29"_s, u"03"_s, u"2026"_s, u"Mr."_s, u"EARLY"_s, u""_s, u"30"_s,
         u"Years"_s, u"M"_s, u"CIVIL LINES"_s, u""_s, u""_s, u"D1"_s, u"1"_s, lastYear},
        {u"499"_s, u"P499"_s, u"30"_s, u"03"_s, u"2026"_s, u"Mr."_s, u"RAVI KUMAR"_s,
         u"MOHAN LAL"_s, u"25"_s, u"Years"_s, u"M"_s, u"CIVIL LINES"_s, u"SITABULDI"_s,
         u"NAGPUR"_s, u"D1"_s, u"1"_s, lastYear},
        {u"500"_s, u"P500"_s, u"31"_s, u"03"_s, u"2026"_s, u"Mrs."_s, u"D'SOUZA"_s, u"  "_s,
         u"8"_s, u"Months"_s, u"F"_s, u"civil lines"_s, u""_s, u""_s, u""_s, u"2"_s, lastYear},
        {u"1"_s, u"P1"_s, u"01"_s, u"04"_s, u"2026"_s, u"Ms."_s, u"ANITA"_s, u""_s, u"5"_s,
         u"Years"_s, u"f"_s, longStreet, u"BANGALORE"_s, u"560016"_s, u"ZZ"_s, u"3"_s, thisYear},
        {u"10"_s, u"P10"_s, u"01"_s, u"04"_s, u"2026"_s, u"Mr."_s, u"GOPAL"_s, u"HARI"_s,
         u"61"_s, u"Years"_s, u"M"_s, u"WARDHA"_s, u""_s, u""_s, u"D1"_s, u"1"_s, thisYear},
        {u"9"_s, u"P9"_s, u"01"_s, u"04"_s, u"2026"_s, u""_s, u"NO SALUTATION"_s, u""_s, u"3"_s,
         u"Years"_s, u""_s, u"WARDHA"_s, u""_s, u""_s, u"D2"_s, u"2"_s, thisYear},
        {u"2"_s, u"P2"_s, u"01"_s, u"04"_s, u"2026"_s, u"Mr."_s, u"LATE"_s, u""_s, u"40"_s,
         u"Years"_s, u"M"_s, u""_s, u""_s, u""_s, u"D1"_s, u"1"_s, thisYear},
        {u"11"_s, u"P11"_s, u"02"_s, u"04"_s, u"2026"_s, u"Mr."_s, u"SECOND DAY"_s, u""_s,
         u"5"_s, u"Days"_s, u"M"_s, u"CIVIL LINES"_s, u""_s, u""_s, u"D1"_s, u"1"_s, thisYear},
        {u"12"_s, u"P12"_s, u"03"_s, u"04"_s, u"2026"_s, u"Mr."_s, u"LATER"_s, u""_s, u"30"_s,
         u"Years"_s, u"M"_s, u"CIVIL LINES"_s, u""_s, u""_s, u"D1"_s, u"1"_s, thisYear},
        // May, for the monthly count: a month without its leading zero and an empty name.
        {u"13"_s, u"P13"_s, u"15"_s, u"5"_s, u"2026"_s, u"Mr."_s, u""_s, u""_s, u"30"_s,
         u"Years"_s, u"M"_s, u""_s, u""_s, u""_s, u""_s, u""_s, thisYear},
        {u"15"_s, u"P15"_s, u"17"_s, u"05"_s, u"2026"_s, u"Mr."_s, u"MAY"_s, u""_s, u"30"_s,
         u"Years"_s, u"M"_s, u""_s, u""_s, u""_s, u""_s, u""_s, thisYear},
    });
    // Serial 1 has no bill header.
    support::insertRows(db, u"OutDoorProc"_s,
                        {u"SnoYear"_s, u"PatientCode"_s, u"Day"_s, u"Month"_s, u"Year"_s,
                         u"BillFees"_s, u"fYear"_s}, {
        {u"499"_s, u"P499"_s, u"30"_s, u"03"_s, u"2026"_s, 1234.567, lastYear},
        {u"500"_s, u"P500"_s, u"31"_s, u"03"_s, u"2026"_s, 300, lastYear},
        {u"10"_s, u"P10"_s, u"01"_s, u"04"_s, u"2026"_s, 450, thisYear},
        {u"9"_s, u"P9"_s, u"01"_s, u"04"_s, u"2026"_s, 100, thisYear},
        {u"2"_s, u"P2"_s, u"01"_s, u"04"_s, u"2026"_s, 80, thisYear},
        {u"11"_s, u"P11"_s, u"02"_s, u"04"_s, u"2026"_s, 60, thisYear},
        {u"12"_s, u"P12"_s, u"03"_s, u"04"_s, u"2026"_s, 70, thisYear},
    });
    // Serial 499 of the last year and serial 499 of this one (none) differ: lines go by the
    // visit's code.
    support::insertRows(db, u"OutDoorProcBill"_s,
                        {u"SnoYear"_s, u"fYear"_s, u"PatientCode"_s, u"SlNo"_s, u"ProcCode"_s,
                         u"ProcFees"_s, u"TypeCode"_s, u"DiagCode"_s}, {
        {u"499"_s, lastYear, u"P499"_s, 1, u"I1"_s, 150, 4, u"C1"_s},
        {u"499"_s, lastYear, u"P499"_s, 2, u"P1"_s, 500, 1, u""_s},
        {u"499"_s, lastYear, u"P499"_s, 3, u"I3"_s, 584.567, 4, u"C2"_s},
        {u"500"_s, lastYear, u"P500"_s, 1, u"V1"_s, 300, 10, u""_s},
        {u"10"_s, thisYear, u"P10"_s, 1, u"I9"_s, 90, 4, u"C1"_s},
        {u"10"_s, thisYear, u"P10"_s, 2, u"I2"_s, 60, 4, u"C1"_s},
        {u"10"_s, thisYear, u"P10"_s, 3, u"V3"_s, 100, 10, u""_s},
        {u"10"_s, thisYear, u"P10"_s, 4, u"V3"_s, 100, 10, u""_s},
        {u"10"_s, thisYear, u"P10"_s, 5, u"V2"_s, 200, 10, u""_s},
        {u"9"_s, thisYear, u"P9"_s, 1, u"I1"_s, 100, 4, u"C1"_s},
        {u"2"_s, thisYear, u"P2"_s, 1, u"I3"_s, 80, 4, u"C2"_s},
        {u"11"_s, thisYear, u"P11"_s, 1, u"I1"_s, 60, 4, u"C1"_s},
        {u"12"_s, thisYear, u"P12"_s, 1, u"I1"_s, 70, 4, u"C1"_s},
    });
}

// Lab visits: one of this year with two investigations at the first centre.
void addLab(const QSqlDatabase &db)
{
    support::insertRows(db, u"OutDoorInvestigationOnly"_s, visitColumns, {
        {u"10"_s, u"L10"_s, u"01"_s, u"04"_s, u"2026"_s, u"Mr."_s, u"LAB PATIENT"_s, u"SHYAM"_s,
         u"44"_s, u"Years"_s, u"M"_s, u"NAGPUR"_s, u""_s, u""_s, u""_s, u""_s, thisYear},
    });
    support::insertRows(db, u"OutDoorProcBillInvestigationOnly"_s,
                        {u"SnoYear"_s, u"fYear"_s, u"PatientCode"_s, u"SlNo"_s, u"ProcCode"_s,
                         u"ProcFees"_s, u"TypeCode"_s, u"DiagCode"_s}, {
        {u"10"_s, thisYear, u"L10"_s, 1, u"I2"_s, 90, 4, u"C1"_s},
        {u"10"_s, thisYear, u"L10"_s, 2, u"I1"_s, 110, 4, u"C1"_s},
    });
}

// Admissions referred by doctor 1 on 31 March and 2 April, by doctor 3 on 1 April; bill 7 of
// each financial year, both dated in the period.
void addIndoor(const QSqlDatabase &db)
{
    support::insertRows(db, u"Indoor"_s,
                        {u"Code"_s, u"IPDNo"_s, u"Salutation"_s, u"Name"_s, u"FHName"_s, u"Age"_s,
                         u"AgePeriod"_s, u"Sex"_s, u"Add1"_s, u"Add2"_s, u"Add3"_s,
                         u"DiseaseCode"_s, u"DateAdmDate"_s, u"DateAdmMonth"_s,
                         u"DateAdmYear"_s, u"RefCode"_s, u"Year"_s}, {
        {u"A1"_s, u"40"_s, u"Mr."_s, u"SURESH PATIL"_s, u"RAMESH"_s, 34, u"Years"_s, u"M"_s,
         u"A-1 GREEN PARK COLONY NEAR WATER TANK"_s, u"WARD 7"_s, u"AKOLA DISTRICT"_s, u"D2"_s,
         u"31"_s, u"03"_s, u"2026"_s, u"1"_s, lastYear},
        {u"A2"_s, u"1"_s, u"Mrs."_s, u"MEERA"_s, u""_s, 28, u"Years"_s, u"F"_s, u"AMRAVATI"_s,
         u""_s, u""_s, u""_s, u"01"_s, u"04"_s, u"2026"_s, u"3"_s, thisYear},
        {u"A3"_s, u"2"_s, u"Mr."_s, u"NOON"_s, u""_s, 3, u"Months"_s, u"m"_s, u""_s, u""_s,
         u""_s, u"ZZ"_s, u"02"_s, u"04"_s, u"2026"_s, u"1"_s, thisYear},
    });
    support::insertRows(db, u"IndoorBill"_s,
                        {u"PatientCode"_s, u"BillNo"_s, u"BillDateDay"_s, u"BillDateMonth"_s,
                         u"BillDateYear"_s, u"Year"_s}, {
        {u"A1"_s, u"7"_s, u"31"_s, u"03"_s, u"2026"_s, lastYear},
        {u"A2"_s, u"7"_s, u"01"_s, u"04"_s, u"2026"_s, thisYear},
        {u"A9"_s, u"8"_s, u"01"_s, u"04"_s, u"2026"_s, thisYear},
    });
    support::insertRows(db, u"IndoorBillDetail"_s,
                        {u"BillNo"_s, u"SlNo"_s, u"InvCode"_s, u"Amount"_s, u"TypeCode"_s,
                         u"DiagCode"_s, u"Year"_s}, {
        {u"7"_s, 1, u"I1"_s, 140, 4, u"C1"_s, lastYear},
        {u"7"_s, 1, u"I3"_s, 275, 4, u"C2"_s, thisYear},
        {u"7"_s, 2, u"I1"_s, 130, 4, u"C1"_s, thisYear},
        {u"8"_s, 1, u"I2"_s, 55, 4, u"C1"_s, thisYear},
    });
}
// clang-format on

void addHospital(const QSqlDatabase &db)
{
    addMasters(db);
    addVisits(db);
    addLab(db);
    addIndoor(db);
    // The address list as the address analysis refills it, with two addresses ticked.
    reports::collections::FillAnalysisAddress(db, u"OutDoor"_s, u"DataForAnalysisAddress"_s);
}

reports::ReportRequest request(const QStringList &ticked = {})
{
    reports::ReportRequest r;
    r.dateFrom = periodFrom;
    r.dateTo = periodTo;
    r.currentYear = thisYear;
    r.parameters = reports::TickedRows{{}, ticked};
    return r;
}

// The address list's codes of the addresses named.
QStringList addressCodes(const QSqlDatabase &db, const QStringList &names)
{
    QStringList codes;
    for (const QString &name : names) {
        codes << platform::db::scalar(
                     db, u"SELECT Code FROM DataForAnalysisAddress WHERE Name = ?"_s, {name})
                     .value_or(QVariant())
                     .toString();
    }
    return codes;
}

QString amountText(const QVariant &value)
{
    return value.isNull() ? u"-"_s : formatFixed(fixedUnits(value).value_or(0), -1);
}

// crptFields as text, in the order the window shows it: a line per row, Col1 to Col10 and the
// two amounts ("-" for none) joined by "|".
QString linesText(const QSqlDatabase &db, int type)
{
    const auto dispatch = reports::registerDispatch(
        reports::RegisterWindowKind::Register, type, core::currentEdition());
    reports::RegisterContext context;
    context.type = type;
    context.edition = &core::currentEdition();
    const Rows rows = readScratch(db, ScratchTable::Fields, dispatch->layout(context).orderBy);
    QString text;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 10; ++c)
            cells << rows.value(r, rows.column(u"Col"_s + QString::number(c))).toString();
        cells << amountText(rows.value(r, rows.column(u"Col11"_s)))
              << amountText(rows.value(r, rows.column(u"Col12"_s)));
        text += cells.join(u'|') + u'\n';
    }
    return text;
}

} // namespace

void tst_analysis_feeders::feederWritesItsLines_data()
{
    QTest::addColumn<AnalysisFeeder>("feeder");
    QTest::addColumn<QStringList>("ticked"); // codes; for the addresses their names
    QTest::addColumn<QString>("golden");

    const QStringList doctors{u"1"_s, u"2"_s, u"3"_s};
    const QStringList centres{u"C1"_s, u"C2"_s};
    // clang-format off
    QTest::newRow("sex") << AnalysisFeeder::Sex << QStringList{u"M"_s, u"F"_s} << u"104_sex"_s;
    QTest::newRow("address") << AnalysisFeeder::Address << QStringList{u"CIVIL LINES"_s, u"WARDHA"_s} << u"105_address"_s;
    QTest::newRow("disease") << AnalysisFeeder::Disease << QStringList{u"D1"_s, u"D2"_s, u"ZZ"_s} << u"102_disease"_s;
    QTest::newRow("referred, by day") << AnalysisFeeder::ReferredByDay << doctors << u"106_referred"_s;
    QTest::newRow("referred, by doctor") << AnalysisFeeder::ReferredByDoctor << doctors << u"108_referred_summary"_s;
    QTest::newRow("diagnostic centres") << AnalysisFeeder::CentreInvestigations << centres << u"28_centres"_s;
    QTest::newRow("diagnostic centres, lab") << AnalysisFeeder::CentreLabInvestigations << centres << u"28_centres_lab"_s;
    QTest::newRow("investigation categories") << AnalysisFeeder::CategoryInvestigations << QStringList{u"K1"_s, u"K2"_s} << u"171_categories"_s;
    QTest::newRow("vaccines") << AnalysisFeeder::CategoryVaccinations << QStringList{u"V1"_s, u"V3"_s} << u"172_vaccines"_s;
    QTest::newRow("patient count") << AnalysisFeeder::PatientCountByMonth << QStringList{} << u"107_count"_s;
    // clang-format on
}

// The lines of crptFields as the window shows them and what the window is given, against
// golden files reviewed by hand.
void tst_analysis_feeders::feederWritesItsLines()
{
    QFETCH(AnalysisFeeder, feeder);
    QFETCH(QStringList, ticked);
    QFETCH(QString, golden);
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    appendScratch(db, ScratchTable::Fields, {{{u"old"_s}}}); // an earlier report's row
    if (feeder == AnalysisFeeder::Address)
        ticked = addressCodes(db, ticked);

    const reports::FedRegister fed = reports::feedAnalysis(db, feeder, request(ticked));
    QCOMPARE(fed.window, reports::RegisterWindowKind::Register);
    const QString text = u"type %1, heading \"%2\"\n%3"_s.arg(fed.members.intReportType)
                             .arg(fed.members.strHeading, linesText(db, fed.members.intReportType));
    QVERIFY(support::matchesGolden(u"analyses/"_s + golden + u".txt"_s, text.toUtf8()));
}

void tst_analysis_feeders::linesAreNumberedInTheWindowsOrder_data()
{
    QTest::addColumn<AnalysisFeeder>("feeder");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("numbered"); // Col1, Col4 and Col10 in the window's order

    // Doctor 1: visits 499 (30/03), 10 and 2 (01/04, "10" before "2" as text), 11 (02/04) and
    // admissions 40 (31/03) and 2 (02/04, before the visit as "I " sorts before "O ").
    QTest::newRow("by day")
        << AnalysisFeeder::ReferredByDay << QStringList{u"1"_s}
        << QStringList{u"1 O 499"_s, u"1 I 40"_s, u"1 O 10"_s, u"2 O 2"_s, u"1 I 2"_s, u"2 O 11"_s};
    QTest::newRow("by doctor")
        << AnalysisFeeder::ReferredByDoctor << QStringList{u"1"_s}
        << QStringList{u"1 O 499"_s, u"2 I 40"_s, u"3 O 10"_s, u"4 O 2"_s, u"5 I 2"_s, u"6 O 11"_s};
}

// The numbers in Col1 count the lines of each day or of each doctor in the order the window
// shows them.
void tst_analysis_feeders::linesAreNumberedInTheWindowsOrder()
{
    QFETCH(AnalysisFeeder, feeder);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, numbered);
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    const auto fed = reports::feedAnalysis(db, feeder, request(ticked));
    QStringList found;
    for (const QString &line :
         linesText(db, fed.members.intReportType).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'|');
        found << cells.at(0) + u' ' + cells.at(3);
    }
    QCOMPARE(found, numbered);
}

// Haematology in the window's order: CBC on 30/03 (visit 499), 01/04 (bill 7, then visit 9)
// and 02/04 (visit 11), ESR on 01/04 (bill 8, then visit 10); I9 has no category, and bill 7 of
// the last financial year, dated 31/03, is not listed. Each investigation's lines are numbered
// within their day, indoor lines first, whatever the category, so the window shows the numbers
// of two investigations side by side.
void tst_analysis_feeders::statementNumbersEachInvestigationsDays()
{
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    const auto fed =
        reports::feedAnalysis(db, AnalysisFeeder::CategoryInvestigations, request({u"K1"_s}));
    QStringList found;
    for (const QString &line :
         linesText(db, fed.members.intReportType).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'|');
        found << cells.at(0) + u' ' + cells.at(3) + u' ' + cells.at(7);
    }
    QCOMPARE(found,
             (QStringList{u"1 O P499 CBC"_s,
                          u"1 I 7 CBC"_s,
                          u"1 I 8 ESR"_s,
                          u"2 O P9 CBC"_s,
                          u"2 O P10 ESR"_s,
                          u"1 O P11 CBC"_s}));
}

void tst_analysis_feeders::ageRangeSelectsTheVisits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    // Col1:Col4 in the window's order: a day's visits are numbered by their serial's number and
    // shown by its text.
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("heading"); // Col3

    QTest::newRow("no bounds") << u"Years"_s << u""_s << u""_s
                               << QStringList{u"1:499"_s, u"1:1"_s, u"4:10"_s, u"2:2"_s, u"3:9"_s}
                               << u"Between  Years And  Years"_s;
    QTest::newRow("both bounds, included")
        << u"Years"_s << u"5"_s << u"40"_s << QStringList{u"1:499"_s, u"1:1"_s, u"2:2"_s}
        << u"Between 5 Years And 40 Years"_s;
    QTest::newRow("an upper bound of 0 sets no limit")
        << u"Years"_s << u"5"_s << u"0"_s << QStringList{u"1:499"_s, u"1:1"_s, u"3:10"_s, u"2:2"_s}
        << u"Between 5 Years And 0 Years"_s;
    QTest::newRow("months alone, letter case ignored")
        << u"MONTHS"_s << u"1"_s << u"12"_s << QStringList{u"1:500"_s}
        << u"Between 1 MONTHS And 12 MONTHS"_s;
    QTest::newRow("lower above upper")
        << u"Years"_s << u"50"_s << u"10"_s << QStringList{} << QString();
}

// The age analysis lists the visits recorded in the unit whose age lies within the bounds given
// (a bound of 0 sets none), numbered within each day, under the range as typed.
void tst_analysis_feeders::ageRangeSelectsTheVisits()
{
    QFETCH(QString, unit);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QStringList, serials);
    QFETCH(QString, heading);
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    reports::ReportRequest r = request();
    r.parameters = reports::AgeRange{core::Val(lower), core::Val(upper), unit, lower, upper};
    reports::feedAnalysis(db, AnalysisFeeder::Age, r);
    QStringList found;
    QStringList headings;
    for (const QString &line : linesText(db, 103).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'|');
        found << cells.at(0) + u':' + cells.at(3);
        headings << cells.at(2);
    }
    QCOMPARE(found, serials);
    headings.removeDuplicates();
    QCOMPARE(headings.value(0), heading);
}

// A failing feed tells the error under the report's procedure name, opens no window and leaves
// the rows of the report before it.
void tst_analysis_feeders::agesAndSexesPrintWhole_data()
{
    QTest::addColumn<AnalysisFeeder>("feeder");
    QTest::addColumn<QStringList>("ticked"); // codes; for the addresses their names
    QTest::addColumn<QString>("sex");        // as the list writes a woman's

    const QStringList doctors{u"1"_s, u"2"_s, u"3"_s};
    const QStringList centres{u"C1"_s, u"C2"_s};
    const QString female = u"Female"_s;
    // clang-format off
    QTest::newRow("sex") << AnalysisFeeder::Sex << QStringList{u"F"_s} << female;
    QTest::newRow("age") << AnalysisFeeder::Age << QStringList{} << female;
    QTest::newRow("address") << AnalysisFeeder::Address << QStringList{u"CIVIL LINES"_s} << female;
    QTest::newRow("disease") << AnalysisFeeder::Disease << QStringList{u"D1"_s, u"D2"_s} << female;
    QTest::newRow("referred, by day") << AnalysisFeeder::ReferredByDay << doctors << u"F"_s;
    QTest::newRow("referred, by doctor") << AnalysisFeeder::ReferredByDoctor << doctors << u"F"_s;
    QTest::newRow("diagnostic centres") << AnalysisFeeder::CentreInvestigations << centres << female;
    QTest::newRow("investigation categories") << AnalysisFeeder::CategoryInvestigations << QStringList{u"K1"_s, u"K2"_s} << u"F"_s;
    QTest::newRow("vaccines") << AnalysisFeeder::CategoryVaccinations << QStringList{u"V1"_s, u"V3"_s} << u"F"_s;
    // clang-format on
}

// Every patient a woman of 100 "Months", the widest age and sex the lists write: "Age" and
// "Sex" show them whole, on the pages as the screen and the PDF draw them.
void tst_analysis_feeders::agesAndSexesPrintWhole()
{
    QFETCH(AnalysisFeeder, feeder);
    QFETCH(QStringList, ticked);
    QFETCH(QString, sex);
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    for (const QString &table : {u"OutDoor"_s, u"OutDoorInvestigationOnly"_s}) {
        platform::db::run(db,
                          u"UPDATE "_s + table + u" SET Age = ?, AgePeriod = ?, Sex = ?"_s,
                          {u"100"_s, u"Months"_s, u"F"_s});
    }
    platform::db::run(
        db, u"UPDATE Indoor SET Age = ?, AgePeriod = ?, Sex = ?"_s, {100, u"Months"_s, u"F"_s});
    if (feeder == AnalysisFeeder::Address)
        ticked = addressCodes(db, ticked);
    reports::ReportRequest r = request(ticked);
    if (feeder == AnalysisFeeder::Age)
        r.parameters = reports::AgeRange{0, 0, u"Months"_s, QString(), QString()};

    const reports::FedRegister fed = reports::feedAnalysis(db, feeder, r);
    reports::RegisterWindow window(fed.window, fed.members);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.build());
    Report &report = window.report();
    QCOMPARE(support::printedText(report, u"txtHeading6"_s, 0), u"Age"_s);
    QCOMPARE(support::printedText(report, u"txtHeading7"_s, 0), u"Sex"_s);
    QVERIFY(support::printedTexts(report, u"fldColumn6"_s).contains(u"100 Months"_s));
    QVERIFY(support::printedTexts(report, u"fldColumn7"_s).contains(sex));
    QCOMPARE(support::cutTexts(report, {u"fldColumn6"_s, u"fldColumn7"_s}), QStringList());
}

void tst_analysis_feeders::failureOpensNoWindow()
{
    support::Fixture fixture;
    setSession();
    const QSqlDatabase db = fixture.db();
    addHospital(db);
    appendScratch(db, ScratchTable::Fields, {{{u"kept"_s}}});
    platform::db::run(db, u"DROP TABLE InvestigationCharges"_s);
    QCOMPARE(reports::centreInvestigations(request({u"C1"_s})), nullptr);
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().texts().first().contains(u"CrystalReportDiagnosticInvestigation"_s));
    QCOMPARE(support::columnTexts(readScratch(db, ScratchTable::Fields), u"Col1"_s),
             QStringList{u"kept"_s});
    QVERIFY(support::topLevels<reports::RegisterWindow>().isEmpty());
}

// Two workstations feed analyses at once; each window shows its own lines.
void tst_analysis_feeders::workstationsKeepTheirOwnLines()
{
    support::Fixture fixture;
    setSession();
    addHospital(fixture.db());
    QStringList otherLines;
    support::Workstation other(fixture.config(), u"other"_s, [&otherLines](const QSqlDatabase &db) {
        for (int i = 0; i < 5; ++i) {
            reports::feedAnalysis(db, AnalysisFeeder::ReferredByDoctor, request({u"3"_s}));
            otherLines = support::columnTexts(readScratch(db, ScratchTable::Fields), u"Col4"_s);
        }
    });
    other.start();
    for (int i = 0; i < 5; ++i) {
        QWidget *window = reports::visitsBySex(request({u"F"_s}));
        QVERIFY(window);
        QCOMPARE(support::windowColumn(window, u"Col4"_s), (QStringList{u"500"_s, u"1"_s}));
        window->close();
    }
    other.wait();
    QCOMPARE(other.failure, QString());
    QCOMPARE(otherLines, (QStringList{u"O 1"_s, u"I 1"_s}));
}

// The window of the referrals titles them with the period and shows their lines.
void tst_analysis_feeders::windowShowsTheReferralsOfThePeriod()
{
    support::Fixture fixture;
    setSession();
    addHospital(fixture.db());
    auto *window = qobject_cast<reports::RegisterWindow *>(
        reports::referralsByDay(request({u"1"_s, u"2"_s, u"3"_s})));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(1000, 560);
    QCOMPARE(window->report().object(u"txtTitleReport"_s).text(),
             u"Dr. Reffered By List ( 30/03/2026 To 02/04/2026 )"_s);
    QCOMPARE(window->report().rows(1).size(), 10);
    // Set HOSPITAL_SCREENSHOTS to a folder to keep a picture of the window.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (!screenshots.isEmpty())
        QVERIFY(window->grab().save(QDir(screenshots).filePath(u"analysis-by-doctor.png"_s)));
    window->close();
}

HOSPITAL_TEST(tst_analysis_feeders)
#include "tst_analysis_feeders.moc"
