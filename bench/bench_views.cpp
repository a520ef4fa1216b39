#include "bench_support.h"
#include "generator.h"

#include <core/clinical/result_history.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <views/history/result_store.h>
#include <views/search/search_store.h>
#include <views/selection/waiting_store.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

const bench::GeneratedHospital &hospital(qint64 outdoorVisits)
{
    return bench::hospitalOfSize(u"views"_s, outdoorVisits);
}

// A name search of the general dialog: visits and stays whose name holds the text, admitted or
// seen between the dates.
void patientSearch(benchmark::State &state, bool tenYears)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    views::SearchCriteria criteria;
    criteria.name = u"PATIENT 77"_s;
    criteria.to = generated.busyDay;
    criteria.from = tenYears ? generated.busyDay.addYears(-10) : generated.busyDay.addMonths(-1);
    qsizetype found = 0;
    for (auto _ : state) {
        found = views::findVisits(conn, criteria).size() + views::findStays(conn, criteria).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}

// The waiting list of one doctor on the busy day.
void waitingList(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = views::waitingLines(conn, u"7"_s, generated.busyDay, generated.currentYear).size();
    state.counters["lines"] = double(lines);
}

// The patients in the wards now.
void indoorFinder(benchmark::State &state)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype patients = 0;
    for (auto _ : state)
        patients = views::admittedPatients(conn).size();
    state.counters["patients"] = double(patients);
}

// The check-up and the test history of the patient who came often.
void resultHistory(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype dates = 0;
    for (auto _ : state) {
        for (const auto kind : {views::ResultKind::Checkups, views::ResultKind::Tests}) {
            core::ResultHistory history;
            for (const auto &result : views::patientResults(conn, generated.frequentVisit, kind))
                core::placeResult(history, result.code, result.name, result.date, result.result);
            dates = history.dates.size();
        }
    }
    state.counters["dates"] = double(dates);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const qint64 visits : {10000LL, 1000000LL}) {
        benchmark::RegisterBenchmark("PatientSearchMonth", patientSearch, false)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PatientSearchTenYears", patientSearch, true)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("WaitingList", waitingList)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("IndoorFinder", indoorFinder)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ResultHistory", resultHistory)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
    }
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    const std::pair<const char *, double> goals[] = {{"PatientSearchMonth", 50},
                                                     {"PatientSearchTenYears", 1200},
                                                     {"WaitingList", 50},
                                                     {"IndoorFinder", 50},
                                                     {"ResultHistory", 50}};
    for (const auto &[name, limit] : goals) {
        bench::GoalReporter::printGoal(u"%1, 1000000 visits"_s.arg(QLatin1StringView(name)),
                                       reporter.milliseconds(std::string(name) + "/1000000"),
                                       u"ms"_s,
                                       limit,
                                       true);
    }
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"views"_s));
    return 0;
}
