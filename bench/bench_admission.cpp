/*
 * Times the number queries and look-ups of the admission store on 100,000 stays spread over ten
 * years. Each benchmark calls prepared for a connection to the filled database and then only
 * reads, so the order in which they run does not change the rows. The look-up works out its search
 * values with the same formulas that filled the table, so the two must be changed together. main
 * runs all three, prints each against its goal and then drops the database unless told to keep it.
 */
#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <indoor/admission/admission_store.h>
#include <platform/db/transaction.h>

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

constexpr int firstYear = 2016;
constexpr int years = 10;

// Spreads the stays evenly over the years. The stay counts from 0 and must be below stays, which
// keeps the result between 2016 and 2025: of 100,000 stays, number 49,999 gives 499,990 / 100,000
// = 4, hence 2020.
QString yearOf(qint64 stay, qint64 stays)
{
    return QString::number(firstYear + int(stay * years / stays));
}

// `stays` stays over ten financial years, numbered as the direct-entry window numbers them: one
// IPD number series over every year; each with a registration number of its year.
QSqlDatabase prepared(qint64 stays)
{
    return bench::filledDatabase(u"admission"_s, stays, [stays](const QSqlDatabase &conn) {
        app::prepareDatabase(conn);
        db::Transaction transaction(conn);
        bench::BulkInsert rows(conn,
                               u"Indoor"_s,
                               {u"Code"_s,
                                u"IPDNo"_s,
                                u"RegNo"_s,
                                u"Name"_s,
                                u"Year"_s,
                                u"DateAdmDate"_s,
                                u"DateAdmMonth"_s,
                                u"DateAdmYear"_s,
                                u"DateDiscDate"_s,
                                u"DateDiscMonth"_s,
                                u"DateDiscYear"_s,
                                u"Bed"_s,
                                u"Sex"_s,
                                u"Add1"_s});
        for (qint64 stay = 1; stay <= stays; ++stay) {
            // The loop counts from 1 but yearOf from 0, hence the - 1; without it the last stay
            // would land in 2026.
            const QString year = yearOf(stay - 1, stays);
            rows.add({QString::number(stay),
                      QString::number(stay),
                      QString::number(stay % 9000 + 1),
                      u"PATIENT %1"_s.arg(stay),
                      year,
                      u"10"_s,
                      u"06"_s,
                      year,
                      u"14"_s,
                      u"06"_s,
                      year,
                      QString::number(stay % 40 + 1),
                      u"M"_s,
                      u"PUNE"_s});
        }
        // Has to precede the commit, while the transaction that takes the rows is still open.
        rows.finish();
        transaction.commit();
    });
}

// The four browsing buttons over every year, from the middle of the numbers.
void BM_StepAllYears(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    // Half the count, so 50,000 of 100,000: a number with neighbours on both sides, which gives
    // the steps forward and back a stay to find.
    const double middle = double(state.range(0) / 2);
    const auto scope = indoor::IpdScope::AllYears;
    for (auto _ : state) {
        benchmark::DoNotOptimize(indoor::firstIpdNo(conn, {}, scope));
        benchmark::DoNotOptimize(indoor::lastIpdNo(conn, {}, scope));
        benchmark::DoNotOptimize(indoor::nextIpdNo(conn, {}, middle, scope));
        benchmark::DoNotOptimize(indoor::previousIpdNo(conn, {}, middle, scope));
    }
}

// The number an empty window proposes over every year.
void BM_ProposeAllYears(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            indoor::expectedIpdNo(conn, u"2020"_s, indoor::IpdScope::AllYears));
}

// The look-up as the admission date is reached: by the IPD number and by the registration
// number in the year box's year.
void BM_LookUp(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    // For 100,000 stays this is stay 50,007. Its year is 2016 + 50,006 * 10 / 100,000 = 2021 and
    // its registration number 50,007 % 9000 + 1 = 5008, the values prepared wrote for it.
    const qint64 stay = state.range(0) / 2 + 7;
    const QString ipdNo = QString::number(stay);
    const QString year = yearOf(stay - 1, state.range(0));
    const QString regNo = QString::number(stay % 9000 + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(indoor::findAdmission(conn, {}, ipdNo, year));
        benchmark::DoNotOptimize(indoor::findAdmission(conn, regNo, {}, year));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application is constructed, because Qt chooses its platform plugin then. A
    // platform named by the user is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The argument becomes part of the benchmark's name, as in BM_LookUp/100000, and the reporter
    // is asked for the results by that name below. A new size has to be changed in both places.
    for (const auto &[name, run] : {std::pair{"BM_StepAllYears", &BM_StepAllYears},
                                    std::pair{"BM_ProposeAllYears", &BM_ProposeAllYears},
                                    std::pair{"BM_LookUp", &BM_LookUp}})
        benchmark::RegisterBenchmark(name, run)->Arg(100000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::GoalReporter::printHeading();
    // The goal covers a whole iteration, that is all four queries together and not each one.
    bench::GoalReporter::printGoal(u"100,000 stays: |<, >|, > and < over every year"_s,
                                   reporter.milliseconds("BM_StepAllYears/100000"),
                                   u"ms"_s,
                                   20,
                                   true);
    bench::GoalReporter::printGoal(u"100,000 stays: the IPD number proposed over every year"_s,
                                   reporter.milliseconds("BM_ProposeAllYears/100000"),
                                   u"ms"_s,
                                   10,
                                   true);
    // Both look-ups count towards this one figure.
    bench::GoalReporter::printGoal(u"100,000 stays: a stay looked up by IPD and by Reg. No."_s,
                                   reporter.milliseconds("BM_LookUp/100000"),
                                   u"ms"_s,
                                   10,
                                   true);
    // Setting HOSPITAL_BENCH_KEEP to a value that is not empty leaves the filled database in place
    // after the run.
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"admission"_s));
    return 0;
}
