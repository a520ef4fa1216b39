#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/columns.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <reports/collections/outdoor_store.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/pdf_reading.h>
#include <support/registry.h>
#include <support/schema_checks.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>

Q_DECLARE_METATYPE(reports::collections::BillTables)

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

const QDate billFrom(2026, 4, 4);
const QDate billTo(2026, 4, 5);

// The visits, bill headers and lines of the outdoor desk copied into the twins of the dental,
// lab and consultation desks; the consultation desk's bill 12 is a receipt of 0, the dental
// desk has a visit without lines.
void addDeskTwins(const QSqlDatabase &conn)
{
    const QString visit = u"PatientCode, SnoYear, FYear, Year, Month, Day, Salutation, Name, Sex,"
                          " Age, AgePeriod, Add1, Add2, Add3, RefDr"_s;
    const QString header = u"SnoYear, SnoOldYear, PatientCode, FYear, Year, Month, Day, BillFees,"
                           " Discount, UserCode"_s;
    const QString lines = u"SnoYear, FYear, SlNo, TypeCode, ProcCode, ProcFees"_s;
    const QList<QStringList> twins{
        {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s},
        {u"OutDoorInvestigationOnly"_s,
         u"OutDoorProcInvestigationOnly"_s,
         u"OutDoorProcBillInvestigationOnly"_s},
        {u"OutDoorC"_s, u"OutDoorProcC"_s, u"OutDoorProcBillC"_s}};
    for (const QStringList &twin : twins) {
        const auto copy = [&](const QString &to, const QString &from, const QString &columns) {
            db::run(conn, u"INSERT INTO %1 (%3) SELECT %3 FROM %2"_s.arg(to, from, columns));
        };
        copy(twin.at(0), u"OutDoor"_s, visit);
        copy(twin.at(1), u"OutDoorProc"_s, header);
        copy(twin.at(2), u"OutDoorProcBill"_s, lines);
    }
    db::run(conn, u"UPDATE OutDoorProcC SET BillFees = 0 WHERE SnoYear = '12'"_s);
    support::insertRows(
        conn,
        u"DentalOutDoorProc"_s,
        support::billHeaderColumns({u"BillFees"_s, u"Discount"_s}),
        {{u"14"_s, u"14"_s, u"2026-13"_s, u"2026"_s, u"2026"_s, u"04"_s, u"04"_s, 75, 0}});
}

