/*
 * Gives benchmarks a database of a wanted size, a simulated login, ways to open and time windows,
 * and a reporter that checks figures against goals. A run goes from filledDatabase, which opens or
 * generates the data, through loggedIn, which fills the globals, to helpers that make a window and
 * wait for its paint. GoalReporter files the results by run name as the library reports them, and
 * the print functions look them up by name afterwards, so runAll has to come before any figure is
 * read. The database connection, the message sink and the window host are process-wide, so the
 * order in which helpers set and clear them matters.
 */
#include "bench_support.h"

#include "generator.h"

#include <app/startup/startup.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace bench {

platform::db::Config benchConfig(const QString &label)
{
    platform::db::Config config;
    // Any value other than exactly "postgres", or none, leaves the backend as Config sets it and
    // fills in just the file path.
    if (qEnvironmentVariable("HOSPITAL_BENCH_BACKEND") == u"postgres") {
        config.backend = platform::db::Config::Backend::Postgres;
        config.host = qEnvironmentVariable("HOSPITAL_BENCH_PG_HOST", u"127.0.0.1"_s);
        config.port = qEnvironmentVariable("HOSPITAL_BENCH_PG_PORT", u"5432"_s).toInt();
        config.database = qEnvironmentVariable("HOSPITAL_BENCH_PG_DB", u"hospital_bench"_s);
        config.user = qEnvironmentVariable("HOSPITAL_BENCH_PG_USER", u"postgres"_s);
        // The label is lowered because dropBenchDatabase writes the schema name unquoted into its
        // statement, and PostgreSQL folds unquoted names to lower case. The label "Visits" gives
        // bench_visits.
        config.schema = u"bench_"_s + label.toLower();
    } else {
        config.sqlitePath = QDir::temp().filePath(u"hospital_bench_%1.db"_s.arg(label));
    }
    return config;
}

void dropBenchDatabase(const platform::db::Config &config)
{
    // A run whose filter matched no benchmark opened no database.
    if (config.backend == platform::db::Config::Backend::Postgres
        && platform::db::connection().isOpen())
        platform::db::run(platform::db::connection(),
                          u"DROP SCHEMA IF EXISTS "_s + config.schema + u" CASCADE"_s);
    // The close comes after the drop, which needs the connection, and before the files are
    // removed, so that SQLite no longer holds them open. The -wal and -shm files go too, since a
    // leftover log beside a new database file would not belong to it.
    platform::db::close();
    if (config.backend == platform::db::Config::Backend::Sqlite) {
        QFile::remove(config.sqlitePath);
        QFile::remove(config.sqlitePath + u"-wal"_s);
        QFile::remove(config.sqlitePath + u"-shm"_s);
    }
}

namespace {

// With HOSPITAL_BENCH_KEEP set, a database an earlier run kept and filled to this size is used
// again rather than generated anew.
bool keptDatabaseHolds(const QSqlDatabase &db, qint64 size)
{
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        return false;
    QSqlQuery query(db);
    query.prepare(u"SELECT Size FROM BenchFilled"_s);
    // The query fails when the table is missing, which counts as not filled. filledDatabase writes
    // the table after the fill has returned, so a fill that was broken off is not taken for a
    // complete one.
    return query.exec() && query.next() && query.value(0).toLongLong() == size;
}

} // namespace

namespace {

// Shared by filledDatabase, which writes it, and filledConfig, which reads it. It is needed
// because a kept database has the size in its name, which the label alone does not tell.
QHash<QString, platform::db::Config> &filledConfigs()
{
    static QHash<QString, platform::db::Config> configs;
    return configs;
}

} // namespace

platform::db::Config filledConfig(const QString &label)
{
    return filledConfigs().value(label, benchConfig(label));
}

