/*
 * Checks printed registers from scratch rows to finished pages. A test creates a fixture, which
 * gives it the database, the edition and the printer, then sets the session globals, writes rows
 * into the scratch tables and builds a register window. That setup has to come before the build,
 * because the window is handed nothing but a kind, a type and a heading. The report is then read
 * back as touched objects, column positions, printed texts, row order or whole page dumps. The
 * sample rows come from fixed formulas, so golden files and expected totals can rely on their
 * exact numbers.
 */
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/print/printer.h>
#include <platform/reportengine/page.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/reportengine/viewer.h>
#include <reports/registers/RegisterWindow.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
using reports::RegisterWindowKind;

// Makes the kind a metatype, as addColumn and QFETCH expect of a cell's type. The macro
// specialises a Qt template, so it has to stay at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(RegisterWindowKind)

namespace {

// Another edition, then those whose rows differ in these layouts.
const QList<int> editions{3, 8, 9, 12, 13, 15};
// The heading builtRegister passes when a test gives none. The sample rows are dated in the same
// month, and the expected titles that show a period spell this text out, so the three have to
// change together.
const QString period = u"01/06/2026 To 30/06/2026"_s;

// Overwrites the session values in the process-wide globals, which outlive a test. Each call sets
// all three, so a Hindi font set by one test does not reach the next one that calls this without a
// font.
void setSession(const QString &company = u"City Hospital"_s, const QString &hindiFont = {})
{
    // Taken by reference: a copy would leave the real globals unchanged.
    auto &g = core::globals();
    g.gstrCName = company;
    g.gstrCurrentYear = u"2026-2027"_s;
    g.gstrHindiFontName = hindiFont;
}

// The window built over the scratch rows; none when the build fails.
std::unique_ptr<reports::RegisterWindow>
builtRegister(RegisterWindowKind kind, int type, const QString &heading = period)
{
    // The members are passed at construction and build() takes no arguments, so the session, the
    // edition and the rows must be in place by the time build() runs.
    auto window =
        std::make_unique<reports::RegisterWindow>(kind, reports::RegisterMembers{type, heading});
    // The unique_ptr owns the window. If closing also deleted it, the pointer would delete it a
    // second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!window->build())
        return {};
    return window;
}

// Replaces the table's rows and does not add to them, so a second call in one test starts afresh.
// An empty list is a valid argument and leaves the table empty, which the tests use to clear
// Fields2.
void writeLines(const QSqlDatabase &db, ScratchTable table, const QList<ScratchLine> &lines)
{
    // Must come before the append; the other way round would wipe the new lines too.
    emptyScratch(db, table);
    appendScratch(db, table, lines);
}

QString day(int d)
{
    // Pads the day to two digits in base 10, so day(3) gives "03/06/2026". The month and year are
    // fixed to those of the default period.
    return u"%1/06/2026"_s.arg(d, 2, 10, QChar(u'0'));
}

// Picked by a running number modulo the list's size, here and for the places below. Adding,
// removing or moving an entry therefore shifts names through the sample rows and alters the golden
// page dumps. The second name is much longer than the others, which gives the name column a long
// text to hold.
const QStringList names{u"Ravi Kumar S/O Mohan Lal"_s,
                        u"Sunita Devi W/O Ramesh Prasad Shrivastava"_s,
                        u"Amit Sharma S/O Vinod Sharma"_s,
                        u"Fatima Begum W/O Abdul Karim"_s,
                        u"Joseph Mathew S/O Thomas Mathew"_s};
// The second address contains commas and is the longest, so the address column meets both. The
// order counts, as it does for the names.
const QStringList places{u"14 Temple Street Sitabuldi Nagpur"_s,
                         u"Plot 7, Ward 12, Gandhi Nagar, Wardha"_s,
                         u"Civil Lines Nagpur"_s};

// A month of outdoor visits, one to three a day: serial of the day, date, yearly number, name,
// sex, age, disease, address, and the amount.
QList<ScratchLine> outdoorMonth()
{
    // The number of visits follows 1 + d % 3: two on the 1st, three on the 2nd, one on the 3rd,
    // and so on. Ten such rounds of six make 60 lines, numbered 1201 to 1260. The tests rely on
    // this being enough for more than one page.
    QList<ScratchLine> lines;
    int yearly = 1200;
    const QStringList diseases{u"Fever"_s, u"Hypertension"_s, u"Diabetes Mellitus Type 2"_s};
    for (int d = 1; d <= 30; ++d) {
        for (int i = 1; i <= 1 + d % 3; ++i) {
            // The serial i starts again each day while n runs through the month, and everything
            // but serial and date is derived from n. The first line, 1201, takes name 1201 % 5 =
            // 1, sex M as it is odd, age 20 + 1 = 21, disease 1, place 1 and the amount 150 + 1 *
            // 50 = 200.
            const int n = ++yearly;
            lines << ScratchLine{{QString::number(i),
                                  day(d),
                                  QString::number(n),
                                  names.at(n % names.size()),
                                  n % 2 ? u"M"_s : u"F"_s,
                                  u"%1 Y"_s.arg(20 + n % 50),
                                  diseases.at(n % diseases.size()),
                                  places.at(n % places.size())},
                                 double(150 + (n % 4) * 50)};
        }
    }
    return lines;
}

// A month of admissions: serial of the day, date, IPD number, name, age, sex, address, the
// dates of admission and discharge, the diagnosis and the amount received.
QList<ScratchLine> indoorMonth()
{
    QList<ScratchLine> lines;
    for (int n = 1; n <= 20; ++n) {
        // Integer arithmetic, multiplied before it is halved: n = 1, 2, 3, 4 give days 1, 2, 4, 5,
        // and n = 20 gives 1 + 57 / 2 = 29. Twenty admissions so spread over the month without
        // passing its end.
        const int d = 1 + (n - 1) * 3 / 2;
        // Discharge is three days after admission but held at the 30th, because day() knows no
        // month but June: the last admission, on the 29th, would otherwise be discharged on
        // "32/06/2026". The amounts run from 2500 to 50000, so the column holds widths of four and
        // five digits.
        lines << ScratchLine{{QString::number(n % 2 ? 1 : 2),
                              day(d),
                              QString::number(500 + n),
                              names.at(n % names.size()),
                              u"%1 Y"_s.arg(18 + n * 3),
                              n % 2 ? u"M"_s : u"F"_s,
                              places.at(n % places.size()),
                              day(d),
                              day(std::min(30, d + 3)),
                              n % 3 ? u"Enteric Fever"_s : u"Appendicitis"_s},
                             double(2500 * n)};
    }
    return lines;
}

// Three days of visits with their investigations, for the registers of edition 13.
QList<ScratchLine> investigationVisits()
{
    // The second entry is a long list of tests, so the investigations column gets a text far wider
    // than the other two.
    const QStringList tests{u"CBC"_s,
                            u"CBC, Lipid Profile, Liver Function Test, Kidney Function Test"_s,
                            u"X-Ray Chest PA View"_s};
    QList<ScratchLine> lines;
    int yearly = 300;
    for (int d = 1; d <= 3; ++d) {
        for (int i = 1; i <= 3; ++i) {
            // Runs from 301 to 309, three visits a day. The first, 301, takes test 301 % 3 = 1,
            // the long list, and the amount 200 + 100 * 1 = 300. Numbers 301 to 306 come back in
            // investigationSummary().
            const int n = ++yearly;
            lines << ScratchLine{{QString::number(i),
                                  day(d),
                                  QString::number(n),
                                  names.at(n % names.size()),
                                  u"M 34 Y"_s,
                                  u"CASH"_s,
                                  u"Fever"_s,
                                  places.at(n % places.size()),
                                  tests.at(n % tests.size())},
                                 double(200 + 100 * (n % 3))};
        }
    }
    return lines;
}

// The investigation summary of the same days: category, centre, patient, investigation, day,
// outdoor or indoor, fee.
QList<ScratchLine> investigationSummary()
{
    // Categories are deliberately not grouped here: Haematology stands first, fourth and fifth.
    // CBC occurs twice, so one investigation has more than one line under its category.
    const QList<std::pair<QString, QString>> lines{{u"Haematology"_s, u"CBC"_s},
                                                   {u"Radiology"_s, u"X-Ray Chest PA View"_s},
                                                   {u"Biochemistry"_s, u"Lipid Profile"_s},
                                                   {u"Haematology"_s, u"CBC"_s},
                                                   {u"Haematology"_s, u"ESR"_s},
                                                   {u"Biochemistry"_s, u"Liver Function Test"_s}};
    QList<ScratchLine> result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The fees are 150, 200, 250, 300, 350 and 400, which add up to 1650. The summary test
        // expects that sum as "1650.00", so a change to the lines or the fee formula has to be
        // carried over there. Days go round 1, 2, 3 and are written year first, as in "20260601".
        result << ScratchLine{{QString(),
                               lines.at(i).first,
                               u"C1"_s,
                               QString::number(301 + i),
                               names.at(i % names.size()),
                               u"34 Y"_s,
                               u"M"_s,
                               lines.at(i).second,
                               u"2026060%1"_s.arg(1 + i % 3),
                               i % 2 ? u"I"_s : u"O"_s},
                              double(150 + 50 * i)};
    }
    return result;
}

