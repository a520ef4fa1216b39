#include "start_waits.h"

#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/messages.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

constexpr int noticeAfterMs = 1000;

// The notice ends with the wait alone. It has no close button where the window manager honours
// that, and a close of its window (Alt+F4) is refused: closed, it would leave the start waiting
// with no window on the screen and nothing said.
class WaitNotice final : public QProgressDialog
{
public:
    WaitNotice()
        : QProgressDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

std::unique_ptr<QProgressDialog> notice(const QString &text)
{
    auto shown = std::make_unique<WaitNotice>();
    shown->setWindowTitle(ui::applicationTitle());
    shown->setLabelText(text);
    shown->setCancelButton(nullptr);
    shown->setRange(0, 0);
    shown->setWindowModality(Qt::ApplicationModal);
    shown->setMinimumDuration(0);
    shown->show();
    return shown;
}

// The longest wait, in whole seconds, rounded up.
QString waitText(int ms)
{
    const int seconds = qMax(1, (ms + 999) / 1000);
    return seconds == 1 ? QCoreApplication::translate("startup", "1 second")
                        : QCoreApplication::translate("startup", "%1 seconds").arg(seconds);
}

} // namespace

void waitWithNotice(const QString &text, const std::function<void()> &work)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) { // no windows to keep
        work();
        return;
    }
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    std::unique_ptr<QProgressDialog> shown;
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, [&shown, &text] { shown = notice(text); });
    worker->start();
    late.start(noticeAfterMs);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

void waitForTheHeldFile(const db::Config &config)
{
    bool letGo = true;
    waitWithNotice(
        QCoreApplication::translate("startup",
                                    "Another program holds the database file %1.\nThe "
                                    "program waits until it lets it go, for up to %2.")
            .arg(QDir::toNativeSeparators(config.sqlitePath), waitText(config.lockTimeoutMs)),
        [&config, &letGo] { letGo = db::waitForTheFile(config, u"hospital-held-file"_s); });
    if (!letGo)
        throw db::Error::heldWhileOpening({}, config.sqlitePath);
}

} // namespace app