QSqlDatabase filledDatabase(const QString &label,
                            qint64 size,
                            const std::function<void(const QSqlDatabase &)> &fill)
{
    static QHash<QString, qint64> filled;
    // Just the last size of each label is remembered, with -1 for a label not seen yet. Asking for
    // 1000, 10000 and 1000 again therefore goes through the opening three times, while repeated
    // calls with one size return at once.
    if (filled.value(label, -1) != size) {
        // Kept databases are one per size, so that the sizes of a run do not replace each other.
        const auto config = benchConfig(qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP")
                                            ? label
                                            : u"%1_%2"_s.arg(label).arg(size));
        // The config is stored before the fill runs, so `fill` can already call filledConfig to
        // open more connections to the same database.
        filledConfigs().insert(label, config);
        const auto kept = platform::db::open(config);
        if (!keptDatabaseHolds(kept, size)) {
            // Dropping also closes the connection just opened for the check, hence the second open
            // before the fill.
            dropBenchDatabase(config);
            const auto conn = platform::db::open(config);
            fill(conn);
            platform::db::run(conn, u"CREATE TABLE BenchFilled (Size BIGINT)"_s);
            platform::db::run(conn, u"INSERT INTO BenchFilled (Size) VALUES (?)"_s, {size});
        }
        filled.insert(label, size);
    }
    return platform::db::connection();
}

namespace {

// Coloured only on a terminal, as the default report is.
bool onTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(fileno(stdout));
#else
    return false;
#endif
}

} // namespace

GoalReporter::GoalReporter()
    : ConsoleReporter(onTerminal() ? OO_ColorTabular : OO_Tabular)
{}

void GoalReporter::ReportRuns(const std::vector<Run> &runs)
{
    // With --benchmark_repetitions the goals take the median of the repetitions, so that one
    // repetition slowed by other work on the machine does not decide them.
    for (const auto &run : runs) {
        // A failed run is kept out of the figures, so its goal shows the error and not a time.
        // emplace keeps the first message when several repetitions of one run fail.
        if (run.error_occurred) {
            m_failures.emplace(run.benchmark_name(), run.error_message);
            continue;
        }
        // The median is filed under the run name, without the suffix the library adds for an
        // aggregate, so find meets the same name with and without repetitions. Single repetitions
        // go to their own map, where figure takes the spread from them.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_runs.insert_or_assign(run.run_name.str(), run);
        else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
            m_runs.insert_or_assign(run.benchmark_name(), run);
        else if (run.run_type == Run::RT_Iteration)
            m_repetitions[run.run_name.str()].push_back(run);
    }
    ConsoleReporter::ReportRuns(runs);
}

const benchmark::BenchmarkReporter::Run *GoalReporter::find(const std::string &name) const
{
    // The library appends parts to the name, such as "/iterations:10", so a prefix is accepted,
    // but only up to a slash: "BM_Save/1" finds "BM_Save/1/iterations:10" and not "BM_Save/10".
    // The map is sorted by name, so "first" means first in text order: "BM_Save" finds
    // "BM_Save/1000" before "BM_Save/200".
    for (const auto &[runName, run] : m_runs) {
        if (runName == name || runName.rfind(name + '/', 0) == 0)
            return &run;
    }
    return nullptr;
}

std::string GoalReporter::failure(const std::string &name) const
{
    for (const auto &[runName, message] : m_failures) {
        // An empty message is replaced because printGoalOf reads an empty result as no failure.
        if (runName == name || runName.rfind(name + '/', 0) == 0)
            return message.empty() ? std::string("failed") : message;
    }
    return {};
}

double GoalReporter::milliseconds(const std::string &name) const
{
    const Run *run = find(name);
    if (!run)
        return std::numeric_limits<double>::quiet_NaN();
    // The adjusted time is per iteration in the run's own unit. Dividing by the unit's multiplier
    // gives seconds, so 150000 in microseconds becomes 0.15 and then 150 ms, whatever unit the
    // benchmark was registered with.
    return run->GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run->time_unit) * 1000.0;
}

double GoalReporter::cpuMilliseconds(const std::string &name) const
{
    const Run *run = find(name);
    if (!run)
        return std::numeric_limits<double>::quiet_NaN();
    return run->GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run->time_unit) * 1000.0;
}

double GoalReporter::counter(const std::string &name, const std::string &counter) const
{
    const Run *run = find(name);
    const auto value =
        run ? run->counters.find(counter) : benchmark::UserCounters::const_iterator();
    // The test for no run must stay first: without a run, `value` is an empty iterator that may
    // not be compared.
    if (!run || value == run->counters.end())
        return std::numeric_limits<double>::quiet_NaN();
    return value->second.value;
}

