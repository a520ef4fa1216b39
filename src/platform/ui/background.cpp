/*
 * Runs database work off the window's thread, on a connection opened inside the working thread,
 * since a Qt SQL connection belongs to the thread that made it. runInBackground() holds its caller
 * in a nested event loop, while BackgroundTask returns and sends its steps back as queued calls,
 * from its own thread or from an idle BackgroundWorker. Stopping is cooperative: cancel() sets a
 * flag, and the work's next report() or check() throws Cancelled. Inside a transaction the work
 * runs in place on the program's connection instead.
 */
#include "background.h"

#include "progress_notice.h"

#include <platform/db/connection.h>
#include <platform/db/transaction.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace platform::ui {

// A call without a total keeps the last one: report(0, 200) followed by report(50) reads as 50 of
// 200.
void Progress::report(qint64 done, qint64 total)
{
    m_done = done;
    if (total > 0)
        m_total = total;
    check();
}

void Progress::check() const
{
    if (m_cancelled)
        throw Cancelled{};
}

namespace {

// Numbers the connection names ("background-0", "background-1") across all threads; relaxed order
// is enough because only uniqueness matters.
QAtomicInt backgroundConnections;

// How often the waiting window's thread looks at the work's progress.
constexpr int lookEveryMs = 50;

} // namespace

bool runInBackground(const QString &title,
                     const std::function<QString(const Progress &)> &describe,
                     const BackgroundWork &work)
{
    const QSqlDatabase program = db::connection();
    Progress progress;
    if (db::inTransaction(program)) {
        try {
            work(program, progress);
        } catch (const Cancelled &) {
            return false;
        }
        return true;
    }
    const db::Config config = db::configOf(program);
    std::exception_ptr failure;
    bool cancelled = false;
    // The lambda holds this function's locals by reference, so the function must not return before
    // the thread has ended. Exceptions are caught inside because none may leave the thread.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const QString name = u"background-%1"_s.arg(backgroundConnections.fetchAndAddRelaxed(1));
        try {
            work(db::openAlongside(config, name), progress);
        } catch (const Cancelled &) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        // The connection handle was a temporary of the call above and is gone by now, so no copy
        // is in use when the name is closed.
        db::close(name);
    }));
    QEventLoop loop;
    // The signal comes from the other thread and is queued to this one, so work that ends before
    // exec() begins still ends the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    ProgressNotice notice(title);
    notice.onCancel([&progress] { progress.cancel(); });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        notice.update(describe(progress), progress.done(), progress.total());
        if (notice.wasCanceled())
            progress.cancel();
    });
    look.start(lookEveryMs);
    thread->start();
    loop.exec();
    if (!thread->isFinished()) { // the program is quitting
        progress.cancel();
        thread->wait();
    }
    if (failure)
        std::rethrow_exception(failure);
    // A cancel the work never noticed counts as success: only a thrown Cancelled sets the flag.
    return !cancelled;
}

// Shared by the worker and its thread; the mutex guards all the fields below it. The Progress
// pointers are borrowed from the tasks, which must outlive their jobs.
struct BackgroundWorker::State
{
    using Job = std::function<void(
        const QSqlDatabase &, std::exception_ptr, const std::function<void()> &idle)>;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<Progress *, Job>> jobs;
    Progress *running = nullptr;
    bool busy = false; // a job waits or runs
    bool retired = false;
};

BackgroundWorker::BackgroundWorker()
    : QObject(QCoreApplication::instance())
    , m_state(std::make_shared<State>())
{
    const db::Config config = db::configOf(db::connection());
    m_thread.reset(QThread::create([state = m_state, config] {
        const QString name = u"background-%1"_s.arg(backgroundConnections.fetchAndAddRelaxed(1));
        QSqlDatabase db;
        // Returns null when the connection is open, else the failure. After a failure the name is
        // closed so that the next job can try it again.
        const auto openOnce = [&]() -> std::exception_ptr {
            if (db.isValid())
                return nullptr;
            try {
                db = db::openAlongside(config, name);
            } catch (...) {
                db = QSqlDatabase();
                db::close(name);
                return std::current_exception();
            }
            return nullptr;
        };
        openOnce(); // at once; a failure is met again by the first task
        for (;;) {
            std::pair<Progress *, State::Job> job;
            {
                std::unique_lock lock(state->mutex);
                state->wake.wait(lock, [&] { return state->retired || !state->jobs.empty(); });
                // Retiring alone does not end the loop: queued jobs run first, because their tasks
                // wait for them to finish.
                if (state->jobs.empty())
                    break;
                job = std::move(state->jobs.front());
                state->jobs.pop_front();
                state->running = job.first;
            }
            const std::exception_ptr failure = openOnce();
            // Clears `running` before the task can go, so the worker's destructor never cancels a
            // Progress that no longer exists.
            const auto idle = [&state] {
                const std::lock_guard lock(state->mutex);
                state->running = nullptr;
                state->busy = !state->jobs.empty();
            };
            job.second(db, failure, idle);
            // Covers a job that did not call it; a second call does no harm, as `busy` is worked
            // out from the queue again.
            idle();
        }
        db = QSqlDatabase();
        db::close(name);
    }));
    connect(m_thread.get(), &QThread::finished, this, &QObject::deleteLater);
    m_thread->start();
}