// Visits by disease, written out of order: running number, group, visit number, name, age,
// sex, address.
QList<ScratchLine> analysisRows()
{
    // With n % 3 the groups come as Fever, Asthma, Hypertension and round again, so no two
    // neighbouring lines share a group and the report has to bring them together.
    const QStringList diseases{u"Hypertension"_s, u"Fever"_s, u"Asthma"_s};
    QList<ScratchLine> lines;
    for (int n = 1; n <= 12; ++n) {
        // Visit numbers fall as the rows are written, 1293 for the first and 1216 for the twelfth,
        // so within a group too the order must come from sorting. The date in Col10 and the
        // amounts are not given here.
        lines << ScratchLine{{QString::number(n),
                              QString(),
                              diseases.at(n % diseases.size()),
                              QString::number(1300 - n * 7),
                              names.at(n % names.size()),
                              u"%1 Y"_s.arg(20 + n),
                              n % 2 ? u"M"_s : u"F"_s,
                              places.at(n % places.size())}};
    }
    return lines;
}

// Investigation lines of two categories over two days, outdoor and indoor: serial, category
// with the date, centre, bill or receipt, name, age, sex, investigation, day, O or I, amount.
QList<ScratchLine> categoryWiseRows()
{
    QList<ScratchLine> lines;
    for (int n = 1; n <= 10; ++n) {
        // Category and investigation both follow odd and even, so Haematology goes with CBC
        // throughout and Radiology with the ultrasound. The first five lines fall on day 1 and the
        // rest on day 2, which gives both categories lines on both days.
        const QString category = n % 2 ? u"Haematology"_s : u"Radiology"_s;
        const int d = n <= 5 ? 1 : 2;
        // Every third line is indoor: 3, 6 and 9. The letter is used twice, before the number in
        // Col4, as in "I 403", and alone in Col10.
        const QString io = n % 3 ? u"O"_s : u"I"_s;
        lines << ScratchLine{{QString::number(n),
                              category + u"     "_s + day(d),
                              u"C1"_s,
                              io + u' ' + QString::number(400 + n),
                              names.at(n % names.size()),
                              u"%1 Y"_s.arg(30 + n),
                              n % 2 ? u"M"_s : u"F"_s,
                              n % 2 ? u"CBC"_s : u"USG Abdomen"_s,
                              u"2026060%1"_s.arg(d),
                              io},
                             double(100 * n)};
    }
    return lines;
}

// The touched objects of every type and edition, each under a line naming it with its caption
// and the tables bound.
QString layoutDumps(RegisterWindowKind kind, const QList<int> &types, support::Fixture &fixture)
{
    QString dumps;
    for (const int type : types) {
        for (const int edition : editions) {
            // Set before each build, so that the window built next is laid out for this edition.
            fixture.setEdition(edition);
            const auto window = builtRegister(kind, type);
            // The message is returned in place of the dumps gathered so far, so the caller
            // compares this text and the type and edition that failed are named in it.
            if (!window)
                return u"the build of type %1 in edition %2 failed"_s.arg(type).arg(edition);
            Report &report = window->report();
            // Ends in "tables 1 2" when both tables are bound, "tables 1" for the first alone and
            // "tables -" for neither. The caption is quoted so that blanks at its end stay
            // visible.
            dumps += u"type %1 edition %2 caption \"%3\" tables %4%5\n"_s.arg(type)
                         .arg(edition)
                         .arg(window->windowTitle())
                         .arg(report.isBound(1) ? u"1"_s : u"-"_s)
                         .arg(report.isBound(2) ? u" 2"_s : QString())
                     + support::touchedDump(report);
        }
    }
    return dumps;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like a test with _data after it fills
// that test's table first. The two tests at the end have no such partner and run once. Rows are
// fetched by column name, but their cells are streamed by position, so a new column has to be
// added to every row at the same place.
class tst_register_layouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layoutsTouchTheirObjects_data();
    void layoutsTouchTheirObjects();
    void categoryWindowRunsTheRegisterLayouts();
    void widenedColumnsStayWithinThePage_data();
    void widenedColumnsStayWithinThePage();
    void fixedTextsPrintWhole_data();
    void fixedTextsPrintWhole();
    void titles_data();
    void titles();
    void unknownTypeShowsTheBareTemplate_data();
    void unknownTypeShowsTheBareTemplate();
    void rowsOrderAlikeOnBothBackends_data();
    void rowsOrderAlikeOnBothBackends();
    void pagesMatchTheGoldenDump_data();
    void pagesMatchTheGoldenDump();
    void summaryRowsPrintOnlyUnderTheSubreport_data();
    void summaryRowsPrintOnlyUnderTheSubreport();
    void hindiFontChangesOnlyNamesAndAddresses();
    void keysPageThroughAndPrint();
};