// Outdoor bills of 04/04 and 05/04/2026 in the financial year 2026: bill 10 with a line of every
// type (one of them of a type without a master, one with a code without a master row), bills
// 10, 11 and 12 dated 05/04, 04/04 and 05/04, bill 11's discount above its lines, a negative
// line, the 1000th bill of 10,000, a bill of the year 2025 dated in the period, a visit without
// a bill header or a name (as stored: empty), an investigation marked both lab and ECG;
// consultation receipts of both years.
void addOutdoorBills(const QSqlDatabase &conn)
{
    using support::insertRows;
    support::addMasterRows(conn);
    db::run(conn, u"UPDATE Investigation SET Lab = 1 WHERE Code IN ('I2', 'I3')"_s);
    db::run(conn, u"UPDATE Investigation SET ECG = 1 WHERE Code = 'I3'"_s);
    db::run(conn, u"UPDATE Investigation SET Sonography = 1 WHERE Code = 'I1'"_s);
    insertRows(conn, u"Disease"_s, {u"Code"_s, u"Name"_s}, {{u"DS1"_s, u"VIRAL FEVER"_s}});
    const QString y = u"2026"_s, m = u"04"_s, d4 = u"04"_s, d5 = u"05"_s;
    insertRows(conn,
               u"OutDoor"_s,
               support::visitColumns({u"Salutation"_s,
                                      u"Name"_s,
                                      u"Sex"_s,
                                      u"Age"_s,
                                      u"AgePeriod"_s,
                                      u"Add1"_s,
                                      u"Add2"_s,
                                      u"Add3"_s,
                                      u"DiseaseCode"_s,
                                      u"RefDr"_s}),
               {{u"2026-10"_s,
                 u"10"_s,
                 y,
                 y,
                 m,
                 d5,
                 u"MR."_s,
                 u"RAVI"_s,
                 u"M"_s,
                 u"34"_s,
                 u"Years"_s,
                 u"14 LAKE VIEW ROAD"_s,
                 u"NEAR THE OLD WATER TANK"_s,
                 u"SOUTH EXTENSION"_s,
                 u"DS1"_s,
                 u"D1"_s},
                {u"2026-11"_s,
                 u"11"_s,
                 y,
                 y,
                 m,
                 d4,
                 u"MRS."_s,
                 u"LATA"_s,
                 u"F"_s,
                 u"61"_s,
                 u"Years"_s,
                 u"2 HILL ST"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"D9"_s},
                {u"2026-12"_s,
                 u"12"_s,
                 y,
                 y,
                 m,
                 d5,
                 u""_s,
                 u"KAMALA"_s,
                 u"F"_s,
                 u"8"_s,
                 u"Months"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2026-13"_s,
                 u"13"_s,
                 y,
                 y,
                 m,
                 d4,
                 u"MR."_s,
                 u""_s,
                 u"M"_s,
                 u"40"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"DS9"_s,
                 u""_s},
                {u"2026-1000"_s,
                 u"1000"_s,
                 y,
                 y,
                 m,
                 d5,
                 u"MR."_s,
                 u"GOPAL"_s,
                 u"M"_s,
                 u"50"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2025-10"_s,
                 u"10"_s,
                 u"2025"_s,
                 y,
                 m,
                 d4,
                 u"MS."_s,
                 u"OLD YEAR TEN"_s,
                 u"F"_s,
                 u"22"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s}});
    insertRows(conn,
               u"OutDoorProc"_s,
               support::billHeaderColumns({u"BillFees"_s, u"Discount"_s, u"UserCode"_s}),
               {{u"10"_s, u"10"_s, u"2026-10"_s, y, y, m, d5, 2126, 0, u"0000000001"_s},
                {u"11"_s, u"11"_s, u"2026-11"_s, y, y, m, d4, 300, 500, u"0000000001"_s},
                {u"12"_s, u"12"_s, u"2026-12"_s, y, y, m, d5, 250, 0, u"0000000002"_s},
                {u"1000"_s, u"1000"_s, u"2026-1000"_s, y, y, m, d5, 10000, 0, u"0000000001"_s},
                {u"10"_s, u"10"_s, u"2025-10"_s, u"2025"_s, y, m, d4, 999, 0, u"0000000001"_s}});
    const auto typed = [](int type) { return QVariant(type); };
    const QVariant untyped{QMetaType(QMetaType::Double)};
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
               {{u"10"_s, y, 1, typed(1), u"P1"_s, 150},
                {u"10"_s, y, 2, typed(3), u"D1"_s, 200},
                {u"10"_s, y, 3, typed(4), u"I3"_s, 550.5},
                {u"10"_s, y, 4, typed(7), u""_s, 50},
                {u"10"_s, y, 5, typed(10), u"V2"_s, 75.5},
                {u"10"_s, y, 6, untyped, u"P2"_s, 1000},
                {u"10"_s, y, 7, typed(5), u"X5"_s, 20},
                {u"10"_s, y, 8, typed(4), u"I9"_s, 80},
                {u"11"_s, y, 1, typed(4), u"I2"_s, 120},
                {u"11"_s, y, 2, typed(1), u"PX"_s, 180},
                {u"12"_s, y, 1, typed(4), u"I1"_s, 300},
                {u"12"_s, y, 2, typed(3), u"D1"_s, -50},
                {u"1000"_s, y, 1, typed(1), u"P2"_s, 10000},
                {u"10"_s, u"2025"_s, 1, typed(1), u"P1"_s, 999}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               support::serialColumns({u"RegFees"_s, u"ConFees"_s}),
               {{u"1"_s, u"11"_s, y, y, m, d4, 50, 200},
                {u"2"_s, u"10"_s, y, y, m, d5, 0, 10000},
                {u"3"_s, u"10"_s, u"2025"_s, y, m, d4, 10, 0}});
    addDeskTwins(conn);
}