Figure Figure::over(const Figure &other) const
{
    // The lowest ratio pairs this low with the other's high, and the highest the reverse. 10 (8 to
    // 12) over 5 (4 to 6) gives 2 (1.33 to 3). This holds for positive figures.
    return {value / other.value, low / other.high, high / other.low};
}

Figure Figure::scaled(double factor) const
{
    return {value * factor, low * factor, high * factor};
}

Figure GoalReporter::figure(const std::string &name,
                            const std::function<double(const Run &)> &of) const
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Run *median = find(name);
    if (!median)
        return {none, none, none};
    const double value = of(*median);
    Figure result{value, value, value};
    const auto repeated = m_repetitions.find(median->run_name.str());
    if (repeated == m_repetitions.end())
        return result;
    for (const Run &run : repeated->second) {
        // A repetition that yields NaN, as one without the counter does, changes nothing:
        // comparisons with NaN are false, and min and max then return their first argument.
        result.low = std::min(result.low, of(run));
        result.high = std::max(result.high, of(run));
    }
    return result;
}

Figure GoalReporter::time(const std::string &name) const
{
    return figure(name, [](const Run &run) {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
    });
}

Figure GoalReporter::cpuTime(const std::string &name) const
{
    return figure(name, [](const Run &run) {
        return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
    });
}

Figure GoalReporter::counterFigure(const std::string &name, const std::string &counter) const
{
    return figure(name, [&counter](const Run &run) {
        const auto value = run.counters.find(counter);
        return value == run.counters.end() ? std::numeric_limits<double>::quiet_NaN()
                                           : value->second.value;
    });
}

void GoalReporter::printGoal(
    const QString &what, const Figure &figure, const QString &unit, double limit, bool atMost)
{
    if (std::isnan(figure.value))
        return;
    const auto within = [&](double x) { return atMost ? x <= limit : x >= limit; };
    // The limit is one-sided, so when both ends are within it, everything between them is too.
    // With at most 150, a spread of 140 to 160 is an overlap, 140 to 149 is met and 151 to 160 is
    // not met.
    const bool all = within(figure.low) && within(figure.high);
    const bool some = within(figure.low) || within(figure.high) || within(figure.value);
    std::printf("  %-52s %10.3f %-10s (%.3f to %.3f) goal %s %g  %s\n",
                qPrintable(what),
                figure.value,
                qPrintable(unit),
                figure.low,
                figure.high,
                atMost ? "at most" : "at least",
                limit,
                all    ? "met"
                : some ? "SPREAD OVERLAPS"
                       : "NOT MET");
}

void GoalReporter::printFigure(const QString &what, const Figure &figure, const QString &unit)
{
    if (!std::isnan(figure.value))
        std::printf("  %-52s %10.3f %-10s (%.3f to %.3f)\n",
                    qPrintable(what),
                    figure.value,
                    qPrintable(unit),
                    figure.low,
                    figure.high);
}

void registerBySize(const QList<qint64> &sizes,
                    const QList<std::pair<const char *, Benchmark>> &benchmarks)
{
    // Size is the outer loop because filledDatabase remembers one size per label; with the loops
    // swapped, benchmarks sharing a label would refill the database at every step.
    for (const qint64 size : sizes) {
        for (const auto &[name, run] : benchmarks)
            benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMillisecond);
    }
}

void GoalReporter::runAll(int *argc, char **argv)
{
    // Initialize takes the flags it knows out of argc and argv, so the caller sees what is left
    // over.
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::Shutdown();
    printHeading();
}

void GoalReporter::printHeading()
{
    const bool postgres =
        benchConfig(u"goals"_s).backend == platform::db::Config::Backend::Postgres;
    std::printf("\nGoals on %s\n", postgres ? "PostgreSQL" : "SQLite");
}

void GoalReporter::printGoal(
    const QString &what, double figure, const QString &unit, double limit, bool atMost)
{
    if (std::isnan(figure))
        return;
    const bool met = atMost ? figure <= limit : figure >= limit;
    std::printf("  %-52s %10.3f %-10s goal %s %g  %s\n",
                qPrintable(what),
                figure,
                qPrintable(unit),
                atMost ? "at most" : "at least",
                limit,
                met ? "met" : "NOT MET");
}

