/*
 * Tests the report engine from template to printed page. Most tests open a small test template,
 * bind rows to its numbered tables and compare what the pages hold, as a text dump, as single
 * printed texts or as placed objects; others parse faulty templates, drive the viewer or go
 * through the templates the program ships. Rows come either straight from a test or by way of the
 * scratch table in the fixture's database, which is how fixtureReport fills the report used by the
 * golden dump and the viewer. The last test makes pages singly and compares them with a run over
 * the whole report.
 */
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/reportengine/viewer.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::reportengine;

namespace {

const QString testTemplate = u"crptEngineTest"_s;

// The five texts come first, then the amount that the totals sum, then a second amount that stays
// empty unless given.
ScratchLine line(const QString &number,
                 const QString &department,
                 const QString &day,
                 const QString &doctor,
                 const QString &particular,
                 std::optional<double> amount,
                 std::optional<double> second = std::nullopt)
{
    return {{number, department, day, doctor, particular}, amount, second};
}

// Lines of three departments over three days, as a feeder writes them: a long particular that
// wraps, a doctor code that is not on the list, fractions of a paisa, a filler line.
QList<ScratchLine> fixtureLines()
{
    const QString cardiology = u"Cardiology"_s;
    const QString pathology = u"Pathology"_s;
    // The amounts sum to 704.18 exactly, while rounding each line to two places first would make
    // 704.19, as 1.005 and 2.675 both end in half a paisa. D9 is the code that fixtureReport
    // leaves out of its list of doctors.
    QList<ScratchLine> lines{
        line(u"1"_s, cardiology, u"01/06/2026"_s, u"D1"_s, u"Consultation"_s, 300, 300),
        line(u"2"_s,
             cardiology,
             u"01/06/2026"_s,
             u"D2"_s,
             u"Electrocardiogram with rhythm strip and a written report by the consultant"_s,
             450.5),
        line(u"3"_s, cardiology, u"01/06/2026"_s, u"D9"_s, u"Echo"_s, 1.005),
        line(u"4"_s, cardiology, u"02/06/2026"_s, u"D1"_s, u"Follow-up"_s, 2.675, 100),
        line(u"5"_s, cardiology, u"02/06/2026"_s, u"D1"_s, u"Discount"_s, -50),
    };
    // Twelve times 0.005 is 0.06; rounded line by line it would be 0.12. The number of lines also
    // helps to carry the report over several pages.
    for (int i = 1; i <= 12; ++i) {
        lines << line(
            QString::number(i), pathology, u"01/06/2026"_s, u"D2"_s, u"Test %1"_s.arg(i), 0.005);
    }
    lines << line(u"1"_s, u"Radiology"_s, u"03/06/2026"_s, u"D1"_s, u"X-ray chest"_s, 250.25);
    lines << line(u"  "_s, u"Radiology"_s, u"03/06/2026"_s, {}, {}, 0); // a filler line
    return lines;
}

// Each list of values has to follow the order of the columns, since a value is matched to its
// column by position alone.
Rows table(const QStringList &columns, const QList<QVariantList> &values)
{
    return {columns, values};
}

// The test template bound to the fixture lines written into crptFields on this connection.
std::unique_ptr<Report> fixtureReport(const QSqlDatabase &db)
{
    // Emptied first, so that lines written earlier on the same connection do not get into the
    // report.
    emptyScratch(db, ScratchTable::Fields);
    appendScratch(db, ScratchTable::Fields, fixtureLines());
    auto report = Report::open(testTemplate);
    // Table 1 holds the lines the report runs through, table 2 the single row for the heading and
    // table 3 the names that go with the doctor codes.
    report->bind(1, readScratch(db, ScratchTable::Fields));
    report->bind(
        2, table({u"NAME"_s, u"address"_s}, {{u"City Hospital"_s, u"12 Station Road, Nagpur"_s}}));
    report->bind(
        3, table({u"Code"_s, u"Name"_s}, {{u"D1"_s, u"Dr. Mehta"_s}, {u"D2"_s, u"Dr. Rao"_s}}));
    // A subreport numbers its tables on its own, so this table 1 is not the one bound above.
    report->subreport(u"Subreport1"_s)
        .bind(1,
              table({u"Col1"_s, u"Col2"_s, u"Col11"_s},
                    {{u"Cardiology"_s, u"CCU"_s, 6},
                     {u"Cardiology"_s, u"Ward A"_s, 20},
                     {u"Cardiology"_s, u"Ward B"_s, 18},
                     {u"Cardiology"_s, u"Step-down"_s, 4},
                     {u"Radiology"_s, u"Day care"_s, 3}}));
    return report;
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot whose name ends in _data
// is not a test but fills the rows for the test of that name.
class tst_reportengine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesMatchTheGoldenDump();
    void totalsAreFixedPoint_data();
    void totalsAreFixedPoint();
    void textsReadAsFixedPoint_data();
    void textsReadAsFixedPoint();
    void missingNameNamesTemplateAndObject_data();
    void missingNameNamesTemplateAndObject();
    void boundRowsAreASnapshot();
    void settingsAfterBindingShow();
    void sortFieldOrdersTheDetail();
    void paperAndOrientation();
    void faultyTemplateIsRefused_data();
    void faultyTemplateIsRefused();
    void missingFontFallsBack();
    void viewerPagesZoomsPrintsAndExports();
    void everyShippedTemplateHoldsItsObjects();
    void pagesMadeOneAtATimeMatchTheWhole_data();
    void pagesMadeOneAtATimeMatchTheWhole();
};

// Runs before each test and each data row, so a test that needs another folder can change it
// without harm to the next.
void tst_reportengine::init()
{
    setTemplateFolder(support::testSource(u"platform/data/templates"_s));
}

// The empty name brings back the program's own template folder. This runs even when a check has
// made the test return early.
void tst_reportengine::cleanup()
{
    setTemplateFolder({});
}

// Compares all the pages as text with a stored dump, so a change in the template, the fixture
// lines or the layout shows up here and needs the stored dump renewed if it is wanted.
void tst_reportengine::pagesMatchTheGoldenDump()
{
    support::Fixture fixture;
    const auto report = fixtureReport(fixture.db());
    QVERIFY(support::matchesGolden(u"crptEngineTest.txt"_s, support::pageDump(*report).toUtf8()));
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the first page as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // The picture is an extra for looking at and takes no part in the comparison; without the
    // variable nothing is drawn.
    if (!screenshots.isEmpty())
        QVERIFY(renderPage(*report, 0, 150)
                    .save(QDir(screenshots).filePath(u"report-engine-page.png"_s)));
}

// Amounts are summed as exact decimals and rounded once, at the end, with halves going away from
// zero.
void tst_reportengine::totalsAreFixedPoint_data()
{
    QTest::addColumn<QVariantList>("amounts");
    QTest::addColumn<QString>("total");

    QVariantList tenths;
    for (int i = 0; i < 1000; ++i)
        tenths << 0.1;
    // The sum 0.015 prints as 0.02; rounding each amount first would give 0.03.
    QTest::newRow("three half paise") << QVariantList{0.005, 0.005, 0.005} << u"0.02"_s;
    // As a double 1.005 lies just below its decimal value, and rounding that double to two places
    // would give 1.00. The same holds for 2.675, which would come out as 2.67.
    QTest::newRow("a paisa and a half") << QVariantList{1.005} << u"1.01"_s;
    QTest::newRow("2.675") << QVariantList{2.675} << u"2.68"_s;
    QTest::newRow("a thousand tenths") << tenths << u"100.00"_s;
    QTest::newRow("a discount") << QVariantList{150.5, -50} << u"100.50"_s;
    // 12.5 and 7.25 make 19.75: blanks around a number do not matter, and an empty text, a text
    // that is no number and a null value add nothing.
    QTest::newRow("texts that hold numbers")
        << QVariantList{u"12.5"_s, u" 7.25 "_s, u""_s, u"n/a"_s, QVariant()} << u"19.75"_s;
    // The half goes away from zero below zero too, so this is -0.01 and not 0.00.
    QTest::newRow("below zero") << QVariantList{-0.005} << u"-0.01"_s;
    // A total over no rows still prints, as zero.
    QTest::newRow("no rows") << QVariantList{} << u"0.00"_s;
}

// One whole is 10000 units, so 12.5 reads as 125000 and -0.25 as -2500. A text counts as a number
// only if all of it is one, blanks around it aside.
void tst_reportengine::textsReadAsFixedPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("units"); // -1: no number
    QTest::newRow("whole") << u"1234"_s << qint64(12340000);
    // A leading zero does not make the number octal or spoil it: -08 is minus eight.
    QTest::newRow("whole with a sign") << u"-08"_s << qint64(-80000);
    QTest::newRow("decimal") << u"12.5"_s << qint64(125000);
    QTest::newRow("blanks around") << u" 7 "_s << qint64(70000);
    QTest::newRow("negative") << u"-0.25"_s << qint64(-2500);
    QTest::newRow("exponent") << u"1e3"_s << qint64(10000000);
    QTest::newRow("a name") << u"MR RAM KUMAR"_s << qint64(-1);
    QTest::newRow("digits after words") << u"Bed 12"_s << qint64(-1);
    QTest::newRow("a date") << u"01/12/2026"_s << qint64(-1);
    QTest::newRow("thousands apart") << u"1,000"_s << qint64(-1);
    QTest::newRow("infinity") << u"inf"_s << qint64(-1);
    QTest::newRow("not a number") << u"nan"_s << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void tst_reportengine::textsReadAsFixedPoint()
{
    QFETCH(QString, text);
    QFETCH(qint64, units);
    const std::optional<qint64> read = fixedUnits(QVariant(text));
    // Using -1 for "no number" works because no row expects -1 as a real result; it would stand
    // for -0.0001.
    QCOMPARE(read.value_or(-1), units);
}

void tst_reportengine::totalsAreFixedPoint()
{
    QFETCH(QVariantList, amounts);
    QFETCH(QString, total);
    auto report = Report::open(testTemplate);
    // The rows carry the columns the template prints even when there are no values, because bind()
    // refuses rows that lack one of them.
    Rows rows{{u"Col1"_s, u"Col2"_s, u"Col3"_s, u"Col4"_s, u"Col5"_s, u"Col11"_s, u"Col12"_s}, {}};
    // All rows share the texts of Col2 and Col3, so only the amount in Col11 differs from row to
    // row.
    for (const QVariant &amount : std::as_const(amounts))
        rows.values << QVariantList{u"1"_s, u"A"_s, u"B"_s, u""_s, u""_s, amount, QVariant()};
    report->bind(1, rows);
    QCOMPARE(support::printedText(*report, u"sumGrandAmount"_s), total);
}

void tst_reportengine::missingNameNamesTemplateAndObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown object")
        << u"txtNoSuchThing"_s << u"Report template crptEngineTest has no object txtNoSuchThing."_s;
    QTest::newRow("text set on a line")
        << u"linHeadRule"_s
        << u"Report template crptEngineTest: linHeadRule is a line and has no text."_s;
}

