/*
 * Checks what MakePageHeader returns for a report number and an edition: the width, the rule and
 * the header lines. Two tests dump many pages as text through describe() and compare each dump
 * with a golden file, while the table-driven ones pin line lengths, exact texts, empty pages and
 * the effect of database rows on the width. input() supplies the values they start from, and a
 * test then overrides first, second or db where its case needs it.
 */
#include <platform/db/query.h>
#include <reports/catalogue.h>
#include <reports/report_families.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;

namespace {

// Every number below this has been looked at; the numbers above 303 with an entry are few.
const QList<int> numbers = [] {
    // The loop covers 0 to 303 without gaps; numbers that have no header are dropped later by the
    // registry check, so this list needs no upkeep when one is added inside the range.
    QList<int> all;
    for (int number = 0; number <= 303; ++number)
        all << number;
    return all << 520;
}();

// The numbers whose header follows the edition, and the editions that change one of them.
const QList<int> editionNumbers{2, 21, 31, 32, 33, 52, 150, 211, 302, 303};
// Edition 1 is not listed here because the golden test puts it in front itself.
const QList<int> editions{5, 9, 11, 12, 13, 101};

// A period for the reports; a serial number and its date for the documents.
HeaderInput input(int edition, bool printer = false, int number = 0)
{
    // The lookup uses the number argument, which defaults to 0. A caller that leaves it out gets
    // the same two values whatever report it goes on to test.
    const CatalogueEntry *entry = findReport(number);
    if (entry && entry->kind == ReportKind::Document)
        return {u"15"_s, u"14/06/2026"_s, printer, edition, QDate(2026, 6, 15), {}};
    return {u"01/06/2026"_s, u"30/06/2026"_s, printer, edition, QDate(2026, 6, 15), {}};
}

// The control codes of the raw printer, made visible.
QString visible(QString line)
{
    // The parameter is a copy, so replacing in place leaves the page itself unchanged.
    return line.replace(QChar(27), u"<ESC>"_s)
        .replace(QChar(15), u"<SI>"_s)
        .replace(QChar(18), u"<DC2>"_s);
}

QString describe(int number, const PageSetup &page)
{
    // The bars around rule and lines make leading and trailing blanks show up in the golden file.
    QString text =
        u"== %1: width %2\nrule  |%3|\n"_s.arg(number).arg(page.width).arg(visible(page.rule));
    for (qsizetype i = 0; i < page.header.size(); ++i) {
        if (!page.header.at(i).isEmpty())
            text += u"line %1|%2|\n"_s.arg(i + 1).arg(visible(page.header.at(i)));
    }
    return text;
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row. QFETCH
// finds a column by its name and type, so both must agree with addColumn.
class tst_page_headers : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryMatchesGolden();
    void editionEntriesMatchGolden();
    void lineLengthsAsSpecified_data();
    void lineLengthsAsSpecified();
    void exactLines_data();
    void exactLines();
    void numbersWithoutEntryGiveAnEmptyPage_data();
    void numbersWithoutEntryGiveAnEmptyPage();
    void freeCategoriesWidenTheDayReports_data();
    void freeCategoriesWidenTheDayReports();
};

// Every entry for the general edition, as a file or the preview receives it.
void tst_page_headers::everyEntryMatchesGolden()
{
    QString text;
    for (const int number : numbers) {
        // Numbers without a registry record or without a header function are passed over silently,
        // so a report that loses its entry shows up as a block missing against the golden file.
        // The edition-dependent numbers belong to the next test.
        if (const ReportRecord *report = reportRegistry().find(number);
            report && report->header && !editionNumbers.contains(number))
            text += describe(number, MakePageHeader(number, input(1, false, number)));
    }
    QVERIFY(support::matchesGolden(u"headers_general.txt"_s, text.toUtf8()));
}

// The entries that follow the edition, per edition, in a file and on the raw printer.
void tst_page_headers::editionEntriesMatchGolden()
{
    support::Fixture fixture;
    QString text;
    // Seven editions, each as a file and as raw printer, times ten numbers give 140 blocks.
    // Nothing is filtered here, so a number that has no page in an edition still appears, with
    // width 0.
    for (const int edition : QList<int>{1} + editions) {
        for (const bool printer : {false, true}) {
            text +=
                u"#### edition %1%2\n"_s.arg(edition).arg(printer ? u", raw printer"_s : QString());
            for (const int number : editionNumbers) {
                // The number is passed so that documents get a serial and its date. The database
                // must be set as well, since some of these widths depend on its rows.
                HeaderInput in = input(edition, printer, number);
                in.db = fixture.db();
                text += describe(number, MakePageHeader(number, in));
            }
        }
    }
    QVERIFY(support::matchesGolden(u"headers_editions.txt"_s, text.toUtf8()));
}

void tst_page_headers::lineLengthsAsSpecified_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lengths"); // of every header line; 0 for an empty one