void GoalReporter::printFailure(const QString &what, const std::string &failure)
{
    std::printf("  %-52s FAILED: %s\n", qPrintable(what), failure.c_str());
}

void GoalReporter::printGoalOf(const std::string &name,
                               const QString &what,
                               double figure,
                               const QString &unit,
                               double limit,
                               bool atMost) const
{
    // The failure is asked for first, since a failed run usually has a NaN figure, for which
    // printGoal prints nothing.
    if (const std::string failed = failure(name); !failed.empty())
        printFailure(what, failed);
    else
        printGoal(what, figure, unit, limit, atMost);
}

void GoalReporter::runAll(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::Shutdown();
    printHeading();
}

void GoalReporter::printFigure(const QString &what, double figure, const QString &unit)
{
    if (!std::isnan(figure))
        std::printf("  %-52s %10.3f %s\n", qPrintable(what), figure, qPrintable(unit));
}

void quietenPlatformNotices()
{
    // Being static, the handler is installed once however often this is called. A second
    // installation would get this same handler back as the previous one and forward messages to
    // itself without end.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s))
                return;
            if (previous)
                previous(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
}

class BenchWindowHost::Host final : public core::WindowHost
{
public:
    QWidget *open(const QString &form, const core::OpenFor &openFor) override
    {
        const core::WindowEntry *entry = core::windowRegistry().find(form);
        if (!entry || !entry->built())
            return nullptr;
        QWidget *window = entry->create(openFor);
        if (window)
            adopt(window);
        return window;
    }
    void adopt(QWidget *window) override
    {
        // Nobody keeps an owning pointer to these windows, so closing one deletes it. An adopted
        // window must therefore be allocated on the heap.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
};

BenchWindowHost::BenchWindowHost()
    : m_host(std::make_unique<Host>())
{
    core::setWindowHost(m_host.get());
}

BenchWindowHost::~BenchWindowHost()
{
    // The core holds a plain pointer to the host, so it is cleared before m_host is destroyed. No
    // earlier host is put back, so two of these objects should not overlap in time.
    core::setWindowHost(nullptr);
}

KeyProbe::KeyProbe()
{
    // The first key event makes the keyboard's device, a child of the application: on its thread.
    const QKeyEvent first(QEvent::KeyPress, Qt::Key_Shift, {});
    m_clock.start();
    m_poster.reset(QThread::create([this] {
        while (!m_stop) {
            {
                // The time is noted before the key is posted, so event finds an entry for each
                // posted key. The lock is released before posting and sleeping, so the window's
                // thread is not held up by it.
                const QMutexLocker lock(&m_mutex);
                m_posted.push_back(m_clock.nsecsElapsed());
            }
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, {}));
            QThread::msleep(5);
        }
    }));
    m_poster->start();
}

KeyProbe::~KeyProbe()
{
    m_stop = true;
    // The thread uses this object's mutex, queue and clock, so it must have ended before they are
    // destroyed. It sees m_stop after its current sleep at the latest.
    m_poster->wait();
    QCoreApplication::removePostedEvents(this);
}

double KeyProbe::takeLongestWait()
{
    const QMutexLocker lock(&m_mutex);
    // Reading resets the maximum to 0 and turns nanoseconds into milliseconds. A key still waiting
    // is not included, as event notes a wait once the key is handled.
    return double(std::exchange(m_longest, 0)) / 1e6;
}

void KeyProbe::restart()
{
    // Delivering the queued keys runs event for each, which records their long waits; taking the
    // maximum then discards them. No lock is held here, because both calls lock the non-recursive
    // mutex themselves. Call it on the widget's thread.
    QCoreApplication::sendPostedEvents(this, QEvent::KeyPress);
    takeLongestWait();
}

bool KeyProbe::event(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const QMutexLocker lock(&m_mutex);
    if (!m_posted.empty()) { // keys arrive in the order they were posted
        // A key posted at 12 ms and handled at 45 ms counts as a wait of 33 ms.
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_posted.front());
        m_posted.pop_front();
    }
    return true;
}