// The company, the masters, visits 10 (05/04) and 11 (06/04/2026) of the year 2026 with their
// bill headers, and the lines given (serial, line, type, code, fee).
void addTwoVisits(const QSqlDatabase &conn, const QList<QVariantList> &lines)
{
    support::setCompany();
    core::globals().gstrCurrentYear = u"2026"_s;
    support::addMasterRows(conn);
    const QString y = u"2026"_s;
    support::insertRows(conn,
                        u"OutDoor"_s,
                        support::visitColumns({u"Salutation"_s, u"Name"_s}),
                        {{u"2026-10"_s, u"10"_s, y, y, u"04"_s, u"05"_s, u"MR."_s, u"RAVI"_s},
                         {u"2026-11"_s, u"11"_s, y, y, u"04"_s, u"06"_s, u"MRS."_s, u"LATA"_s}});
    support::insertRows(conn,
                        u"OutDoorProc"_s,
                        support::billHeaderColumns({u"BillFees"_s}),
                        {{u"10"_s, u"10"_s, u"2026-10"_s, y, y, u"04"_s, u"05"_s, 0},
                         {u"11"_s, u"11"_s, u"2026-11"_s, y, y, u"04"_s, u"06"_s, 0}});
    QList<QVariantList> rows;
    for (const QVariantList &row : lines)
        rows << (QVariantList{row.at(0), y} + row.mid(1));
    support::insertRows(
        conn,
        u"OutDoorProcBill"_s,
        {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
        rows);
}

} // namespace

// The outdoor collection reports over the bills of the outdoor desk and its dental, lab and
// consultation twins: summaries, details and registers against their golden files, the lines
// of a consultation visit and the laboratory's name on the lab register.
class tst_outdoor_reports : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { support::closePreviews(); }
    void outdoorReportMatchesGolden_data();
    void outdoorReportMatchesGolden();
    void consultingLinesOfAVisit_data();
    void consultingLinesOfAVisit();
    void labRegisterNamesTheLaboratoryOnTheFirstPage();
    void procedureListRulesItsDayTotals();
    void procedureDetailReadsTypedLinesOnly_data();
    void procedureDetailReadsTypedLinesOnly();
    void indianNamesKeepTheColumns_data();
    void indianNamesKeepTheColumns();
    void visitRegisterComesInIndexOrder_data();
    void visitRegisterComesInIndexOrder();
};

void tst_outdoor_reports::outdoorReportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("file");

    QTest::newRow("9 procedure list") << 9 << 1 << u"dplt.txt"_s;
    QTest::newRow("19 consultation summary") << 19 << 1 << u"dps.txt"_s;
    QTest::newRow("20 procedure summary") << 20 << 1 << u"dplts.txt"_s;
    QTest::newRow("21 outdoor summary") << 21 << 1 << u"dods.txt"_s;
    QTest::newRow("23 investigation summary") << 23 << 1 << u"dis.txt"_s;
    QTest::newRow("24 procedure detail") << 24 << 1 << u"dpltd.txt"_s;
    QTest::newRow("25 outdoor detail") << 25 << 1 << u"dodd.txt"_s;
    QTest::newRow("27 investigation detail") << 27 << 1 << u"did.txt"_s;
    QTest::newRow("151 outdoor register") << 151 << 1 << u"ror.txt"_s;
    QTest::newRow("203 lab") << 203 << 1 << u"rdld.txt"_s;
    QTest::newRow("204 ECG") << 204 << 1 << u"rded.txt"_s;
    QTest::newRow("205 sonography") << 205 << 1 << u"rdsd.txt"_s;
    QTest::newRow("22 consulting summary") << 22 << 1 << u"dcrs.txt"_s;
    QTest::newRow("26 consulting and registration") << 26 << 1 << u"dcrd.txt"_s;
    QTest::newRow("202 consulting receipts") << 202 << 5 << u"drddr.txt"_s;
    QTest::newRow("212 dental summary") << 212 << 1 << u"dds.txt"_s;
    QTest::newRow("213 dental detail") << 213 << 1 << u"dddd.txt"_s;
    QTest::newRow("153 lab register") << 153 << 1 << u"rlr.txt"_s;
}

