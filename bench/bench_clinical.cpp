#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <clinical/diseases/disease_store.h>
#include <clinical/diseases/vaccination_store.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

// The look-ups of the vaccination chart and of the day's disease coding on ten years of visits.
namespace {

constexpr int firstYear = 2016;
constexpr int years = 10;
constexpr int daysInYear = 360; // twelve months of thirty days, the 29th and 30th left empty
constexpr int vaccines = 20;

// Visit i: its calendar year, its yearly serial, and its day; two visits per patient, each
// patient's first visit bringing a vaccination line.
struct Visit
{
    int year;
    qint64 serial;
    int month;
    int day;
};

Visit visitOf(qint64 i, qint64 visits)
{
    const qint64 perYear = std::max<qint64>(visits / years, 1);
    const qint64 inYear = i % perYear;
    const int dayOfYear = int(inYear * daysInYear / perYear);
    return {firstYear + int(std::min<qint64>(i / perYear, years - 1)),
            inYear + 1,
            dayOfYear / 30 + 1,
            std::min(dayOfYear % 30 + 1, 28)};
}

void fill(const QSqlDatabase &conn, qint64 visits)
{
    db::Transaction transaction(conn);
    {
        bench::BulkInsert insert(
            conn,
            u"Vaccination"_s,
            {u"Code"_s, u"Name"_s, u"AgeCaption"_s, u"VaccineAge"_s, u"AgePeriodMonths"_s});
        for (int v = 1; v <= vaccines; ++v)
            insert.add({QString::number(v), u"VACCINE %1"_s.arg(v), u"%1 MONTHS"_s.arg(v), v, 1});
    }
    {
        bench::BulkInsert insert(conn, u"Disease"_s, {u"Code"_s, u"Name"_s, u"Outdoor"_s});
        for (int d = 1; d <= 200; ++d)
            insert.add({QString::number(d), u"DISEASE %1"_s.arg(d), 1});
    }
    bench::BulkInsert visit(conn,
                            u"OutDoor"_s,
                            {u"SnoYear"_s,
                             u"PatientCode"_s,
                             u"OldPatientCode"_s,
                             u"Day"_s,
                             u"Month"_s,
                             u"Year"_s,
                             u"fYear"_s,
                             u"Name"_s,
                             u"Age"_s,
                             u"AgePeriod"_s,
                             u"RegNo"_s,
                             u"DiseaseCode"_s});
    bench::BulkInsert header(conn,
                             u"OutDoorProc"_s,
                             {u"SnoYear"_s,
                              u"PatientCode"_s,
                              u"OldPatientCode"_s,
                              u"Day"_s,
                              u"Month"_s,
                              u"Year"_s,
                              u"fYear"_s,
                              u"Remarks"_s});
    bench::BulkInsert line(
        conn,
        u"OutDoorProcBill"_s,
        {u"SnoYear"_s, u"PatientCode"_s, u"fYear"_s, u"SlNo"_s, u"ProcCode"_s, u"TypeCode"_s});
    for (qint64 i = 0; i < visits; ++i) {
        const Visit v = visitOf(i, visits);
        const QString code = QString::number(i + 1);
        const QString first = QString::number(i / 2 * 2 + 1);
        const QString day = u"%1"_s.arg(v.day, 2, 10, QChar(u'0'));
        const QString month = u"%1"_s.arg(v.month, 2, 10, QChar(u'0'));
        const QString year = QString::number(v.year);
        visit.add({QString::number(v.serial),
                   code,
                   first,
                   day,
                   month,
                   year,
                   year,
                   u"PATIENT %1"_s.arg(i / 2),
                   u"3"_s,
                   u"Months"_s,
                   first,
                   QString::number(i % 200 + 1)});
        header.add({QString::number(v.serial), code, first, day, month, year, year, u"OK"_s});
        line.add({QString::number(v.serial), code, year, 1, QString::number(i % vaccines + 1), 10});
        line.add({QString::number(v.serial), code, year, 2, u"3"_s, 3});
    }
    visit.finish();
    header.finish();
    line.finish();
    transaction.commit();
}

QSqlDatabase prepared(qint64 visits)
{
    return bench::filledDatabase(u"clinical"_s, visits, [visits](const QSqlDatabase &conn) {
        app::prepareDatabase(conn);
        fill(conn, visits);
        db::run(conn, u"ANALYZE"_s);
    });
}

// The chart of a patient found by the serial of a later visit in the last calendar year: the
// vaccines, the patient as at the first visit, and the vaccination lines of every bill.
void BM_ChartLookup(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const QString year = QString::number(firstYear + years - 1);
    // The later visits (even serials) of the year's patients, taken in turn: every size's year
    // holds them, so that each look-up finds its patient.
    const qint64 perYear = std::max<qint64>(state.range(0) / years, 2);
    qint64 serial = 0;
    for (auto _ : state) {
        serial = serial + 2 > perYear ? 2 : serial + 2;
        benchmark::DoNotOptimize(clinical::readVaccines(conn));
        const auto patient = clinical::chartPatient(conn, serial, year);
        if (!patient)
            state.SkipWithError("no patient");
        else
            benchmark::DoNotOptimize(clinical::givenVaccines(conn, patient->patientCode));
    }
}

// The busiest day's visits with their diseases, as the day's grid reads them.
void BM_DayGrid(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const QDate day(firstYear + years - 1, 6, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(clinical::dayVisits(conn, day));
    state.counters["visits"] = double(clinical::dayVisits(conn, day).size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QList<qint64> sizes{10'000, 1'000'000};
    for (const qint64 size : sizes) {
        // Under a ms a look-up: two seconds a repetition, so that one slow moment of the machine
        // moves a repetition little.
        benchmark::RegisterBenchmark("BM_ChartLookup", BM_ChartLookup)
            ->Arg(size)
            ->MinTime(2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_DayGrid", BM_DayGrid)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
    }
    bench::GoalReporter reporter;
    reporter.runAll(&argc, argv);
    const std::string large = '/' + std::to_string(sizes.last());
    bench::GoalReporter::printGoal(u"vaccination chart look-up, ten years"_s,
                                   reporter.milliseconds("BM_ChartLookup" + large),
                                   u"ms"_s,
                                   30,
                                   true);
    bench::GoalReporter::printGoal(
        u"vaccination chart look-up, growth from %1 to %2 visits"_s.arg(sizes.first())
            .arg(sizes.last()),
        reporter.time("BM_ChartLookup" + large)
            .over(reporter.time("BM_ChartLookup/" + std::to_string(sizes.first()))),
        u"x"_s,
        1.5,
        true);
    bench::GoalReporter::printGoal(u"a busy day's disease grid, ten years"_s,
                                   reporter.milliseconds("BM_DayGrid" + large),
                                   u"ms"_s,
                                   30,
                                   true);
    bench::dropBenchDatabase(bench::benchConfig(u"clinical"_s));
    return 0;
}