void waitForPaint(QWidget *widget, bool again)
{
    struct Painted final : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                seen = true;
            // Returning false lets the paint go on to the widget, so it has been carried out by
            // the time processEvents returns and the loop ends.
            return false;
        }
    } painted;
    widget->installEventFilter(&painted);
    if (again)
        widget->update();
    // There is no time limit, so the widget must be shown, or about to be: a hidden one gets no
    // paint event and the loop would not end.
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    widget->removeEventFilter(&painted);
}

platform::ui::ScriptedMessages &loggedIn(const GeneratedHospital &generated, int edition)
{
    static platform::ui::ScriptedMessages messages;
    static bool read = false;
    // Set on every call, not just the first, because timedOpenings clears the message sink at its
    // end. The working state is read once per process.
    platform::ui::setMessages(&messages);
    if (!read) {
        app::readWorkingState(platform::db::connection());
        read = true;
    }
    auto &globals = core::globals();
    globals.gstrUserCode = u"0000000000"_s;
    globals.gstrUserName = u"Administrator"_s;
    globals.gdtmToday = generated.busyDay;
    globals.gstrCurrentYear = generated.currentYear;
    globals.gintCoCode = edition;
    app::applyEditionSettings();
    return messages;
}

std::unique_ptr<QWidget> openShown(const QString &form, core::OpenMode mode)
{
    core::OpenFor openFor;
    openFor.mode = mode;
    // The form must be registered and must yield a window, as both results are used unchecked. The
    // caller owns the window returned.
    std::unique_ptr<QWidget> shown(core::windowRegistry().find(form)->create(openFor));
    shown->show();
    waitForPaint(shown.get());
    return shown;
}

void timedOpenings(benchmark::State &state,
                   platform::ui::ScriptedMessages &messages,
                   const std::function<std::unique_ptr<QWidget>()> &open,
                   const std::function<void(QWidget &)> &note)
{
    messages.clear();
    QElapsedTimer first;
    first.start();
    // The window is also deleted within this measure, so "first ms" covers opening and closing,
    // unlike the iterations.
    open().reset();
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto shown = open();
        state.PauseTiming();
        note(*shown);
        shown.reset();
        // processEvents alone does not carry out deletions asked for with deleteLater, so they are
        // sent explicitly. Otherwise discarded objects would pile up and burden later iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // The messages were cleared at the start, so a box from the untimed first opening fails the
    // run as well.
    if (!messages.shown.isEmpty())
        state.SkipWithError(
            ("the window told: " + messages.shown.first().text.toStdString()).c_str());
    platform::ui::setMessages(nullptr);
    state.counters["first ms"] = firstMs;
}

void showPaintedOnce(benchmark::State &state, std::unique_ptr<QWidget> window)
{
    window->show();
    waitForPaint(window.get());
    // Pausing requires a running timer, so this is to be called inside the benchmark's loop.
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void timedInTurns(benchmark::State &state,
                  const std::function<double()> &measured,
                  const std::function<double()> &beside,
                  const char *besideCounter,
                  const char *ratioCounter,
                  double scale)
{
    // The turn lives on between calls, so the order also alternates across runs of a single
    // iteration. After three iterations from the start, the next run begins with `beside`.
    static int turn = 0;
    double besideMs = 0;
    double ratios = 0;
    for (auto _ : state) {
        double measuredSeconds = 0;
        double besideSeconds = 0;
        if (turn++ % 2 == 0) {
            measuredSeconds = measured();
            besideSeconds = beside();
        } else {
            besideSeconds = beside();
            measuredSeconds = measured();
        }
        // This time counts only when the benchmark is registered with UseManualTime.
        state.SetIterationTime(measuredSeconds);
        besideMs += besideSeconds * 1000;
        // Ratios are summed pair by pair and averaged by kAvgIterations, so each pair weighs the
        // same: 3 ms over 2 ms and 10 ms over 4 ms give 1.5 and 2.5, a mean of 2.
        ratios += measuredSeconds / besideSeconds * scale;
    }
    state.counters[besideCounter] =
        benchmark::Counter(besideMs, benchmark::Counter::kAvgIterations);
    state.counters[ratioCounter] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
}

} // namespace bench
