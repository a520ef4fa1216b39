#include <core/text/text_format.h>
#include <platform/print/fixed_pitch.h>
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/template.h>
#include <platform/settings/home.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/pdf_reading.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The PDF files as their readers take them: the fixed-pitch page's columns in its picture, the
// names in its text layer as typed, the picture Qt draws, each file its owner's alone.
class tst_printer : public QObject
{
    Q_OBJECT

private slots:
    void columnsKeepTheirPlaces_data();
    void columnsKeepTheirPlaces();
    void namesReadAsTyped_data();
    void namesReadAsTyped();
    void textLayerLeavesThePicture();
    void filesAreTheirOwnersAlone_data();
    void filesAreTheirOwnersAlone();
    void printDialogProposesTheDocument();
};

namespace {

// A fixed-pitch line as the reports write it: the name padded to its column between bars.
QString registerLine(const QString &name)
{
    return u"| 1 |"_s + core::PadString(name, 20) + u"|"_s + core::StrAlign(u"100.00"_s, 10, u"R"_s)
           + u" | Cash |"_s;
}

void addNames()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Devanagari") << u"राम शर्मा"_s;
    QTest::newRow("Devanagari, vowel sign before its consonant") << u"किशोर कुमार"_s;
    QTest::newRow("Tamil") << u"ராமன்"_s;
    QTest::newRow("Tamil, two-part vowel sign") << u"கோபால் சுப்ரமணியன்"_s;
}

bool ownersAlone(const QString &path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    return (permissions & others) == 0 && permissions.testFlag(QFileDevice::ReadOwner);
}

std::unique_ptr<reportengine::Report> reportHeaded(const QString &heading)
{
    reportengine::setTemplateFolder(support::testSource(u"platform/data/templates"_s));
    auto report = reportengine::Report::open(u"crptEngineTest"_s);
    reportengine::setTemplateFolder({});
    report->object(u"txtReportHeading"_s).setText(heading);
    return report;
}

// The line of pdftotext's page that holds the text.
QString lineHolding(const QString &page, const QString &text)
{
    for (const QString &line : page.split(u'\n')) {
        if (line.contains(text))
            return line;
    }
    return {};
}

} // namespace

void tst_printer::columnsKeepTheirPlaces_data()
{
    addNames();
}

// On the page's picture the bars after the name stand where they stand on a line of Latin
// letters (the name's words were set in their script's font, with the blanks and bars beside
// them, and pulled the line left).
void tst_printer::columnsKeepTheirPlaces()
{
    QFETCH(QString, name);
    support::Fixture fixture;
    const QString pdf = QDir(fixture.folder()).filePath(u"text.pdf"_s);
    const QString text = registerLine(u"Ram Sharma"_s) + u"\n\n"_s + registerLine(name);
    QVERIFY(print::writeTextPdf(text, pdf, false));
    const QImage picture = support::pdfPicture(pdf, 1, 150);
    QVERIFY(!picture.isNull());
    const QList<QRect> bands = support::inkBands(picture);
    QCOMPARE(bands.size(), 2);
    const int bar = bands.at(0).height() - 2; // a bar spans the fixed-pitch line
    const QList<int> latin = support::tallStrokes(picture, bands.at(0), bar);
    QCOMPARE(latin.size(), 5);
    QCOMPARE(support::tallStrokes(picture, bands.at(1), bar), latin);
}

void tst_printer::namesReadAsTyped_data()
{
    addNames();
}

