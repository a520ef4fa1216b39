#pragma once

#include <core/registry/windows.h>
#include <platform/db/connection.h>

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <benchmark/benchmark.h>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
class ScriptedMessages;
}

namespace bench {

struct GeneratedHospital;

// The database a benchmark works on: SQLite in a temporary file by default, or the PostgreSQL
// server named by HOSPITAL_BENCH_PG_* (a schema of its own, dropped at the end).
platform::db::Config benchConfig(const QString &label);
void dropBenchDatabase(const platform::db::Config &config);

// The benchmark database of the label, filled by `fill` the first time this size is asked for:
// each new size starts again from an empty database (also after an interrupted run). With
// HOSPITAL_BENCH_KEEP set, the database is kept at the end and a kept one of the same size is used
// again by the next run.
QSqlDatabase filledDatabase(const QString &label,
                            qint64 size,
                            const std::function<void(const QSqlDatabase &)> &fill);
// The database filledDatabase last opened for the label (the kept one of its size with
// HOSPITAL_BENCH_KEEP), for more connections to it.
platform::db::Config filledConfig(const QString &label);

// Registers each benchmark once for every database size, timed in milliseconds, all of one size
// before the next, so that each database is generated once.
using Benchmark = void (*)(benchmark::State &);
void registerBySize(const QList<qint64> &sizes,
                    const QList<std::pair<const char *, Benchmark>> &benchmarks);

// A figure of repeated runs: the median, and the lowest and highest repetition (all three the
// same for a single run).
struct Figure
{
    double value;
    double low;
    double high;

    // The figure divided by another, its spread the widest the two spreads allow.
    Figure over(const Figure &other) const;
    Figure scaled(double factor) const;
};

// The console report, keeping each run so that the goals can be printed side by side at the end.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    GoalReporter();
    void ReportRuns(const std::vector<Run> &runs) override;

    // Mean real time per iteration in milliseconds of the first run whose name begins with
    // `name` ("BM_SaveVisit/10000"; the median of the repetitions when they were asked for), or
    // NaN when none ran.
    double milliseconds(const std::string &name) const;
    // The same in CPU time: the work done, whatever the wait for a core on a loaded machine.
    double cpuMilliseconds(const std::string &name) const;
    // A counter of that run, NaN when there is none.
    double counter(const std::string &name, const std::string &counter) const;

    // The same three with the spread of the repetitions.
    Figure time(const std::string &name) const;
    Figure cpuTime(const std::string &name) const;
    Figure counterFigure(const std::string &name, const std::string &counter) const;

    // Prints a heading with the backend the benchmarks ran on.
    static void printHeading();
    // The error of the first run whose name begins with `name` that failed; empty when none did.
    std::string failure(const std::string &name) const;

    // One goal: what was measured, its figure, and whether the figure is within the limit
    // ("at most" when atMost, else "at least"). Nothing is printed for a figure that did not run.
    static void
    printGoal(const QString &what, double figure, const QString &unit, double limit, bool atMost);
    // The same with the spread of the repetitions beside the median: met only when every
    // repetition is within the limit, "spread overlaps" when some are and some are not.
    static void printGoal(
        const QString &what, const Figure &figure, const QString &unit, double limit, bool atMost);
    // A figure without a goal, with its spread.
    static void printFigure(const QString &what, const Figure &figure, const QString &unit);
    // A goal whose runs failed: the failure instead of a figure.
    static void printFailure(const QString &what, const std::string &failure);
    // The goal of the run `name`: its failure when it failed, else as printGoal prints it.
    void printGoalOf(const std::string &name,
                     const QString &what,
                     double figure,
                     const QString &unit,
                     double limit,
                     bool atMost) const;

    // Runs the benchmarks the command line chose, reporting to this reporter, then prints the
    // heading of the goals.
    void runAll(int &argc, char **argv);

    // A figure without a goal.
    static void printFigure(const QString &what, double figure, const QString &unit);

    // Runs the benchmarks registered (as the command line chooses), reporting here, then prints
    // the heading of the goals.
    void runAll(int *argc, char **argv);

private:
    const Run *find(const std::string &name) const;
    // The repetitions of the run found by `find`, each one's value taken by `of`.
    Figure figure(const std::string &name, const std::function<double(const Run &)> &of) const;

    std::map<std::string, Run> m_runs;
    std::map<std::string, std::vector<Run>> m_repetitions;
    std::map<std::string, std::string> m_failures;
};

// Leaves out of the console the offscreen platform's notices of what it does not do (one for
// every window shown), so that the figures stay readable.
void quietenPlatformNotices();

// Opens the registered windows a benchmark's window opens, as windows of their own (no rights
// asked), for as long as it lives.
class BenchWindowHost
{
public:
    BenchWindowHost();
    ~BenchWindowHost();
    BenchWindowHost(const BenchWindowHost &) = delete;
    BenchWindowHost &operator=(const BenchWindowHost &) = delete;

private:
    class Host;
    std::unique_ptr<Host> m_host;
};

// Posts a key press to a widget of the window's thread every few milliseconds from a thread of
// its own, and notes how long each waited there to be handled: the wait a user's key meets.
class KeyProbe final : public QWidget
{
public:
    KeyProbe();
    ~KeyProbe() override;
    // The longest wait since the last call, in ms.
    double takeLongestWait();
    // Handles the keys posted so far and forgets their waits: a measure starts afresh after the
    // window's thread was kept busy on purpose.
    void restart();

protected:
    bool event(QEvent *event) override;

private:
    QElapsedTimer m_clock;
    std::unique_ptr<QThread> m_poster;
    std::atomic<bool> m_stop = false;
    QMutex m_mutex;
    std::deque<qint64> m_posted; // the times of the keys not handled yet
    qint64 m_longest = 0;
};

// Runs the events until the widget has been painted once: the paint it has pending (a window just
// shown, its children in the same pass), or with `again` one asked for here, so that a widget just
// filled is painted with what it holds.
void waitForPaint(QWidget *widget, bool again = false);

// The login of the benchmarks that open windows: the working state read as the start-up reads
// it, the administrator logged in on the busy day, in the window's edition; the boxes a window
// would show are noted, not shown.
platform::ui::ScriptedMessages &loggedIn(const GeneratedHospital &generated, int edition);

// Opens the registered window as its menu command does (the registry's window for the opening),
// shows it and waits until it has been painted.
std::unique_ptr<QWidget> openShown(const QString &form, core::OpenMode mode);

// Times the openings of a window: `open` makes it and waits until it has been painted (the
// time of an iteration), after a first opening apart, which pays for what is done once ("first
// ms"); `note` reads each window before it is closed, the timing paused. A box the window showed
// through the messages fails the run.
void timedOpenings(benchmark::State &state,
                   platform::ui::ScriptedMessages &messages,
                   const std::function<std::unique_ptr<QWidget>()> &open,
                   const std::function<void(QWidget &)> &note);

// Shows a window just made and runs the events until it has been painted (timed), then deletes it
// with the timing paused.
void showPaintedOnce(benchmark::State &state, std::unique_ptr<QWidget> window);

// Times two pieces of work (each returns its seconds) in every iteration, the one first in turn,
// so that both meet the machine as it is at that moment: the iteration's time is the measured
// one's, the counters the other's mean milliseconds and the mean ratio of each pair (the measured
// over the other, times `scale`).
void timedInTurns(benchmark::State &state,
                  const std::function<double()> &measured,
                  const std::function<double()> &beside,
                  const char *besideCounter,
                  const char *ratioCounter,
                  double scale = 1);

} // namespace bench