void tst_register_layouts::init()
{
    // Qt Test calls init() before every data row as well as every test, so each starts from the
    // same template folder setting.
    setTemplateFolder({});
}

// Each layout in the editions that differ and another, with a Hindi font, as the objects it
// sets: reviewed once against the layouts' tables.
void tst_register_layouts::layoutsTouchTheirObjects_data()
{
    // Several types share one golden file, in the order listed here, with six editions each: the
    // outdoor file holds 18 dumps. A new edition in the list above changes all of these files.
    QTest::addColumn<RegisterWindowKind>("kind");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("golden");

    const auto reg = RegisterWindowKind::Register;
    QTest::newRow("outdoor registers")
        << reg << QList<int>{151, 153, 154} << u"register_outdoor.txt"_s;
    QTest::newRow("indoor register") << reg << QList<int>{150} << u"register_indoor.txt"_s;
    QTest::newRow("receipt mode") << reg << QList<int>{155} << u"register_receipt_mode.txt"_s;
    QTest::newRow("patient count") << reg << QList<int>{107} << u"register_patient_count.txt"_s;
    QTest::newRow("analyses") << reg << QList<int>{102, 103, 104, 105, 106, 108}
                              << u"register_analyses.txt"_s;
    QTest::newRow("diagnostic centres") << reg << QList<int>{28} << u"register_diagnostic.txt"_s;
    QTest::newRow("category-wise") << reg << QList<int>{171} << u"register_category_wise.txt"_s;
    QTest::newRow("antenatal") << reg << QList<int>{172} << u"register_antenatal.txt"_s;
    // For 155 this window has no layout of its own and shows the bare template, which
    // unknownTypeShowsTheBareTemplate checks as well.
    QTest::newRow("category window's own")
        << RegisterWindowKind::Category << QList<int>{151, 154, 171, 155}
        << u"register_category_window.txt"_s;
}

void tst_register_layouts::layoutsTouchTheirObjects()
{
    QFETCH(RegisterWindowKind, kind);
    QFETCH(QList<int>, types);
    QFETCH(QString, golden);
    support::Fixture fixture;
    // A font is set so that the changes it brings to the name and address fields appear among the
    // touched objects.
    setSession(u"City Hospital"_s, u"Mangal"_s);
    writeLines(fixture.db(), ScratchTable::Fields2, investigationSummary());
    QVERIFY(
        support::matchesGolden(u"layouts/"_s + golden, layoutDumps(kind, types, fixture).toUtf8()));
}

// Outside its own three layouts the category window sets what the register window sets.
void tst_register_layouts::categoryWindowRunsTheRegisterLayouts()
{
    support::Fixture fixture;
    setSession(u"City Hospital"_s, u"Mangal"_s);
    // Leaves out 151, 154, 155 and 171, where the two windows can differ. The eleven types left
    // are compared over all six editions, with caption and bound tables, because layoutDumps()
    // writes these into its text.
    const QList<int> types{28, 102, 103, 104, 105, 106, 107, 108, 150, 153, 172};
    const QString shared = layoutDumps(RegisterWindowKind::Register, types, fixture);
    QCOMPARE(layoutDumps(RegisterWindowKind::Category, types, fixture), shared);
    for (const int edition : editions) {
        // In edition 13 the category window has layouts of its own for 151 and 154; the titles
        // test shows them under other captions too. In the other editions both types must match
        // the register window.
        if (edition == 13)
            continue;
        fixture.setEdition(edition);
        for (const int type : {151, 154}) {
            const auto ours = builtRegister(RegisterWindowKind::Category, type);
            const auto theirs = builtRegister(RegisterWindowKind::Register, type);
            QVERIFY(ours && theirs);
            // Compares the touched objects alone, without the line naming caption and tables that
            // layoutDumps() adds.
            QCOMPARE(support::touchedDump(ours->report()), support::touchedDump(theirs->report()));
        }
    }
}

