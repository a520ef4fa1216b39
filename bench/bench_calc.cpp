/*
 * Times the hospital's main read paths, such as day totals, patient accounts and the prescription
 * pad, on generated databases of 10000 and 1000000 outdoor visits. Each benchmark takes the visit
 * count as its argument, calls hospital() first to have data of that size and a current session
 * date, and then times store functions on db::connection(). main registers every benchmark for
 * both sizes, runs them under one GoalReporter, and then looks results up by name and size to
 * print growth ratios and time goals. A name changed at its registration must also change in those
 * look-ups.
 */
#include "bench_support.h"
#include "generator.h"

#include <app/database.h>
#include <clinical/prescription_store.h>
#include <core/calc/account_store.h>
#include <core/calc/bed_view.h>
#include <core/calc/day_totals_store.h>
#include <core/clinical/patient_visits.h>
#include <core/session/globals.h>
#include <indoor/receipts/final_bill_list_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/settings/clock.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The hospital of the size last asked for; generated once per size.
const bench::GeneratedHospital &hospital(qint64 outdoorVisits)
{
    const auto &generated = bench::hospitalOfSize(u"calc"_s, outdoorVisits);
    // Set on every call, not only when a hospital is generated, so that each benchmark starts with
    // the clock's today in the session globals.
    core::globals().gdtmToday = clock::today();
    return generated;
}

// The day comes as a pointer to member because registration happens before a hospital exists:
// generated.*which picks busyDay or typicalDay once the data is there, and one body serves both
// benchmarks.
void dayTotals(benchmark::State &state, QDate bench::GeneratedHospital::*which)
{
    const auto &generated = hospital(state.range(0));
    const QDate day = generated.*which;
    const auto conn = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::calculateDayTotals(conn, day, generated.currentYear));
    // Calculated once more outside the timed loop, so that the label and the counter add nothing
    // to the measured time. main compares this counter between the two sizes.
    const auto totals = core::calculateDayTotals(conn, day, generated.currentYear);
    state.SetLabel(("net total " + totals.netTotal().toString()).toStdString());
    state.counters["net total"] = totals.netTotal().toDouble();
}

// Takes the sample patients in turn, so that the time is an average over different accounts and
// not one patient's read repeated. The sample list must not be empty, as its size is the divisor.
void patientAccount(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype next = 0;
    for (auto _ : state) {
        // The index wraps at the end of the list: with 3 samples the calls go to 0, 1, 2, 0 and so
        // on.
        const QString &code = generated.samplePatients[next++ % generated.samplePatients.size()];
        benchmark::DoNotOptimize(core::getPatientBillAmount(conn, code));
    }
}

// Show of the final bills of the busy day's month: the stays discharged in it and the four sums
// of each.
void finalBillMonth(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    const QDate month = generated.busyDay;
    qsizetype stays = 0;
    for (auto _ : state) {
        const auto list = indoor::staysDischargedIn(conn, month.month(), month.year());
        // Overwritten in each iteration, not added up, so the counter gives the stays of one month
        // however many iterations ran.
        stays = list.size();
        for (const auto &stay : list)
            benchmark::DoNotOptimize(indoor::staySums(conn, stay.code, month, nullptr));
    }
    state.counters["stays"] = double(stays);
}

// The beds are listed before the timed loop, so only the look-up of one bed's text is measured. At
// least one stay must match the query, as the number of beds is the divisor below.
void bedHoverText(benchmark::State &state)
{
    // Called for its effects alone: it makes the hospital of this size ready and sets the session
    // date.
    hospital(state.range(0));
    const auto conn = db::connection();
    auto beds =
        db::run(conn, u"SELECT Bed FROM Indoor WHERE DateDiscYear = ? ORDER BY Bed"_s, {u""_s});
    QStringList occupied;
    while (beds.next())
        occupied.append(beds.value(0).toString());
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            core::showRoomPatientDetail(conn, occupied[next++ % occupied.size()]));
}

