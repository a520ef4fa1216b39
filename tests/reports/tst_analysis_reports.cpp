/*
 * Runs PrintReport for the four analyses of outdoor visits and checks what it leaves behind: a
 * file, a preview, a message or the rows of a working table. Each test first builds its own
 * fixture database and fills it, then sets the scripted dialogs, and calls PrintReport last. The
 * choose callback runs inside that call in place of the user, so it can fill in the request or
 * look at the database as it stands when the dialog appears. A test therefore has to set the
 * callback before it prints.
 */
#include "report_fixture.h"

#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <reports/engine/parameters.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

// Both days carry visits, two on each; the fifth visit has month 05 and so falls outside.
const QDate analysisFrom(2026, 4, 1);
const QDate analysisTo(2026, 4, 2);

// Outdoor visits of 01/04 and 02/04/2026 for the analyses: an address with an apostrophe in
// two spellings differing in case, a visit without an address or a disease code, a disease
// code without a master row, ages in years and months, a visit outside the period. FEVER and
// ASTHMA (without visits) are ticked, and both sexes.
void addAnalysisRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"04"_s;
    // DS9, the code of the fourth visit, is the one left without a row here; DS3 is unticked and
    // no visit uses it.
    insertRows(conn,
               u"Disease"_s,
               {u"Code"_s, u"Name"_s, u"Tag"_s},
               {{u"DS1"_s, u"FEVER"_s, 1}, {u"DS2"_s, u"ASTHMA"_s, 1}, {u"DS3"_s, u"COLD"_s, 0}});
    // An UPDATE adds no rows, so this counts on the fixture's database already holding the sexes.
    db::run(conn, u"UPDATE DataForAnalysisSex SET Tag = 1"_s);
    // The values go by position: six for the visit's own columns, then the eight named here in the
    // same order. A column added here needs a value in all five rows. The third visit has a blank
    // sex as well as a blank address.
    insertRows(conn,
               u"OutDoor"_s,
               support::visitColumns({u"Name"_s,
                                      u"Age"_s,
                                      u"AgePeriod"_s,
                                      u"Sex"_s,
                                      u"Add1"_s,
                                      u"Add2"_s,
                                      u"Add3"_s,
                                      u"DiseaseCode"_s}),
               {{u"2026-1"_s,
                 u"1"_s,
                 y,
                 y,
                 m,
                 u"01"_s,
                 u"ASHA"_s,
                 u"34"_s,
                 u"Years"_s,
                 u"F"_s,
                 u"O'NEIL STREET"_s,
                 u"NEAR THE CLOCK TOWER"_s,
                 u"WEST END"_s,
                 u"DS1"_s},
                {u"2026-2"_s,
                 u"2"_s,
                 y,
                 y,
                 m,
                 u"01"_s,
                 u"BALU"_s,
                 u"8"_s,
                 u"Months"_s,
                 u"M"_s,
                 u"o'neil street"_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2026-3"_s,
                 u"3"_s,
                 y,
                 y,
                 m,
                 u"02"_s,
                 u"CHAND"_s,
                 u"5"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"DS1"_s},
                {u"2026-4"_s,
                 u"4"_s,
                 y,
                 y,
                 m,
                 u"02"_s,
                 u"DEV"_s,
                 u"40"_s,
                 u"Years"_s,
                 u"M"_s,
                 u"MAIN ROAD"_s,
                 u""_s,
                 u""_s,
                 u"DS9"_s},
                {u"2026-5"_s,
                 u"5"_s,
                 y,
                 y,
                 u"05"_s,
                 u"01"_s,
                 u"ELA"_s,
                 u"20"_s,
                 u"Years"_s,
                 u"F"_s,
                 u"MAIN ROAD"_s,
                 u""_s,
                 u""_s,
                 u"DS1"_s}});
}

} // namespace

// The analyses of the outdoor visits by disease, age, sex and address against their golden
// files, the address list made afresh before the dialog and an empty age bound refused.
class tst_analysis_reports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test and every data row, failed ones included, so that the
    // count of previews starts from none each time.
    void cleanup() { support::closePreviews(); }
    void analysisMatchesGolden_data();
    void analysisMatchesGolden();
    void addressListIsRefilledBeforeTheDialog();
    void ageAnalysisRefusesAnEmptyBound();
};