// Queued jobs are cancelled too: the thread still takes each one, but its first check() throws
// before any work is done. The wait is needed because a QThread must not be destroyed while
// running.
BackgroundWorker::~BackgroundWorker()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->retired = true;
        if (m_state->running)
            m_state->running->cancel();
        for (auto &job : m_state->jobs)
            job.first->cancel();
    }
    m_state->wake.notify_all();
    m_thread->wait();
}

// A retired worker reads as not idle, so new tasks start a thread of their own.
bool BackgroundWorker::isIdle() const
{
    const std::lock_guard lock(m_state->mutex);
    return !m_state->busy && !m_state->retired;
}

void BackgroundWorker::retire()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->retired = true;
    }
    m_state->wake.notify_all();
}

// The caller must have seen isIdle() true: a job queued after the thread has ended would never
// run, and its task would wait for it forever.
void BackgroundWorker::run(Progress *progress, State::Job job)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->jobs.emplace_back(progress, std::move(job));
        m_state->busy = true;
    }
    m_state->wake.notify_all();
}

// Held jointly by the task and its job, because the task may be destroyed as soon as `done` is
// true, while the job still has to notify.
struct BackgroundTask::Done
{
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
};

BackgroundTask::BackgroundTask(Work work,
                               std::function<void(std::exception_ptr failure)> ended,
                               QObject *parent,
                               BackgroundWorker *worker)
    : QObject(parent)
{
    const Post post = [this](std::function<void()> step) { this->post(std::move(step)); };
    const QSqlDatabase program = db::connection();
    if (db::inTransaction(program)) {
        // Rows no other connection sees yet: the work runs here, now; `ended` runs as it would.
        std::exception_ptr failure;
        try {
            work(program, m_progress, post);
        } catch (const Cancelled &) {
        } catch (...) {
            failure = std::current_exception();
        }
        m_running = false;
        // Queued, so `ended` runs only after the constructor has returned and the caller holds the
        // task.
        QMetaObject::invokeMethod(
            this, [ended, failure] { ended(failure); }, Qt::QueuedConnection);
        return;
    }
    // A busy worker is not waited for; the task falls through to a thread of its own.
    if (worker && worker->isIdle()) {
        runOn(*worker, std::move(work), std::move(ended));
        return;
    }
    const db::Config config = db::configOf(program);
    m_thread.reset(QThread::create([this, config, work = std::move(work), ended, post] {
        const QString name = u"background-%1"_s.arg(backgroundConnections.fetchAndAddRelaxed(1));
        std::exception_ptr failure;
        try {
            work(db::openAlongside(config, name), m_progress, post);
        } catch (const Cancelled &) {
        } catch (...) {
            failure = std::current_exception();
        }
        db::close(name);
        // Posted last, so it runs after the work's own steps. `m_running` changes on the window's
        // thread and needs no lock.
        post([this, ended, failure] {
            m_running = false;
            ended(failure);
        });
    }));
    m_thread->start();
}

void BackgroundTask::runOn(BackgroundWorker &worker,
                           Work work,
                           std::function<void(std::exception_ptr)> ended)
{
    m_done = std::make_shared<Done>();
    worker.run(
        &m_progress,
        [this, done = m_done, work = std::move(work), ended = std::move(ended)](
            const QSqlDatabase &db, std::exception_ptr failure, const std::function<void()> &idle) {
            const Post post = [this](std::function<void()> step) { this->post(std::move(step)); };
            try {
                // A failure to open the connection skips the work and goes straight to `ended`.
                if (!failure) {
                    m_progress.check();
                    work(db, m_progress, post);
                }
            } catch (const Cancelled &) {
            } catch (...) {
                failure = std::current_exception();
            }
            idle(); // a search started as this one ends finds the worker ready
            post([this, ended, failure] {
                m_running = false;
                ended(failure);
            });
            {
                // The last steps touch only `done`: once it is set, the destructor may return and
                // `this` be gone.
                const std::lock_guard lock(done->mutex);
                done->done = true;
            }
            done->wake.notify_all();
        });
}

// Waits before the members go, since the work uses them. Steps still queued are dropped with the
// QObject.
BackgroundTask::~BackgroundTask()
{
    m_progress.cancel();
    if (m_thread)
        m_thread->wait();
    if (m_done) {
        std::unique_lock lock(m_done->mutex);
        m_done->wake.wait(lock, [this] { return m_done->done; });
    }
}

// Queued even from the window's own thread, so steps posted inside a transaction run after the
// work has returned.
void BackgroundTask::post(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    // A zero timer fires after the events already posted; without an application object nothing is
    // done.
    if (QCoreApplication *program = QCoreApplication::instance())
        QTimer::singleShot(0, program, [] { malloc_trim(0); });
#endif
}

} // namespace platform::ui
