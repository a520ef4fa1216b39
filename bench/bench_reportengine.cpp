#include "bench_support.h"

#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/tables.h>

#include <QGuiApplication>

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
