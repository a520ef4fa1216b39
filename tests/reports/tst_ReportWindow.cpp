/*
 * Drives ReportWindow through a small subclass over a test template and checks its building,
 * showing, printing and failing. Rows go into the crptFields scratch table first; building the
 * window then binds them, and the result is read from the viewer, the recorded printer or the
 * fixture's messages. The template folder has to be set before a window is built, which init does
 * for each test.
 */
#include <platform/print/printer.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/reportengine/viewer.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::reportengine;

namespace {

// A report window over the engine's test template: it binds crptFields and runs the extra
// steps a test gives it.
class TestReportWindow final : public reports::ReportWindow
{
public:
    using Steps = std::function<void(Report &)>;

    // The first name is the one error messages end with ("in module:frmRptTest"), the second is
    // the template.
    explicit TestReportWindow(Steps steps = {})
        : ReportWindow(u"frmRptTest"_s, u"crptEngineTest"_s)
        , m_steps(std::move(steps))
    {
        // The window takes its title from this object's text, so the title is empty until
        // buildReport has set the heading. The same text names the print job.
        setCaptionObject(u"txtReportHeading"_s);
    }

    int builds = 0;

protected:
    // The extra steps come last, so a step that throws does so after the heading is set and the
    // rows are bound. The rows bound here as 1 are those read back with report().rows(1).
    void buildReport() override
    {
        ++builds;
        report().object(u"txtReportHeading"_s).setText(u"Lines of the day"_s);
        bindScratch(1, ScratchTable::Fields);
        if (m_steps)
            m_steps(report());
    }

private:
    Steps m_steps;
};

// Counts from 1, so the written order can be checked later: a count of 3 gives "1", "2" and "3" in
// Col1, each with `text` in Col5.
QList<ScratchLine> numberedLines(const QString &text, int count)
{
    QList<ScratchLine> lines;
    for (int i = 1; i <= count; ++i)
        lines << ScratchLine{{QString::number(i), u"Ward"_s, u"01/06/2026"_s, {}, text}, double(i)};
    return lines;
}

} // namespace

class tst_ReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buildThenShowBuildsOnce();
    void viewerFillsTheWindow();
    void printHiddenPrintsThePages();
    void noPrinterOffersTheScreen_data();
    void noPrinterOffersTheScreen();
    void failedBuildIsToldAndClosesTheWindow();
    void eachConnectionBindsOnlyItsRows();
};

void tst_ReportWindow::init()
{
    setTemplateFolder(support::testSource(u"platform/data/templates"_s));
}

void tst_ReportWindow::cleanup()
{
    setTemplateFolder({});
}

// Two explicit builds and two shows share one build. Building again on a later show would raise
// `builds` above 1.
void tst_ReportWindow::buildThenShowBuildsOnce()
{
    support::Fixture fixture;
    appendScratch(fixture.db(), ScratchTable::Fields, numberedLines(u"Dressing"_s, 3));
    TestReportWindow window;
    QCOMPARE(window.windowTitle(), QString());
    QVERIFY(window.build());
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    window.hide();
    window.show();
    QVERIFY(window.build());

    QCOMPARE(window.builds, 1);
    QCOMPARE(window.windowTitle(), u"Lines of the day"_s);
    auto *viewer = window.findChild<ReportViewer *>(u"CRViewer91"_s);
    QVERIFY(viewer);
    QCOMPARE(viewer->report(), &window.report());
    QCOMPARE(viewer->pageCount(), 1);
    // Polled while events are processed, since the label may be filled later than the page count.
    QTRY_COMPARE(window.findChild<QWidget *>(u"pageLabel"_s)->property("text").toString(),
                 u"Page 1 of 1"_s);
}