void tst_outdoor_reports::outdoorReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setUpCollections(fixture, edition);
    addOutdoorBills(fixture.db());

    support::printForPeriod(number, billFrom, billTo);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = support::rowGolden(u"collections"_s);
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

void tst_outdoor_reports::consultingLinesOfAVisit_data()
{
    QTest::addColumn<QList<QVariantList>>("lines"); // serial, line, type, doctor, fee
    QTest::addColumn<QStringList>("expected");      // the lines after the page header

    const QString visit = u"1|10|05/04/2026|MR. RAVI|"_s;
    const QString more = u"||||"_s;
    QTest::newRow("doctors A and B with a registration fee")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 100},
                               {u"10"_s, 2, 3, u"D2"_s, 150},
                               {u"10"_s, 3, 7, u""_s, 50}}
        << QStringList{visit + u"ANAND RAO|100.00|0.00|100.00"_s,
                       more + u"BINA SHAH|150.00|50.00|200.00"_s,
                       u"||Day Total||250.00|50.00|300.00"_s,
                       u"Grand Total||250.00|50.00|300.00"_s};
    QTest::newRow("a registration fee alone") << QList<QVariantList>{{u"10"_s, 1, 7, u""_s, 50}}
                                              << QStringList{visit + u"|0.00|50.00|50.00"_s,
                                                             u"||Day Total||0.00|50.00|50.00"_s,
                                                             u"Grand Total||0.00|50.00|50.00"_s};
    QTest::newRow("a first consultation of 0")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 0}, {u"10"_s, 2, 3, u"D2"_s, 150}}
        << QStringList{visit + u"BINA SHAH|150.00|0.00|150.00"_s,
                       u"||Day Total||150.00|0.00|150.00"_s,
                       u"Grand Total||150.00|0.00|150.00"_s};
    QTest::newRow("a last day of zeros")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 100},
                               {u"10"_s, 2, 1, u"P1"_s, 150},
                               {u"11"_s, 1, 3, u"D2"_s, 0}}
        << QStringList{visit + u"ANAND RAO|100.00|0.00|100.00"_s,
                       u"||Day Total||100.00|0.00|100.00"_s,
                       u"2|11|06/04/2026|MRS. LATA|BINA SHAH|0.00|0.00|0.00"_s,
                       u"||Day Total||0.00|0.00|0.00"_s,
                       u"Grand Total||100.00|0.00|100.00"_s};
}

// Report 26: the lines of one visit or two, by the fields of each line that is not a rule.
void tst_outdoor_reports::consultingLinesOfAVisit()
{
    QFETCH(QList<QVariantList>, lines);
    QFETCH(QStringList, expected);

    support::Fixture fixture;
    addTwoVisits(fixture.db(), lines);

    PrintReport(26, nullptr, DirectPeriod{QDate(2026, 4, 5), QDate(2026, 4, 6)});

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QStringList text = support::reportText(u"dcrd.txt"_s).split(u"\r\n"_s);
    const qsizetype heads = text.indexOf(QRegularExpression(u"SNo\\|.*"_s)); // the whole line
    QVERIFY(heads > 0);
    QStringList printed;
    for (const QString &line : text.mid(heads + 1)) {
        if (!line.contains(u'|'))
            continue;
        QStringList fields = line.split(u'|');
        fields.removeLast(); // after the last bar
        for (QString &field : fields)
            field = field.trimmed();
        printed << fields.join(u'|');
    }
    QCOMPARE(printed, expected);
}

