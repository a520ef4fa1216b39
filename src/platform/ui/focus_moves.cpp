#include "focus_moves.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace platform::ui {

bool visitsAMenu(const QFocusEvent *event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
}

bool movesBetweenControls(const QFocusEvent *event)
{
    return !visitsAMenu(event) && event->reason() != Qt::ActiveWindowFocusReason;
}

bool keysLeaveTheWindow(const QWidget *control, const QFocusEvent *event)
{
    if (event->type() != QEvent::FocusOut || !control)
        return false;
    if (!movesBetweenControls(event))
        return true;
    const QWidget *now = QApplication::focusWidget();
    return !now || keysWindowOf(now) != keysWindowOf(control);
}

const QWidget *keysWindowOf(const QWidget *control)
{
    for (const QWidget *widget = control; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(widget))
            return widget;
    }
    return control ? control->window() : nullptr;
}

} // namespace platform::ui
