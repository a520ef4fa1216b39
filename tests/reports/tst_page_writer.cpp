/*
 * Drives PageWriter against a MemoryChannel and compares the bytes it sends and the line count it
 * keeps. The channel's raw flag selects between printer and file behaviour: page feeds and
 * condensing codes appear only for raw output. A test sets the page first, because the width
 * decides centring and condensing, and then prints or feeds. Edition and page length come in
 * through the writer's options, and the clock is fixed because the company block prints the time.
 */
#include <platform/settings/clock.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;

namespace {

QString sp(int count)
{
    return QString(count, u' ');
}

// The third entry is only blanks and the fourth starts with two. The expected blocks leave the
// first of these out and centre the other with its leading blanks kept.
CompanyBlock company(const QString &phone = u"555 1234"_s)
{
    return {u"CITY HOSPITAL"_s, u"12 MAIN ROAD"_s, u"   "_s, u"  NORTH SIDE"_s, phone};
}

// Only the rules fill the width; title and heads stay short, so they are the same at every width.
PageSetup listPage(int width)
{
    const QString rule(width, u'-');
    return {width, rule, {u"Title"_s, rule, u"Sl.|Name"_s, rule}};
}

// Latin-1 maps each byte to one character, so control codes survive the conversion. Output without
// any bytes gives an empty list.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(u"\r\n"_s);
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class tst_page_writer : public QObject
{
    Q_OBJECT

private slots:
    // Both run around every data row, and cleanup() also after a failed one. The fixed time is
    // what the company block prints as 09:05.
    void init() { platform::clock::setFixed(QDateTime(QDate(2026, 6, 15), QTime(9, 5))); }
    void cleanup() { platform::clock::setFixed({}); }
    void breaksPages_data();
    void breaksPages();
    void rawPagesRepeatTheirHeadAfterSeventyOneThenSeventyTwoLines();
    void companyBlock_data();
    void companyBlock();
    void ejectPage_data();
    void ejectPage();
    void condensesOnlyWideRawLines_data();
    void condensesOnlyWideRawLines();
    void reverseFeed_data();
    void reverseFeed();
    void emptyHeaderLinesAreSkippedBlankOnesPrinted();
};

void tst_page_writer::breaksPages_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<bool>("repeatHeader");
    QTest::addColumn<QString>("golden");

    QTest::newRow("raw, edition 1, wide")
        << 1 << true << 132 << 55 << true << u"writer_raw_e1.txt"_s;
    // Differs from the row above only in the raw flag, so the two golden files show what raw
    // output adds.
    QTest::newRow("file has no breaks") << 1 << false << 132 << 55 << true << u"writer_file.txt"_s;
    QTest::newRow("raw, edition 12") << 12 << true << 80 << 65 << true << u"writer_raw_e12.txt"_s;
    QTest::newRow("raw, edition 13, never condensed")
        << 13 << true << 132 << 55 << true << u"writer_raw_e13.txt"_s;
    // The only row that does not repeat the header on later pages.
    QTest::newRow("raw document of 35 lines")
        << 1 << true << 40 << 35 << false << u"writer_raw_document35.txt"_s;
}

// A report's run: company block, page header, rows, then the last page fed.
void tst_page_writer::breaksPages()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(int, width);
    QFETCH(int, pageLength);
    QFETCH(bool, repeatHeader);
    QFETCH(QString, golden);

    MemoryChannel channel(raw);
    PageWriter writer(channel, {edition, pageLength, repeatHeader, company()});
    // The page must be set before anything is printed, since ReportHeader() centres its lines in
    // this width.
    writer.setPage(listPage(width));
    writer.ReportHeader();
    writer.PrintPageHeader();
    // The number is right-aligned to three columns, under the "Sl." of the heads.
    for (int row = 1; row <= 130; ++row)
        writer.PrintLine(u"%1|Row"_s.arg(row, 3));
    writer.EjectPage();
    QVERIFY(support::matchesGolden(golden, channel.bytes));
}

// The line that breaks a page is counted before the feed: the first page holds 54 counted
// lines and 17 blank ones, the next pages 55 and 17.
void tst_page_writer::rawPagesRepeatTheirHeadAfterSeventyOneThenSeventyTwoLines()
{
    MemoryChannel channel(true);
    PageWriter writer(channel, {1, 55, true, company()});
    // At 40 columns raw lines carry no condensing codes, so the title can be found by plain
    // comparison.
    writer.setPage(listPage(40));
    writer.ReportHeader();
    writer.PrintPageHeader();
    // Every page starts with 3 company lines and 4 header lines. That leaves 47 rows on the first
    // page and 48 on the second, and the last 35 of the 130 open the third, which is not fed here.
    for (int row = 1; row <= 130; ++row)
        writer.PrintLine(u"Row"_s);
    const QStringList lines = linesOf(channel.bytes);
    QList<qsizetype> titles;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i) == u"Title")
            titles.append(i);
    }
    QCOMPARE(titles, (QList<qsizetype>{3, 3 + 71, 3 + 71 + 72}));
    QCOMPARE(writer.state().pageNo, 3);
}

