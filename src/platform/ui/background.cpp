#include "background.h"

#include "progress_notice.h"

#include <platform/db/connection.h>
#include <platform/db/transaction.h>

#include <QAtomicInt>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace platform::ui {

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
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const QString name = u"background-%1"_s.arg(backgroundConnections.fetchAndAddRelaxed(1));
        try {
            work(db::open(config, name), progress);
        } catch (const Cancelled &) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        db::close(name);
    }));
    QEventLoop loop;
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
    return !cancelled;
}

BackgroundTask::BackgroundTask(Work work,
                               std::function<void(std::exception_ptr failure)> ended,
                               QObject *parent)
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
        QMetaObject::invokeMethod(
            this, [ended, failure] { ended(failure); }, Qt::QueuedConnection);
        return;
    }
    const db::Config config = db::configOf(program);
    m_thread.reset(QThread::create([this, config, work = std::move(work), ended, post] {
        const QString name = u"background-%1"_s.arg(backgroundConnections.fetchAndAddRelaxed(1));
        std::exception_ptr failure;
        try {
            work(db::open(config, name), m_progress, post);
        } catch (const Cancelled &) {
        } catch (...) {
            failure = std::current_exception();
        }
        db::close(name);
        post([this, ended, failure] {
            m_running = false;
            ended(failure);
        });
    }));
    m_thread->start();
}

BackgroundTask::~BackgroundTask()
{
    m_progress.cancel();
    if (m_thread)
        m_thread->wait();
}

void BackgroundTask::post(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

} // namespace platform::ui
