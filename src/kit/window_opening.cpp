#include "window_opening.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace kit {

bool openWindowAndWait(const QString &form, const core::OpenFor &openFor)
{
    QPointer<QWidget> window = core::openWindow(form, openFor);
    if (!window)
        return false;
    // A dialog has run its own loop already; a modal window shown on its own is waited for.
    if (window->isVisible()) {
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void showWindow(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (core::WindowHost *host = core::windowHost())
        host->adopt(window);
    else
        window->showMaximized();
}

} // namespace kit