void tst_ReportWindow::viewerFillsTheWindow()
{
    support::Fixture fixture;
    TestReportWindow window;
    window.resize(640, 480);
    window.show();
    auto *viewer = window.findChild<ReportViewer *>(u"CRViewer91"_s);
    // One size above and one below the starting 640 by 480, so the viewer has to follow both
    // growing and shrinking.
    for (const QSize size : {QSize(900, 700), QSize(300, 200)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(viewer->geometry(), window.rect());
    }
}

void tst_ReportWindow::printHiddenPrintsThePages()
{
    support::Fixture fixture;
    print::RecordingPrinter recorder(fixture.folder());
    print::setPrinter(&recorder);
    appendScratch(fixture.db(), ScratchTable::Fields, numberedLines(u"Dressing"_s, 60));

    // Allocated with new and not deleted here, because printHidden disposes of the window when it
    // is not kept on the screen.
    auto *window = new TestReportWindow;
    QVERIFY(reports::ReportWindow::printHidden(window));

    QCOMPARE(recorder.pagedNames, QStringList{u"Lines of the day"_s});
    // The number of pages is checked twice, as told to the printer and as counted in the PDF the
    // recorder wrote. Sixty lines take four pages; the three lines of the first test fit on one.
    QCOMPARE(recorder.pagedCounts, QList<int>{4});
    QCOMPARE(support::pdfPageCount(QDir(fixture.folder()).filePath(u"pages1.pdf"_s)), 4);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_ReportWindow::noPrinterOffersTheScreen_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("declined") << false;
}

// Without a printer the document is offered on the screen, from where it is saved as PDF.
void tst_ReportWindow::noPrinterOffersTheScreen()
{
    QFETCH(bool, shown);
    support::Fixture fixture;
    fixture.printer().printerInstalled = false;
    fixture.messages().planAnswer(shown ? ui::Answer::Yes : ui::Answer::No);
    appendScratch(fixture.db(), ScratchTable::Fields, numberedLines(u"Dressing"_s, 60));
    // QPointer turns null when the window is destroyed, so the test can ask whether it still
    // exists without touching freed memory.
    QPointer<TestReportWindow> window = new TestReportWindow;
    // The result is false for both answers, since showing the document on the screen does not
    // count as printing it.
    QVERIFY(!reports::ReportWindow::printHidden(window));
    QCOMPARE(fixture.messages().shown.size(), 1);
    const auto &told = fixture.messages().shown.first();
    QCOMPARE(told.buttons, ui::Buttons::YesNo);
    QVERIFY2(told.text.startsWith(u"No printer is installed"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(u"saved as a PDF file"_s), qPrintable(told.text));
    // Declining has destroyed the window by the time the call returns; accepting keeps it, and
    // closing it later destroys it.
    QCOMPARE(!window.isNull(), shown);
    if (!shown)
        return;
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<platform::reportengine::ReportViewer *>()->pageCount(), 4);
    window->close();
    QTRY_VERIFY(window.isNull());
}

void tst_ReportWindow::failedBuildIsToldAndClosesTheWindow()
{
    support::Fixture fixture;
    // The template has no such object, so asking for it makes the build fail. The failure is tried
    // on both ways in, printHidden and show, and each adds one message.
    const auto failing = [](Report &report) { report.object(u"txtNoSuchHeading"_s).setText({}); };
    QVERIFY(!reports::ReportWindow::printHidden(new TestReportWindow(failing)));
    QVERIFY(fixture.printer().pagedNames.isEmpty());
    QCOMPARE(fixture.messages().shown.size(), 1);
    const auto &shown = fixture.messages().shown.first();
    QCOMPARE(shown.icon, ui::Icon::Critical);
    QVERIFY2(shown.text.contains(u"has no object txtNoSuchHeading"_s), qPrintable(shown.text));
    QVERIFY2(shown.text.endsWith(u"in module:frmRptTest"_s), qPrintable(shown.text));

    QPointer<TestReportWindow> window = new TestReportWindow(failing);
    window->show();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(fixture.messages().shown.size(), 2);
    // A failed build may not leave an override cursor behind, which would stay on for the whole
    // application.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Two workstations fill crptFields at the same time; each window binds only the rows of its
// own connection, in the order they were written.
void tst_ReportWindow::eachConnectionBindsOnlyItsRows()
{
    support::Fixture fixture;
    QStringList otherRows;
    support::Workstation other(fixture.config(), u"other"_s, [&otherRows](const QSqlDatabase &db) {
        emptyScratch(db, ScratchTable::Fields);
        // One call per row, here and for the own rows below, lets the writes of the two
        // connections fall between each other.
        for (const auto &line : numberedLines(u"other"_s, 15))
            appendScratch(db, ScratchTable::Fields, {line});
        otherRows = support::columnTexts(readScratch(db, ScratchTable::Fields), u"Col5"_s);
    });
    other.start();
    emptyScratch(fixture.db(), ScratchTable::Fields);
    for (const auto &line : numberedLines(u"own"_s, 15))
        appendScratch(fixture.db(), ScratchTable::Fields, {line});
    // otherRows is filled by the other workstation's function, so it may be read only after this
    // wait has succeeded.
    QVERIFY(other.wait(60000));
    QCOMPARE(other.failure, QString());

    TestReportWindow window;
    QVERIFY(window.build());
    const Rows &bound = window.report().rows(1);
    QStringList numbers;
    for (int i = 1; i <= 15; ++i)
        numbers << QString::number(i);
    // Fifteen rows tell the written order from a sort by text, which would put "10" right after
    // "1".
    QCOMPARE(support::columnTexts(bound, u"Col1"_s), numbers);
    QCOMPARE(support::columnTexts(bound, u"Col5"_s), QStringList(15, u"own"_s));
    QCOMPARE(otherRows, QStringList(15, u"other"_s));
}

HOSPITAL_TEST(tst_ReportWindow)
#include "tst_ReportWindow.moc"