void tst_page_writer::companyBlock_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("lines");

    const QString name = u"CITY HOSPITAL"_s;
    const QString time = u"Time:09:05"_s;
    // The literal is split because a hex escape takes every hex digit that follows; in one piece,
    // E or F would become part of the number.
    const QString eo = u"\x1b"
                       "E"_s;
    const QString eof = u"\x1b"
                        "F"_s;
    const QString co = u"\x0f"_s;
    const QString cof = u"\x12"_s;
    // Twelve characters in 40 columns leave 14 blanks on each side, the two leading blanks of the
    // second address counting as text.
    const QStringList address40{sp(14) + u"12 MAIN ROAD"_s + sp(14),
                                sp(14) + u"  NORTH SIDE"_s + sp(14)};

    // The block opens with an empty line. The telephone is passed but not printed in this edition.
    QTest::newRow("other editions: name and time")
        << 1 << false << 40 << u"555 1234"_s
        << QStringList{QString(), sp(14) + name + sp(13), sp(30) + time};
    // 34 + 13 + 34 and 71 + 10 both make 81; the codes are not counted. Condensing wraps the whole
    // line, even the empty first one, with the other pair of codes inside it.
    QTest::newRow("wide raw page narrows name and time to 81, condensed")
        << 1 << true << 132 << QString()
        << QStringList{co + cof,
                       co + eo + sp(34) + name + sp(34) + eof + cof,
                       co + eo + sp(71) + time + eof + cof};
    QTest::newRow("wide page in a file keeps the width")
        << 1 << false << 132 << QString()
        << QStringList{QString(), sp(60) + name + sp(59), sp(122) + time};
    QTest::newRow("80 columns raw narrow to 49")
        << 2 << true << 80 << QString()
        << QStringList{co + cof,
                       co + eo + sp(18) + name + sp(18) + eof + cof,
                       co + eo + sp(39) + time + eof + cof};
    QTest::newRow("edition 5: telephone, name, addresses")
        << 5 << false << 40 << u"555 1234"_s
        << QStringList{QString(), sp(27) + u"Ph.: 555 1234"_s, sp(14) + name + sp(13)} + address40;
    // A telephone of blanks counts as none, and its line is dropped instead of printed empty.
    QTest::newRow("edition 5 without a telephone")
        << 5 << false << 40 << u"  "_s
        << QStringList{QString(), sp(14) + name + sp(13)} + address40;
    QTest::newRow("edition 9: name, addresses, time")
        << 9 << false << 40 << QString()
        << QStringList{QString(), sp(14) + name + sp(13)} + address40 + QStringList{sp(30) + time};
    QTest::newRow("edition 11: name and addresses")
        << 11 << false << 40 << QString()
        << QStringList{QString(), sp(14) + name + sp(13)} + address40;
    // Only the name gets codes here; the addresses go out bare.
    QTest::newRow("edition 12: raw 40 columns stay plain")
        << 12 << true << 40 << QString()
        << QStringList{QString(), eo + sp(14) + name + sp(13) + eof} + address40;
    QTest::newRow("edition 13: no codes, time over the whole width")
        << 13 << true << 132 << QString()
        << QStringList{QString(),
                       sp(60) + name + sp(59),
                       sp(60) + u"12 MAIN ROAD"_s + sp(60),
                       sp(60) + u"  NORTH SIDE"_s + sp(60),
                       sp(122) + time};
    QTest::newRow("edition 101: name, addresses, time")
        << 101 << false << 40 << QString()
        << QStringList{QString(), sp(14) + name + sp(13)} + address40 + QStringList{sp(30) + time};
}

void tst_page_writer::companyBlock()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(int, width);
    QFETCH(QString, phone);
    QFETCH(QStringList, lines);

    MemoryChannel channel(raw);
    PageWriter writer(channel, {edition, 55, true, company(phone)});
    writer.setPage({width, {}, {}});
    writer.ReportHeader();
    QCOMPARE(linesOf(channel.bytes), lines);
    // The leading empty line counts towards the page like the others.
    QCOMPARE(writer.state().lineCount, lines.size());
}

