#include "field_focus.h"

#include <kit/date_box.h>
#include <kit/entry/tab_order.h>
#include <platform/ui/focus_moves.h>

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace kit {

namespace {

// Focus that moves because the keys leave the field's window (another window became active, a
// child window of the work area another, a window opened over it, a list popped up or the menu
// bar took the keys), or come back to it from there, is no leaving or entering.
bool leavesOrEnters(const QWidget *field, const QEvent *event)
{
    return platform::ui::movesBetweenControls(field, static_cast<const QFocusEvent *>(event));
}

} // namespace

FieldFocus::FieldFocus(QObject *filter, const QStringList &leaveUnchecked)
    : m_filter(filter)
    , m_leaveUnchecked(leaveUnchecked)
{}

FieldFocus::Handlers &FieldFocus::handlers(QWidget *field)
{
    Q_ASSERT(field);
    if (!m_handlers.contains(field))
        field->installEventFilter(m_filter);
    return m_handlers[field];
}

void FieldFocus::onGotFocus(QWidget *field, const std::function<void()> &handler)
{
    handlers(field).gotFocus = handler;
}

void FieldFocus::onLostFocus(QWidget *field, const std::function<void()> &handler)
{
    handlers(field).lostFocus = handler;
}

void FieldFocus::onValidate(QWidget *field, const std::function<bool()> &check)
{
    handlers(field).check = check;
}

void FieldFocus::take(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field || !m_handlers.contains(field))
        return;
    if (field == m_refused
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod))
        m_refused = nullptr; // typed into again: the next leaving is checked afresh
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return;
    // Focus that moves while the window is out of sight, its frame hidden for a moment as it is
    // maximized or restored, is no leaving or entering either: the frame gives it back to the
    // field that had it.
    if (const auto *window = qobject_cast<const QWidget *>(m_filter);
        window && !window->isVisible()) {
        m_movedOutOfSight = true;
        return;
    }
    if (event->type() == QEvent::FocusIn && std::exchange(m_movedOutOfSight, false)
        && field == m_focused)
        return;
    if (event->type() == QEvent::FocusIn && leavesOrEnters(field, event))
        entered(field);
    else if (event->type() == QEvent::FocusIn && !m_checking)
        m_focused = field; // back with its window: it was entered before, or first
    else if (event->type() == QEvent::FocusOut && leavesOrEnters(field, event))
        left(field);
}

bool FieldFocus::keptFocus() const
{
    return m_refused && m_refused == QApplication::focusWidget();
}

void FieldFocus::entered(QWidget *field)
{
    // A field never left is not entered again: the keys went to another window from it and come
    // back to it by a click or Tab.
    if (m_checking || field == m_focused)
        return;
    m_focused = field;
    m_refused = nullptr;
    if (const auto &handler = m_handlers.value(field).gotFocus)
        handler();
}

void FieldFocus::left(QWidget *field)
{
    if (field != m_focused || m_checking)
        return;
    if (auto *date = qobject_cast<DateBox *>(field); date && date->holdsImpossibleDate())
        return; // the box tells and keeps the focus; its handlers wait for a date

    const QWidget *next = QApplication::focusWidget();
    const bool unchecked = next && m_leaveUnchecked.contains(next->objectName());
    const Handlers found = m_handlers.value(field);
    if (found.check && !unchecked) {
        m_checking = true;
        const bool passed = found.check();
        if (!passed)
            field->setFocus(Qt::OtherFocusReason); // back, without its got-focus handler
        m_checking = false;
        if (!passed) {
            m_refused = field;
            return;
        }
    }
    m_focused = nullptr;
    m_refused = nullptr;
    if (found.lostFocus)
        found.lostFocus();
}

void keepFocusThrough(QWidget *window, const std::function<void()> &change)
{
    QPointer<QWidget> focused = keysOf(window);
    if (focused && !window->isAncestorOf(focused))
        focused = nullptr;
    change();
    const auto open = [](const QWidget *control) {
        return control->isVisible() && control->isEnabled();
    };
    const QWidget *now = keysOf(window);
    // A control of the window that can hold it has the focus: the one that had it, or where the
    // change put it. A control the change hid or disabled may still hold it.
    if (!focused || (now && window->isAncestorOf(now) && open(now)))
        return;
    if (open(focused))
        focused->setFocus(Qt::PopupFocusReason); // back, as from a list: no got-focus handler
    else
        focusNextFrom(focused, window);
}

bool leaveFocusFor(QWidget *window, QWidget *button)
{
    const QWidget *focused = QApplication::focusWidget();
    QWidget *target = button && button->isVisible() && button->isEnabled() ? button : window;
    if (!focused || focused == target || !window->isAncestorOf(focused))
        return true;
    target->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == target;
}

} // namespace kit
