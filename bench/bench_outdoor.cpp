#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <outdoor/numbering_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// Ten financial years of visits; the benchmarks save into the last of them.
const QString currentYear = u"2025"_s;
constexpr int firstYear = 2016;
constexpr int years = 10;

// Inserts `count` rows; `values` appends the values of row i.
void insertMany(const QSqlDatabase &conn,
                const QString &table,
                const QStringList &columns,
                qint64 count,
                const std::function<void(qint64, QVariantList &)> &values)
{
    bench::BulkInsert insert(conn, table, columns);
    QVariantList row;
    for (qint64 i = 0; i < count; ++i) {
        row.clear();
        values(i, row);
        insert.add(row);
    }
}

// Where visit i falls: two visits per registered patient, spread evenly over the years and
// their months.
struct Place
{
    QString fYear;
    QString snoYear;
    QString snoMonth;
    QString month;
};

Place placeOf(qint64 i, qint64 visits)
{
    const qint64 perYear = std::max<qint64>(visits / years, 1);
    const qint64 perMonth = (perYear + 11) / 12;
    const qint64 inYear = i % perYear;
    return {QString::number(firstYear + std::min<qint64>(i / perYear, years - 1)),
            QString::number(i / perYear >= years ? inYear + perYear + 1 : inYear + 1),
            QString::number(inYear % perMonth + 1),
            u"%1"_s.arg(inYear / perMonth + 1, 2, 10, QChar(u'0'))};
}

void fill(const QSqlDatabase &conn, qint64 visits)
{
    db::Transaction transaction(conn);
    insertMany(conn,
               u"Registration"_s,
               {u"Code"_s, u"RegistrationNo"_s, u"Name"_s, u"fYear"_s},
               (visits + 1) / 2,
               [](qint64 i, QVariantList &row) {
                   row << QString::number(i + 1) << QString::number(i + 1) << u"PATIENT %1"_s.arg(i)
                       << QString::number(firstYear);
               });
    insertMany(conn,
               u"OutDoor"_s,
               {u"SnoMonth"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"OldPatientCode"_s,
                u"Month"_s,
                u"Year"_s,
                u"Day"_s,
                u"Name"_s,
                u"fYear"_s,
                u"RegNo"_s},
               visits,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i, visits);
                   row << place.snoMonth << place.snoYear << QString::number(i + 1)
                       << QString::number(i / 2 * 2 + 1) << place.month << place.fYear << u"15"_s
                       << u"PATIENT %1"_s.arg(i / 2) << place.fYear << QString::number(i / 2 + 1);
               });
    insertMany(conn,
               u"OutDoorProc"_s,
               {u"SnoOldYear"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"OldPatientCode"_s,
                u"Year"_s,
                u"SnoMonth"_s,
                u"Month"_s,
                u"Day"_s,
                u"BillFees"_s,
                u"fYear"_s},
               visits,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i, visits);
                   row << place.snoYear << place.snoYear << QString::number(i + 1)
                       << QString::number(i / 2 * 2 + 1) << place.fYear << place.snoMonth
                       << place.month << u"15"_s << 450.0 << place.fYear;
               });
    insertMany(conn,
               u"OutDoorProcBill"_s,
               {u"fYear"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"SlNo"_s,
                u"ProcCode"_s,
                u"ProcFees"_s,
                u"TypeCode"_s},
               visits * 2,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i / 2, visits);
                   row << place.fYear << place.snoYear << QString::number(i / 2 + 1)
                       << int(i % 2 + 1) << (i % 2 ? u"3"_s : u"11"_s) << (i % 2 ? 300.0 : 150.0)
                       << (i % 2 ? 3 : 1);
               });
    transaction.commit();
}

QSqlDatabase prepared(qint64 visits)
{
    return bench::filledDatabase(u"outdoor"_s, visits, [visits](const QSqlDatabase &conn) {
        app::prepareDatabase(conn);
        fill(conn, visits);
        db::run(conn, u"ANALYZE"_s);
    });
}

outdoor::Visit sampleVisit()
{
    outdoor::Visit visit;
    visit.date = QDate(2025, 6, 15);
    visit.time = QTime(10, 30);
    visit.patient = {u"Mr."_s,
                     u"ravi kumar"_s,
                     u"Years"_s,
                     u"42"_s,
                     u"Male"_s,
                     u"r. kumar"_s,
                     u"98300"_s,
                     u"Indian"_s,
                     u"12, Park Street"_s,
                     {},
                     u"Kolkata"_s};
    visit.lines = {{u"Dressing"_s, core::Money::whole(150), u"11"_s, 1, {}},
                   {u"Dr. Sen"_s, core::Money::whole(300), u"3"_s, 3, {}},
                   {u"Registration Fees"_s, core::Money::whole(50), u"0"_s, 7, {}}};
    visit.discount = core::Money::whole(50);
    return visit;
}

// A new patient's first visit: registration, visit, lines and header in one transaction,
// with the saving queue place taken and given back.
void BM_SaveVisit(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const outdoor::Visit visit = sampleVisit();
    const outdoor::SaveStamp stamp{u"0000000000"_s, u"Administrator"_s, currentYear};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, stamp));
}

// Every number a new visit of a new patient draws, inside a transaction that is then left.
void BM_NextVisitNumbers(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const auto tables = outdoor::plainTables();
    const QDate date(2025, 6, 15);
    for (auto _ : state) {
        db::Transaction transaction(conn);
        benchmark::DoNotOptimize(outdoor::getNextRegistrationCode(conn));
        benchmark::DoNotOptimize(outdoor::getNextRegistrationNo(conn));
        benchmark::DoNotOptimize(outdoor::getMaxPatientCode(conn, tables));
        benchmark::DoNotOptimize(outdoor::getMaxYearlySlNo(conn, tables, currentYear));
        benchmark::DoNotOptimize(outdoor::getMaxMonthlySlNo(conn, tables, currentYear, date));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // by size, so that each database is generated once
    for (const qint64 visits : {10'000, 1'000'000}) {
        benchmark::RegisterBenchmark("BM_NextVisitNumbers", BM_NextVisitNumbers)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_SaveVisit", BM_SaveVisit)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::dropBenchDatabase(bench::benchConfig(u"outdoor"_s));
    return 0;
}