// Report 153 on the dot-matrix printer: the laboratory's name in the first company block, the
// hospital's in the block repeated after a page break and in the next report.
void tst_outdoor_reports::labRegisterNamesTheLaboratoryOnTheFirstPage()
{
    support::Fixture fixture;
    support::setCompany();
    QList<QVariantList> visits;
    for (int n = 1; n <= 70; ++n)
        visits << QVariantList{u"L%1"_s.arg(n),
                               QString::number(n),
                               u"2026"_s,
                               u"2026"_s,
                               u"04"_s,
                               u"05"_s,
                               u"PATIENT %1"_s.arg(n)};
    support::insertRows(
        fixture.db(), u"OutDoorInvestigationOnly"_s, support::visitColumns({u"Name"_s}), visits);
    core::globals().gblnReportsOnDOSPrinter = true;
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = billFrom;
        request.dateTo = billTo;
    };

    PrintReport(153);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QByteArray raw = fixture.printer().raw;
    const qsizetype lab = raw.indexOf("Quillet Diagnostic Centre");
    QVERIFY(lab >= 0);
    QCOMPARE(raw.count("Quillet Diagnostic Centre"), 1);
    QVERIFY(raw.indexOf("CITY HOSPITAL") > lab);
    QCOMPARE(core::globals().gstrCName, u"CITY HOSPITAL"_s);
}

// Report 9: between days the bill's closing rule and the day's stand one under the other; after
// the last bill one rule stands between the empty line and the last day total.
void tst_outdoor_reports::procedureListRulesItsDayTotals()
{
    support::Fixture fixture;
    support::setUpCollections(fixture, 1);
    addOutdoorBills(fixture.db());

    support::printForPeriod(9, billFrom, billTo);

    const QStringList text = support::reportText(u"dplt.txt"_s).split(u"\r\n"_s);
    const QString rule(112, u'-');
    QList<qsizetype> dayTotals;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).trimmed().startsWith(u"Day Total"_s))
            dayTotals << i;
    }
    QCOMPARE(dayTotals.size(), 3);
    for (const qsizetype i : dayTotals.mid(0, 2))
        QCOMPARE(text.mid(i - 4, 4), (QStringList{rule, QString(), rule, rule}));
    const qsizetype last = dayTotals.last();
    QVERIFY(text.at(last - 4).trimmed().startsWith(u"Bill Total"_s));
    QCOMPARE(text.mid(last - 3, 3), (QStringList{rule, QString(), rule}));
    QCOMPARE(text.mid(last + 1, 4).join(u'|').count(rule), 3); // rule, rule, grand total, rule
    QVERIFY(text.at(last + 3).trimmed().startsWith(u"Grand Total"_s));
}

void tst_outdoor_reports::procedureDetailReadsTypedLinesOnly_data()
{
    QTest::addColumn<QList<QVariantList>>("lines"); // serial, line, type (none: untyped), code, fee
    QTest::addColumn<QString>("total");             // the grand total; empty: nothing printed

    const QVariant untyped{QMetaType(QMetaType::Double)};
    const QString bill = u"10"_s;
    QTest::newRow("a procedure and an untyped line")
        << QList<QVariantList>{{bill, 1, 1, u"P1"_s, 20}, {bill, 2, untyped, u"P2"_s, 45}}
        << u"20.00"_s;
    QTest::newRow("a procedure and a vaccination")
        << QList<QVariantList>{{bill, 1, 1, u"P1"_s, 20}, {bill, 2, 10, u"V2"_s, 30}} << u"50.00"_s;
    QTest::newRow("an untyped line alone")
        << QList<QVariantList>{{bill, 1, untyped, u"P2"_s, 45}} << QString();
}

// Report 24: the procedure and vaccination lines; a line without a type is neither.
void tst_outdoor_reports::procedureDetailReadsTypedLinesOnly()
{
    QFETCH(QList<QVariantList>, lines);
    QFETCH(QString, total);

    support::Fixture fixture;
    addTwoVisits(fixture.db(), lines);

    PrintReport(24, nullptr, DirectPeriod{QDate(2026, 4, 5), QDate(2026, 4, 5)});

    if (total.isEmpty()) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
        return;
    }
    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QStringList text = support::reportText(u"dpltd.txt"_s).split(u"\r\n"_s);
    const auto amountAfter = [&text](const QString &label) {
        for (const QString &line : text) {
            if (line.section(u'|', -3, -3).trimmed() == label
                || line.section(u'|', 0, 0).trimmed() == label)
                return line.section(u'|', -2, -2).trimmed();
        }
        return QString();
    };
    QCOMPARE(amountAfter(u"Total"_s), total);
    QCOMPARE(amountAfter(u"Day Total"_s), total);
    QCOMPARE(amountAfter(u"Grand Total"_s), total);
    QVERIFY(!text.join(u'\n').contains(u"APPENDIX SURGERY"_s));
}

