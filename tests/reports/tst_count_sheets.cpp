/*
 * Runs three printed reports (21, 302 and 303) over rows written by hand and compares the files
 * they leave with golden copies. Each test first makes its own fixture and collections, then
 * writes the rows, then scripts the answers the report's dialog will give, and only then calls
 * PrintReport, which reads all of these. The messages are checked before the file, so a report
 * that fails shows its own text instead of a difference in bytes. The expected counts follow from
 * the rows, so changing a row here means working out the golden files anew.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

// The unit edition's count sheets: a paid category and `freeCategories` free ones (five
// named, the third longer than 10 characters).
// Report 21: 40 outdoor visits of 05/04/2026 with bill lines, 6 of them in free categories
// (paid ones when there are none), 4 in the paid category without fee, the rest paid; new and
// old, men and women, adults and children (17 years, 8 months, an empty age, 18 years), a sex
// of "m", a visit with three lines (counted once), a visit of another year and one outside the
// period.
// Report 302: 6 registered admissions, one of them free, 3 referred, none free, in the window
// 05/04/2026 08:00 to 06/04/2026 08:00 (both ends included), one at 07:59 before it and one of
// another year.
void addCountSheetRows(const QSqlDatabase &conn, int freeCategories)
{
    using support::insertRows;
    // The name at index c belongs to code C(c+1). All five are inserted in each run and only the
    // Free mark varies: with three free categories C1 to C3 are marked 1, while C4 and C5 stay in
    // the table with 0.
    const QStringList freeNames{
        u"BPL CARD"_s, u"STAFF"_s, u"SENIOR CITIZEN"_s, u"POLICE"_s, u"ARMY"_s};
    QList<QVariantList> categories{{u"C0"_s, u"GENERAL"_s, 0}};
    for (int c = 0; c < 5; ++c)
        categories << QVariantList{
            u"C%1"_s.arg(c + 1), freeNames.at(c), c < freeCategories ? 1 : 0};
    // Whatever categories the table holds go first, so that C0 to C5 are the only ones a sheet can
    // find.
    db::run(conn, u"DELETE FROM OutDoorCategory"_s);
    insertRows(conn, u"OutDoorCategory"_s, {u"Code"_s, u"Name"_s, u"Free"_s}, categories);
    const QString y = u"2026"_s;
    QList<QVariantList> visits;
    QList<QVariantList> lines;
    // These three lists are read together at n % 5 and must keep the same length and order. Visit
    // 7 takes index 2 and is a male of 8 months, visit 8 takes index 3 and has no age and the sex
    // "m", visit 10 takes index 0 and is a man of 40 years.
    const QStringList ages{u"40"_s, u"17"_s, u"8"_s, u""_s, u"18"_s};
    const QStringList periods{u"Years"_s, u"Years"_s, u"Months"_s, u"Years"_s, u"Years"_s};
    const QStringList sexes{u"M"_s, u"F"_s, u"M"_s, u"m"_s, u"F"_s};
    // Visits 41 and 42 must stay out of the sheet, one by its financial year and one by its day,
    // which leaves 40 to count.
    for (int n = 1; n <= 42; ++n) {
        const QString code = u"V%1"_s.arg(n);
        // Visits 3, 6, 9 and so on bear V1 as their old code and the others bear their own, so 13
        // of the 40 counted visits are old and 27 new.
        const bool old = n % 3 == 0;
        const QString year = n == 41 ? u"2025"_s : y;    // another financial year
        const QString day = n == 42 ? u"07"_s : u"05"_s; // outside the period
        visits << QVariantList{code,
                               QString::number(n),
                               year,
                               y,
                               u"04"_s,
                               day,
                               old ? u"V1"_s : code,
                               sexes.at(n % 5),
                               ages.at(n % 5),
                               periods.at(n % 5)};
        QString category = u"C0"_s;
        double fee = 10;
        // The six visits go round the free categories: with three of them visits 1 to 6 take C1,
        // C2, C3, C1, C2, C3, and with five the sixth comes back to C1. The test for more than
        // zero also keeps the remainder from dividing by zero. Without free categories the six
        // stay in C0 at the fee of 10, and the fee of 0 still falls only on visits 7 to 10.
        if (n <= 6 && freeCategories > 0)
            category = u"C%1"_s.arg((n - 1) % freeCategories + 1);
        else if (n > 6 && n <= 10)
            fee = 0;
        lines << QVariantList{code, code, year, 1, 7, category, fee};
        // Visit 12 gets a line of another type and a second line of type 7 equal to its first in
        // category and fee. The 40 visits thus have 42 lines, 41 of them of type 7, and a sheet
        // that counted lines would come out too high.
        if (n == 12) {
            lines << QVariantList{code, code, year, 2, 3, u"D1"_s, 200};
            lines << QVariantList{code, code, year, 3, 7, u"C0"_s, 10};
        }
    }
    insertRows(conn,
               u"OutDoor"_s,
               support::visitColumns({u"OldPatientCode"_s, u"Sex"_s, u"Age"_s, u"AgePeriod"_s}),
               visits);
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"ProcCode"_s,
                u"ProcFees"_s},
               lines);
    QList<QVariantList> admissions;
    // Values go in the order of the columns named in the insert below. The defaulted year is the
    // financial one; the calendar year stays 2026, so admission 11 is kept out by its financial
    // year alone.
    const auto admit = [&](int n,
                           const QString &day,
                           int hour,
                           int minute,
                           bool registered,
                           const QString &category,
                           const QString &sex,
                           const QVariant &age,
                           const QString &year = u"2026"_s) {
        admissions << QVariantList{u"A%1"_s.arg(n),
                                   QString::number(n),
                                   year,
                                   u"2026"_s,
                                   u"04"_s,
                                   day,
                                   hour,
                                   minute,
                                   registered ? 1 : 0,
                                   category,
                                   sex,
                                   age,
                                   u"Years"_s};
    };
    // The lower end of the window, to the minute. C1 is marked free only when freeCategories is
    // above zero, so in the run with none this admission counts as a paid one.
    admit(1, u"05"_s, 8, 0, true, u"C1"_s, u"M"_s, 40);
    admit(2, u"05"_s, 12, 30, true, u"C0"_s, u"F"_s, 17);
    admit(3, u"05"_s, 23, 59, true, u""_s, u"M"_s, 18);
    admit(4, u"06"_s, 0, 0, true, u"C0"_s, u"m"_s, 70);
    // Neither sex nor age is known here: the sex is an empty text and the age a null, and the
    // admission must still be counted.
    admit(5, u"06"_s, 7, 0, true, u""_s, u""_s, QVariant());
    // The upper end of the window, to the minute.
    admit(6, u"06"_s, 8, 0, true, u"C0"_s, u"M"_s, 5);
    // The three unregistered admissions have no category or C0, so none of them can fall in a free
    // column.
    admit(7, u"05"_s, 9, 0, false, u""_s, u"M"_s, 30);
    admit(8, u"05"_s, 10, 0, false, u"C0"_s, u"F"_s, 30);
    admit(9, u"06"_s, 6, 0, false, u""_s, u"F"_s, 2);
    admit(10, u"05"_s, 7, 59, true, u"C1"_s, u"M"_s, 40);           // before the window
    admit(11, u"05"_s, 9, 0, true, u"C1"_s, u"M"_s, 40, u"2025"_s); // another year
    insertRows(conn,
               u"InDoor"_s,
               support::admissionColumns({u"AdmTimeHr"_s,
                                          u"AdmTimeMin"_s,
                                          u"Registered"_s,
                                          u"CategoryCode"_s,
                                          u"Sex"_s,
                                          u"Age"_s,
                                          u"AgePeriod"_s}),
               admissions);
}

} // namespace

// The unit edition's count sheets: the daily OPD and IPD reports by free category and the
// unit-wise IPD report, against their golden files.
class tst_count_sheets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also when a check has failed and returned early, so
    // a preview left on the screen does not reach the next row.
    void cleanup() { support::closePreviews(); }
    void countSheetMatchesGolden_data();
    void countSheetMatchesGolden();
    void unitWiseReportMatchesGolden();
};

// Three settings of the free categories for two reports make six rows. Each row names the file its
// report writes in the home folder.
void tst_count_sheets::countSheetMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("freeCategories");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");

    for (const int free : {0, 3, 5}) {
        // The sheet is expected to be 67 characters wide with no free category as with three, and
        // 78 with all five.
        const int width = free == 5 ? 78 : 67;
        QTest::addRow("21 daily OPD report, %d free", free) << 21 << free << u"dods.txt"_s << width;
        QTest::addRow("302 daily IPD report, %d free", free)
            << 302 << free << u"dids.txt"_s << width;
    }
}

void tst_count_sheets::countSheetMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, freeCategories);
    QFETCH(QString, file);
    QFETCH(int, width);

    support::Fixture fixture;
    support::setUpCollections(fixture, 12);
    addCountSheetRows(fixture.db(), freeCategories);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    // Both reports get the same answers. The window from 8:00 on the 5th to 8:00 on the 6th
    // decides which admissions report 302 takes; the visits of report 21 bear a day but no time.
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = QDate(2026, 4, 5);
        request.dateTo = QDate(2026, 4, 6);
        request.timeFrom = QTime(8, 0);
        request.timeTo = QTime(8, 0);
    };

    PrintReport(number);

    // Joined into one text, so that a failing comparison prints what the report told the user.
    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QString text = support::reportText(file);
    // The lines are cut at the full line end: cut at the line feed alone, each would keep its
    // carriage return and measure one character too many.
    const QStringList lines = text.split(u"\r\n"_s);
    const auto rule = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(u"---"_s);
    });
    // This check returns from the test when no rule is found, so the next line does not read
    // through the end iterator.
    QVERIFY(rule != lines.cend());
    QCOMPARE(rule->size(), width);
    const QString golden = support::rowGolden(u"collections"_s);
    QVERIFY(support::matchesGolden(golden, text.toUtf8()));
}

// Report 303 in the unit edition: units by numeric code, morning before evening, an admission
// of an unknown unit left out.
void tst_count_sheets::unitWiseReportMatchesGolden()
{
    support::Fixture fixture;
    support::setUpCollections(fixture, 12);
    // Only the three units inserted next may be known, as the test depends on one code matching
    // none of them.
    db::run(fixture.db(), u"DELETE FROM DrUnit"_s);
    // Neither the order of insertion (10, 1, 2) nor a sort of the codes as text (1, 10, 2) gives
    // the numeric order 1, 2, 10. Unit 2 gets no admission.
    support::insertRows(
        fixture.db(),
        u"DrUnit"_s,
        {u"Code"_s, u"Name"_s},
        {{u"10"_s, u"UNIT TEN"_s}, {u"1"_s, u"UNIT ONE"_s}, {u"2"_s, u"UNIT TWO"_s}});
    QList<QVariantList> admissions;
    // The number comes from the length of the list, so the codes run from A1 in the order of the
    // calls; moving a call renumbers those after it.
    const auto admit = [&](const QString &unit, bool morning, bool evening, const QString &sex) {
        const int n = int(admissions.size()) + 1;
        admissions << QVariantList{u"A%1"_s.arg(n),
                                   QString::number(n),
                                   u"2026"_s,
                                   u"2026"_s,
                                   u"04"_s,
                                   u"05"_s,
                                   unit,
                                   morning ? 1 : 0,
                                   evening ? 1 : 0,
                                   sex};
    };
    // With the calls below, unit 1 has four admissions marked for the morning (three men and the
    // woman with both marks), two for the evening alone and one with no mark.
    for (int i = 0; i < 3; ++i)
        admit(u"1"_s, true, false, u"M"_s);
    admit(u"1"_s, true, true, u"F"_s); // both marks: morning
    admit(u"1"_s, false, true, u"F"_s);
    admit(u"1"_s, false, true, u"m"_s);
    admit(u"1"_s, false, false, u"M"_s); // neither mark
    // Read as a number this code would equal unit 1. It has to be left out, so codes are matched
    // as text although the units are sorted by number.
    admit(u"01"_s, true, false, u"M"_s); // no unit "01"
    admit(u"10"_s, false, true, u"M"_s);
    support::insertRows(
        fixture.db(),
        u"InDoor"_s,
        support::admissionColumns({u"UnitCode"_s, u"RegMorning"_s, u"RegEvening"_s, u"Sex"_s}),
        admissions);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = QDate(2026, 4, 5);
        request.dateTo = QDate(2026, 4, 5);
    };

    PrintReport(303);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    // The file is compared byte for byte, line ends included.
    QVERIFY(
        support::matchesGolden(u"collections/303_unit_wise_IPD_report.txt"_s,
                               support::fileBytes(platform::settings::homeFile(u"didus.txt"_s))));
}

HOSPITAL_TEST(tst_count_sheets)
#include "tst_count_sheets.moc"
