#include "login_after_restore.h"

#include <app/frmMdiMain.h>
#include <platform/db/restore_stamp.h>
#include <platform/ui/messages.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QThread>

#include <utility>

using namespace platform;

namespace app {

void LoginAfterRestore::watch(frmMdiMain &window, const Startup::Steps &steps)
{
    if (!window.findChild<LoginAfterRestore *>(QString(), Qt::FindDirectChildrenOnly))
        new LoginAfterRestore(window, steps);
}

LoginAfterRestore::LoginAfterRestore(frmMdiMain &window, Startup::Steps steps)
    : QObject(&window)
    , m_window(window)
    , m_steps(std::move(steps))
    , m_loopsBefore(QThread::currentThread()->loopLevel())
{
    db::setWorkEndedHandler([this](const QString &cause, const QString &told) {
        QMetaObject::invokeMethod(
            this, [this, cause, told] { workEnded(cause, told); }, Qt::QueuedConnection);
    });
    connect(QAbstractEventDispatcher::instance(),
            &QAbstractEventDispatcher::aboutToBlock,
            this,
            &LoginAfterRestore::atRest);
}

LoginAfterRestore::~LoginAfterRestore()
{
    db::setWorkEndedHandler({});
}

// Each connection that meets a restore tells it: the clerk is told once a restore (once a cause).
void LoginAfterRestore::workEnded(const QString &cause, const QString &told)
{
    if (m_told.contains(cause))
        return;
    if (m_stage == Stage::LoggingIn) {
        m_pendingCause = cause;
        m_pendingText = told;
        return;
    }
    m_told << cause;
    if (m_stage != Stage::Watching)
        return; // the login asked already opens a connection that knows this restore
    ui::messages().warning(told);
    m_stage = Stage::Told;
}

void LoginAfterRestore::atRest()
{
    if (m_stage != Stage::Told && m_stage != Stage::Closed)
        return;
    if (endModalWindow() || QThread::currentThread()->loopLevel() > m_loopsBefore + 1)
        return; // looked at again once the loop above has returned
    if (m_stage == Stage::Told) {
        m_window.closeForLogin();
        m_stage = Stage::Closed;
        return; // the login once what their going left queued has run
    }
    logInAgain();
}

bool LoginAfterRestore::endModalWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        dialog->reject();
    } else { // a plain window shown modal, whose close would ask about its typing
        modal->hide();
        modal->deleteLater();
    }
    return true;
}

void LoginAfterRestore::logInAgain()
{
    m_stage = Stage::LoggingIn;
    const Startup::Outcome outcome = Startup(m_window, m_steps).runAgain();
    m_stage = Stage::Watching;
    if (outcome == Startup::Outcome::Started) {
        if (!m_pendingCause.isEmpty())
            workEnded(std::exchange(m_pendingCause, {}), std::exchange(m_pendingText, {}));
        return;
    }
    const int exitCode = outcome == Startup::Outcome::Cancelled ? 0 : 1;
    if (m_steps.end)
        m_steps.end(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

} // namespace app
