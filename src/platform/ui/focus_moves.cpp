#include "focus_moves.h"

#include "keys_back.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace platform::ui {

namespace {

// Whether the event's reason is a move inside a window: not a menu's nor another window's.
bool movesByItsReason(const QFocusEvent *event)
{
    return !visitsAMenu(event) && event->reason() != Qt::ActiveWindowFocusReason;
}

// Whether the window is in sight: shown, and a child window of a work area with what it holds
// shown (a closing one hides that first, and so does one maximized or restored for a moment).
bool inSight(const QWidget *window)
{
    if (!window || !window->isVisible())
        return false;
    const auto *frame = qobject_cast<const QMdiSubWindow *>(window);
    return !frame || !frame->widget() || frame->widget()->isVisible();
}

// Whether the window in sight still holds the keys as a control of it gives them up to none: a
// child window of a work area gives up its active state before it gives up the keys to another.
bool holdsTheKeys(const QWidget *window)
{
    const auto *frame = qobject_cast<const QMdiSubWindow *>(window);
    return !frame || frame->windowState().testFlag(Qt::WindowActive);
}

// What the box's last loss of the keys was: a move to another control of its window, or the keys
// leaving it. The box tells the end of its typing (editingFinished) as it loses them, after its
// filters have seen the loss.
class LastLeaving final : public QObject
{
public:
    explicit LastLeaving(QWidget *box)
        : QObject(box)
    {
        box->installEventFilter(this);
    }

    bool inside = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            inside = leftInItsWindow(watched, event);
        return false;
    }
};

} // namespace

bool visitsAMenu(const QFocusEvent *event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
}

bool movesBetweenControls(const QWidget *control, const QFocusEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return !keysLeaveTheWindow(control, event);
    return movesByItsReason(event) && !(control && keysComeBack(control, event));
}

bool leftInItsWindow(const QObject *watched, const QEvent *event)
{
    return event->type() == QEvent::FocusOut && watched->isWidgetType()
           && movesBetweenControls(static_cast<const QWidget *>(watched),
                                   static_cast<const QFocusEvent *>(event));
}

bool keysLeaveTheWindow(const QWidget *control, const QFocusEvent *event)
{
    if (event->type() != QEvent::FocusOut || !control)
        return false;
    if (!movesByItsReason(event))
        return true;
    const QWidget *window = keysWindowOf(control);
    if (!inSight(window))
        return true;
    const QWidget *now = QApplication::focusWidget();
    return now ? keysWindowOf(now) != window : !holdsTheKeys(window);
}

void onEditingFinished(QAbstractSpinBox *box, const std::function<void()> &finished)
{
    const auto *leaving = new LastLeaving(box);
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [box, leaving, finished] {
        if (box->hasFocus() || leaving->inside)
            finished();
    });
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

bool takesTabNow(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled()
           && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
}

QWidget *nextTabStop(const QWidget *from, const QWidget *window)
{
    for (QWidget *next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        if (window->isAncestorOf(next) && takesTabNow(next))
            return next;
    }
    return nullptr;
}

} // namespace platform::ui
