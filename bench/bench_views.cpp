#include "bench_support.h"
#include "generator.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <views/lists/day_lists.h>
#include <views/lists/range_lists.h>
#include <views/lists/view_store.h>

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
}

// A run's time at the large size within a second or two, and its growth from the small size:
// of its time per row of the counter named (the rows the list reads through), else per row
// listed, or of its time when a size lists none.
void printGoals(const bench::GoalReporter &reporter,
                const std::string &name,
                const char *per = nullptr)
{
    const double small = reporter.milliseconds(name + "/10000");
    const double large = reporter.milliseconds(name + "/1000000");
    const QString what = QString::fromStdString(name);
    bench::GoalReporter::printGoal(what + u", 1000000 visits"_s, large, u"ms"_s, 2000, true);
    const bool listsRows = reporter.counter(name + "/10000", "rows") > 0
                           && reporter.counter(name + "/1000000", "rows") > 0;
    if (!per && listsRows)
        per = "rows";
    if (!per) {
        bench::GoalReporter::printGoal(
            what + u": growth 10000 to 1000000 visits"_s, large / small, u"x"_s, 1.5, true);
        return;
    }
    const double smallRows = reporter.counter(name + "/10000", per);
    const double largeRows = reporter.counter(name + "/1000000", per);
    bench::GoalReporter::printGoal(what + u": time per "_s + QString::fromLatin1(per)
                                       + u", growth 10000 to 1000000 visits"_s,
                                   (large / largeRows) / (small / smallRows),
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
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"views"_s));
    return 0;
}
