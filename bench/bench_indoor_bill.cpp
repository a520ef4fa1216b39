/*
 * Measures how long an indoor bill takes to load into its form and be totalled. The benchmark gets
 * a database filled with one patient, the masters and one bill, sets the session's year to the
 * year the rows carry, and then shows the same bill repeatedly in one form. The entry point runs
 * it for 500 lines and prints the time against a goal, then the round trips as a plain figure.
 */
#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <core/session/globals.h>
#include <indoor/bill/frmIndoorBill.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

const QString year = u"2025"_s;

// One admitted patient with a bill of `lines` lines: procedures, investigations at a centre and
// typed other charges in turn, each kind named from its master.
QSqlDatabase prepared(qint64 lines)
{
    // The lambda runs only when the database has to be filled; a kept one is handed back without
    // it, so changed rows here do not reach a database that was kept earlier.
    return bench::filledDatabase(u"indoor_bill"_s, lines, [lines](const QSqlDatabase &conn) {
        app::prepareDatabase(conn);
        db::Transaction transaction(conn);
        db::run(conn,
                u"INSERT INTO Indoor (Code, Name, FHName, Year) VALUES ('1', 'ASHA', 'RAM', ?)"_s,
                {year});
        db::run(conn,
                u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('1', 'CITY LAB', 'CL')"_s);
        bench::BulkInsert procedures(conn, u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s});
        bench::BulkInsert investigations(conn, u"Investigation"_s, {u"Code"_s, u"Name"_s});
        for (int i = 1; i <= 100; ++i) {
            procedures.add({QString::number(i), u"PROCEDURE %1"_s.arg(i), 10 * i});
            investigations.add({QString::number(i), u"INVESTIGATION %1"_s.arg(i)});
        }
        // The header's amounts stay 0 although 500 lines at 25.5 come to 12750, so the sum has to
        // come from the lines.
        db::run(conn,
                u"INSERT INTO IndoorBill (PatientCode, BillNo, BillDateDay, BillDateMonth,"
                u" BillDateYear, DiscountAmount, TotalAmount, GrandTotalAmount, UserName,"
                u" UserCode, Year) VALUES ('1', '1', '01', '06', '2025', 0, 0, 0, 'A', '1', ?)"_s,
                {year});
        bench::BulkInsert detail(conn,
                                 u"IndoorBillDetail"_s,
                                 {u"BillNo"_s,
                                  u"SlNo"_s,
                                  u"DiagCode"_s,
                                  u"InvCode"_s,
                                  u"Qty"_s,
                                  u"Rate"_s,
                                  u"Amount"_s,
                                  u"TypeCode"_s,
                                  u"Description"_s,
                                  u"UserName"_s,
                                  u"UserCode"_s,
                                  u"Year"_s});
        // The kinds take turns: i = 0 gives kind 1 with code 1, i = 1 gives kind 4 with code 2 and
        // centre 1, i = 2 gives kind 6 with neither code. Codes run from 1 to 100 and start again,
        // so each one has its row in the masters filled above.
        const int kinds[] = {1, 4, 6};
        for (qint64 i = 0; i < lines; ++i) {
            const int kind = kinds[i % 3];
            detail.add({u"1"_s,
                        i + 1,
                        kind == 4 ? u"1"_s : QString(),
                        kind == 6 ? QString() : QString::number(i % 100 + 1),
                        1,
                        25.5,
                        25.5,
                        kind,
                        u"LINE %1"_s.arg(i),
                        u"A"_s,
                        u"1"_s,
                        year});
        }
        // The inserts outlive the commit in this scope, so they are finished explicitly first.
        procedures.finish();
        investigations.finish();
        detail.finish();
        transaction.commit();
    });
}

// The bill shown in its window and totalled, as the clerk waits for it.
void BM_ShowBill(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    core::globals().gstrCurrentYear = year;
    // Built after the year is set and outside the loop, so neither its construction nor its
    // statements, sent before the count is read, enter the figures.
    auto form = std::make_unique<indoor::frmIndoorBill>();
    const qint64 before = db::roundTrips(conn);
    for (auto _ : state) {
        form->ShowBillDetails(u"1"_s);
        form->calculateTotal();
    }
    // statements sent to the server per showing (PostgreSQL only)
    if (db::isPostgres(conn))
        state.counters["round trips"] = benchmark::Counter(double(db::roundTrips(conn) - before),
                                                           benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is constructed, so the default must be set
    // before that; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The name and argument form "BM_ShowBill/500", which the look-ups below must match.
    benchmark::RegisterBenchmark("BM_ShowBill", BM_ShowBill)
        ->Arg(500)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::GoalReporter::printHeading();
    bench::GoalReporter::printGoal(u"a bill of 500 lines shown and totalled"_s,
                                   reporter.milliseconds("BM_ShowBill/500"),
                                   u"ms"_s,
                                   100,
                                   true);
    bench::GoalReporter::printFigure(
        u"round trips of a showing"_s, reporter.counter("BM_ShowBill/500", "round trips"), {});
    return 0;
}