// What the prescription pad reads as it opens for the frequent patient's latest visit.
void prescriptionPad(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    for (auto _ : state) {
        // The pad needs two keys: the prescription is loaded by the visit itself, while advice and
        // diagnoses are looked up by the patient's first visit. Finding that first visit is
        // therefore part of the timed work.
        const QString first = core::firstVisitOf(conn, generated.frequentVisit).value_or(QString());
        benchmark::DoNotOptimize(clinical::checkupColumns(conn));
        benchmark::DoNotOptimize(clinical::loadPrescription(conn, generated.frequentVisit));
        benchmark::DoNotOptimize(clinical::storedAdvice(conn, first));
        benchmark::DoNotOptimize(clinical::storedDiagnoses(conn, first));
    }
}

// The history of the frequent patient: every visit, newest first, with its texts.
void prescriptionHistory(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype rows = 0;
    for (auto _ : state) {
        // Reset in each iteration, so that the counter reports the rows of one history and not a
        // sum over all iterations.
        rows = 0;
        const auto visits = core::patientVisitsNewestFirst(conn, generated.frequentVisit);
        // Only visits for which historyRow gives a result are counted, so the counter can be lower
        // than the number of visits.
        for (const auto &visit : visits)
            rows += clinical::historyRow(conn, visit.patientCode, visit.date(), false) ? 1 : 0;
    }
    state.counters["rows"] = double(rows);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt loads its database drivers as plugins and needs an application object before the first
    // connection is opened.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const qint64 visits : {10000LL, 1000000LL}) {
        // A few ms a call: two seconds a repetition, so that one slow moment of the machine
        // moves a repetition little.
        benchmark::RegisterBenchmark("DayTotals", dayTotals, &bench::GeneratedHospital::busyDay)
            ->Arg(visits)
            ->MinTime(2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            "DayTotalsTypicalDay", dayTotals, &bench::GeneratedHospital::typicalDay)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PatientAccount", patientAccount)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FinalBillMonth", finalBillMonth)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BedHoverText", bedHoverText)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PrescriptionPad", prescriptionPad)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PrescriptionHistory", prescriptionHistory)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
    }
    // The reporter collects the results during the run and is still asked for them after Shutdown,
    // so it has to live until the last goal is printed.
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The busy day holds the same work in both sizes: its totals must agree, and its time may
    // grow only with the size of the tables searched.
    bench::GoalReporter::printHeading();
    const double smallDay = reporter.counter("DayTotals/10000", "net total");
    const double largeDay = reporter.counter("DayTotals/1000000", "net total");
    // The totals are compared exactly, with no tolerance, since both come from the same
    // calculation on what should be equal data. A difference is only printed; it means that the
    // DayTotals growth below compares unequal work.
    std::printf("  busy day net total: %.2f with 10000 visits, %.2f with 1000000 (%s)\n",
                smallDay,
                largeDay,
                smallDay == largeDay ? "the same work" : "NOT the same work");
    // The growth is the large size's time over the small one's: 2.0 ms and 2.8 ms give 1.4x,
    // inside the limit of 1.5, while 2.0 ms and 3.2 ms give 1.6x, beyond it.
    for (const char *name : {"DayTotals", "PatientAccount"}) {
        const double small = reporter.milliseconds(std::string(name) + "/10000");
        const double large = reporter.milliseconds(std::string(name) + "/1000000");
        std::printf("  %s: %.3f ms with 10000 visits, %.3f ms with 1000000\n", name, small, large);
        bench::GoalReporter::printGoal(
            u"%1 growth, 10000 to 1000000 visits"_s.arg(QLatin1StringView(name)),
            reporter.time(std::string(name) + "/1000000")
                .over(reporter.time(std::string(name) + "/10000")),
            u"x"_s,
            1.5,
            true);
    }
    // A patient of many visits opens his pad and history at once, whatever the database's size.
    bench::GoalReporter::printGoal(u"prescription pad of a 200-visit patient, 1000000 visits"_s,
                                   reporter.milliseconds("PrescriptionPad/1000000"),
                                   u"ms"_s,
                                   50,
                                   true);
    // The limit is twenty times the pad's, as the history fetches a row for each of the patient's
    // visits and the pad loads one prescription.
    bench::GoalReporter::printGoal(u"history of a 200-visit patient, 1000000 visits"_s,
                                   reporter.milliseconds("PrescriptionHistory/1000000"),
                                   u"ms"_s,
                                   1000,
                                   true);
    // Any non-empty HOSPITAL_BENCH_KEEP leaves the generated database in place after the run.
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"calc"_s));
    // The exit code does not reflect the goals; whether they were met has to be read from the
    // printed output.
    return 0;
}