// A misspelt name has to fail with a message that tells which template and which object are meant,
// and not pass unnoticed.
void tst_reportengine::missingNameNamesTemplateAndObject()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    auto report = Report::open(testTemplate);
    try {
        // The two data rows fail at different points of this line: the unknown name already in
        // object(), the line object only in setText().
        report->object(name).setText(u"x"_s);
        QFAIL("no error");
    } catch (const reportengine::Error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QVERIFY_THROWS_EXCEPTION(reportengine::Error, report->subreport(u"Subreport9"_s));
    QVERIFY_THROWS_EXCEPTION(reportengine::Error, report->section(u"DetailSection9"_s));
    // A report has three tables at most, so the number 4 is refused whatever rows come with it.
    QVERIFY_THROWS_EXCEPTION(reportengine::Error, report->bind(4, {}));
    // Rows without a column the template prints are refused when bound, not when drawn.
    QVERIFY_THROWS_EXCEPTION(reportengine::Error, report->bind(3, table({u"Code"_s}, {{u"D1"_s}})));
}

// The scratch table is shared by whatever is written to it next, so a report has to keep the rows
// it was bound to and not read the table again when drawn.
void tst_reportengine::boundRowsAreASnapshot()
{
    support::Fixture fixture;
    const auto report = fixtureReport(fixture.db());
    const QString before = support::pageDump(*report);

    emptyScratch(fixture.db(), ScratchTable::Fields);
    appendScratch(fixture.db(), ScratchTable::Fields, {line(u"1"_s, u"X"_s, {}, {}, {}, 9)});
    // The second report proves that the table really was rewritten; without its 9.00 the unchanged
    // dump of the first would show little.
    auto second = Report::open(testTemplate);
    second->bind(1, readScratch(fixture.db(), ScratchTable::Fields));

    QCOMPARE(support::pageDump(*report), before);
    QCOMPARE(support::printedText(*second, u"sumGrandAmount"_s), u"9.00"_s);
}