namespace {

// The columns of a line at which its bars stand, a character as it is read taking one.
QList<qsizetype> barColumns(const QString &line)
{
    QList<qsizetype> bars;
    for (qsizetype at = line.indexOf(u'|'); at >= 0; at = line.indexOf(u'|', at + 1))
        bars << platform::print::textColumns(QStringView(line).first(at));
    return bars;
}

QString lineHolding(const QStringList &lines, const QString &text)
{
    for (const QString &line : lines) {
        if (line.contains(text))
            return line;
    }
    return {};
}

// Where the bars of the preview's line stand on its picture, each the x of its first pixel.
QList<int> barsOnTheScreen(QPlainTextEdit *box, const QImage &picture, int line, int barHeight)
{
    QTextCursor cursor(box->document()->findBlockByNumber(line));
    const QRect place = box->cursorRect(cursor);
    const QRect band(0, place.top(), picture.width(), place.height());
    return support::tallStrokes(picture, band.intersected(picture.rect()), barHeight);
}

// Where the bars of a fixed-pitch page stand on its picture: the x of every stroke as tall as a
// bar (9 points at 150 dots per inch; no letter is as tall).
QList<int> barsOfThePage(const QString &pdf)
{
    const QImage page = support::pdfPicture(pdf, 1, 150);
    QList<int> bars;
    for (const QRect &band : support::inkBands(page)) {
        for (const int x : support::tallStrokes(page, band, 17)) {
            if (!bars.contains(x))
                bars << x;
        }
    }
    std::sort(bars.begin(), bars.end());
    return bars;
}

} // namespace

void tst_outdoor_reports::indianNamesKeepTheColumns_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("latin"); // a patient's name the lines keep in Latin letters
    QTest::addColumn<QString>("document");
    QTest::newRow("151 outdoor register")
        << 151 << u"ror.txt"_s << u"OLD YEAR TEN"_s
        << u"Day Wise Outdoor Register 2026-04-04 to 2026-04-05"_s;
    QTest::newRow("25 day-wise collection")
        << 25 << u"dodd.txt"_s << u"MR.GOPAL"_s
        << u"Day Wise Fees Collection - Out Door (Detail) 2026-04-04 to 2026-04-05"_s;
}