    // Row 14 with width 80 and heads 81 expects 80, 80, 80, 81, 80. The edition is part of the row
    // name, which keeps the two rows for 150 apart.
    const auto add = [](int number, int width, int heads, int edition = 1) {
        // The five-line form: title and period centred in the width, then the heads between
        // two rules.
        QTest::addRow("%d in edition %d", number, edition)
            << number << edition << width << QList<int>{width, width, width, heads, width};
    };
    // Each triple is number, width and length of the heads line. The heads may be longer or
    // shorter than the rules around them, as with 57 (43 against 42) and 104 (124 against 126).
    for (const auto &[number, width, heads] : QList<std::tuple<int, int, int>>{
             {3, 132, 132},   {7, 86, 86},     {8, 60, 60},     {11, 80, 80},    {12, 80, 80},
             {13, 64, 64},    {14, 80, 81},    {15, 67, 67},    {16, 67, 67},    {17, 80, 80},
             {18, 80, 80},    {19, 53, 53},    {21, 32, 32},    {22, 41, 41},    {23, 28, 28},
             {42, 28, 28},    {155, 28, 28},   {26, 132, 132},  {29, 86, 86},    {34, 76, 76},
             {35, 86, 86},    {36, 111, 111},  {41, 80, 80},    {43, 60, 60},    {44, 72, 72},
             {45, 72, 72},    {46, 32, 32},    {47, 32, 32},    {48, 132, 132},  {49, 132, 132},
             {50, 60, 60},    {51, 60, 60},    {53, 80, 80},    {54, 28, 28},    {55, 80, 80},
             {56, 30, 30},    {57, 42, 43},    {58, 42, 43},    {59, 80, 80},    {63, 68, 68},
             {64, 80, 80},    {65, 76, 76},    {66, 28, 28},    {67, 69, 69},    {72, 75, 75},
             {73, 75, 75},    {74, 132, 132},  {75, 132, 132},  {102, 101, 101}, {103, 121, 122},
             {104, 126, 124}, {105, 96, 96},   {150, 132, 131}, {151, 132, 132}, {153, 102, 102},
             {154, 69, 69},   {156, 69, 69},   {157, 30, 30},   {158, 42, 43},   {203, 110, 110},
             {204, 110, 110}, {205, 110, 110}, {208, 59, 59},   {212, 32, 32}})
        add(number, width, heads);
    // Edition 12 narrows this report from 132 to 125, and its heads then fill the width exactly.
    add(150, 125, 125, 12);
    // Titles longer than the width stay whole.
    QTest::newRow("20, title of 27 in 28") << 20 << 1 << 28 << QList<int>{28, 28, 28, 28, 28};
    QTest::newRow("68, title of 33 in 30") << 68 << 1 << 30 << QList<int>{33, 30, 30, 30, 30};
    // Seven lines, of which the fourth to sixth have lengths of their own: 113, 92 and 89 against
    // a width of 112.
    QTest::newRow("9") << 9 << 1 << 112 << QList<int>{112, 112, 112, 113, 92, 89, 112};
    // The round brackets matter: QList<int>(7, 67) is seven times 67, while braces would make a
    // list of the two values 7 and 67.
    for (const int number : {24, 25, 27, 213})
        QTest::addRow("%d", number) << number << 1 << 67 << QList<int>(7, 67);
    QTest::newRow("202") << 202 << 1 << 65 << QList<int>{65, 65, 65, 65};
    QTest::newRow("207") << 207 << 1 << 121 << QList<int>{121, 121, 121, 121};
    QTest::newRow("303") << 303 << 12 << 51 << QList<int>(7, 51);
    // Lines can be far longer than the width. Here the width and the rule stay at 39 while all
    // four lines have 80 characters.
    QTest::newRow("2 in edition 11") << 2 << 11 << 39 << QList<int>(4, 80);
    QTest::newRow("2 in edition 13") << 2 << 13 << 78 << QList<int>(4, 78);
    QTest::newRow("2 in edition 9") << 2 << 9 << 39 << QList<int>{39, 39, 39};
    QTest::newRow("52 in edition 11") << 52 << 11 << 39 << QList<int>{80, 80, 81};
    QTest::newRow("52") << 52 << 1 << 39 << QList<int>{39, 39, 39};
    QTest::newRow("211") << 211 << 1 << 39 << QList<int>(4, 39);
    QTest::newRow("33 in edition 9") << 33 << 9 << 40 << QList<int>{40, 40, 40};
}

