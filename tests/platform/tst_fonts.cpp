#include <platform/print/columns.h>
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/template.h>
#include <platform/ui/fonts.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/pdf_reading.h>
#include <support/registry.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using namespace platform;

// Names in the Indian scripts, which DejaVu Sans lacks, on the screen and in the PDFs: drawn
// in the scripts' own fonts, while DejaVu Sans stays the font of everything else.
class tst_fonts : public QObject
{
    Q_OBJECT

private slots:
    void windowsAndPagesUseDejaVuSans();
    void namesShowOnTheScreen_data();
    void namesShowOnTheScreen();
    void namesReachThePdfs_data();
    void namesReachThePdfs();
    void columnsTakeWholeLetters_data();
    void columnsTakeWholeLetters();
};

namespace {

void addNames()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Devanagari") << u"राम कुमार"_s;
    QTest::newRow("Tamil") << u"கமலா"_s;
}

} // namespace

void tst_fonts::windowsAndPagesUseDejaVuSans()
{
    QCOMPARE(QFontInfo(QApplication::font()).family(), u"DejaVu Sans"_s);
    QCOMPARE(QString::fromLatin1(reportengine::defaultFontFamily), u"DejaVu Sans"_s);
}

void tst_fonts::namesShowOnTheScreen_data()
{
    addNames();
}

// Every character of the name has a glyph, from DejaVu Sans or the Noto font of its script:
// none is drawn as the empty box.
void tst_fonts::namesShowOnTheScreen()
{
    QFETCH(QString, name);
    QTextLayout layout(name, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        const auto glyphs = run.glyphIndexes();
        QVERIFY2(!glyphs.contains(0), qPrintable(run.rawFont().familyName()));
        const QString family = run.rawFont().familyName();
        QVERIFY2(family.startsWith(u"Noto Sans"_s, Qt::CaseInsensitive)
                     || family == u"DejaVu Sans"_s,
                 qPrintable(family));
    }
}

void tst_fonts::namesReachThePdfs_data()
{
    addNames();
}

// The report engine's page and the fixed-pitch page, written as PDF, hold the name as text.
void tst_fonts::namesReachThePdfs()
{
    QFETCH(QString, name);
    support::Fixture fixture;
    reportengine::setTemplateFolder(support::testSource(u"platform/data/templates"_s));
    auto report = reportengine::Report::open(u"crptEngineTest"_s);
    reportengine::setTemplateFolder({});
    report->object(u"txtReportHeading"_s).setText(u"Patient "_s + name);
    const QString pages = QDir(fixture.folder()).filePath(u"pages.pdf"_s);
    QVERIFY(print::writePagesPdf(reportengine::pagedDocument(*report), pages));
    QVERIFY2(support::pdfText(pages).contains(name), qPrintable(support::pdfText(pages)));

    const QString text = QDir(fixture.folder()).filePath(u"text.pdf"_s);
    QVERIFY(print::writeTextPdf(u"Name   : "_s + name + u"\nAge    : 40"_s, text, false));
    QVERIFY2(support::pdfText(text).contains(name), qPrintable(support::pdfText(text)));
}

void tst_fonts::columnsTakeWholeLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("piece");
    QTest::newRow("Latin") << u"ABCDEFG"_s << 2 << 3 << u"CDE"_s;
    QTest::newRow("Devanagari") << u"श्री राम शर्मा"_s << 2 << 2 << u"राम"_s;
    QTest::newRow("Tamil vowel sign kept") << u"கமலா ராமன்"_s << 0 << 3 << u"கமலா"_s;
    QTest::newRow("beyond the end") << u"கமலா"_s << 5 << 3 << QString();
}

// A column of a fixed-pitch page takes a letter with its vowel signs whole.
void tst_fonts::columnsTakeWholeLetters()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, count);
    QTEST(print::midColumns(text, from, count), "piece");
}

HOSPITAL_TEST(tst_fonts)
#include "tst_fonts.moc"