// The heading is read once before the settings change, so the pages have already been made and the
// engine has to make them anew for the later checks to pass.
void tst_reportengine::settingsAfterBindingShow()
{
    support::Fixture fixture;
    const auto report = fixtureReport(fixture.db());
    QCOMPARE(support::printedText(*report, u"txtReportHeading"_s, 0), u"Department Register"_s);

    report->object(u"txtReportHeading"_s).setText(u"Register 2026"_s);
    report->object(u"pctLogo"_s).setSuppressed(false);
    // The subreport is reached through its parent, and a change to it has to show in the parent's
    // pages.
    report->subreport(u"Subreport1"_s).object(u"txtWards"_s).setText(u"Beds by ward"_s);
    // The day is printed in this header, so with the section suppressed fldDay has to be gone from
    // every page.
    report->section(u"GroupHeaderSection2"_s).setSuppressed(true);

    QCOMPARE(support::printedText(*report, u"txtReportHeading"_s, 0), u"Register 2026"_s);
    QVERIFY(support::pageDump(*report).contains(u"pctLogo "_s));
    QVERIFY(support::pageDump(*report).contains(u"\"Beds by ward\""_s));
    QVERIFY(!support::pageDump(*report).contains(u"fldDay"_s));
}

void tst_reportengine::sortFieldOrdersTheDetail()
{
    auto report = Report::open(testTemplate);
    report->section(u"GroupHeaderSection1"_s).setSuppressed(true);
    // All three rows have the same Col2 and Col3 and so fall into one group, which leaves their
    // order to the sort field alone. They are bound in an order that is sorted neither way.
    report->bind(
        1,
        table({u"Col1"_s, u"Col2"_s, u"Col3"_s, u"Col4"_s, u"Col5"_s, u"Col11"_s, u"Col12"_s},
              {{u"1"_s, u"A"_s, u"d"_s, {}, u"beta"_s, 1, {}},
               {u"2"_s, u"A"_s, u"d"_s, {}, u"Alpha"_s, 2, {}},
               {u"3"_s, u"A"_s, u"d"_s, {}, u"gamma"_s, 3, {}}}));
    // The name is matched without regard to case, col5 for Col5, and true asks for descending
    // order.
    report->setSortField(u"col5"_s, true);
    QStringList order;
    // The page is kept in a variable so that it lasts as long as the loop over its objects.
    const Page first = report->page(0);
    for (const auto &placed : first.objects) {
        if (placed.source->name == u"fldParticular"_s)
            order << placed.text;
    }
    QCOMPARE(order, (QStringList{u"gamma"_s, u"beta"_s, u"Alpha"_s}));
    // A sort field that the rows do not have is refused at once.
    QVERIFY_THROWS_EXCEPTION(reportengine::Error, report->setSortField(u"Col99"_s));
}