// A register and a day-wise collection with names in Devanagari and Tamil read straight: in the
// report's file (padded by the columns the names take), in the preview's picture, in the PDF
// printed from it (its picture and pdftotext -layout).
void tst_outdoor_reports::indianNamesKeepTheColumns()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, latin);
    QFETCH(QString, document);
    support::Fixture fixture;
    support::setUpCollections(fixture, 1);
    addOutdoorBills(fixture.db());
    const QString devanagari = u"राम शर्मा"_s;
    const QString tamil = u"ராமன்"_s;
    db::run(fixture.db(), u"UPDATE OutDoor SET Name = ? WHERE Name = 'RAVI'"_s, {devanagari});
    db::run(fixture.db(), u"UPDATE OutDoor SET Name = ? WHERE Name = 'LATA'"_s, {tamil});

    support::printForPeriod(number, billFrom, billTo);
    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QCOMPARE(support::previews().size(), 1);

    const QStringList lines =
        QString::fromUtf8(support::fileBytes(platform::settings::homeFile(file))).split(u"\r\n"_s);
    const QString latinLine = lineHolding(lines, latin);
    QVERIFY(!latinLine.isEmpty());
    for (const QString &name : {devanagari, tamil}) {
        const QString line = lineHolding(lines, name);
        QVERIFY2(!line.isEmpty(), qPrintable(name));
        QCOMPARE(barColumns(line), barColumns(latinLine));
    }

    frmShowReport *preview = support::previews().constFirst();
    preview->resize(1400, 2400); // every line of the report in sight
    auto *box = preview->findChild<QPlainTextEdit *>(u"rtReport"_s);
    QVERIFY(box);
    const QStringList shown = box->toPlainText().split(u'\n');
    const auto lineOf = [&shown](const QString &text) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).contains(text))
                return int(i);
        }
        return -1;
    };
    const QImage screen = box->viewport()->grab().toImage();
    const int latinAt = lineOf(latin);
    QTextCursor cursor(box->document()->findBlockByNumber(latinAt));
    const int barHeight = box->cursorRect(cursor).height() * 3 / 4;
    const QList<int> screenBars = barsOnTheScreen(box, screen, latinAt, barHeight);
    QVERIFY(screenBars.size() > 3);
    for (const QString &name : {devanagari, tamil})
        QCOMPARE(barsOnTheScreen(box, screen, lineOf(name), barHeight), screenBars);

    platform::print::RecordingPrinter printer(fixture.folder());
    platform::print::setPrinter(&printer);
    preview->findChild<QPushButton *>(u"cmdPrint"_s)->click();
    platform::print::setPrinter(&fixture.printer());
    QCOMPARE(printer.printed.size(), 1);
    const QString pdf = QDir(fixture.folder()).filePath(u"print1.pdf"_s);
    // Printed and proposed as a PDF under the report's name and period, which titles the PDF.
    QCOMPARE(printer.chosenFor, QStringList{document});
    QCOMPARE(printer.documentNames, QStringList{document});
    QCOMPARE(support::pdfTitle(pdf), document);
    const QString layout = support::pdfText(pdf, true);
    const QStringList read = layout.split(u'\n');
    const QString latinRead = lineHolding(read, latin);
    for (const QString &name : {devanagari, tamil}) {
        const QString line = lineHolding(read, name);
        QVERIFY2(!line.isEmpty(), qPrintable(layout));
        QCOMPARE(line.lastIndexOf(u'|'), latinRead.lastIndexOf(u'|'));
    }
    // The page's picture: its bars stand where they stand when Latin letters of the same
    // columns take the names' places.
    QString latinText = printer.printed.constFirst();
    for (const QString &name : {devanagari, tamil})
        latinText.replace(name, QString(platform::print::textColumns(name), u'X'));
    const QString latinPdf = QDir(fixture.folder()).filePath(u"latin.pdf"_s);
    QVERIFY(platform::print::writeTextPdf(latinText, latinPdf, printer.landscapes.constFirst()));
    const QList<int> latinBars = barsOfThePage(latinPdf);
    QVERIFY(latinBars.size() > 3);
    QCOMPARE(barsOfThePage(pdf), latinBars);
}

void tst_outdoor_reports::visitRegisterComesInIndexOrder_data()
{
    using reports::collections::BillTables;
    QTest::addColumn<BillTables>("tables");
    QTest::newRow("151 outdoor register") << BillTables::Outdoor;
    QTest::newRow("153 lab register") << BillTables::Lab;
}

// A year of a register reads its visits day by day in serial order from the index of their
// dates, each visit's fee from the index of the bill headers: nothing is sorted, however many
// visits the period holds.
void tst_outdoor_reports::visitRegisterComesInIndexOrder()
{
    QFETCH(reports::collections::BillTables, tables);
    support::Fixture fixture;
    const auto query = reports::collections::visitRegisterQuery(
        tables, {QDate(2026, 4, 1), QDate(2027, 3, 31), u"2026"_s});
    const QStringList plan = support::queryPlan(fixture.db(), query.sql, u"20260601"_s);
    const QString shown = plan.join(u" | "_s);
    if (support::Fixture::postgres()) {
        QVERIFY2(!shown.contains(u"Seq Scan"_s), qPrintable(shown));
        QVERIFY2(!shown.contains(u"Sort"_s), qPrintable(shown));
    } else {
        QVERIFY2(!shown.contains(u"TEMP B-TREE"_s), qPrintable(shown));
        QVERIFY2(!shown.contains(u"SCAN "_s), qPrintable(shown));
    }
}

HOSPITAL_TEST(tst_outdoor_reports)
#include "tst_outdoor_reports.moc"