void tst_register_layouts::widenedColumnsStayWithinThePage_data()
{
    QTest::addColumn<RegisterWindowKind>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("slot");      // the age's, the sex's, a date's, a number's or an amount's
    QTest::addColumn<int>("left");      // its heading's and field's
    QTest::addColumn<int>("width");     // theirs
    QTest::addColumn<int>("rule");      // its rule's
    QTest::addColumn<int>("from");      // the slot that gave the room; 0: none
    QTest::addColumn<int>("given");     // its width now
    QTest::addColumn<int>("totalLeft"); // the slot's totals'; 0: not looked at
    QTest::addColumn<int>("totalWidth"); // theirs
    QTest::addColumn<int>("end");        // the horizontal rules' right end

    // Worked by the placing rule, a running left from 100 advanced by width + 140 past a shown
    // slot and a rule at left + width + 70. The slot looked at last gives the room, so that
    // the columns after the changed ones stand where they stood and the frame keeps its width.
    // Totals that reach 200 further left start 200 left of their column and are 200 wider.
    const auto reg = RegisterWindowKind::Register;
    // A row can be checked by itself. The rule stands at left + width + 70, as in 6060 + 1100 + 70
    // = 7230, and the next column starts 70 after the rule. A changed width therefore moves every
    // later column unless another one gives up the same room.
    const auto cat = RegisterWindowKind::Category;
    // clang-format off
    // 100 + 600 + 140 = 840, + 1000 + 140 = 1980, + 3400 + 140 = 5520, + 400 + 140 = 6060.
    QTest::newRow("outdoor register") << reg << 151 << 3 << 6 << 6060 << 1100 << 7230 << 4 << 3400 << 0 << 0 << 14650;
    QTest::newRow("lab register, category window")
        << cat << 154 << 5 << 6 << 6060 << 1100 << 7230 << 4 << 3400 << 0 << 0 << 14650;
    // 100 + 500 + 140 = 740, + 800 + 140 = 1680, + 2300 + 140 = 4120, + 400 + 140 = 4660,
    // + 1100 + 140 = 5900, + 1600 + 140 = 7640, + 1800 + 140 = 9580 as before; the totals
    // from 9380.
    QTest::newRow("narrow register") << reg << 153 << 9 << 6 << 4660 << 1100 << 5830 << 4 << 2300 << 0 << 0 << 10800;
    QTest::newRow("narrow register, service") << reg << 151 << 9 << 7 << 5900 << 1600 << 7570 << 8 << 1800 << 0 << 0 << 10800;
    // Zero in "from" means that no column's loss of width is checked. The totals are wider to the
    // left but end where the column ends: 9580 + 1100 and 9380 + 1300 are both 10680, so the
    // figures stay aligned at the right.
    QTest::newRow("narrow register, amounts") << reg << 151 << 9 << 11 << 9580 << 1100 << 10750 << 0 << 0 << 9380 << 1300 << 10800;
    // 740 + 600 + 140 = 1480, + 2900 + 140 = 4520, + 1100 + 140 = 5760, + 400 + 140 = 6300,
    // + 2900 + 140 = 9340, + 1050 + 140 = 10530, + 1050 + 70 = 11650 as before; the amounts
    // from 11720 + 1500 + 140 = 13360, their totals from 13160.
    QTest::newRow("indoor register") << reg << 150 << 3 << 5 << 4520 << 1100 << 5690 << 4 << 2900 << 0 << 0 << 14425;
    QTest::newRow("indoor register, admission day") << reg << 150 << 3 << 8 << 9340 << 1050 << 10460 << 7 << 2900 << 0 << 0 << 14425;
    QTest::newRow("indoor register, discharge day") << reg << 150 << 3 << 9 << 10530 << 1050 << 11650 << 7 << 2900 << 0 << 0 << 14425;
    // In edition 12 this slot holds the ward instead of the discharge day, at the same place and
    // width.
    QTest::newRow("indoor register, ward") << reg << 150 << 12 << 9 << 10530 << 1050 << 11650 << 7 << 2900 << 0 << 0 << 14425;
    QTest::newRow("indoor register, amounts") << reg << 150 << 3 << 11 << 13360 << 1000 << 14430 << 0 << 0 << 13160 << 1200 << 14425;
    // 100 + 400 + 140 = 640, + 750 + 140 = 1530, + 3440 + 140 = 5110; 5110 + 760 + 70 = 5940.
    QTest::newRow("receipt-mode register")
        << reg << 155 << 3 << 5 << 5110 << 760 << 5940 << 4 << 3440 << 0 << 0 << 10800;
    // 100 + 400 + 140 = 640, + 1050 + 140 = 1830, + 750 + 140 = 2720, + 1900 + 140 = 4760,
    // + 400 + 140 = 5300, + 1100 + 140 = 6540: the investigations' rule at 6540 + 3000 + 70 =
    // 9610 as before.
    QTest::newRow("category register, edition 13")
        << cat << 151 << 13 << 6 << 5300 << 1100 << 6470 << 9 << 3000 << 0 << 0 << 10780;
    // Date and age both took their room from slot 9, so this row and the one above expect the same
    // 3000 there.
    QTest::newRow("category register's date, edition 13")
        << cat << 151 << 13 << 2 << 640 << 1050 << 1760 << 9 << 3000 << 0 << 0 << 10780;
    // 4660 + 1100 + 140 = 5900, + 3625 + 70 = 9595.
    QTest::newRow("lab category register, edition 13")
        << cat << 154 << 13 << 6 << 4660 << 1100 << 5830 << 9 << 3625 << 0 << 0 << 10800;
    // 100 + 500 + 140 = 740, + 700 + 140 = 1580, + 3000 + 140 = 4720, + 1100 + 140 = 5960,
    // + 700 + 140 = 6800: the address ends at 6800 + 2750 + 70 = 9620 as before; the fees at
    // 9620 + 70 = 9690, their totals from 9490.
    QTest::newRow("analysis, age") << reg << 102 << 3 << 6 << 4720 << 1100 << 5890 << 8 << 2750 << 0 << 0 << 10800;
    QTest::newRow("analysis, visit number") << reg << 103 << 3 << 4 << 740 << 700 << 1510 << 8 << 2750 << 0 << 0 << 10800;
    QTest::newRow("analysis, fees") << reg << 104 << 3 << 11 << 9690 << 1000 << 10760 << 0 << 0 << 9490 << 1200 << 10800;
    // 740 + 900 + 140 = 1780, + 3000 + 140 = 4920, + 1100 + 140 = 6160, + 700 + 140 = 7000:
    // the investigations end at 7000 + 2550 + 70 = 9620 as before.
    QTest::newRow("referrals, sex") << reg << 106 << 3 << 7 << 6160 << 700 << 6930 << 8 << 2550 << 0 << 0 << 10800;
    QTest::newRow("referrals, visit number") << reg << 108 << 3 << 4 << 740 << 900 << 1710 << 8 << 2550 << 0 << 0 << 10800;
    QTest::newRow("referrals, fees") << reg << 106 << 3 << 11 << 9690 << 1000 << 10760 << 0 << 0 << 9490 << 1200 << 10800;
    // The serial fixed at 100 runs on to 840, + 900 + 140 = 1880, + 2925 + 140 = 4945,
    // + 1100 + 140 = 6185, + 700 + 140 = 7025, + 3300 + 140 = 10465, + 1200 + 140 = 11805,
    // + 1200 + 70 = 13075: 500 beyond the 12575 of before, within the landscape page.
    QTest::newRow("diagnostic centres, age")
        << reg << 28 << 3 << 6 << 4945 << 1100 << 6115 << 5 << 2925 << 0 << 0 << 13075;
    QTest::newRow("diagnostic centres, sex")
        << reg << 28 << 3 << 7 << 6185 << 700 << 6955 << 5 << 2925 << 0 << 0 << 13075;
    QTest::newRow("diagnostic centres, bill") << reg << 28 << 3 << 4 << 840 << 900 << 1810 << 8 << 3300 << 0 << 0 << 13075;
    // Unlike the other totals looked at here, these start with their column and have its width,
    // with nothing added on the left.
    QTest::newRow("diagnostic centres, amount") << reg << 28 << 3 << 11 << 10465 << 1200 << 11735 << 8 << 3300 << 10465 << 1200 << 13075;
    QTest::newRow("diagnostic centres, rate") << reg << 28 << 3 << 12 << 11805 << 1200 << 13075 << 8 << 3300 << 11805 << 1200 << 13075;
    // 840 + 940 + 140 = 1920, + 4225 + 140 = 6285; 1920 + 7225 + 140 = 9285. The amount at
    // 6285 + 1100 + 140 + 400 + 140 + 3300 + 140 = 11505, its totals from 11305.
    QTest::newRow("category-wise investigations")
        << reg << 171 << 3 << 6 << 6285 << 1100 << 7455 << 5 << 4225 << 0 << 0 << 12575;
    QTest::newRow("category-wise investigations, amount")
        << reg << 171 << 3 << 11 << 11505 << 1000 << 12575 << 0 << 0 << 11305 << 1200 << 12575;
    // The category window has its own layout for 171, so the same numbers are asked of it
    // separately.
    QTest::newRow("category-wise investigations, category window")
        << cat << 171 << 3 << 11 << 11505 << 1000 << 12575 << 0 << 0 << 11305 << 1200 << 12575;
    QTest::newRow("antenatal cases") << reg << 172 << 3 << 6 << 9285 << 1100 << 10455 << 5 << 7225 << 0 << 0 << 11000;
    // clang-format on
}

