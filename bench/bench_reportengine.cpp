#include "bench_support.h"

#include <core/registry/editions.h>
#include <platform/db/connection.h>
#include <platform/print/printer.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/registers/register_layouts.h>
#include <reports/tables.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::reportengine;

namespace {

// Register lines as a feeder writes them: a month of days, names long enough to wrap now and
// then, an amount and a count.
QList<ScratchLine> registerLines(qint64 count)
{
    QList<ScratchLine> lines;
    lines.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const QString name = i % 7 == 0 ? u"PATIENT %1 WITH A NAME TOO LONG FOR ONE LINE"_s.arg(i)
                                        : u"PATIENT %1"_s.arg(i);
        lines << ScratchLine{{QString::number(i + 1),
                              QString::number(100000 + i),
                              u"%1/06/2026"_s.arg(i * 30 / count + 1, 2, 10, QChar(u'0')),
                              name,
                              u"M"_s,
                              u"%1 Y"_s.arg(i % 90),
                              u"DR. REFERRER %1"_s.arg(i % 40),
                              u"CASH"_s,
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

// The resident memory of the process, in kB.
long residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &row : status.readAll().split('\n')) {
        if (row.startsWith("VmRSS:"))
            return row.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The shipped outdoor register laid out as the register window lays it out for type 151.
std::unique_ptr<Report> outdoorRegister()
{
    QFile file(QStringLiteral(HOSPITAL_SHIPPED_TEMPLATES) + u"/crptOutdoorRegister.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto report = std::make_unique<Report>(parseTemplate(file.readAll(), u"crptOutdoorRegister"_s));
    const reports::RegisterLayout layout =
        reports::outdoorRegisterLayout({151, {}, u"City Hospital"_s, {}, &core::edition(3)});
    applyGrid(*report, registerGridNames(), layout.grid);
    report->setOrientation(*layout.orientation);
    report->setGroups(layout.groups);
    return report;
}

// The register bound to its rows until its first page is made: what the user waits for
// before the window shows the register.
void BM_RegisterFirstPage(benchmark::State &state)
{
    const Rows rows = registerRows(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto report = outdoorRegister();
        state.ResumeTiming();
        report->bind(1, rows);
        benchmark::DoNotOptimize(report->page(0).objects.size());
    }
}

// The whole register written as a PDF file, and the memory the pages took on the way.
void BM_RegisterPdf(benchmark::State &state)
{
    const Rows rows = registerRows(state.range(0));
    QTemporaryDir dir;
    long growth = 0;
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto report = outdoorRegister();
        report->bind(1, rows);
        const long before = residentKb();
        state.ResumeTiming();
        print::writePagesPdf(pagedDocument(*report), dir.filePath(u"register.pdf"_s));
        state.PauseTiming();
        growth = std::max(growth, residentKb() - before);
        pages = report->pageCount();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["rss_growth_kB"] = double(growth);
}

// A feeder's lines written into crptFields and read back for the report window.
void BM_ScratchWriteAndRead(benchmark::State &state)
{
    const auto config = bench::benchConfig(u"reportengine"_s);
    const QList<ScratchLine> lines = registerLines(state.range(0));
    {
        const QSqlDatabase db = db::open(config);
        for (auto _ : state) {
            emptyScratch(db, ScratchTable::Fields);
            appendScratch(db, ScratchTable::Fields, lines);
            benchmark::DoNotOptimize(readScratch(db, ScratchTable::Fields).size());
        }
    }
    bench::dropBenchDatabase(config);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // fonts measure the text that wraps
    setTemplateFolder(QStringLiteral(HOSPITAL_ENGINE_TEMPLATES));
    reports::declareTables();
    benchmark::RegisterBenchmark("BM_PaginateRegister", BM_PaginateRegister)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ScratchWriteAndRead", BM_ScratchWriteAndRead)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterFirstPage", BM_RegisterFirstPage)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterPdf", BM_RegisterPdf)
        ->Arg(10'000)
        ->Arg(50'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    bench::GoalReporter::printGoal(u"register of 10,000 lines: first page"_s,
                                   reporter.milliseconds("BM_RegisterFirstPage/10000"),
                                   u"ms"_s,
                                   300,
                                   true);
    bench::GoalReporter::printGoal(u"register of 10,000 lines: PDF"_s,
                                   reporter.milliseconds("BM_RegisterPdf/10000"),
                                   u"ms"_s,
                                   3000,
                                   true);
    const double small = reporter.counter("BM_RegisterPdf/10000", "rss_growth_kB");
    const double large = reporter.counter("BM_RegisterPdf/50000", "rss_growth_kB");
    bench::GoalReporter::printFigure(u"register PDF: memory taken, 10,000 lines"_s, small, u"kB"_s);
    // The pages are made one at a time: five times the lines take about the same memory.
    bench::GoalReporter::printGoal(
        u"register PDF: memory taken, 50,000 lines"_s, large, u"kB"_s, 2 * small + 4096, true);
    return 0;
}
