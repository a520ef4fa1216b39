#include "database_upgrade.h"

#include <platform/db/connection.h>
#include <platform/db/schema.h>
#include <platform/ui/messages.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

constexpr int noticeAfterMs = 1000;

// On the worker thread: the upgrade on a connection of its own.
void upgradeOnItsOwnConnection(const db::Config &config)
{
    const QString name = u"hospital-upgrade"_s;
    const auto closing = qScopeGuard([&name] { db::close(name); });
    db::createMissing(db::open(config, name));
}

std::unique_ptr<QProgressDialog> upgradeNotice()
{
    auto notice = std::make_unique<QProgressDialog>();
    notice->setWindowTitle(ui::applicationTitle());
    notice->setLabelText(QCoreApplication::translate(
        "startup",
        "The database is being made or brought up to this version of the program, here or "
        "at another workstation.\n"
        "This is done once; on a large database it takes a few minutes."));
    notice->setCancelButton(nullptr);
    notice->setRange(0, 0);
    notice->setWindowModality(Qt::ApplicationModal);
    notice->setMinimumDuration(0);
    notice->show();
    return notice;
}

} // namespace

void bringUpToDate(const db::Config &config)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) { // no windows to keep
        upgradeOnItsOwnConnection(config);
        return;
    }
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&config, &failure] {
        try {
            upgradeOnItsOwnConnection(config);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    std::unique_ptr<QProgressDialog> notice;
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, [&notice] { notice = upgradeNotice(); });
    worker->start();
    late.start(noticeAfterMs);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace app
