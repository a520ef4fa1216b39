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

// Work run off the window's thread, on a connection of its own as runInBackground runs it, that
// the window does not wait for: it goes on with its work while the rows come, which the work
// hands it through the post it is given. `ended` runs on the window's thread once the work has
// ended, with what the work threw (nothing when it ran to its end or heard a cancel). When the task
// goes, the work is asked to stop and waited for, and nothing it posted runs any more.
class BackgroundTask final : public QObject
{
    Q_OBJECT

public:
    // Runs a step on the window's thread, after those posted before it.
    using Post = std::function<void(std::function<void()> step)>;
    using Work = std::function<void(const QSqlDatabase &, Progress &, const Post &post)>;

    BackgroundTask(Work work,
                   std::function<void(std::exception_ptr failure)> ended,
                   QObject *parent = nullptr);
    ~BackgroundTask() override;

    void cancel() { m_progress.cancel(); }
    bool isRunning() const { return m_running; }

private:
    void post(std::function<void()> step);

    Progress m_progress;
    std::unique_ptr<QThread> m_thread;
    bool m_running = true;
};

} // namespace platform::ui