void tst_page_headers::lineLengthsAsSpecified()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(int, width);
    QFETCH(QList<int>, lengths);

    // The printer flag stays false, so no control codes add to the lengths measured below.
    const PageSetup page = MakePageHeader(number, input(edition));
    QCOMPARE(page.width, width);
    QCOMPARE(page.rule, QString(width, u'-'));
    QList<int> got;
    for (const QString &line : page.header)
        got << int(line.size());
    // Comparing whole lists also pins the number of lines, empty ones included.
    QCOMPARE(got, lengths);
}

void tst_page_headers::exactLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    const QString esc(QChar(27));
    const QString period = u"01/06/2026"_s;
    // The 8 letters leave 31 blanks in 39 columns, and here the odd one goes in front. Other rows,
    // such as the cash bill with 28 and 29, put it behind.
    QTest::newRow("Out Door in 39: 16 before, 15 after")
        << 2 << 1 << false << u"7"_s << period << 2
        << QString(16, u' ') + u"Out Door"_s + QString(15, u' ');
    // The label takes 7 of the 15 columns, so only 8 of the 9 digits fit. With 9 blanks and 15
    // columns for the date the line comes to 39.
    QTest::newRow("a long serial number keeps 15 columns")
        << 211 << 1 << false << u"123456789"_s << period << 3
        << u"Sl No.:12345678"_s + QString(9, u' ') + u"Date:"_s + period;
    // A short value is padded to the same 15 columns, which keeps the date in its place.
    QTest::newRow("UHID instead of the serial")
        << 2 << 101 << false << u"42"_s << period << 3
        << u"UHID  :42      "_s + QString(9, u' ') + u"Date:"_s + period;
    // The codes stand outside the padding: 17 + 6 + 17 makes 40 printed columns, and the four code
    // characters come on top.
    QTest::newRow("refund on the raw printer")
        << 206 << 1 << true << QString() << QString() << 2
        << esc + u"E"_s + QString(17, u' ') + u"Refund"_s + QString(17, u' ') + esc + u"F"_s;
    QTest::newRow("refund in a file") << 206 << 1 << false << QString() << QString() << 2
                                      << QString(17, u' ') + u"Refund"_s + QString(17, u' ');
    QTest::newRow("consultation bill: title in 66 of 40")
        << 1 << 1 << false << u"15"_s << QString() << 2
        << QString(26, u' ') + u"Out Door Bill"_s + QString(27, u' ');
    // The date printed is the one input() sets, 15 June; the second value is empty here.
    QTest::newRow("consultation bill: the working date")
        << 1 << 1 << false << u"15"_s << QString() << 3
        << u"Sl No.:15"_s + QString(16, u' ') + QString(24, u' ') + u"Date:15/06/2026"_s;
    QTest::newRow("final bill: date piece of 21 and a blank")
        << 52 << 1 << false << QString() << QString() << 3
        << QString(17, u' ') + u"Date      :15/06/2026 "_s;
    QTest::newRow("cash bill in capitals")
        << 31 << 5 << false << QString() << QString() << 2
        << QString(28, u' ') + u"CASH BILL"_s + QString(29, u' ');
    // A first value of blanks counts as no start date, and the end date alone is not printed. The
    // line must be empty and not blank, because PageWriter skips empty header lines but prints
    // blank ones.
    QTest::newRow("unit-wise IPD without a start date leaves line 2 empty")
        << 303 << 12 << false << u"  "_s << period << 2 << QString();
    QTest::newRow("unit-wise IPD with a start date alone")
        << 303 << 12 << false << period << QString() << 2
        << QString(20, u' ') + period + QString(21, u' ');
    QTest::newRow("income list without a period: a line of blanks")
        << 70 << 1 << false << QString() << QString() << 2 << QString(57, u' ');
    QTest::newRow("period of two dates in 53: 14 before, 15 after")
        << 19 << 1 << false << period << period << 2
        << QString(14, u' ') + period + u" To "_s + period + QString(15, u' ');
    // The pieces add up to the report's width: 32 columns up to the patient, 40 for the name and
    // 14 for the amount make 86.
    QTest::newRow("Bill No. cut in L6")
        << 35 << 1 << false << period << period << 4
        << u"Sl.|Bill N|Date      |Bed      |"_s + u"Patient"_s.leftJustified(40)
               + u"| Fees Amount|"_s;
    // The serial before its date, as the receipt and bill lines print them; no closing bar.
    const QString commissionHeads =
        u"SNo|P. No.|Date      |"_s + u"Patient"_s.leftJustified(45) + u"|        Fees"_s;
    QTest::newRow("outdoor commission heads")
        << 11 << 1 << false << period << period << 4 << commissionHeads;
    QTest::newRow("procedure commission heads")
        << 12 << 1 << false << period << period << 4 << commissionHeads;
}