// Sizes are in twips, 1440 to the inch. Landscape swaps the two sides of the paper whatever their
// proportion, so the template's 8000 by 7000 becomes the narrower 7000 by 8000.
void tst_reportengine::paperAndOrientation()
{
    auto report = Report::open(testTemplate);
    QCOMPARE(report->pageSize(), QSize(8000, 7000));
    report->setOrientation(Orientation::Landscape);
    QCOMPARE(report->pageSize(), QSize(7000, 8000));
    // The orientation outlives a change of paper: A4 set while in landscape comes out 16838 wide.
    report->setPaperSize(PaperSize::A4);
    QCOMPARE(report->pageSize(), QSize(16838, 11906));
    report->setOrientation(Orientation::Portrait);
    QCOMPARE(report->pageSize(), QSize(11906, 16838));
    // At 72 dots to the inch a dot is 20 twips, so 11906 by 16838 gives 595.3 by 841.9, rounded to
    // 595 by 842.
    QCOMPARE(renderPage(*report, 0, 72).size(), QSize(595, 842));
}

// Each template has one fault, and the expected text is only the part of the message that names
// it.
void tst_reportengine::faultyTemplateIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // Wraps the objects in one detail section that is itself valid, so that the fault lies in the
    // objects.
    const auto section = [](const char *objects) {
        return QByteArray(R"({"sections": [{"name": "S", "kind": "detail", "objects": [)") + objects
               + "]}]}";
    };
    QTest::newRow("not JSON") << QByteArray("{") << u"is not readable"_s;
    QTest::newRow("unknown kind") << section(R"({"name": "a", "type": "chart"})")
                                  << u"\"type\" cannot be [\"chart\"]"_s;
    // Setting names are matched with their case, so cangrow is unknown and is not quietly passed
    // over.
    QTest::newRow("misspelt setting")
        << section(R"({"name": "a", "cangrow": true})") << u"unknown setting \"cangrow\""_s;
    // Object names are compared without regard to case, so a and A are the same name.
    QTest::newRow("name used twice")
        << section(R"({"name": "a"}, {"name": "A"})") << u"the name A is used twice"_s;
    // The first table needs no role; with the three single ones there are four, one more than a
    // report takes.
    QTest::newRow("fourth table") << QByteArray(R"({"tables": [{}, {"role": "single"},
        {"role": "single"}, {"role": "single"}]})")
                                  << u"more than three tables"_s;
    // The template declares no tables here, so a field that reads table 2 has nothing to read.
    QTest::newRow("field of a missing table")
        << section(R"({"name": "a", "type": "field", "table": 2, "column": "X"})")
        << u"reads table 2"_s;
    QTest::newRow("group footer without groups")
        << QByteArray(R"({"sections": [{"name": "G", "kind": "groupFooter", "group": 1}]})")
        << u"belongs to no group"_s;
    QTest::newRow("page total in the detail")
        << section(R"({"name": "a", "type": "summary", "column": "X", "scope": "page"})")
        << u"sums a page outside"_s;
    QTest::newRow("position not whole")
        << section(R"({"name": "a", "left": 1.5})") << u"whole number of twips"_s;
}

void tst_reportengine::faultyTemplateIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    try {
        parseTemplate(json, u"crptBad"_s);
        QFAIL("accepted");
    } catch (const reportengine::Error &error) {
        // The message has to name the template as well as the fault, since it is all that tells
        // which of many templates is wrong.
        const QString text = QString::fromUtf8(error.what());
        QVERIFY2(text.contains(u"crptBad"_s) && text.contains(message), qPrintable(text));
    }
}

