#include "bench_support.h"
#include "generator.h"

#include <app/database.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <reports/engine/definition.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/runner.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace reports;

namespace {

constexpr qint64 visits = 100000;

void generate()
{
    bench::filledDatabase(u"reports"_s, visits, [](const QSqlDatabase &conn) {
        app::declareAllTables();
        db::createMissing(conn);
        bench::HospitalSize size;
        size.outdoorVisits = visits;
        size.stays = 1000;
        QElapsedTimer timer;
        timer.start();
        const auto generated = bench::generateHospital(conn, size);
        std::fprintf(stderr,
                     "generated %lld rows in %.1f s\n",
                     static_cast<long long>(generated.rows),
                     double(timer.elapsed()) / 1000.0);
        db::run(conn, u"ANALYZE"_s);
    });
}

// The outdoor bills day by day with their patients: a bill line per row, a total per day and a
// grand total, as the day-wise collection reports are made.
ReportDefinition billsByDay()
{
    ReportDefinition definition;
    definition.feeder = [](const ReportRequest &) {
        return FeederQuery{
            u"SELECT p.Year, p.Month, p.Day, p.SnoYear, v.Name, p.BillFees FROM OutDoorProc p"
            " LEFT JOIN OutDoor v ON v.PatientCode = p.PatientCode"
            " WHERE p.Year||p.Month||p.Day BETWEEN ? AND ?"
            " ORDER BY p.Year||p.Month||p.Day"_s,
            {u"00000000"_s, u"99999999"_s}};
    };
    GroupLevel day;
    day.keys = {u"Year"_s, u"Month"_s, u"Day"_s};
    day.restartsSerial = true;
    day.opening = {line({field(u"Day"_s, 2).noBar(),
                         literal(u"/"_s, 1).noBar(),
                         field(u"Month"_s, 2).noBar(),
                         literal(u"/"_s, 1).noBar(),
                         field(u"Year"_s, 4)}),
                   ruleLine()};
    day.closing = {ruleLine(),
                   line({blank(5), literal(u"Day Total"_s, 50), sum(u"BillFees"_s, 12, 0)}),
                   ruleLine()};
    definition.groups = {day};
    definition.row = {line({serial(5),
                            field(u"SnoYear"_s, 8, Form::Whole),
                            field(u"Name"_s, 41),
                            field(u"BillFees"_s, 12, Form::Amount)})};
    definition.closing = {
        ruleLine(), line({literal(u"Grand Total"_s, 56), sum(u"BillFees"_s, 12)}), ruleLine()};
    return definition;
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

void playIntoNullChannel(benchmark::State &state)
{
    generate();
    const auto conn = db::connection();
    const ReportDefinition definition = billsByDay();
    const QString rule(70, u'-');
    qint64 lines = 0;
    long growth = 0;
    for (auto _ : state) {
        const long before = residentKb();
        NullChannel channel;
        PageWriter writer(channel, {1, 55, true, {u"CITY HOSPITAL"_s, {}, {}, {}, {}}});
        writer.setPage({70, rule, {u"Bills"_s, rule}});
        play(definition, {}, writer, conn);
        lines = channel.lines;
        growth = std::max(growth, residentKb() - before);
    }
    state.counters["lines"] = double(lines);
    state.counters["rss_growth_kB"] = double(growth);
}

} // namespace

BENCHMARK(playIntoNullChannel)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"reports"_s));
    return 0;
}
