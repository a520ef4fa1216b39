#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QThread;

namespace platform::ui {

// What work done off the window's thread tells it, and hears from it.
class Progress
{
public:
    // What is done so far, of how much (0: not known); throws Cancelled once the user asked the
    // work to stop, so that the work ends at its next report.
    void report(qint64 done, qint64 total = 0);
    // Throws Cancelled once the user asked the work to stop.
    void check() const;

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    std::atomic<qint64> m_done = 0;
    std::atomic<qint64> m_total = 0;
    std::atomic<bool> m_cancelled = false;
};

// Thrown through the work when the user stopped it.
struct Cancelled
{};

using BackgroundWork = std::function<void(const QSqlDatabase &, Progress &)>;

// Runs the work on a thread of its own with a connection of its own, opened as the program's
// connection was, and waits for it while the window's thread goes on answering: events are
// handled and the windows repaint. The work reads what the program's connection committed,
// none of its scratch rows; while that connection is inside a transaction, whose rows no other
// connection sees, the work runs on it in the window's thread instead. From the work's first
// second a modal notice titled `title` shows `describe` of its progress, with Cancel. Returns
// false when the work ended on Cancelled (a cancel it heard); rethrows what the work threw.
bool runInBackground(const QString &title,
                     const std::function<QString(const Progress &)> &describe,
                     const BackgroundWork &work);

// A thread with a connection of its own, opened as the program's connection is open when the
// worker is made, kept for the tasks given it one after another: a window that reads often opens
// it as it opens rather than at each read. It opens the connection at once; a task given it
// before the connection is ready waits for it, and a task finds the failure to open it (the
// connection is tried again for each task until it opens). Give it to a window's tasks, and
// retire() it as the window goes: it ends with the task it runs, its connection closed; gone
// with the program at the latest.
class BackgroundWorker final : public QObject
{
    Q_OBJECT

public:
    BackgroundWorker();
    // Asks the task running to stop and waits for it; the connection closes, the thread ends.
    ~BackgroundWorker() override;

    // No task runs on it or waits for it.
    bool isIdle() const;
    // Takes no more tasks, ends once the task running has ended and then goes.
    void retire();

private:
    friend class BackgroundTask;
    struct State;
    // Runs the job on the worker's thread, with its connection (invalid when it could not be
    // opened), the failure to open it and `idle`, which the job calls once it needs the worker
    // no more (before it tells the window it has ended); `progress` hears a cancel when the
    // worker goes.
    void run(Progress *progress,
             std::function<void(const QSqlDatabase &,
                                std::exception_ptr openFailure,
                                const std::function<void()> &idle)> job);

    std::shared_ptr<State> m_state;
    std::unique_ptr<QThread> m_thread;
};

// Work run off the window's thread, on a connection of its own as runInBackground runs it, that
// the window does not wait for: it goes on with its work while the rows come, which the work
// hands it through the post it is given. `ended` runs on the window's thread once the work has
// ended, with what the work threw (nothing when it ran to its end or heard a cancel). When the task
// goes, the work is asked to stop and waited for, and nothing it posted runs any more. Given an
// idle worker, the work runs on the worker's thread and connection instead of its own.
class BackgroundTask final : public QObject
{
    Q_OBJECT

public:
    // Runs a step on the window's thread, after those posted before it.
    using Post = std::function<void(std::function<void()> step)>;
    using Work = std::function<void(const QSqlDatabase &, Progress &, const Post &post)>;

    BackgroundTask(Work work,
                   std::function<void(std::exception_ptr failure)> ended,
                   QObject *parent = nullptr,
                   BackgroundWorker *worker = nullptr);
    ~BackgroundTask() override;

    void cancel() { m_progress.cancel(); }
    bool isRunning() const { return m_running; }

private:
    void post(std::function<void()> step);
    void runOn(BackgroundWorker &worker, Work work, std::function<void(std::exception_ptr)> ended);

    Progress m_progress;
    std::unique_ptr<QThread> m_thread;
    struct Done;
    std::shared_ptr<Done> m_done; // its work on a worker, until it has ended
    bool m_running = true;
};

// Gives the heap's freed memory back to the system once the window's events posted before have
// run. Rows a task read are made on its thread and freed on the window's thread when their window
// goes; the allocator puts off sorting out so many small pieces until the task's thread next asks
// for memory, which would be at the first row of its next read, the one the user waits for.
// Called as such a window goes, the sorting is done then instead.
void giveBackFreedMemory();

} // namespace platform::ui