// Layout works in twips, so a font's pixel size is its point size times 20: 8.75 points give 175.
void tst_reportengine::missingFontFallsBack()
{
    Font font;
    font.name = u"No Such Family"_s;
    font.size = 8.75;
    const QFont shown = qtFont(font);
    QCOMPARE(QFontInfo(shown).family(), QString::fromLatin1(defaultFontFamily));
    QCOMPARE(shown.pixelSize(), 175);
    font.name = QString::fromLatin1(defaultFontFamily);
    // At a width of 2000 both texts fit on one line, and their height has to come from the font
    // and not from the letters used.
    QCOMPARE(wrappedHeight(font, 2000, u"one line"_s), wrappedHeight(font, 2000, u"x"_s));
    // 600 twips are only 30 points, too narrow for the text, which has to take more than twice the
    // height of a single line.
    QVERIFY(wrappedHeight(font, 600, u"a text that wraps over lines"_s)
            > 2 * wrappedHeight(font, 600, u"x"_s));
}

void tst_reportengine::viewerPagesZoomsPrintsAndExports()
{
    support::Fixture fixture;
    const auto report = fixtureReport(fixture.db());
    // Declared after the report, so it is destroyed first and never outlives the report it was
    // given by pointer.
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.setReport(report.get());
    viewer.show();
    // Buttons and labels are found by object name; renaming one in the viewer makes findChild
    // return null and the test crash.
    const auto button = [&viewer](const QString &name) {
        return viewer.findChild<QToolButton *>(name);
    };
    const auto label = [&viewer] { return viewer.findChild<QLabel *>(u"pageLabel"_s)->text(); };
    // The first page shows at once; the pages are counted after it.
    QCOMPARE(label(), u"Page 1 of ..."_s);
    // Has to be checked before the next line, which runs the event loop and so lets the counting
    // finish.
    QVERIFY(!report->knownPageCount());
    QTRY_COMPARE(label(), u"Page 1 of 3"_s);
    QVERIFY(!button(u"previousPage"_s)->isEnabled());
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (!screenshots.isEmpty())
        QVERIFY(viewer.grab().save(QDir(screenshots).filePath(u"report-viewer.png"_s)));

    // currentPage() counts from 0 while the label counts from 1: the second page is 1 here, and
    // the last one reads as page 3 of 3.
    button(u"nextPage"_s)->click();
    QCOMPARE(viewer.currentPage(), 1);
    button(u"lastPage"_s)->click();
    QCOMPARE(label(), u"Page 3 of 3"_s);
    QVERIFY(!button(u"nextPage"_s)->isEnabled());
    button(u"firstPage"_s)->click();
    QCOMPARE(viewer.currentPage(), 0);

    auto *page = viewer.findChild<QScrollArea *>()->widget();
    // The size at the zoom the viewer starts with, which has to be 100% for the doubling below to
    // hold. One pixel either way is left for rounding.
    const QSize whole = page->size();
    viewer.findChild<QComboBox *>(u"zoom"_s)->setCurrentText(u"200%"_s);
    QVERIFY(qAbs(page->width() - 2 * whole.width()) <= 1);
    QVERIFY(qAbs(page->height() - 2 * whole.height()) <= 1);

    fixture.printer().chooseAnswer = false; // the printer dialog cancelled
    button(u"print"_s)->click();
    // A cancelled dialog must not leave a print job behind.
    QVERIFY(fixture.printer().pagedCounts.isEmpty());
    fixture.printer().chooseAnswer = true;
    button(u"print"_s)->click();
    // One job of three pages: the cancelled try has added none.
    QCOMPARE(fixture.printer().pagedCounts, QList<int>{3});

    const QString pdf = QDir(fixture.folder()).filePath(u"register.pdf"_s);
    // Planned before the click, because the export asks for its file name while the click is being
    // handled.
    fixture.messages().planFile(pdf);
    button(u"exportPdf"_s)->click();
    QCOMPARE(support::pdfPageCount(pdf), 3);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Export"_s}); // the file dialog alone
}

