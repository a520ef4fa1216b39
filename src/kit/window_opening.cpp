#include "window_opening.h"

#include <platform/ui/keys_back.h>

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace kit {

bool openWindowAndWait(const QString &form, const core::OpenFor &openFor)
{
    const QPointer<QWidget> opener = QApplication::activeWindow();
    QPointer<QWidget> window = core::openWindow(form, openFor);
    if (!window)
        return false;
    // A dialog has run its own loop already; a modal window shown on its own is waited for.
    if (window->isVisible()) {
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        // The keys go back to the window it was opened from, whether or not the window system
        // gives them back as the modal window closes, and a question asked at once hands them
        // back there too.
        if (opener && opener->isVisible())
            platform::ui::giveKeysBackTo(opener);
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