void tst_page_writer::ejectPage_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("blankLines");
    QTest::addColumn<int>("countAfter");

    // The blank lines are the rest of the page plus a margin: 30 lines on a page of 35 give 5 and
    // 1, 50 on a page of 55 give 5 and 17.
    QTest::newRow("full 44-line page: no margin") << 1 << true << 44 << 44 << 0 << 0;
    QTest::newRow("49-line page from 40: no margin") << 5 << true << 49 << 40 << 9 << 0;
    QTest::newRow("35-line page gets one margin line") << 1 << true << 35 << 30 << 5 + 1 << 0;
    QTest::newRow("report page: 17 margin lines") << 1 << true << 55 << 50 << 5 + 17 << 0;
    QTest::newRow("edition 12: 7 margin lines") << 12 << true << 65 << 60 << 5 + 7 << 0;
    // With nothing printed, edition 9 feeds 9 lines instead of filling the 55.
    QTest::newRow("edition 9, empty page: 9 lines") << 9 << true << 55 << 0 << 9 << 0;
    // Without a feed the count is kept at 30 as well.
    QTest::newRow("a file is never fed") << 1 << false << 55 << 30 << 0 << 30;
}

void tst_page_writer::ejectPage()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(int, pageLength);
    QFETCH(int, count);
    QFETCH(int, blankLines);
    QFETCH(int, countAfter);

    MemoryChannel channel(raw);
    PageWriter writer(channel, {edition, pageLength, true, company()});
    // The page is wide enough for condensing, yet the bytes expected below are bare line ends:
    // feed lines carry no codes.
    writer.setPage(listPage(132));
    // Puts the writer in the middle of a page without printing, so the channel holds nothing but
    // the feed.
    writer.setLineCount(count);
    writer.EjectPage();
    QCOMPARE(channel.bytes, QByteArray("\r\n").repeated(blankLines));
    QCOMPARE(writer.state().lineCount, countAfter);
}

void tst_page_writer::condensesOnlyWideRawLines_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");

    // The limit lies between 45 and 46 columns; the next two rows show that width alone is not
    // enough.
    QTest::newRow("45 columns") << 1 << true << 45 << QByteArray("x\r\n");
    QTest::newRow("46 columns") << 1 << true << 46 << QByteArray("\x0fx\x12\r\n");
    QTest::newRow("46 columns in a file") << 1 << false << 46 << QByteArray("x\r\n");
    QTest::newRow("edition 13") << 13 << true << 132 << QByteArray("x\r\n");
}

void tst_page_writer::condensesOnlyWideRawLines()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);

    MemoryChannel channel(raw);
    PageWriter writer(channel, {edition, 55, true, company()});
    writer.setPage({width, {}, {}});
    writer.PrintLine(u"x"_s);
    QCOMPARE(channel.bytes, bytes);
}

void tst_page_writer::reverseFeed_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("lines");

    // Asking for 0 lines selects the default, which depends on the edition; any other number in
    // the table is taken as it is.
    QTest::newRow("default in edition 101") << 101 << 0 << 10;
    QTest::newRow("default elsewhere") << 1 << 0 << 20;
    QTest::newRow("three asked") << 101 << 3 << 3;
}

void tst_page_writer::reverseFeed()
{
    QFETCH(int, edition);
    QFETCH(int, asked);
    QFETCH(int, lines);

    MemoryChannel channel(false); // reaches a file too
    PageWriter writer(channel, {edition, 55, true, company()});
    writer.setPage({40, {}, {}});
    writer.setLineCount(12);
    // ReverseFeed() takes the count by reference and writes back the number of lines it used, so a
    // variable is needed here.
    int count = asked;
    writer.ReverseFeed(count);
    QCOMPARE(count, lines);
    QCOMPARE(channel.bytes, QByteArray("\x1bj20\x18\r\n").repeated(lines));
    // Feeding back starts the page anew: the count of 12 set above drops to 0.
    QCOMPARE(writer.state().lineCount, 0);
}

void tst_page_writer::emptyHeaderLinesAreSkippedBlankOnesPrinted()
{
    MemoryChannel channel;
    PageWriter writer(channel, {1, 55, true, company()});
    // Report headers rely on this difference: an empty string takes no line on the page, while a
    // string of blanks keeps its place.
    writer.setPage({40, {}, {u"one"_s, QString(), u"   "_s, QString(), u"four"_s}});
    writer.PrintPageHeader();
    QCOMPARE(linesOf(channel.bytes), (QStringList{u"one"_s, u"   "_s, u"four"_s}));
}

HOSPITAL_TEST(tst_page_writer)
#include "tst_page_writer.moc"