// Every template in the program's template folder loads and holds the objects that its
// windows, layouts and feeders set or read.
void tst_reportengine::everyShippedTemplateHoldsItsObjects()
{
    // Undoes what init() set, since this test is about the templates the program ships and not the
    // test ones.
    setTemplateFolder({});
    // A template's objects that its window, layouts and feeders name, added with each of them.
    QStringList grid{u"linGridLeft"_s, u"fldColTotal11"_s, u"fldColTotal12"_s};
    // Twelve slots, each with a heading, a field and a rule, such as txtColHead1, fldCol1 and
    // linColRule1.
    for (int k = 1; k <= 12; ++k) {
        for (const QString &prefix : {u"txtColHead"_s, u"fldCol"_s, u"linColRule"_s})
            grid << prefix + QString::number(k);
    }
    for (int k = 1; k <= 4; ++k)
        grid << u"linGridRule"_s + QString::number(k);
    const QStringList heading{
        u"txtCompanyName"_s, u"txtAddress"_s, u"txtReportHeading"_s, u"pctLogo"_s};
    QStringList headerPairs;
    // Each entry stands for a value and its label: Date gives txtDate and txtDateLabel.
    for (const QString &pair : {u"Date"_s, u"Time"_s, u"SlNo"_s, u"Ref"_s, u"Name"_s, u"Age"_s})
        headerPairs << u"txt"_s + pair << u"txt"_s + pair + u"Label"_s;
    QStringList halfSheetBill;
    // The same names are asked of both copies, written as a path such as Subreport1/txtTotal,
    // which the holds function below takes apart.
    for (const QString &copy : {u"Subreport1"_s, u"Subreport2"_s}) {
        for (const QString &object : {u"txtCompanyName"_s,
                                      u"txtAddress"_s,
                                      u"txtAddressPhone"_s,
                                      u"txtDate"_s,
                                      u"txtTime"_s,
                                      u"txtSlNo"_s,
                                      u"txtName"_s,
                                      u"txtAge"_s,
                                      u"txtSex"_s,
                                      u"txtAddress1"_s,
                                      u"txtAddress2"_s,
                                      u"txtAddress3"_s,
                                      u"txtTotal"_s,
                                      u"txtTotalInWords"_s,
                                      u"txtUserName"_s})
            halfSheetBill << copy + u"/"_s + object;
    }
    // Asked of the first copy only; the second is not required to have them.
    halfSheetBill << u"Subreport1/txtUHIDLabel"_s << u"Subreport1/txtUHID"_s;
    const QStringList visitBlock{u"txtRegNo"_s,
                                 u"txtSnoYear"_s,
                                 u"txtName"_s,
                                 u"txtAdd1"_s,
                                 u"txtAdd2"_s,
                                 u"txtAdd3"_s,
                                 u"txtDisease"_s,
                                 u"txtDate"_s,
                                 u"txtTime"_s,
                                 u"txtSex"_s,
                                 u"txtAge"_s};
    // The record card's twelve texts, on each of its three templates.
    QStringList recordCard;
    for (const QString &object : {u"SlNo"_s,
                                  u"Name"_s,
                                  u"Address1"_s,
                                  u"Address2"_s,
                                  u"Address3"_s,
                                  u"Date"_s,
                                  u"Time"_s,
                                  u"Sex"_s,
                                  u"Age"_s,
                                  u"MonthlySlNo"_s,
                                  u"UHID"_s,
                                  u"FHName"_s})
        recordCard << u"txt"_s + object;
    QStringList indoorTicket;
    // These texts are on the ticket twice, the second time with a 2 at the end: txtName and
    // txtName2. Those of the next loop are there once.
    for (const QString &object : {u"IPDNo"_s,
                                  u"RegNo"_s,
                                  u"Unit"_s,
                                  u"Room"_s,
                                  u"Name"_s,
                                  u"FHName"_s,
                                  u"Age"_s,
                                  u"Sex"_s,
                                  u"Address"_s})
        indoorTicket << u"txt"_s + object << u"txt"_s + object + u'2';
    for (const QString &object : {u"Category"_s,
                                  u"Amount"_s,
                                  u"AdmTime"_s,
                                  u"AdmDate"_s,
                                  u"ProvisionalDiagnosis"_s,
                                  u"Result"_s,
                                  u"Blank1"_s,
                                  u"Blank2"_s,
                                  u"Blank3"_s,
                                  u"Blank4"_s})
        indoorTicket << u"txt"_s + object;
    QStringList registerObjects{u"linLeftBorder"_s,
                                u"txtTitleCompany"_s,
                                u"txtTitleReport"_s,
                                u"picLogo"_s,
                                u"Subreport1"_s,
                                u"txtSummary1"_s,
                                u"fldSummary1"_s,
                                u"txtSummary2"_s,
                                u"fldSummary2"_s};
    for (int k = 1; k <= 12; ++k) {
        for (const QString &prefix : {u"txtHeading"_s, u"fldColumn"_s, u"linColumn"_s})
            registerObjects << prefix + QString::number(k);
    }
    // The prefix decides the endings: linRule goes with 1 to 4, the two totals with A and B, as in
    // fldTotal11A.
    for (const QString &name : {u"linRule"_s, u"fldTotal11"_s, u"fldTotal12"_s}) {
        for (const QString &suffix : name.startsWith(u"lin"_s)
                                         ? QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}
                                         : QStringList{u"A"_s, u"B"_s})
            registerObjects << name + suffix;
    }
    // From a template's name to the objects it must have. An empty list asks only that the
    // template loads. A window that starts to use another object needs its name added here, or a
    // missing one shows only when the window runs.
    const QHash<QString, QStringList> named{
        {u"crptOutdoorRegister"_s, registerObjects},
        {u"crptOutdoorRegisterCategory"_s, registerObjects},
        {u"crptReceipt"_s,
         heading + grid + headerPairs
             + QStringList{u"txtUHIDLabel"_s,
                           u"txtUHID"_s,
                           u"txtEmergency"_s,
                           u"txtAddressLabel"_s,
                           u"txtAddress1"_s,
                           u"txtAddress2"_s,
                           u"txtAddress3"_s,
                           u"linGridRule5"_s,
                           u"txtExtraCaption"_s,
                           u"fldExtraValue"_s}},
        {u"crptReceiptFinalBillA4Half"_s,
         heading + grid
             + QStringList{u"txtCompanyAddress2"_s,
                           u"txtPrintDate"_s,
                           u"txtBillDate"_s,
                           u"txtBillNo"_s,
                           u"txtDate"_s,
                           u"txtTime"_s,
                           u"txtRef"_s,
                           u"txtName"_s,
                           u"txtNameLabel"_s,
                           u"txtAge"_s,
                           u"txtAgeLabel"_s,
                           u"txtSex"_s,
                           u"txtUHID"_s,
                           u"txtReference"_s,
                           u"txtBedNo"_s,
                           u"txtOPDNo"_s,
                           u"txtReceipt"_s,
                           u"txtRefund"_s,
                           u"txtDiscount"_s,
                           u"txtBillAmount"_s,
                           u"txtAmountInWords"_s,
                           u"txtExtraCaption"_s,
                           u"fldExtraValue"_s}},
        {u"crptList"_s,
         heading + grid
             + QStringList{u"linGridRule5"_s,
                           u"linGridRule6"_s,
                           u"fldColSecondTotal11"_s,
                           u"fldColSecondTotal12"_s,
                           u"txtSubHeading"_s,
                           u"GroupHeaderSection1"_s,
                           u"GroupFooterSection1"_s}},
        // Each copy of the half-sheet bill is a subreport: "copy/object".
        {u"crptBillA4HalfSingle"_s, halfSheetBill},
        {u"crptPrescription"_s, {}},
        {u"crptDischargeTicket"_s,
         {u"txtRegNo"_s,
          u"txtBed"_s,
          u"txtName"_s,
          u"txtAge"_s,
          u"txtSex"_s,
          u"txtAdd1"_s,
          u"txtAdd2"_s,
          u"txtAdd3"_s,
          u"txtPin"_s,
          u"txtPhone"_s,
          u"txtAdmissionDate"_s,
          u"txtDischargeDate"_s,
          u"txtSpare"_s,
          u"txtDiagnosis"_s,
          u"txtConsultant"_s,
          u"txtReferredBy"_s,
          u"txtCaseSummary"_s,
          u"txtTreatmentGiven"_s,
          u"txtInvestigation"_s,
          u"txtConditionDischarge"_s,
          u"txtTreatmentAdvised"_s}},
        {u"crptPatientRecord2"_s,
         visitBlock + QStringList{u"txtMedicines"_s, u"txtPrescriptionDays"_s, u"txtDoctor"_s}},
        {u"crptQuestionairry"_s, visitBlock},
        {u"crptPatientRecord1"_s, recordCard},
        {u"crptLetterHeadTolgarth"_s, recordCard},
        {u"crptPatientRecordGeneral"_s, recordCard},
        {u"crptOutdoorBrisvaneTicket"_s,
         {u"fldName"_s,
          u"txtFemale"_s,
          u"txtMale"_s,
          u"txtNew"_s,
          u"txtOld"_s,
          u"txtFree"_s,
          u"txtCategory"_s,
          u"txtFee"_s,
          u"txtUnit"_s,
          u"txtDay1"_s,
          u"txtDay2"_s,
          u"txtDay3"_s}},
        {u"crptFreeDrugForm"_s, {u"fldName"_s, u"fldFHName"_s, u"txtCategory"_s, u"txtUnit"_s}},
        {u"crptIndoorTicketBrisvane"_s, indoorTicket},
        {u"crptIndoorPatientRegister"_s,
         heading + QStringList{u"Subreport1"_s, u"Subreport2"_s, u"Subreport3"_s}},
        {u"crptIndoorPatientRegisterBrisvane"_s,
         QStringList{u"txtCompanyName"_s, u"txtAddress"_s, u"txtReportHeading"_s}},
        {u"crptTrevascoRestaurant"_s, {u"DetailSection1"_s}},
    };
    // A path with one slash is an object within a subreport. Any other name may be an object or a
    // section, as GroupHeaderSection1 is in the list, so both are tried.
    const auto holds = [](Report &report, const QString &path) {
        const QStringList parts = path.split(u'/');
        if (parts.size() == 2)
            return report.subreport(parts.at(0)).hasObject(parts.at(1));
        const auto &sections = report.definition().sections;
        return report.hasObject(path)
               || std::any_of(sections.cbegin(), sections.cend(), [&path](const Section &section) {
                      return section.name == path;
                  });
    };
    const QStringList shipped = shippedTemplates();
    for (const auto &name : shipped) {
        // Every shipped template is opened, also one without an entry in named: value() then gives
        // an empty list and loading is the whole check.
        auto report = Report::open(name);
        for (const auto &object : named.value(name))
            QVERIFY2(holds(*report, object), qPrintable(name + u": "_s + object));
    }
    // The other direction: a misspelt or outdated key in named would otherwise never be looked up,
    // and its objects would go unchecked.
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        QVERIFY2(shipped.contains(it.key()), qPrintable(it.key()));
}