void tst_analysis_reports::analysisMatchesGolden_data()
{
    // The column names and types must match the QFETCH lines of the test.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("102 by disease") << 102 << u"rdwad.txt"_s;
    QTest::newRow("103 by age") << 103 << u"ragwad.txt"_s;
    QTest::newRow("104 by sex") << 104 << u"rswad.txt"_s;
    QTest::newRow("105 by address") << 105 << u"rawad.txt"_s;
}

void tst_analysis_reports::analysisMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    addAnalysisRows(fixture.db());
    // QSqlDatabase is a handle, so the copy captured by the callback works on the same connection.
    const QSqlDatabase conn = fixture.db();
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [number, conn](ReportRequest &request) {
        request.dateFrom = analysisFrom;
        request.dateTo = analysisTo;
        // The bounds go in both as numbers and as text. The ages in years within the period are
        // 34, 5 and 40, the last one right on the upper bound; the 8 is in months.
        if (number == 103)
            request.parameters = AgeRange{1, 40, u"Years"_s, u"1"_s, u"40"_s};
        if (number == 105) { // the user ticks the address with the apostrophe
            // The code is known only once PrintReport has refilled the list, so it is looked up
            // here and not before the call. The bound value spares the apostrophe any escaping.
            auto ticked = db::run(conn,
                                  u"SELECT Code FROM DataForAnalysisAddress WHERE Name = ?"_s,
                                  {u"O'NEIL STREET"_s});
            // In a callback QVERIFY returns from the callback alone: the failure is recorded, but
            // PrintReport goes on.
            QVERIFY(ticked.next());
            request.parameters =
                TickedRows{u"DataForAnalysisAddress"_s, {ticked.value(0).toString()}};
        }
    };

    PrintReport(number);

    // Checked first, so that a refused report fails on its message and not on a missing preview.
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = support::rowGolden(u"collections"_s);
    // The comparison reads the file under the home folder, not the preview.
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// Asking for the address analysis lists every first address line once, whatever its case, the
// empty one too, numbered and unticked, before the dialog shows.
void tst_analysis_reports::addressListIsRefilledBeforeTheDialog()
{
    support::Fixture fixture;
    addAnalysisRows(fixture.db());
    // A ticked row from an earlier run, which has to be gone when the dialog shows.
    support::insertRows(fixture.db(),
                        u"DataForAnalysisAddress"_s,
                        {u"Code"_s, u"Name"_s, u"Tag"_s},
                        {{u"1"_s, u"FROM THE LAST RUN"_s, 1}});
    QStringList listed;
    support::ScriptedReportDialogs dialogs(Destination::Screen, false);
    dialogs.choose = [&](ReportRequest &) {
        // The codes are text, and VAL sorts them as numbers: 10 comes after 2, not before it.
        auto rows = db::run(fixture.db(),
                            u"SELECT Code, Name, Tag FROM DataForAnalysisAddress"
                            " ORDER BY VAL(Code)"_s);
        while (rows.next()) {
            listed << rows.value(0).toString() + u':' + rows.value(1).toString() + u':'
                          + QString::number(rows.value(2).toInt());
        }
    };

    PrintReport(105);

    QCOMPARE(dialogs.shown, 1);
    // The five visits hold two spellings of one address, one blank and MAIN ROAD twice, which
    // makes three entries, numbered in the order of their names with the blank first.
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed.at(0), u"1::0"_s);
    QCOMPARE(listed.at(1), u"2:MAIN ROAD:0"_s);
    // Either spelling may stand for the pair.
    QVERIFY(listed.at(2) == u"3:O'NEIL STREET:0"_s || listed.at(2) == u"3:o'neil street:0"_s);
}

// An age bound left empty stops the analysis with the error box; nothing prints.
void tst_analysis_reports::ageAnalysisRefusesAnEmptyBound()
{
    support::Fixture fixture;
    addAnalysisRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = analysisFrom;
        request.dateTo = analysisTo;
        // Only the upper bound is empty, its text blank and its number 0; the period and the lower
        // bound are filled in.
        request.parameters = AgeRange{1, 0, u"Years"_s, u"1"_s, u""_s};
    };

    PrintReport(103);

    QCOMPARE(fixture.messages().texts().size(), 1);
    // Only the name within the message is checked, so the rest of its wording may change.
    QVERIFY(fixture.messages().texts().first().contains(u"ReportAgeWiseAnalysisDetail"_s));
    QVERIFY(support::previews().isEmpty());
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included at
// the end.
HOSPITAL_TEST(tst_analysis_reports)
#include "tst_analysis_reports.moc"
