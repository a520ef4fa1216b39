#include "keys_move_on.h"

#include "focus_moves.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace platform::ui {

namespace {

// The window whose keys the control holds (keysWindowOf), as one the keys can be given in.
QWidget *windowOf(QWidget *control)
{
    const QWidget *window = keysWindowOf(control);
    QWidget *widget = control;
    while (widget && widget != window)
        widget = widget->parentWidget();
    return widget;
}

// A control that holds the keys as it is: shown and enabled.
bool holds(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled();
}

// A child window of a work area that is not the one in front: another has the keys, and giving
// them to a control of it would bring it to the front.
bool behindAnother(const QWidget *window)
{
    const auto *frame = qobject_cast<const QMdiSubWindow *>(window);
    return frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() != frame;
}

} // namespace

KeysMoveOn::KeysMoveOn(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

KeysMoveOn::~KeysMoveOn()
{
    qApp->removeEventFilter(this);
}

bool KeysMoveOn::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        held(widget);
        break;
    case QEvent::EnabledChange:
        if (!widget->isEnabled())
            locked(widget);
        break;
    case QEvent::Hide:
        locked(widget);
        break;
    default:
        break;
    }
    return false;
}

void KeysMoveOn::held(QWidget *control)
{
    QWidget *window = windowOf(control);
    if (!window || window == control)
        return;
    if (!m_held.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] {
            m_held.remove(window);
            m_moving.remove(window);
        });
    m_held.insert(window, control);
}

void KeysMoveOn::locked(QWidget *part)
{
    QWidget *window = windowOf(part);
    if (!window || window == part)
        return;
    // The window's own focus control while it has one (a control hidden, or disabled as its
    // window takes a mode), else the control that had its keys last (its frame disabled took
    // them from it).
    QWidget *control = window->focusWidget();
    if (!control)
        control = m_held.value(window);
    if (control && (control == part || part->isAncestorOf(control)))
        moveLater(window, control);
}

void KeysMoveOn::moveLater(QWidget *window, QWidget *from)
{
    if (m_moving.contains(window))
        return;
    m_moving.insert(window);
    QMetaObject::invokeMethod(
        this,
        [this,
         key = static_cast<const QObject *>(window),
         window = QPointer<QWidget>(window),
         from = QPointer<QWidget>(from)] {
            m_moving.remove(key);
            if (window)
                moveOn(window, from);
        },
        Qt::QueuedConnection);
}

void KeysMoveOn::moveOn(QWidget *window, QWidget *from)
{
    // The window's frame holding them itself holds them for no control.
    const QWidget *now = window->focusWidget();
    if (!from || !window->isVisible() || (now != window && holds(now)))
        return;
    if (behindAnother(window)) {
        connect(
            static_cast<QMdiSubWindow *>(window),
            &QMdiSubWindow::aboutToActivate,
            this,
            [this, window, from = QPointer<QWidget>(from)] { moveLater(window, from); },
            Qt::SingleShotConnection);
        return;
    }
    // Given back meanwhile (its frame enabled again), the control has them back as they were,
    // as from a list, not entered afresh; else the next control is entered as Tab enters it.
    if (takesTabNow(from))
        from->setFocus(Qt::PopupFocusReason);
    else if (QWidget *next = nextTabStop(from, window))
        next->setFocus(Qt::TabFocusReason);
}

} // namespace platform::ui