namespace {

// Register rows of a name that wraps now and then, the day (the group) changing every
// `perGroup` rows, amounts times `factor`.
Rows registerRows(int count, int perGroup, double factor, bool spooled)
{
    QStringList columns;
    for (int i = 1; i <= 12; ++i)
        columns << u"Col"_s + QString::number(i);
    QList<QVariantList> values;
    for (int i = 0; i < count; ++i) {
        // Every ninth row, starting with row 0, has the long name, so lines of two heights are
        // mixed and page breaks do not fall at a regular count of rows.
        const QString name =
            i % 9 == 0 ? u"A NAME LONG ENOUGH TO TAKE TWO LINES %1"_s.arg(i) : u"NAME %1"_s.arg(i);
        // Whole-number division makes the groups: with 17 to a group, rows 0 to 16 are Day 0 and
        // row 17 starts Day 1. The amount grows with the row, so a sum that misses or repeats a
        // row with an amount comes out wrong.
        values << QVariantList{QString::number(i),
                               {},
                               u"Day %1"_s.arg(i / perGroup),
                               name,
                               {},
                               {},
                               {},
                               {},
                               {},
                               {},
                               factor * i,
                               1.0};
    }
    return spooled ? Rows::spooled(columns, values) : Rows{columns, values};
}

// Turns a page into one line per object, with its name, place and text, so that two pages can be
// compared and a difference read in the test's output.
QStringList pageText(const Page &page)
{
    QStringList lines;
    for (const auto &placed : page.objects) {
        // The text is filled in last: each arg() call searches the string made so far, and a text
        // holding something like %2 would otherwise be taken for a place to fill.
        lines << u"%1 %2,%3 %4,%5 %6"_s.arg(placed.source->name)
                     .arg(placed.rect.left())
                     .arg(placed.rect.top())
                     .arg(placed.line.y1())
                     .arg(placed.line.y2())
                     .arg(placed.text);
    }
    return lines;
}

// The footer is switched on to print the groups' sums, and the name's column is let grow so that
// the long names of registerRows take a second line.
std::unique_ptr<Report> registerReport()
{
    auto report = Report::open(u"crptEngineRegister"_s);
    report->section(u"GroupFooterSection1"_s).setSuppressed(false);
    report->object(u"fldColumn4"_s).setCanGrow(true);
    return report;
}

} // namespace

