#include "bench_support.h"

#include <app/frmMdiMain.h>
#include <app/startup/program.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/messages.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The home folder the program starts on; its hospital.ini names the benchmark's database.
QString home()
{
    static QTemporaryDir folder;
    return folder.path();
}

db::Config startupConfig()
{
    return bench::benchConfig(u"startup"_s);
}

// Points the home folder at the benchmark's database: the server's schema, or the embedded file
// of the home folder.
void writeHome()
{
    db::Config config = startupConfig();
    if (config.backend == db::Config::Backend::Sqlite)
        config.sqlitePath.clear();
    qputenv("HOSPITAL_HOME", QFile::encodeName(home()));
    db::writeConfig(QDir(home()).filePath(u"hospital.ini"_s), config);
}

// Removes the benchmark's database, so that the next start makes it anew.
void dropDatabase()
{
    const db::Config config = startupConfig();
    if (config.backend == db::Config::Backend::Postgres) {
        db::open(config); // the program's connection, which the drop uses and closes
        bench::dropBenchDatabase(config);
        return;
    }
    const QString file = QDir(home()).filePath(u"data/Hospital.db"_s);
    for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(file + suffix);
}

// One start of the program up to its login, on a database that exists (range(0) 0) or that the
// start makes (range(0) 1). The time runs from the start to the login dialog; the statements the
// start sent to the server are counted.
void BM_StartUpToLogin(benchmark::State &state)
{
    const bool fresh = state.range(0) != 0;
    writeHome();
    ui::ScriptedMessages messages;
    ui::setMessages(&messages);
    const auto start = [&](QElapsedTimer &timer, qint64 &statements) {
        app::Startup::Steps steps;
        steps.login = [&](app::frmMdiMain &) {
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            statements = db::roundTrips(db::connection());
            return false; // nobody logs in: the program ends
        };
        steps.unitAndShift = [](app::frmMdiMain &) {};
        timer.start();
        app::runProgram(steps, [](app::frmMdiMain &) { return 0; });
    };
    QElapsedTimer timer;
    qint64 statements = 0;
    if (!fresh)
        start(timer, statements); // the database the starts find
    qint64 sent = 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            dropDatabase();
            state.ResumeTiming();
        }
        start(timer, statements);
        sent += statements;
    }
    ui::setMessages(nullptr);
    if (!messages.shown.isEmpty())
        state.SkipWithError(messages.shown.constFirst().text.toStdString().c_str());
    if (startupConfig().backend == db::Config::Backend::Postgres)
        state.counters["statements"] =
            benchmark::Counter(double(sent), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_StartUpToLogin", BM_StartUpToLogin)
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    bench::GoalReporter reporter;
    reporter.runAll(argc, argv);
    reporter.printGoalOf("BM_StartUpToLogin/0",
                         u"start-up to login, existing database"_s,
                         reporter.milliseconds("BM_StartUpToLogin/0"),
                         u"ms"_s,
                         150,
                         true);
    bench::GoalReporter::printFigure(u"start-up to login, new database"_s,
                                     reporter.milliseconds("BM_StartUpToLogin/1"),
                                     u"ms"_s);
    bench::GoalReporter::printFigure(u"statements sent, existing database"_s,
                                     reporter.counter("BM_StartUpToLogin/0", "statements"),
                                     {});
    dropDatabase();
    return 0;
}