void tst_register_layouts::widenedColumnsStayWithinThePage()
{
    QFETCH(RegisterWindowKind, kind);
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(int, slot);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, rule);
    QFETCH(int, from);
    QFETCH(int, given);
    QFETCH(int, totalLeft);
    QFETCH(int, totalWidth);
    QFETCH(int, end);
    support::Fixture fixture;
    setSession();
    fixture.setEdition(edition);
    // Three visits, two of the 1st and one of the 2nd. They give the report something to lay out;
    // the numbers checked below belong to the layout and not to the rows.
    writeLines(fixture.db(), ScratchTable::Fields, outdoorMonth().mid(0, 3));
    const auto window = builtRegister(kind, type);
    QVERIFY(window);
    Report &report = window->report();
    const QString n = QString::number(slot);
    // Heading and field must agree in both left and width, or a heading would no longer stand over
    // its column.
    for (const QString &name : {u"txtHeading"_s + n, u"fldColumn"_s + n}) {
        QCOMPARE(report.object(name).left(), left);
        QCOMPARE(report.object(name).width(), width);
    }
    QCOMPARE(report.object(u"linColumn"_s + n).left(), rule);
    // Checks the column that gave the room. If it kept its old width, the columns after it would
    // move to the right and the frame would grow.
    if (from > 0)
        QCOMPARE(report.object(u"fldColumn"_s + QString::number(from)).width(), given);
    if (totalLeft > 0) {
        // A and B are two levels of total under the same column, so both have to follow when the
        // column moves or widens.
        for (const QString &total : {u"fldTotal"_s + n + u'A', u"fldTotal"_s + n + u'B'}) {
            QCOMPARE(report.object(total).left(), totalLeft);
            QCOMPARE(report.object(total).width(), totalWidth);
        }
    }
    QCOMPARE(report.object(u"linRule1"_s).right(), end);
    // The widest frame here, 14650, needs a page of at least 15370; one of 10800 is content with
    // 11520.
    QVERIFY(end <= report.pageSize().width() - 720); // within the margins of 360 either side
}

void tst_register_layouts::fixedTextsPrintWhole_data()
{
    QTest::addColumn<RegisterWindowKind>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("texts"); // Col1 on; the columns of free text left empty

    // The widest of each text of a fixed form the feeders write: a day's serial of three
    // digits, a yearly one or a bill's of six ("O " before it in the referral and the
    // investigation lists), an IPD number of five, the last day of a year, the edition-9
    // service with a telephone number of ten digits.
    const auto reg = RegisterWindowKind::Register;
    const auto cat = RegisterWindowKind::Category;
    const QString date = u"31/03/2026"_s;
    const QStringList visit{u"999"_s, date, u"123456"_s};
    // Adds three empty columns and then the service as Col7, the slot whose width the "narrow
    // register, service" row above checks.
    const QStringList service = visit + QStringList{{}, {}, {}, u"Investigation   9876543210"_s};
    // Col8 and Col9 are the days of admission and discharge. The four empty texts before them are
    // free text, which may be cut and so is not measured.
    const QStringList admission{u"999"_s, date, u"99999"_s, {}, {}, {}, {}, date, date};
    // Col10 holds the day written year first. The analyses are ordered by it, as the row-order
    // test shows.
    const QStringList listed{
        u"999"_s, {}, u"DR. A"_s, u"O 123456"_s, {}, {}, {}, {}, {}, u"20260331"_s};
    // The same line with a plain number in Col4, since the analysis lists write no "O " before it.
    // Index 3 is Col4 because the list counts from 0.
    QStringList analysed = listed;
    analysed[3] = u"123456"_s;
    // Col2 joins category and date with five blanks, as categoryWiseRows() does. Col9 is the day
    // and Col10 the outdoor or indoor letter.
    const QStringList line{u"999"_s,
                           u"Haematology     "_s + date,
                           u"C1"_s,
                           u"O 123456"_s,
                           {},
                           {},
                           {},
                           {},
                           u"20260331"_s,
                           u"O"_s};
    // clang-format off
    QTest::newRow("outdoor register") << reg << 151 << 3 << visit;
    QTest::newRow("narrow register") << reg << 151 << 9 << service;
    QTest::newRow("narrow lab register, category window") << cat << 154 << 9 << service;
    QTest::newRow("indoor register") << reg << 150 << 3 << admission;
    // Keeps Col1 to Col8 and drops the last date, because in edition 12 Col9 holds the ward, which
    // is free text.
    QTest::newRow("indoor register, edition 12") << reg << 150 << 12 << admission.mid(0, 8);
    QTest::newRow("register, edition 13") << reg << 151 << 13 << visit;
    QTest::newRow("lab register, edition 13") << reg << 154 << 13 << visit;
    QTest::newRow("receipt-mode register") << reg << 155 << 3 << visit;
    QTest::newRow("category register, edition 13") << cat << 151 << 13 << visit;
    QTest::newRow("lab category register, edition 13") << cat << 154 << 13 << visit;
    QTest::newRow("analysis") << reg << 102 << 3 << analysed;
    QTest::newRow("referrals") << reg << 106 << 3 << listed;
    QTest::newRow("referral summary") << reg << 108 << 3 << listed;
    QTest::newRow("diagnostic centres") << reg << 28 << 3 << line;
    QTest::newRow("category-wise investigations") << reg << 171 << 3 << line;
    QTest::newRow("category-wise investigations, category window") << cat << 171 << 3 << line;
    QTest::newRow("antenatal cases") << reg << 172 << 3 << line;
    // clang-format on
}

