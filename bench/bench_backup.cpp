/*
 * Times the program's backup, its check of a backup and its restore on a hospital of 1,000,000
 * visits, and sets the backup and restore against the database's own tool. inBackground runs each
 * program step and gathers its time, its progress reports and the longest wait of a key, while
 * runTool times the external process. The benchmarks are tied together by two files in the
 * temporary directory: BM_Backup writes them, and the check and the restore read them, so it has
 * to run first. main prints the ratios against a goal of 1.5 and the key waits against 100 ms.
 */
#include "bench_support.h"
#include "generator.h"

#include <core/session/backup.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/background.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

// Backup and restore of the ten-year hospital as File > Backup and File > Restore run them (off
// the window's thread, their progress reported to the notice), each beside the database's own
// tool copying the same database in the same iteration: sqlite3's .backup and .restore, or
// pg_dump and pg_restore (a database of its own for the latter).
namespace {

constexpr qint64 visits = 1000000;
const QString builtInUser = u"0000000000"_s;
// Kept outside the benchmarks because main gives each run a single iteration: a local counter
// would start at 0 every time, and the program would go first in every run.
int turn = 0; // the iterations so far, of both benchmarks

QString backupPath()
{
    return QDir::temp().filePath(u"hospital_bench_backup.db"_s);
}

// What the file holds depends on the backend: a copied database from sqlite3 or a custom-format
// archive from pg_dump. BM_Restore hands it back to the tool of the same backend.
QString toolPath()
{
    return QDir::temp().filePath(u"hospital_bench_tool.backup"_s);
}

// Seconds the tool took, or a negative number (after skipping the run) when it failed.
double runTool(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    // Started before the process, so the tool's time includes its launch.
    clock.start();
    tool.start(program, arguments);
    // The -1 lifts the default limit of 30 seconds, which a large copy could exceed. A tool that
    // cannot be started, crashes or returns a code other than 0 counts as failed.
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0) {
        // Skipping marks the run as failed but does not leave the caller's loop, so callers must
        // test for the negative result and break.
        state.SkipWithError(qPrintable(program + u" failed"_s));
        return -1;
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// The connection options that pg_dump, pg_restore, createdb and dropdb share. No password is among
// them, so where the server asks for one the tools need it from elsewhere, such as PGPASSWORD or
// the password file.
QStringList serverArguments(const db::Config &config)
{
    return {u"-h"_s, config.host, u"-p"_s, QString::number(config.port), u"-U"_s, config.user};
}

// The program's step as its window runs it, with the longest wait of a key meanwhile.
struct ProgramRun
{
    double seconds = 0;
    double longestWaitMs = 0;
    qint64 reports = 0;
    // False until the background run reports success, so a run that was never started reads as not
    // done.
    bool done = false;
};

// The work is given a callback that counts each progress report before passing it on to the
// notice. The probe is restarted just before the clock and read just after it, so the longest wait
// belongs to this step alone and not to the tool's run or the preparations.
ProgramRun
inBackground(bench::KeyProbe &probe,
             const std::function<void(const QSqlDatabase &, const db::CopyProgress &)> &work)
{
    ProgramRun run;
    probe.restart();
    QElapsedTimer clock;
    clock.start();
    run.done = ui::runInBackground(
        u"Benchmark"_s,
        [](const ui::Progress &) { return QString(); },
        [&](const QSqlDatabase &db, ui::Progress &progress) {
            work(db, [&](qint64 done, qint64 total) {
                ++run.reports;
                progress.report(done, total);
            });
        });
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.longestWaitMs = probe.takeLongestWait();
    return run;
}

// Adds one iteration to the running totals of the caller, which turns them into counters after its
// loop. A program run of 12 s beside a tool run of 10 s adds 1.2 to ratios. toolSeconds must be a
// valid time, so callers break on a failed tool before they get here.
void report(benchmark::State &state,
            const ProgramRun &program,
            double toolSeconds,
            double &ratios,
            double &longest)
{
    // The runs are registered with manual time, so only the program's seconds become the
    // benchmark's time and the tool's are left out.
    state.SetIterationTime(program.seconds);
    ratios += program.seconds / toolSeconds;
    longest = std::max(longest, program.longestWaitMs);
    // These counters are assigned and not summed, then divided by the number of iterations, which
    // gives the right figure because main registers one iteration a run.
    state.counters["tool s"] = benchmark::Counter(toolSeconds, benchmark::Counter::kAvgIterations);
    state.counters["progress reports"] =
        benchmark::Counter(double(program.reports), benchmark::Counter::kAvgIterations);
}

// File > Backup beside sqlite3's .backup or pg_dump of the same database.
void BM_Backup(benchmark::State &state)
{
    bench::hospitalOfSize(u"views"_s, state.range(0));
    const db::Config config = bench::filledConfig(u"views"_s);
    const bool postgres = config.backend == db::Config::Backend::Postgres;
    bench::KeyProbe probe;
    double ratios = 0;
    double longest = 0;
    for (auto _ : state) {
        // Both copies start without an existing file, and a failed backup cannot leave an older
        // file for the later benchmarks to find. Removing a file that is not there does no harm.
        QFile::remove(backupPath());
        QFile::remove(toolPath());
        // The one first in turn, so that neither always finds the other's reads in the cache.
        const bool toolFirst = turn++ % 2 == 1;
        ProgramRun program;
        // Wrapped in a lambda so that it can stand before or after the tool; toolFirst lets
        // exactly one of the two calls happen. With turn at 0 the program goes first, at 1 the
        // tool.
        const auto backUp = [&] {
            program = inBackground(probe, [](const QSqlDatabase &db, const auto &p) {
                db::writeBackup(db, backupPath(), p);
            });
        };
        if (!toolFirst)
            backUp();
        // The custom format of -Fc is one that pg_restore can read, which a plain SQL dump is not,
        // and -n limits the dump to the schema of this hospital.
        const double tool = postgres
                                ? runTool(state,
                                          u"pg_dump"_s,
                                          serverArguments(config)
                                              + QStringList{u"-Fc"_s,
                                                            u"-n"_s,
                                                            config.schema,
                                                            u"-f"_s,
                                                            toolPath(),
                                                            config.database})
                                : runTool(state,
                                          u"sqlite3"_s,
                                          {config.sqlitePath, u".backup '%1'"_s.arg(toolPath())});
        if (toolFirst)
            backUp();
        // Leaves before report, which would otherwise work out a ratio from the -1 of a failed
        // tool.
        if (tool < 0 || !program.done)
            break;
        report(state, program, tool, ratios, longest);
    }
    state.counters["ratio"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
    state.counters["longest key wait ms"] = longest;
}

// File > Restore's check of that backup before its questions, as its window runs it: the file's
// bytes read through and compared with the digest it carries.
void BM_CheckBeforeRestore(benchmark::State &state)
{
    bench::hospitalOfSize(u"views"_s, state.range(0));
    if (!QFile::exists(backupPath())) {
        state.SkipWithError("run BM_Backup first");
        return;
    }
    bench::KeyProbe probe;
    double longest = 0;
    for (auto _ : state) {
        // Starts as a value other than Valid, so a check that never ran is treated as one that did
        // not pass.
        db::BackupCheck check = db::BackupCheck::Missing;
        const ProgramRun program =
            inBackground(probe, [&check](const QSqlDatabase &, const auto &p) {
                check = db::checkBackup(backupPath(), false, p);
            });
        if (check != db::BackupCheck::Valid || !program.done) {
            state.SkipWithError("the backup did not pass the check");
            break;
        }
        // Set here and not through report, because the check has no tool beside it and therefore
        // no ratio.
        state.SetIterationTime(program.seconds);
        longest = std::max(longest, program.longestWaitMs);
        state.counters["progress reports"] =
            benchmark::Counter(double(program.reports), benchmark::Counter::kAvgIterations);
    }
    // The maximum over the iterations, so unlike the ratios it is not averaged.
    state.counters["longest key wait ms"] = longest;
}

// File > Restore of that backup beside sqlite3's .restore (into a database of its own in
// write-ahead mode, as the program's is) or pg_restore (into a new database) of the tool's.
void BM_Restore(benchmark::State &state)
{
    bench::hospitalOfSize(u"views"_s, state.range(0));
    const db::Config config = bench::filledConfig(u"views"_s);
    const bool postgres = config.backend == db::Config::Backend::Postgres;
    if (!QFile::exists(backupPath()) || !QFile::exists(toolPath())) {
        state.SkipWithError("run BM_Backup first");
        return;
    }
    // The tool restores into this separate database, while the program restores into the hospital
    // it is connected to, whose own backup it reads.
    const QString target = u"hospital_bench_restored"_s;
    const QString targetFile = QDir::temp().filePath(target + u".db"_s);
    bench::KeyProbe probe;
    double ratios = 0;
    double longest = 0;
    for (auto _ : state) {
        // Dropping and creating the target is preparation and belongs to neither side's time.
        state.PauseTiming();
        if (postgres) {
            QProcess::execute(u"dropdb"_s,
                              serverArguments(config) + QStringList{u"--if-exists"_s, target});
            QProcess::execute(u"createdb"_s, serverArguments(config) + QStringList{target});
        } else {
            // The -wal and -shm files go with the database, since SQLite could otherwise take a
            // leftover log to belong to the new file of the same name.
            for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
                QFile::remove(targetFile + suffix);
            // Creates the file and sets its mode in one step; SQLite stores write-ahead mode in
            // the database file, so it still holds when the tool opens it later.
            QProcess::execute(u"sqlite3"_s, {targetFile, u"PRAGMA journal_mode = WAL"_s});
        }
        state.ResumeTiming();
        const bool toolFirst = turn++ % 2 == 1;
        // Starts as one of the refusals, so a restore that never ran ends in the error below and
        // not as a success.
        core::RestoreResult result = core::RestoreResult::OthersLoggedIn;
        ProgramRun program;
        const auto restore = [&] {
            program = inBackground(probe, [&](const QSqlDatabase &db, const auto &p) {
                result = core::restoreDatabase(db, backupPath(), builtInUser, p);
            });
        };
        if (!toolFirst)
            restore();
        const double tool =
            postgres
                ? runTool(state,
                          u"pg_restore"_s,
                          serverArguments(config) + QStringList{u"-d"_s, target, toolPath()})
                : runTool(state, u"sqlite3"_s, {targetFile, u".restore '%1'"_s.arg(toolPath())});
        if (toolFirst)
            restore();
        // Tested before the times are used, because a refused restore may return quickly and would
        // make the program look fast.
        if (result != core::RestoreResult::Restored) {
            state.SkipWithError("the restore was refused");
            break;
        }
        if (tool < 0 || !program.done)
            break;
        report(state, program, tool, ratios, longest);
    }
    // The planner's statistics of the restored tables, for the benchmarks that use them next.
    db::run(db::connection(), u"ANALYZE"_s);
    state.counters["ratio"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
    state.counters["longest key wait ms"] = longest;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application is constructed, as Qt picks its platform plugin at that
    // point.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the progress notice's window
    bench::quietenPlatformNotices();
    using Run = void (*)(benchmark::State &);
    // The order matters: the benchmarks run as registered, and the last two skip with an error
    // when the files of BM_Backup are not there.
    const std::pair<const char *, Run> runs[] = {{"BM_Backup", BM_Backup},
                                                 {"BM_CheckBeforeRestore", BM_CheckBeforeRestore},
                                                 {"BM_Restore", BM_Restore}};
    // One iteration is already a pass over the whole database or its backup. Manual time makes the
    // library take the seconds handed to SetIterationTime instead of its own clock.
    for (const auto &[name, run] : runs)
        benchmark::RegisterBenchmark(name, run)->Arg(visits)->Iterations(1)->UseManualTime()->Unit(
            benchmark::kMillisecond);
    bench::GoalReporter reporter;
    reporter.runAll(&argc, argv);
    // The ending repeats the value of visits, as does the one in the loop below, so a change of
    // that constant has to be made here too.
    const std::string checked = "BM_CheckBeforeRestore/1000000";
    // The benchmarks report in milliseconds, so the figure is scaled by 1e-3: 12,000 ms is printed
    // as 12 s.
    bench::GoalReporter::printFigure(u"the restore window's check before its questions, s"_s,
                                     reporter.time(checked).scaled(1e-3),
                                     u"s"_s);
    bench::GoalReporter::printGoal(u"  the longest wait of a key meanwhile"_s,
                                   reporter.counterFigure(checked, "longest key wait ms"),
                                   u"ms"_s,
                                   100,
                                   true);
    for (const char *name : {"BM_Backup", "BM_Restore"}) {
        const std::string run = std::string(name) + "/1000000";
        // Drops the three characters of BM_ and lowers the rest, so BM_Backup is printed as
        // backup.
        const QString what = QString::fromLatin1(name).mid(3).toLower();
        bench::GoalReporter::printFigure(u"baseline: the database's own tool, s"_s,
                                         reporter.counterFigure(run, "tool s"),
                                         u"s"_s);
        bench::GoalReporter::printFigure(
            u"the program's %1, s"_s.arg(what), reporter.time(run).scaled(1e-3), u"s"_s);
        reporter.printGoalOf(run,
                             u"the program's %1 against the tool's"_s.arg(what),
                             reporter.counterFigure(run, "ratio").value,
                             u"x"_s,
                             1.5,
                             true);
        bench::GoalReporter::printGoal(u"  its ratio over the repetitions"_s,
                                       reporter.counterFigure(run, "ratio"),
                                       u"x"_s,
                                       1.5,
                                       true);
        bench::GoalReporter::printGoal(u"  the longest wait of a key meanwhile"_s,
                                       reporter.counterFigure(run, "longest key wait ms"),
                                       u"ms"_s,
                                       100,
                                       true);
        bench::GoalReporter::printFigure(
            u"  its progress reports"_s, reporter.counterFigure(run, "progress reports"), {});
    }
    return 0;
}
