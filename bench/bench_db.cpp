/*
 * Times the database layer on a single table of four text columns: drawing the next serial,
 * reading a row by its key, and reading columns by name against by index. The benchmarks get their
 * connection from prepared, which has fill load a table of the requested row count. main then
 * prints the goals from the collected results, judging the serial draw by round trips on Postgres
 * and by time on another backend.
 */
#include "bench_support.h"
#include "bulk_insert.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The declaration, the bulk insert and the serial draw share this name, but the SELECT statements
// below spell it out, so a rename has to reach them too.
const QString table = u"BenchVisit"_s;

// A table of `rows` visits spread over ten financial years.
void fill(const QSqlDatabase &conn, qint64 rows)
{
    // SnoYear is text, and as text "10" sorts before "9". The entry beside fYear therefore uses
    // VAL(SnoYear), so that serials within a year are ordered as numbers.
    db::declare({{table,
                  {db::text(u"SnoYear"_s),
                   db::text(u"fYear"_s),
                   db::text(u"PatientCode"_s),
                   db::text(u"Name"_s)},
                  {},
                  {{u"SnoYear"_s, {u"fYear"_s, u"VAL(SnoYear)"_s}, true},
                   {u"PatientCode"_s, {u"PatientCode"_s}, true}}}});
    db::createMissing(conn);
    db::Transaction transaction(conn);
    bench::BulkInsert insert(conn, table, {u"SnoYear"_s, u"fYear"_s, u"PatientCode"_s, u"Name"_s});
    // With 10000 rows a year holds 1000: row 0 becomes serial 1 of 2016 and row 9999 serial 1000
    // of 2025. The minimum of 1 keeps the divisions below valid for fewer than ten rows.
    const qint64 perYear = std::max<qint64>(rows / 10, 1);
    for (qint64 i = 0; i < rows; ++i) {
        insert.add({QString::number(i % perYear + 1),
                    QString::number(2016 + i / perYear),
                    QString::number(i + 1),
                    u"PATIENT %1"_s.arg(i)});
    }
    // Finished before the commit, so that every inserted row belongs to the committed transaction.
    insert.finish();
    transaction.commit();
}

// The database name given here must match the one main uses to read the backend and to drop the
// database.
QSqlDatabase prepared(qint64 rows)
{
    return bench::filledDatabase(
        u"db"_s, rows, [rows](const QSqlDatabase &conn) { fill(conn, rows); });
}

// One draw inside a transaction; the transaction's own BEGIN and ROLLBACK are left out of the
// count of round trips (they belong to the save, not to the draw).
void BM_NextSerial(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    qint64 draws = 0;
    for (auto _ : state) {
        // Never committed, so the transaction is rolled back as the iteration ends and each draw
        // starts from the same stored serials.
        db::Transaction transaction(conn);
        const qint64 before = db::roundTrips(conn);
        benchmark::DoNotOptimize(
            db::nextSerial(conn, table, u"SnoYear"_s, {u"fYear = ?", {u"2025"_s}}));
        draws += db::roundTrips(conn) - before;
    }
    // kAvgIterations divides the sum by the iterations: 2000 trips in 1000 draws are reported as
    // 2. main reads this counter only on Postgres, the one case in which it is set.
    if (db::isPostgres(conn))
        state.counters["round trips"] =
            benchmark::Counter(double(draws), benchmark::Counter::kAvgIterations);
}

void BM_KeyedRead(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    qint64 key = 1;
    for (auto _ : state) {
        auto row = db::run(
            conn, u"SELECT Name FROM BenchVisit WHERE PatientCode = ?"_s, {QString::number(key)});
        benchmark::DoNotOptimize(row.next());
        // Jumps about the table instead of reading neighbouring rows. The remainder plus 1 stays
        // within 1 to the row count, which are exactly the stored patient codes, so each read
        // finds a row: with 10000 rows the keys run 1, 7920, 8481.
        key = key * 7919 % state.range(0) + 1;
    }
}

// Ten thousand rows read column by column, by name or by index: a read by name finds the column
// in the names kept with the result, so it costs what a read by index does.
void readColumns(benchmark::State &state, bool byName)
{
    const auto conn = prepared(state.range(0));
    // Kept in the order of the SELECT, so that index i and names.at(i) mean the same column and
    // both variants read the same data.
    const QStringList names{u"SnoYear"_s, u"fYear"_s, u"PatientCode"_s, u"Name"_s};
    qint64 read = 0;
    for (auto _ : state) {
        auto rows = db::run(
            conn, u"SELECT SnoYear, fYear, PatientCode, Name FROM BenchVisit LIMIT 10000"_s);
        while (rows.next()) {
            for (int i = 0; i < names.size(); ++i)
                read += (byName ? db::text(rows, names.at(i)) : db::text(rows, i)).size();
        }
    }
    // Using the summed text lengths keeps the compiler from dropping the reads as unused.
    benchmark::DoNotOptimize(read);
}

// BENCHMARK registers a function of the state alone, so each variant has its own wrapper to fix
// the flag.
void BM_ReadByName(benchmark::State &state)
{
    readColumns(state, true);
}

void BM_ReadByIndex(benchmark::State &state)
{
    readColumns(state, false);
}

} // namespace

// These registrations run before main starts. The function name and argument form the keys, such
// as BM_ReadByIndex/10000, by which main finds the results.
BENCHMARK(BM_ReadByIndex)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadByName)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextSerial)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedRead)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    // Taken from the configuration, so main needs no open connection to choose between the two
    // kinds of goal.
    const bool postgres = bench::benchConfig(u"db"_s).backend == db::Config::Backend::Postgres;
    for (const char *size : {"10000", "1000000"}) {
        const std::string name = std::string("BM_NextSerial/") + size;
        if (postgres)
            bench::GoalReporter::printGoal(u"next-serial draw, %1 rows: round trips"_s.arg(size),
                                           reporter.counter(name, "round trips"),
                                           {},
                                           2,
                                           true);
        else
            bench::GoalReporter::printGoal(u"next-serial draw, %1 rows"_s.arg(size),
                                           reporter.milliseconds(name),
                                           u"ms"_s,
                                           0.1,
                                           true);
    }
    // The baseline beside it: the same rows read by index. CPU time, the program's own work.
    bench::GoalReporter::printFigure(u"10,000 rows of 4 columns read by index (CPU)"_s,
                                     reporter.cpuMilliseconds("BM_ReadByIndex/10000"),
                                     u"ms"_s);
    // A ratio of CPU times, which leaves out waiting for a server: 5.0 ms by index allows 5.5 ms
    // by name.
    bench::GoalReporter::printGoal(u"the same read by name, against by index (CPU)"_s,
                                   reporter.cpuMilliseconds("BM_ReadByName/10000")
                                       / reporter.cpuMilliseconds("BM_ReadByIndex/10000"),
                                   u"x"_s,
                                   1.1,
                                   true);
    bench::dropBenchDatabase(bench::benchConfig(u"db"_s));
    return 0;
}