// Eleven visits of one day, their amounts 999999.99 but the last, 0.09, so that the day and
// the period add up to 9999999.99: every text of a fixed form, the amounts, their totals, the
// headings and the summary texts print whole, as the screen and the PDF measure them.
void tst_register_layouts::fixedTextsPrintWhole()
{
    QFETCH(RegisterWindowKind, kind);
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(QStringList, texts);
    support::Fixture fixture;
    setSession();
    fixture.setEdition(edition);
    QList<ScratchLine> lines;
    for (int i = 0; i < 11; ++i) {
        const double amount = i < 10 ? 999999.99 : 0.09;
        // All eleven lines carry the same texts, so they fall into one day and their amounts meet
        // in one total. The amount is given twice to fill both amount columns, slots 11 and 12.
        lines << ScratchLine{texts, amount, amount};
    }
    writeLines(fixture.db(), ScratchTable::Fields, lines);
    const auto window = builtRegister(kind, type);
    QVERIFY(window);
    // This local list hides the patients' names declared at the top of the file. It holds the
    // objects to measure: totals, summary texts and, from the loop below, the heading and field of
    // every slot.
    QStringList names{u"fldTotal11A"_s,
                      u"fldTotal11B"_s,
                      u"fldTotal12A"_s,
                      u"fldTotal12B"_s,
                      u"txtSummary1"_s,
                      u"fldSummary1"_s,
                      u"txtSummary2"_s,
                      u"fldSummary2"_s};
    for (int slot = 1; slot <= 12; ++slot)
        names << u"txtHeading%1"_s.arg(slot) << u"fldColumn%1"_s.arg(slot);
    Report &report = window->report();
    // Joined into one text and compared with an empty one, so that a failure shows which objects
    // were cut and not just that some were.
    QCOMPARE(support::cutTexts(report, names).join(u"; "_s), QString());
    // The B total may be printed more than once; the last one is the period's, ten times 999999.99
    // and 0.09, which is 9999999.99. Type 172 prints no such total, so its list is empty and
    // constLast() must not be called on it.
    const QStringList totals = support::printedTexts(report, u"fldTotal11B"_s);
    QCOMPARE(totals.isEmpty() ? QString() : totals.constLast(),
             type == 172 ? QString() : u"9999999.99"_s);
    // The headings stand above the rule under them.
    for (const Page &page : report.pages()) {
        // Found in a pass of its own, because the headings may come before the rule in the page's
        // list. On a page without the rule it stays at -1, and a heading there fails the check
        // below.
        int rule = -1;
        for (const Placed &placed : page.objects) {
            if (placed.source->name == u"linRule2")
                rule = placed.line.y1();
        }
        for (const Placed &placed : page.objects) {
            if (placed.source->name.startsWith(u"txtHeading"))
                QVERIFY2(placed.rect.bottom() < rule,
                         qPrintable(u"%1 \"%2\" ends at %3, the rule at %4"_s
                                        .arg(placed.source->name, placed.text)
                                        .arg(placed.rect.bottom())
                                        .arg(rule)));
        }
    }
    // The summary's label 1600 wide from 100, its count 50 after it at 1750.
    QCOMPARE(report.object(u"txtSummary2"_s).width(), 1600);
    QCOMPARE(report.object(u"fldSummary2"_s).left(), 1750);
}

void tst_register_layouts::titles_data()
{
    QTest::addColumn<RegisterWindowKind>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("companyTitle");
    QTest::addColumn<QString>("title");

    const auto reg = RegisterWindowKind::Register;
    const auto cat = RegisterWindowKind::Category;
    const QString city = u"City Hospital"_s;
    // Capitals in the middle of the word show that "imaging" is looked for in any case. The name
    // itself must come out unchanged in the company title.
    const QString imaging = u"Sai imaGing Centre"_s;
    QTest::newRow("151 ed 13, imaging in any case")
        << reg << 151 << 13 << imaging << period << imaging << u"Investigation Register"_s;
    QTest::newRow("154 ed 13, imaging")
        << reg << 154 << 13 << imaging << period << imaging << u"Investigation Register (Client)"_s;
    QTest::newRow("154 ed 13") << reg << 154 << 13 << city << period << city
                               << u"Outdoor Patient Register (Lab)"_s;
    // An empty heading leaves the brackets standing with two blanks between them and two at the
    // end. The comparison is exact, so these blanks count.
    QTest::newRow("category 151 ed 13, imaging, no period")
        << cat << 151 << 13 << imaging << QString() << imaging
        << u"Investigation Register  (  )  "_s;
    QTest::newRow("category 154 ed 13")
        << cat << 154 << 13 << city << period << city << u"Outdoor Patient Register"_s;
    // The company name alone does not decide: in edition 12 the outdoor title wins over the
    // imaging one, while the next row, in edition 15, gets the imaging title.
    QTest::newRow("155 ed 12 before imaging, empty period")
        << reg << 155 << 12 << imaging << QString() << imaging << u"Outdoor Patient Register ()"_s;
    QTest::newRow("155 ed 15, imaging")
        << reg << 155 << 15 << imaging << period << imaging << u"Investigation Register"_s;
    // In edition 9 the company line is replaced by a fixed text, whatever company the session
    // holds. The next row shows that edition 15 keeps the session's name for the same type.
    QTest::newRow("153 ed 9: the centre's line")
        << reg << 153 << 9 << city << period << u"Quillet Diagnostic Centre"_s << u"Lab Register"_s;
    QTest::newRow("153 ed 15 before the edition")
        << reg << 153 << 15 << city << period << city << u"Lab Register"_s;
    // Here and in the next row the heading is joined to the title as it stands. For 106 the blank
    // belongs to the title and the brackets to the heading.
    QTest::newRow("106 joins with its own blank")
        << reg << 106 << 3 << city << u"( 01/06/2026 To 30/06/2026 )"_s << city
        << u"Dr. Reffered By List ( 01/06/2026 To 30/06/2026 )"_s;
    QTest::newRow("171 joins without a blank")
        << reg << 171 << 3 << city << period << city
        << u"Category Wise Investigation01/06/2026 To 30/06/2026"_s;
    // Ignores the period and takes the year from gstrCurrentYear, which setSession() fills with
    // "2026-2027".
    QTest::newRow("107 the financial year") << cat << 107 << 12 << city << period << city
                                            << u"Patient Count Analysis for the year - 2026-2027"_s;
}

// The titles printed on the first page, and the caption read back from the report's title.
void tst_register_layouts::titles()
{
    QFETCH(RegisterWindowKind, kind);
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(QString, company);
    QFETCH(QString, heading);
    QFETCH(QString, companyTitle);
    QFETCH(QString, title);
    support::Fixture fixture;
    setSession(company);
    fixture.setEdition(edition);
    writeLines(fixture.db(), ScratchTable::Fields, outdoorMonth().mid(0, 3));
    const auto window = builtRegister(kind, type, heading);
    QVERIFY(window);
    // The same text is expected in two places, the window's caption and the title printed on page
    // 0, so neither can change without the other.
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(support::printedText(window->report(), u"txtTitleReport"_s, 0), title);
    QCOMPARE(support::printedText(window->report(), u"txtTitleCompany"_s, 0), companyTitle);
}

void tst_register_layouts::unknownTypeShowsTheBareTemplate_data()
{
    QTest::addColumn<RegisterWindowKind>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");

    // Type 0 has no layout in the register window. Type 155 has one there but not in the category
    // window, which is why the second row uses it. Each window falls back to its own caption.
    QTest::newRow("register window, no type")
        << RegisterWindowKind::Register << 0 << u"Outdoor Register"_s;
    QTest::newRow("category window, receipt mode")
        << RegisterWindowKind::Category << 155 << u"OutDoor Register - Category"_s;
}