// pdftotext finds the name as it was typed in the fixed-pitch page and in the report engine's
// page (letters made of several characters were left out, a vowel sign written before its
// consonant came first), and -layout keeps the columns after it under those of a Latin line.
void tst_printer::namesReadAsTyped()
{
    QFETCH(QString, name);
    support::Fixture fixture;
    const QString text = QDir(fixture.folder()).filePath(u"text.pdf"_s);
    QVERIFY(print::writeTextPdf(
        registerLine(u"Ram Sharma"_s) + u'\n' + registerLine(name), text, false, u"Register"_s));
    QVERIFY2(support::pdfText(text).contains(name), qPrintable(support::pdfText(text)));
    const QString layout = support::pdfText(text, true);
    const QString latin = lineHolding(layout, u"Ram Sharma"_s);
    const QString indic = lineHolding(layout, name);
    QVERIFY2(!indic.isEmpty(), qPrintable(layout));
    QCOMPARE(indic.indexOf(u"100.00"_s), latin.indexOf(u"100.00"_s));
    QCOMPARE(indic.indexOf(u"Cash"_s), latin.indexOf(u"Cash"_s));

    const QString pages = QDir(fixture.folder()).filePath(u"pages.pdf"_s);
    QVERIFY(print::writePagesPdf(reportengine::pagedDocument(*reportHeaded(u"Patient "_s + name)),
                                 pages));
    QVERIFY2(support::pdfText(pages).contains(u"Patient "_s + name),
             qPrintable(support::pdfText(pages)));
}

// The text layer changes nothing of what is drawn: the page reads as Qt's own writer draws it.
void tst_printer::textLayerLeavesThePicture()
{
    support::Fixture fixture;
    const auto report = reportHeaded(u"राम शर्मा, किशोर कुमार, ராமன், கோபால்"_s);
    const print::PagedDocument document = reportengine::pagedDocument(*report);
    const QString layered = QDir(fixture.folder()).filePath(u"layered.pdf"_s);
    QVERIFY(print::writePagesPdf(document, layered));
    const QString plain = QDir(fixture.folder()).filePath(u"plain.pdf"_s);
    {
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(plain);
        device.setFullPage(true);
        device.setPageLayout(
            QPageLayout(QPageSize(document.paper / 1440.0, QPageSize::Inch),
                        document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF()));
        QPainter painter(&device);
        painter.scale(device.resolution() / 1440.0, device.resolution() / 1440.0);
        document.paintPage(painter, 0);
    }
    QVERIFY(!support::pdfText(plain).contains(u"शर्मा"_s)); // what the layer mends
    const QImage picture = support::pdfPicture(layered, 1, 100);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture, support::pdfPicture(plain, 1, 100));
}

void tst_printer::filesAreTheirOwnersAlone_data()
{
    QTest::addColumn<bool>("pages");
    QTest::addColumn<bool>("existing");
    QTest::newRow("fixed-pitch text, new file") << false << false;
    QTest::newRow("fixed-pitch text over a file others could read") << false << true;
    QTest::newRow("report engine's pages, new file") << true << false;
    QTest::newRow("report engine's pages over a file others could read") << true << true;
}

void tst_printer::filesAreTheirOwnersAlone()
{
    QFETCH(bool, pages);
    QFETCH(bool, existing);
    support::Fixture fixture;
    const QString pdf = QDir(fixture.folder()).filePath(u"report.pdf"_s);
    if (existing) {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(old.setPermissions(old.permissions() | QFileDevice::ReadOther));
    }
    const bool written =
        pages ? print::writePagesPdf(reportengine::pagedDocument(*reportHeaded(u"Ram"_s)), pdf)
              : print::writeTextPdf(u"Name : Ram"_s, pdf, false);
    QVERIFY(written);
    QVERIFY(ownersAlone(pdf));
    QCOMPARE(support::pdfPageCount(pdf), 1);
    QCOMPARE(QDir(fixture.folder()).entryList({u"*.pdf*"_s}, QDir::Files), {u"report.pdf"_s});
}

// "Print to File" proposes the document's name in the home folder, where the print dialog
// proposed print.pdf in the user's own home.
void tst_printer::printDialogProposesTheDocument()
{
    support::Fixture fixture;
    QPrinter device;
    print::proposePdfFile(device, u"Outdoor Register 2026-12-01 to 2026-12-31"_s);
    QCOMPARE(device.docName(), u"Outdoor Register 2026-12-01 to 2026-12-31"_s);
    QPrintDialog dialog(&device);
    dialog.show();
    auto *file = dialog.findChild<QLineEdit *>(u"filename"_s);
    QVERIFY(file);
    QCOMPARE(file->text(),
             QDir(settings::home()).filePath(u"Outdoor Register 2026-12-01 to 2026-12-31.pdf"_s));
}

HOSPITAL_TEST(tst_printer)
#include "tst_printer.moc"