void tst_reportengine::pagesMadeOneAtATimeMatchTheWhole_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perGroup");
    QTest::addColumn<bool>("spooled");
    // 240 rows in groups of 17 make 15 groups, the last with two rows, so footers fall at many
    // different places on the pages.
    QTest::newRow("short groups") << 240 << 17 << false;
    // Groups longer than the rows a spool keeps at hand, their footers' sums on pages made
    // from a start within the group.
    QTest::newRow("spooled, long groups") << 1500 << 700 << true;
}

// Every page made on its own, in any order, from the page starts a run noted, is the page the
// whole run makes: group footers with their sums, a grown line and a group header kept with its
// rows included; other rows bound then show their own sums.
void tst_reportengine::pagesMadeOneAtATimeMatchTheWhole()
{
    QFETCH(int, count);
    QFETCH(int, perGroup);
    QFETCH(bool, spooled);
    auto report = registerReport();
    report->bind(1, registerRows(count, perGroup, 10.0, spooled));
    const QList<Page> whole = report->pages();
    // The pages picked below go up to index 4 and back from the last, so a short report would not
    // test what is meant.
    QVERIFY(whole.size() > 5);
    QCOMPARE(report->pageCount(), whole.size());
    report->setOrientation(report->orientation()); // a change forgets the starts noted
    const int last = int(whole.size()) - 1;
    // Page 3 comes first, when no start is known and the pages before it have to be run through;
    // later pages are reached forwards and backwards, and page 3 once more at the end.
    for (const int index : {3, 0, last, 1, last - 1, 2, 4, 3}) {
        QCOMPARE(pageText(report->page(index)), pageText(whole.at(index)));
    }
    // A page past the end is empty and no error, and asking for it must not change the page count.
    QCOMPARE(report->page(last + 1).objects.size(), 0);
    QCOMPARE(report->pageCount(), whole.size());

    // Only the factor changes, so names, groups and page breaks stay as they were, and sums kept
    // from the earlier rows would show up as a difference from the fresh report.
    report->bind(1, registerRows(count, perGroup, 3.0, spooled));
    auto fresh = registerReport();
    fresh->bind(1, registerRows(count, perGroup, 3.0, spooled));
    for (const int index : {last, 0, last - 1})
        QCOMPARE(pageText(report->page(index)), pageText(fresh->page(index)));
    // Makes sure that the factor can be seen on the last page; if it read the same for both
    // factors, the comparison with the fresh report would prove nothing.
    QVERIFY(pageText(report->page(last)) != pageText(whole.at(last)));
}

HOSPITAL_TEST(tst_reportengine)
#include "tst_reportengine.moc"