void tst_register_layouts::unknownTypeShowsTheBareTemplate()
{
    QFETCH(RegisterWindowKind, kind);
    QFETCH(int, type);
    QFETCH(QString, caption);
    support::Fixture fixture;
    setSession();
    writeLines(fixture.db(), ScratchTable::Fields, outdoorMonth());
    const auto window = builtRegister(kind, type);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    // The table holds 60 visits, which fill more than one page in the outdoor register. No touched
    // object, no bound table and a single page show that the rows were not read at all.
    QCOMPARE(window->report().touched(), QStringList());
    QVERIFY(!window->report().isBound(1));
    QCOMPARE(support::printedText(window->report(), u"txtTitleReport"_s), caption);
    QCOMPARE(window->report().pageCount(), 1);
}

// The orders of the layouts that bind first, as both backends give them: numbers by their
// value, texts by their bytes, equal keys as written.
void tst_register_layouts::rowsOrderAlikeOnBothBackends_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<ScratchLine>>("lines");
    QTest::addColumn<QStringList>("order"); // Col5 of the rows, as bound

    // Category, centre, day, outdoor or indoor and serial, with a label in Col5.
    const auto line = [](const QString &col1,
                         const QString &col2,
                         const QString &col3,
                         const QString &col9,
                         const QString &col10,
                         const QString &label) {
        return ScratchLine{{col1, col2, col3, u"O 1"_s, label, {}, {}, {}, col9, col10}};
    };
    // Ordered as text, "10" would come before "9"; by value the order is 1, 9, 10.
    QTest::newRow("serials by number")
        << 28
        << QList<ScratchLine>{line(u"10"_s, {}, u"C1"_s, u"20260601"_s, u"O"_s, u"ten"_s),
                              line(u"9"_s, {}, u"C1"_s, u"20260601"_s, u"O"_s, u"nine"_s),
                              line(u"1"_s, {}, u"C1"_s, u"20260601"_s, u"O"_s, u"one"_s)}
        << QStringList{u"one"_s, u"nine"_s, u"ten"_s};
    // The indoor line has the higher serial, 2 against 1, and still comes first on the 9th: the
    // letter is compared before the serial, and "I" stands before "O".
    QTest::newRow("days by number, then indoor before outdoor")
        << 28
        << QList<ScratchLine>{line(u"1"_s, {}, u"C1"_s, u"20260610"_s, u"O"_s, u"10th"_s),
                              line(u"1"_s, {}, u"C1"_s, u"20260609"_s, u"O"_s, u"9th out"_s),
                              line(u"2"_s, {}, u"C1"_s, u"20260609"_s, u"I"_s, u"9th in"_s)}
        << QStringList{u"9th in"_s, u"9th out"_s, u"10th"_s};
    // By bytes every capital comes before every small letter, so Z stands before a. A collation by
    // language would put a and A side by side, and the two backends could then differ.
    QTest::newRow("capitals before small letters")
        << 171
        << QList<ScratchLine>{line(u"1"_s, u"b"_s, u"C1"_s, {}, u"O"_s, u"b"_s),
                              line(u"1"_s, u"B"_s, u"C1"_s, {}, u"O"_s, u"B"_s),
                              line(u"1"_s, u"a"_s, u"C1"_s, {}, u"O"_s, u"a"_s),
                              line(u"1"_s, u"A"_s, u"C1"_s, {}, u"O"_s, u"A"_s),
                              line(u"1"_s, u"Z"_s, u"C1"_s, {}, u"O"_s, u"Z"_s)}
        << QStringList{u"A"_s, u"B"_s, u"Z"_s, u"a"_s, u"b"_s};
    // The three rows differ in nothing but the label, so the order they were written in is all
    // that can separate them.
    QTest::newRow("equal keys as written")
        << 172
        << QList<ScratchLine>{line(u"1"_s, u"X"_s, u"C1"_s, u"1"_s, u"O"_s, u"first"_s),
                              line(u"1"_s, u"X"_s, u"C1"_s, u"1"_s, u"O"_s, u"second"_s),
                              line(u"1"_s, u"X"_s, u"C1"_s, u"1"_s, u"O"_s, u"third"_s)}
        << QStringList{u"first"_s, u"second"_s, u"third"_s};
    // An analysis: the group, then the date (blank or letters count 0), then the visit number.
    const auto visit = [](const QString &group, const QString &date, const QString &number) {
        return ScratchLine{
            {u"1"_s, {}, group, number, group + u' ' + date + u' ' + number, {}, {}, {}, {}, date}};
    };
    // Asthma comes first by its group. In Fever both kinds of date count as 0, so the number
    // decides: 5, 5, 7. The two fives are equal in every key and keep their written order, the
    // "n/a" one first.
    QTest::newRow("analysis: a blank date equals letters")
        << 102
        << QList<ScratchLine>{visit(u"Fever"_s, u""_s, u"7"_s),
                              visit(u"Fever"_s, u"n/a"_s, u"5"_s),
                              visit(u"Asthma"_s, u""_s, u"9"_s),
                              visit(u"Fever"_s, u""_s, u"5"_s)}
        << QStringList{u"Asthma  9"_s, u"Fever n/a 5"_s, u"Fever  5"_s, u"Fever  7"_s};
}

void tst_register_layouts::rowsOrderAlikeOnBothBackends()
{
    QFETCH(int, type);
    QFETCH(QList<ScratchLine>, lines);
    QFETCH(QStringList, order);
    support::Fixture fixture;
    setSession();
    writeLines(fixture.db(), ScratchTable::Fields, lines);
    const auto window = builtRegister(RegisterWindowKind::Register, type);
    QVERIFY(window);
    // Reads the rows of the first table as the report bound them, before any layout, so the order
    // is checked apart from grouping and printing.
    QCOMPARE(support::columnTexts(window->report().rows(1), u"Col5"_s), order);
}

void tst_register_layouts::pagesMatchTheGoldenDump_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QList<ScratchLine>>("lines");
    QTest::addColumn<QList<ScratchLine>>("summary");
    QTest::addColumn<QString>("golden");

    const QList<ScratchLine> none;
    // Summary rows are present although the layout of edition 3 does not bind them, so the golden
    // pages also show that leftovers in the second table stay out of the print.
    QTest::newRow("outdoor register, a month")
        << 151 << 3 << outdoorMonth() << investigationSummary() << u"register_151_month.txt"_s;
    QTest::newRow("indoor register, a month")
        << 150 << 3 << indoorMonth() << none << u"register_150_month.txt"_s;
    QTest::newRow("edition 13 outdoor register with its summary")
        << 151 << 13 << investigationVisits() << investigationSummary()
        << u"register_151_edition13.txt"_s;
    QTest::newRow("analysis by disease")
        << 102 << 3 << analysisRows() << none << u"register_102_analysis.txt"_s;
    QTest::newRow("category-wise investigations")
        << 171 << 3 << categoryWiseRows() << none << u"register_171_category_wise.txt"_s;
}

