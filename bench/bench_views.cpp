#include "bench_support.h"
#include "generator.h"

#include <core/clinical/result_history.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <views/history/result_store.h>
#include <views/lists/day_lists.h>
#include <views/lists/range_lists.h>
#include <views/lists/view_store.h>
#include <views/search/search_store.h>
#include <views/selection/waiting_store.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The hospital of the size last asked for, with names for the investigation codes its lines
// carry.
const bench::GeneratedHospital &hospital(qint64 outdoorVisits)
{
    return bench::hospitalOfSize(u"views"_s, outdoorVisits, [](const QSqlDatabase &conn) {
        if (db::scalar(conn, u"SELECT COUNT(*) FROM Investigation"_s).value_or(0).toInt() > 0)
            return;
        db::Transaction transaction(conn);
        for (int i = 1; i <= 200; ++i)
            db::run(conn,
                    u"INSERT INTO Investigation (Code, Name) VALUES (?, ?)"_s,
                    {QString::number(i), u"INVESTIGATION %1"_s.arg(i)});
        transaction.commit();
    });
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

// One list of the patient day view on the busy day, read and turned into its rows.
void dayList(benchmark::State &state, int list)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 101;
    core::globals().gdtmToday = generated.busyDay;
    const auto conn = db::connection();
    qsizetype rows = 0;
    for (auto _ : state) {
        QStringList problems;
        rows = views::dayListRows(
                   conn, list, generated.busyDay, core::currentEdition().views, &problems)
                   .size();
    }
    state.counters["rows"] = double(rows);
}

// The visits of a table dated in a range: the rows a range list reads through.
double
visitsBetween(const QSqlDatabase &conn, const QString &table, const QDate &from, const QDate &to)
{
    return db::scalar(
               conn,
               u"SELECT COUNT(*) FROM %1 WHERE Year||Month||Day BETWEEN ? AND ?"_s.arg(table),
               {from.toString(u"yyyyMMdd"_s), to.toString(u"yyyyMMdd"_s)})
        .value_or(0)
        .toDouble();
}

// The client view of the busy day's month, every client.
void clientMonth(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    const auto conn = db::connection();
    state.counters["source rows"] =
        visitsBetween(conn, u"OutDoorInvestigationOnly"_s, from, from.addMonths(1).addDays(-1));
    qsizetype rows = 0;
    for (auto _ : state)
        rows = views::clientRows(
                   views::labVisits(conn, from, from.addMonths(1).addDays(-1), {}, false),
                   core::currentEdition().views)
                   .size();
    state.counters["rows"] = double(rows);
}

const QString investigation = QStringLiteral("7");

// The patient list of one investigation over the year up to the busy day.
void investigationYear(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    // Found through the investigation's lines of every year, which it reads through.
    state.counters["source rows"] =
        db::scalar(conn,
                   u"SELECT COUNT(*) FROM OutDoorProcBill WHERE ProcCode = ? AND TypeCode = 4"_s,
                   {investigation})
            .value_or(0)
            .toDouble();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = views::investigationRows(
                   views::visitsWithInvestigation(conn,
                                                  generated.busyDay.addYears(-1).addDays(1),
                                                  generated.busyDay,
                                                  investigation),
                   core::currentEdition().views)
                   .size();
    state.counters["rows"] = double(rows);
}

const std::pair<const char *, int> dayLists[] = {
    {"dayList/outdoor", views::OutdoorVisits},
    {"dayList/outdoorRefunds", views::OutdoorRefunds},
    {"dayList/outdoorDiscounts", views::OutdoorDiscounts},
    {"dayList/stays", views::IndoorStays},
    {"dayList/indoorRefunds", views::IndoorRefunds},
    {"dayList/indoorDiscounts", views::IndoorDiscounts},
    {"dayList/indoorBills", views::IndoorBills},
    {"dayList/indoorReceipts", views::IndoorReceipts},
};

void registerSize(qint64 visits)
{
    for (const auto &[name, list] : dayLists)
        benchmark::RegisterBenchmark(name, dayList, list)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("clientMonth", clientMonth)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("investigationYear", investigationYear)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    // The searches, the waiting list, the indoor finder and the result history.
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

// A run's time at the large size within a second or two, and its growth from the small size:
// of its time per row of the counter named (the rows the list reads through), else per row
// listed, or of its time when a size lists none.
void printGoals(const bench::GoalReporter &reporter,
                const std::string &name,
                const char *per = nullptr)
{
    const std::string small = name + "/10000";
    const std::string large = name + "/1000000";
    const QString what = QString::fromStdString(name);
    bench::GoalReporter::printGoal(
        what + u", 1000000 visits"_s, reporter.time(large), u"ms"_s, 2000, true);
    const bool listsRows =
        reporter.counter(small, "rows") > 0 && reporter.counter(large, "rows") > 0;
    if (!per && listsRows)
        per = "rows";
    const bench::Figure growth = reporter.time(large).over(reporter.time(small));
    if (!per) {
        bench::GoalReporter::printGoal(
            what + u": growth 10000 to 1000000 visits"_s, growth, u"x"_s, 1.5, true);
        return;
    }
    bench::GoalReporter::printGoal(
        what + u": time per "_s + QString::fromLatin1(per) + u", growth 10000 to 1000000 visits"_s,
        growth.scaled(reporter.counter(small, per) / reporter.counter(large, per)),
        u"x"_s,
        1.5,
        true);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerSize(10000);
    registerSize(1000000);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    for (const auto &entry : dayLists)
        printGoals(reporter, entry.first);
    printGoals(reporter, "clientMonth", "source rows");
    printGoals(reporter, "investigationYear", "source rows");
    const std::pair<const char *, double> searchGoals[] = {{"PatientSearchMonth", 50},
                                                           {"PatientSearchTenYears", 1200},
                                                           {"WaitingList", 50},
                                                           {"IndoorFinder", 50},
                                                           {"ResultHistory", 50}};
    for (const auto &[name, limit] : searchGoals) {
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