void tst_page_headers::exactLines()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(bool, printer);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, line);
    QFETCH(QString, text);

    HeaderInput in = input(edition, printer);
    in.first = first;
    in.second = second;
    // Lines are numbered from 1 in the table. value() returns an empty string past the end, so a
    // page that is too short is compared as empty text instead of asserting.
    QCOMPARE(MakePageHeader(number, in).header.value(line - 1), text);
}

void tst_page_headers::numbersWithoutEntryGiveAnEmptyPage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::newRow("10, the admission sheet") << 10 << 1;
    QTest::newRow("28") << 28 << 1;
    // Both numbers do give a page in edition 12, as other tests here show.
    QTest::newRow("302 outside its edition") << 302 << 1;
    QTest::newRow("303 outside its edition") << 303 << 5;
}

void tst_page_headers::numbersWithoutEntryGiveAnEmptyPage()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    const PageSetup page = MakePageHeader(number, input(edition));
    QCOMPARE(page.width, 0);
    QCOMPARE(page.rule, QString());
    // Joining the lines accepts an empty list as well as a list of empty lines.
    QCOMPARE(page.header.join(QString()), QString());
}

void tst_page_headers::freeCategoriesWidenTheDayReports_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("free");
    QTest::addColumn<int>("width");
    // The widths follow 67 plus 11 for each free category beyond the fourth: five give 78, six
    // give 89 and seven give 100.
    QTest::newRow("21, none") << 21 << 0 << 67;
    QTest::newRow("21, four") << 21 << 4 << 67;
    QTest::newRow("21, five") << 21 << 5 << 78;
    QTest::newRow("302, six") << 302 << 6 << 89;
    QTest::newRow("302, seven") << 302 << 7 << 100;
}

void tst_page_headers::freeCategoriesWidenTheDayReports()
{
    QFETCH(int, number);
    QFETCH(int, free);
    QFETCH(int, width);

    support::Fixture fixture;
    // Two categories that are not free are added every time, so a count that ignored the Free
    // column would give a wrong width. The fixture is local to the call, hence each row fills its
    // own.
    for (int i = 0; i < free + 2; ++i) {
        platform::db::run(fixture.db(),
                          u"INSERT INTO OutDoorCategory (Code, Name, Free) VALUES (?, ?, ?)"_s,
                          {QString::number(i), u"CATEGORY %1"_s.arg(i), i < free ? 1 : 0});
    }
    // Edition 12 is needed for 302, which has no page in edition 1.
    HeaderInput in = input(12);
    in.db = fixture.db();
    const PageSetup page = MakePageHeader(number, in);
    QCOMPARE(page.width, width);
    QCOMPARE(page.rule.size(), width);
    QCOMPARE(page.header.size(), 1);
    QCOMPARE(page.header.first().trimmed(),
             number == 21 ? u"Daily OPD Report"_s : u"Daily IPD Report"_s);
}

HOSPITAL_TEST(tst_page_headers)
#include "tst_page_headers.moc"