void tst_register_layouts::pagesMatchTheGoldenDump()
{
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(QList<ScratchLine>, lines);
    QFETCH(QList<ScratchLine>, summary);
    QFETCH(QString, golden);
    support::Fixture fixture;
    setSession();
    fixture.setEdition(edition);
    writeLines(fixture.db(), ScratchTable::Fields, lines);
    // Written even when the list is empty, because the call also clears what the table may have
    // held.
    writeLines(fixture.db(), ScratchTable::Fields2, summary);
    const auto window = builtRegister(RegisterWindowKind::Register, type);
    QVERIFY(window);
    Report &report = window->report();
    QVERIFY(support::matchesGolden(u"pages/"_s + golden, support::pageDump(report).toUtf8()));
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the first page as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // Reached after the golden comparison has passed, since QVERIFY leaves the test when it fails.
    // A folder that cannot be written to fails the row too.
    if (!screenshots.isEmpty()) {
        // Works on a copy because replace() changes the string in place. The suffix also selects
        // the picture's format: "register_151_month.txt" becomes "register_151_month.png".
        const QString name = QString(golden).replace(u".txt"_s, u".png"_s);
        QVERIFY(renderPage(report, 0, 120).save(QDir(screenshots).filePath(name)));
    }
}

// crptFields2 keeps what an earlier report left: only a layout that shows the summary binds
// it, and an empty one prints nothing under it.
void tst_register_layouts::summaryRowsPrintOnlyUnderTheSubreport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("summaryRows");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("printed"); // the summary's grand total; empty: no summary

    QTest::newRow("wide register") << 151 << 3 << true << false << QString();
    QTest::newRow("indoor register") << 150 << 13 << true << false << QString();
    QTest::newRow("analysis") << 104 << 13 << true << false << QString();
    // Bound although the table is empty: binding depends on the layout and not on the rows. The
    // next row differs in nothing but the rows and prints the total.
    QTest::newRow("receipt mode, no summary rows") << 155 << 3 << false << true << QString();
    // The sum of the six fees in investigationSummary(): 150 + 200 + 250 + 300 + 350 + 400.
    QTest::newRow("receipt mode") << 155 << 3 << true << true << u"1650.00"_s;
    QTest::newRow("edition 13") << 154 << 13 << true << true << u"1650.00"_s;
}

void tst_register_layouts::summaryRowsPrintOnlyUnderTheSubreport()
{
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(bool, summaryRows);
    QFETCH(bool, bound);
    QFETCH(QString, printed);
    support::Fixture fixture;
    setSession();
    fixture.setEdition(edition);
    writeLines(fixture.db(), ScratchTable::Fields, investigationVisits());
    writeLines(fixture.db(),
               ScratchTable::Fields2,
               summaryRows ? investigationSummary() : QList<ScratchLine>{});
    const auto window = builtRegister(RegisterWindowKind::Register, type);
    QVERIFY(window);
    QCOMPARE(window->report().isBound(2), bound);
    QCOMPARE(support::printedText(window->report(), u"fldSummaryGrandSum"_s), printed);
    // Title and total must appear together or not at all, so that an empty summary does not leave
    // its heading on the page.
    QCOMPARE(support::printedText(window->report(), u"txtSummaryTitle"_s).isEmpty(),
             printed.isEmpty());
}

// The Hindi font gives the name and address fields its font, 12 points and 16 twips more
// height; nothing else on the pages moves.
void tst_register_layouts::hindiFontChangesOnlyNamesAndAddresses()
{
    support::Fixture fixture;
    writeLines(fixture.db(), ScratchTable::Fields, outdoorMonth());
    QStringList dumps;
    // The first name is nothing but blanks and must count as no font. Its dump is the plain one
    // the second is compared with, so the order of the two matters.
    for (const QString &font : {u"   "_s, u"Mangal"_s}) {
        // Set before each build, while the rows are written once above, so the font is the one
        // thing that differs between the two dumps.
        setSession(u"City Hospital"_s, font);
        const auto window = builtRegister(RegisterWindowKind::Register, 151);
        QVERIFY(window);
        dumps << support::pageDump(window->report());
        Report &report = window->report();
        const bool hindi = !font.trimmed().isEmpty();
        for (const QString &name : {u"fldColumn4"_s, u"fldColumn8"_s}) {
            QCOMPARE(report.object(name).fontName(), hindi ? font : u"DejaVu Sans"_s);
            QCOMPARE(report.object(name).fontSize(), hindi ? 12.0 : 9.0);
            QCOMPARE(report.object(name).height(), hindi ? 236 : 220);
        }
        // The disease field next to the address must keep the plain font under both settings.
        QCOMPARE(report.object(u"fldColumn7"_s).fontName(), u"DejaVu Sans"_s);
    }
    const QStringList plain = dumps.at(0).split(u'\n');
    const QStringList hindi = dumps.at(1).split(u'\n');
    // Checked first: with equal sizes the loop below can use one index for both lists, and no line
    // was added or lost.
    QCOMPARE(hindi.size(), plain.size());
    int changed = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == hindi.at(i))
            continue;
        ++changed;
        QVERIFY2(hindi.at(i).startsWith(u"  fldColumn4 "_s)
                     || hindi.at(i).startsWith(u"  fldColumn8 "_s),
                 qPrintable(hindi.at(i)));
    }
    // Two fields for each visit, name and address, make 2 * 60 = 120 changed lines. Without this
    // count the loop would also pass if the font had changed nothing.
    QCOMPARE(changed, 2 * int(outdoorMonth().size()));
}

// A month's register, read and printed with the keyboard alone.
void tst_register_layouts::keysPageThroughAndPrint()
{
    support::Fixture fixture;
    setSession();
    writeLines(fixture.db(), ScratchTable::Fields, outdoorMonth());
    // Built on the stack and shown without a call to build(), unlike in builtRegister(): showing
    // the window has to be enough to give it its title and pages.
    reports::RegisterWindow window(RegisterWindowKind::Register, {151, period});
    // A window on the stack must not delete itself when it is closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // Keys are sent to the window below, so it has to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), u"Outdoor Patient Register"_s);
    auto *viewer = window.findChild<ReportViewer *>(u"CRViewer91"_s);
    const int pages = viewer->pageCount();
    // With a single page the Page Down step below could not show anything.
    QVERIFY(pages > 1);
    QTest::keyClick(&window, Qt::Key_PageDown);
    // Pages count from 0, so 1 is the second page. The QTRY form keeps the event loop running
    // until the value arrives or the time is up.
    QTRY_COMPARE(viewer->currentPage(), 1);
    QTest::keyClick(&window, Qt::Key_PageUp);
    QTRY_COMPARE(viewer->currentPage(), 0);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    // One entry holding the full page count: the whole report goes to the printer as one job,
    // although the viewer stands on the first page. The job takes its name from the window's
    // title.
    QTRY_COMPARE(fixture.printer().pagedCounts, QList<int>{pages});
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Outdoor Patient Register"_s});
}

HOSPITAL_TEST(tst_register_layouts)
#include "tst_register_layouts.moc"
