#include "bench_support.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/print/printer.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/registers/RegisterWindow.h>
#include <reports/registers/register_layouts.h>
#include <reports/tables.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <climits>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::reportengine;

namespace {

// Register lines as the outdoor register's feeder writes them: a running number within the
// day, the day, the receipt number, the name (long enough to wrap now and then), sex, age, the
// service, the address, the investigations; the amount and a count. A month of days. With
// `indian`, every name is in Devanagari or Tamil, by turns.
QList<ScratchLine> registerLines(qint64 count, bool indian = false)
{
    QList<ScratchLine> lines;
    lines.reserve(count);
    int day = 0;
    int inDay = 0;
    for (qint64 i = 0; i < count; ++i) {
        const int lineDay = int(i * 30 / count) + 1;
        inDay = lineDay == day ? inDay + 1 : 1;
        day = lineDay;
        const QString name =
            indian ? (i % 2 == 0 ? u"राम शर्मा %1"_s : u"கோபால் சுப்ரமணியன் %1"_s).arg(i)
            : i % 7 == 0 ? u"PATIENT %1 WITH A NAME TOO LONG FOR ONE LINE"_s.arg(i)
                         : u"PATIENT %1"_s.arg(i);
        lines << ScratchLine{{QString::number(inDay),
                              u"%1/06/2026"_s.arg(day, 2, 10, QChar(u'0')),
                              QString::number(100000 + i),
                              name,
                              u"M"_s,
                              u"%1 Y"_s.arg(i % 90),
                              u"DR. REFERRER %1"_s.arg(i % 40),
                              u"STREET %1, CIVIL LINES"_s.arg(i % 500),
                              u"CBC, LFT, KFT"_s,
                              u"OPD"_s},
                             150.5 + double(i % 100),
                             1.0};
    }
    return lines;
}

Rows registerRows(qint64 count)
{
    Rows rows;
    for (int i = 1; i <= 12; ++i)
        rows.columns << u"Col"_s + QString::number(i);
    for (const auto &line : registerLines(count)) {
        QVariantList values;
        for (const auto &text : line.texts)
            values << text;
        values << *line.col11 << *line.col12;
        rows.values << values;
    }
    return rows;
}

// The pages of a register: twelve columns with their rules, day totals and a grand total.
void BM_PaginateRegister(benchmark::State &state)
{
    setTemplateFolder(QStringLiteral(HOSPITAL_ENGINE_TEMPLATES));
    const Rows rows = registerRows(state.range(0));
    int pages = 0;
    for (auto _ : state) {
        auto report = Report::open(u"crptEngineRegister"_s);
        report->section(u"GroupFooterSection1"_s).setSuppressed(false);
        report->object(u"fldColumn4"_s).setCanGrow(true);
        report->bind(1, rows);
        pages = report->pageCount();
    }
    state.counters["pages"] = pages;
}

// The resident memory of the process now, and the most it held since the last reset, in kB.
long statusKb(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &row : status.readAll().split('\n')) {
        if (row.startsWith(field))
            return row.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Starts a measure of memory: what earlier runs freed goes back to the system, and the peak
// starts again from what the process holds now. Returns that.
long startMemoryMeasure()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // resets the peak (VmHWM) to the resident size
    return statusKb("VmRSS:");
}

// The register window of the outdoor register (type 151, edition 3) over the lines a feeder
// left in crptFields, shown and painted once: what the user waits for before page 1 shows.
std::unique_ptr<reports::RegisterWindow> openRegisterWindow()
{
    auto window = std::make_unique<reports::RegisterWindow>(
        reports::RegisterWindowKind::Register,
        reports::RegisterMembers{151, u"01/06/2026 00:00 To 30/06/2026 23:59"_s});
    window->resize(1280, 720);
    window->show();
    benchmark::DoNotOptimize(window->grab()); // the first paint, page 1 drawn
    return window;
}

// The lines written into crptFields as the register's feeder leaves them.
void feedLines(qint64 count, bool indian = false)
{
    setTemplateFolder(QStringLiteral(HOSPITAL_SHIPPED_TEMPLATES));
    core::globals().gintCoCode = 3;
    core::globals().gstrCName = u"City Hospital"_s;
    const QSqlDatabase db =
        bench::filledDatabase(u"reportengine"_s, 0, [](const QSqlDatabase &) {});
    emptyScratch(db, ScratchTable::Fields);
    appendScratch(db, ScratchTable::Fields, registerLines(count, indian));
}

// The register window opened over its lines until its first page is painted.
void BM_RegisterWindowFirstPage(benchmark::State &state)
{
    feedLines(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(openRegisterWindow());
}

// The register window opened, then its pages written as a PDF as Export to PDF writes them (the
// time: the PDF alone); the memory: the most the process took over the whole run.
void BM_RegisterWindowPdf(benchmark::State &state)
{
    feedLines(state.range(0));
    QTemporaryDir dir;
    long growth = 0;
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = startMemoryMeasure();
        auto window = openRegisterWindow();
        state.ResumeTiming();
        print::writePagesPdf(pagedDocument(window->report()), dir.filePath(u"register.pdf"_s));
        state.PauseTiming();
        pages = window->report().pageCount();
        window.reset();
        growth = std::max(growth, statusKb("VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["memory_growth_kB"] = double(growth);
}

// Writes the PDFs of two open register windows in every iteration, the one first in turn, so that
// both meet the machine as it is at that moment: the iteration's time is the measured window's,
// the counters the other's mean milliseconds and the mean ratio of the two.
void pdfsInTurns(benchmark::State &state,
                 reports::RegisterWindow &measured,
                 reports::RegisterWindow &beside,
                 const char *besideCounter,
                 const char *ratioCounter)
{
    QTemporaryDir dir;
    const auto timed = [&dir](reports::RegisterWindow &window) {
        QElapsedTimer clock;
        clock.start();
        print::writePagesPdf(pagedDocument(window.report()), dir.filePath(u"register.pdf"_s));
        return double(clock.nsecsElapsed()) / 1e9;
    };
    bench::timedInTurns(
        state,
        [&] { return timed(measured); },
        [&] { return timed(beside); },
        besideCounter,
        ratioCounter);
}

// The register window's PDF with names in Devanagari and Tamil, whose text layer the file is
// given after Qt wrote it, beside the same register of Latin names, in turns: the time is the
// Indian names', the ratio that of each pair.
void BM_IndianNamesPdf(benchmark::State &state)
{
    feedLines(state.range(0), true);
    const auto indian = openRegisterWindow();
    feedLines(state.range(0));
    const auto latin = openRegisterWindow();
    pdfsInTurns(state, *indian, *latin, "latin ms", "ratio");
    state.counters["pages"] = indian->report().pageCount();
}

// The baseline: the same lines as plain text, as many to a page as the register prints, written
// as a PDF by the painter alone (no template, no groups, no sums).
void writePlainPdf(const QList<ScratchLine> &lines, const QString &path)
{
    constexpr int perPage = 36;
    print::PagedDocument document;
    document.name = u"plain"_s;
    document.landscape = true;
    document.paper = QSizeF(11906, 16838);
    document.pageCount = int((lines.size() + perPage - 1) / perPage);
    document.paintPage = [&lines](QPainter &painter, int page) {
        painter.setFont(QFont(u"DejaVu Sans"_s, 8));
        const qsizetype end = std::min<qsizetype>(lines.size(), (page + 1) * perPage);
        for (qsizetype i = qsizetype(page) * perPage; i < end; ++i) {
            const int y = 1200 + int(i % perPage) * 280;
            const ScratchLine &line = lines.at(i);
            for (qsizetype c = 0; c < line.texts.size(); ++c)
                painter.drawText(QRect(500 + int(c) * 1500, y, 1450, 260),
                                 Qt::AlignLeft | Qt::AlignVCenter,
                                 line.texts.at(c));
            painter.drawText(QRect(15500, y, 900, 260),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(*line.col11, 'f', 2));
        }
    };
    print::writePagesPdf(document, path);
}

void BM_PlainPdf(benchmark::State &state)
{
    const QList<ScratchLine> lines = registerLines(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state)
        writePlainPdf(lines, dir.filePath(u"plain.pdf"_s));
}

// The register window's PDF and the plain PDF of the same lines, one after the other in every
// iteration (the one first in turn), so that both meet the machine as it is at that moment: the
// time is the register's, the ratio that of each pair.
void BM_PdfBesideBaseline(benchmark::State &state)
{
    feedLines(state.range(0));
    const QList<ScratchLine> lines = registerLines(state.range(0));
    QTemporaryDir dir;
    static int turn = 0;
    double plain = 0;
    double ratios = 0;
    int pages = 0;
    for (auto _ : state) {
        auto window = openRegisterWindow();
        QElapsedTimer clock;
        const auto timed = [&clock](const std::function<void()> &write) {
            clock.start();
            write();
            return double(clock.nsecsElapsed()) / 1e9;
        };
        const auto registerPdf = [&] {
            print::writePagesPdf(pagedDocument(window->report()), dir.filePath(u"register.pdf"_s));
        };
        const auto plainPdf = [&] { writePlainPdf(lines, dir.filePath(u"plain.pdf"_s)); };
        double registerSeconds = 0;
        double plainSeconds = 0;
        if (turn++ % 2 == 0) {
            registerSeconds = timed(registerPdf);
            plainSeconds = timed(plainPdf);
        } else {
            plainSeconds = timed(plainPdf);
            registerSeconds = timed(registerPdf);
        }
        state.SetIterationTime(registerSeconds);
        plain += plainSeconds * 1000;
        ratios += registerSeconds / plainSeconds;
        pages = window->report().pageCount();
    }
    state.counters["plain ms"] = benchmark::Counter(plain, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
    state.counters["pages"] = pages;
}

// The register window's PDF of 10,000 lines and of 50,000, the two windows open side by side and
// both PDFs written in every iteration (the one first in turn), so that both sizes meet the
// machine as it is at that moment: the time is the larger's, the growth that of each pair.
void BM_PdfGrowthSideBySide(benchmark::State &state)
{
    feedLines(10'000);
    const auto small = openRegisterWindow();
    feedLines(50'000);
    const auto large = openRegisterWindow();
    pdfsInTurns(state, *large, *small, "10000 lines ms", "growth");
    state.counters["pages"] = double(large->report().pageCount()) / small->report().pageCount();
}

// A paint device at the printer's resolution whose engine keeps nothing: what the painter does
// for the pages (their texts laid out and shaped) without a file written.
class UnwrittenEngine final : public QPaintEngine
{
public:
    UnwrittenEngine()
        : QPaintEngine(QPaintEngine::AllFeatures) // as the PDF writer's: nothing emulated
    {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawLines(const QLineF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }
};

class UnwrittenPages final : public QPaintDevice
{
public:
    explicit UnwrittenPages(QSizeF paperTwips)
        : m_paper(paperTwips)
    {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int dpi = 1200; // QPrinter::HighResolution's
        switch (metric) {
        case PdmWidth:
            return int(m_paper.width() * dpi / 1440);
        case PdmHeight:
            return int(m_paper.height() * dpi / 1440);
        case PdmWidthMM:
            return int(m_paper.width() * 25.4 / 1440);
        case PdmHeightMM:
            return int(m_paper.height() * 25.4 / 1440);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF m_paper;
    mutable UnwrittenEngine m_engine;
};

// Every page of the report laid out in turn, as the PDF asks for them.
[[gnu::noinline]] void layAllPages(Report &report)
{
    for (int page = 0; page < report.pageCount(); ++page)
        benchmark::DoNotOptimize(report.page(page).objects.size());
}

// The program's own part of the register's PDF, apart from the PDF writer's: the pages laid out
// as the PDF asks for them (the time), then laid out and painted through the same painter calls
// onto a device that writes nothing ("painted ms").
void BM_RegisterPagesUnwritten(benchmark::State &state)
{
    feedLines(state.range(0));
    double painted = 0;
    for (auto _ : state) {
        {
            auto window = openRegisterWindow();
            QElapsedTimer clock;
            clock.start();
            layAllPages(window->report());
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        }
        auto window = openRegisterWindow();
        const print::PagedDocument document = pagedDocument(window->report());
        QElapsedTimer clock;
        clock.start();
        UnwrittenPages device(document.landscape ? document.paper.transposed() : document.paper);
        QPainter painter(&device);
        const double scale = 1200.0 / 1440.0;
        for (int page = 0; page < document.pageCount; ++page) {
            painter.save();
            painter.scale(scale, scale);
            document.paintPage(painter, page);
            painter.restore();
        }
        painter.end();
        painted += double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["painted ms"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}

// A feeder's lines written into crptFields and read back for the report window.
void BM_ScratchWriteAndRead(benchmark::State &state)
{
    const QList<ScratchLine> lines = registerLines(state.range(0));
    // The database the register window's benchmarks use, in whatever order they run.
    const QSqlDatabase db =
        bench::filledDatabase(u"reportengine"_s, 0, [](const QSqlDatabase &) {});
    for (auto _ : state) {
        emptyScratch(db, ScratchTable::Fields);
        appendScratch(db, ScratchTable::Fields, lines);
        benchmark::DoNotOptimize(readScratch(db, ScratchTable::Fields).size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // fonts measure the text that wraps; the window shows
    setTemplateFolder(QStringLiteral(HOSPITAL_ENGINE_TEMPLATES));
    reports::declareTables();
    benchmark::RegisterBenchmark("BM_PaginateRegister", BM_PaginateRegister)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ScratchWriteAndRead", BM_ScratchWriteAndRead)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterWindowFirstPage", BM_RegisterWindowFirstPage)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlainPdf", BM_PlainPdf)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PdfBesideBaseline", BM_PdfBesideBaseline)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_IndianNamesPdf", BM_IndianNamesPdf)
        ->Arg(10'000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PdfGrowthSideBySide", BM_PdfGrowthSideBySide)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterPagesUnwritten", BM_RegisterPagesUnwritten)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterWindowPdf", BM_RegisterWindowPdf)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    for (const char *size : {"10000", "50000"}) {
        bench::GoalReporter::printGoal(
            u"register window of %1 lines: first page"_s.arg(QLatin1StringView(size)),
            reporter.milliseconds(std::string("BM_RegisterWindowFirstPage/") + size),
            u"ms"_s,
            300,
            true);
    }
    for (const char *size : {"10000", "50000"}) {
        const std::string run = std::string("BM_PdfBesideBaseline/") + size;
        const QString lines = QLatin1StringView(size);
        bench::GoalReporter::printFigure(u"baseline: Qt's plain PDF of %1 lines"_s.arg(lines),
                                         reporter.counterFigure(run, "plain ms"),
                                         u"ms"_s);
        bench::GoalReporter::printFigure(
            u"register window of %1 lines: PDF"_s.arg(lines), reporter.time(run), u"ms"_s);
        bench::GoalReporter::printFigure(u"  its pages"_s, reporter.counter(run, "pages"), {});
        bench::GoalReporter::printGoal(u"  against the plain PDF beside it"_s,
                                       reporter.counterFigure(run, "ratio"),
                                       u"x"_s,
                                       1.25,
                                       true);
    }
    bench::GoalReporter::printGoal(
        u"register window of 50,000 lines: PDF, against 10,000 written beside it"_s,
        reporter.counterFigure("BM_PdfGrowthSideBySide", "growth"),
        u"x"_s,
        5,
        true);
    bench::GoalReporter::printFigure(u"  for this many times the pages"_s,
                                     reporter.counter("BM_PdfGrowthSideBySide", "pages"),
                                     u"x"_s);
    bench::GoalReporter::printFigure(
        u"  the two sizes' runs above, one after the other, against each other"_s,
        reporter.time("BM_PdfBesideBaseline/50000")
            .over(reporter.time("BM_PdfBesideBaseline/10000")),
        u"x"_s);
    bench::GoalReporter::printFigure(
        u"  the program's own part: pages laid out, 50,000 lines against 10,000"_s,
        reporter.time("BM_RegisterPagesUnwritten/50000")
            .over(reporter.time("BM_RegisterPagesUnwritten/10000")),
        u"x"_s);
    bench::GoalReporter::printFigure(
        u"  laid out and painted onto a device that writes nothing, against 10,000"_s,
        reporter.counterFigure("BM_RegisterPagesUnwritten/50000", "painted ms")
            .over(reporter.counterFigure("BM_RegisterPagesUnwritten/10000", "painted ms")),
        u"x"_s);
    const double small = reporter.counter("BM_RegisterWindowPdf/10000", "memory_growth_kB");
    const double large = reporter.counter("BM_RegisterWindowPdf/50000", "memory_growth_kB");
    bench::GoalReporter::printFigure(
        u"register window and PDF: memory taken, 10,000 lines"_s, small, u"kB"_s);
    bench::GoalReporter::printFigure(
        u"register window and PDF: memory taken, 50,000 lines"_s, large, u"kB"_s);
    bench::GoalReporter::printGoal(
        u"memory taken, 50,000 lines against 10,000"_s, large / small, u"x"_s, 1.5, true);
    bench::dropBenchDatabase(bench::benchConfig(u"reportengine"_s));
    return 0;
}
