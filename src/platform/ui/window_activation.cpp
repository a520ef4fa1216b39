#include "window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace {

// Whether the window system counts the shown window as the one with the keys while the program
// counts none of its windows, or another, as active.
bool activeOnlyForTheWindowSystem(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && window->isVisible() && QGuiApplication::focusWindow() == handle
           && QApplication::activeWindow() != window && !QApplication::activePopupWidget();
}

} // namespace

ShownWindowsTakeTheKeys::ShownWindowsTakeTheKeys(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ShownWindowsTakeTheKeys::~ShownWindowsTakeTheKeys()
{
    qApp->removeEventFilter(this);
}

bool ShownWindowsTakeTheKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || (widget->windowType() & Qt::Popup) == Qt::Popup)
        return false;
    // Looked at once the show has ended: the window's own show event gives the keys to its first
    // box, which then takes them with the window.
    QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget)] {
        if (window && activeOnlyForTheWindowSystem(window))
            QApplication::setActiveWindow(window);
    });
    return false;
}

} // namespace platform::ui
