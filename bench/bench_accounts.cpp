/*
 * Measures how quickly an expense voucher is numbered and saved, and how quickly the moves through
 * a year find their vouchers, on a database filled with ten financial years. Both benchmarks take
 * their connection from prepared, which has fill write the rows, and main registers them at two
 * sizes but prints the figures of the larger one. The saves add vouchers to currentYear, the same
 * year the moves read.
 */
#include "bench_support.h"
#include "bulk_insert.h"

#include <accounts/voucher_store.h>
#include <app/database.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace platform;

// The expense vouchers of ten financial years: the number drawn and a voucher saved, and the
// moves through a year's vouchers.
namespace {

constexpr int firstYear = 2016;
constexpr int years = 10;
constexpr int linesPerVoucher = 3;
// The last filled year, 2016 + 10 - 1 = 2025, kept as text because the rows and the store's calls
// take the year as text.
const QString currentYear = QString::number(firstYear + years - 1);

void fill(const QSqlDatabase &conn, qint64 vouchers)
{
    db::Transaction transaction(conn);
    {
        // The block ends the life of this inserter before the one for the lines is made. The codes
        // 1 to 50 are the heads that the lines refer to below.
        bench::BulkInsert heads(conn, u"IncomeExpense"_s, {u"Code"_s, u"Name"_s, u"Expense"_s});
        for (int h = 1; h <= 50; ++h)
            heads.add({QString::number(h), u"HEAD %1"_s.arg(h), 1});
    }
    bench::BulkInsert lines(conn,
                            u"Expense"_s,
                            {u"Code"_s,
                             u"SlNo"_s,
                             u"Day"_s,
                             u"Month"_s,
                             u"Year"_s,
                             u"ExpenseCode"_s,
                             u"Description"_s,
                             u"Amount"_s,
                             u"FYear"_s,
                             u"UserCode"_s,
                             u"UserName"_s});
    // At least 1, because the loop divides by it and vouchers / years is 0 for fewer than ten
    // vouchers.
    const qint64 perYear = std::max<qint64>(vouchers / years, 1);
    for (qint64 v = 0; v < vouchers; ++v) {
        // With 10,000 vouchers perYear is 1000, so v = 9999 falls in 2016 + 9 = 2025 and gets
        // number 1000. The numbers start again at 1 in each year.
        const QString year = QString::number(firstYear + std::min<qint64>(v / perYear, years - 1));
        const QString number = QString::number(v % perYear + 1);
        // Multiplying before dividing matters in whole numbers: 499 * 12 / 1000 is 5, hence month
        // 06, while 499 / 1000 would be 0. The months therefore rise with the numbers, from 01 to
        // 12.
        const QString month = u"%1"_s.arg(int(v % perYear * 12 / perYear) + 1, 2, 10, QChar(u'0'));
        for (int l = 1; l <= linesPerVoucher; ++l)
            lines.add({number,
                       l,
                       u"15"_s,
                       month,
                       year,
                       QString::number((v + l) % 50 + 1),
                       u"LINE"_s,
                       100.0 * l,
                       year,
                       u"1"_s,
                       u"CLERK"_s});
    }
    // Comes before the commit, so that the inserter is done with its rows while the transaction is
    // still open.
    lines.finish();
    transaction.commit();
}

QSqlDatabase prepared(qint64 vouchers)
{
    // The order counts: the database is prepared before rows go in, and ANALYZE runs after the
    // commit so that the planner's statistics describe the filled tables.
    return bench::filledDatabase(u"accounts"_s, vouchers, [vouchers](const QSqlDatabase &conn) {
        app::prepareDatabase(conn);
        fill(conn, vouchers);
        db::run(conn, u"ANALYZE"_s);
    });
}

accounts::Voucher sampleVoucher()
{
    accounts::Voucher voucher;
    voucher.year = currentYear;
    voucher.date = QDate(firstYear + years - 1, 6, 15);
    for (int l = 1; l <= linesPerVoucher; ++l)
        voucher.lines.append({QString::number(l), {}, u"LINE"_s, core::Money::whole(100 * l)});
    return voucher;
}

// The number a new voucher is shown, then the voucher of three lines saved under the number
// drawn.
void BM_SaveVoucher(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const accounts::VoucherSaver saver{u"1"_s, u"CLERK"_s};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            accounts::expectedVoucherNo(conn, accounts::VoucherKind::Expense, currentYear));
        // Built anew in each iteration, so that no save starts from a voucher an earlier save was
        // given.
        accounts::Voucher voucher = sampleVoucher();
        accounts::saveVoucher(
            conn, accounts::VoucherKind::Expense, voucher, std::nullopt, false, saver);
    }
}

// One move each way and to either end, each followed by the voucher it finds.
void BM_Moves(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const auto kind = accounts::VoucherKind::Expense;
    double from = 100;
    for (auto _ : state) {
        const QString found[] = {
            accounts::firstVoucherNo(conn, kind, currentYear, false),
            accounts::firstVoucherNo(conn, kind, currentYear, true),
            accounts::steppedVoucherNo(conn, kind, currentYear, from, true),
            accounts::steppedVoucherNo(conn, kind, currentYear, from, false),
        };
        for (const QString &number : found)
            benchmark::DoNotOptimize(accounts::findVoucher(conn, kind, number, currentYear));
        // The starting number shifts by one, so successive iterations ask for different
        // neighbours: 101 after 100, and so on.
        from += 1;
    }
    // Four moves an iteration, reported as moves per second.
    state.counters["moves"] = benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QList<qint64> sizes{10'000, 200'000};
    bench::registerBySize(sizes, {{"BM_SaveVoucher", BM_SaveVoucher}, {"BM_Moves", BM_Moves}});
    bench::GoalReporter reporter;
    reporter.runAll(&argc, argv);
    const std::string large = '/' + std::to_string(sizes.last());
    // The work of a save; its wall time adds the commit's flush to the disk.
    bench::GoalReporter::printGoal(
        u"number drawn and a three-line voucher saved, ten years (CPU)"_s,
        reporter.cpuMilliseconds("BM_SaveVoucher" + large),
        u"ms"_s,
        5,
        true);
    bench::GoalReporter::printFigure(u"the same, wall time with the commit's flush"_s,
                                     reporter.milliseconds("BM_SaveVoucher" + large),
                                     u"ms"_s);
    // An iteration holds four moves, so its time is divided by 4 to set a single move against the
    // goal of 5 ms.
    bench::GoalReporter::printGoal(u"one move with its voucher, ten years"_s,
                                   reporter.milliseconds("BM_Moves" + large) / 4,
                                   u"ms"_s,
                                   5,
                                   true);
    bench::dropBenchDatabase(bench::benchConfig(u"accounts"_s));
    return 0;
}
