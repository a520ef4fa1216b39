#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QEvent;
class QObject;

namespace kit {

// The focus handlers of a window's fields: what runs as a field is entered, the check it must
// pass before it is left and what runs as it is left. A check that fails keeps the focus in its
// field; the lost-focus handler runs only after the check passed, before the next field's
// got-focus. Focus moving to a button of `leaveUnchecked` (Cancel, Close) skips the check, and
// focus that leaves the window (another window became active, another child window of the work
// area, a list popped up, the menu bar) or comes back to the field from there, or moves while the
// window is out of sight, is no leaving or entering.
class FieldFocus
{
public:
    // `filter` (the window) watches the fields and passes their events on to take().
    FieldFocus(QObject *filter, const QStringList &leaveUnchecked);

    void onGotFocus(QWidget *field, const std::function<void()> &handler);
    void onLostFocus(QWidget *field, const std::function<void()> &handler);
    void onValidate(QWidget *field, const std::function<bool()> &check);

    // An event of a watched object; objects without handlers are passed by.
    void take(QObject *watched, QEvent *event);
    // Whether the field that has the focus kept it when it was last left, its check having
    // refused, and nothing was typed into it since (a click on a button took the focus from it
    // and gave it back).
    bool keptFocus() const;

private:
    struct Handlers
    {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<bool()> check;
    };

    Handlers &handlers(QWidget *field);
    void entered(QWidget *field);
    void left(QWidget *field);

    QObject *m_filter;
    QStringList m_leaveUnchecked;
    QHash<QWidget *, Handlers> m_handlers;
    QWidget *m_focused = nullptr; // the field whose got-focus handler ran last
    QPointer<QWidget> m_refused;  // the field whose check last kept the focus, untyped since
    bool m_checking = false;
    bool m_movedOutOfSight = false; // the focus moved while the window was hidden
};

// Runs a change of the window (a mode taken) and keeps the focus in the window: a control that
// had it and is disabled or hidden by the change takes it back when the change gives the control
// back (without its got-focus handler), else the next control does.
void keepFocusThrough(QWidget *window, const std::function<void()> &change);

// The control of the window that has the focus is left for `button`, as a click on the button
// leaves it: its check, what leaving it takes (a name picked, a line's box closed, a list's text
// moved into its field) and its lost-focus handler run. A button pressed by its letter or by
// Enter takes no focus, so that what the control holds would not be taken; a button not shown
// leaves it for the window. True when the focus has moved so, or no control of the window had it;
// false when a check kept it.
bool leaveFocusFor(QWidget *window, QWidget *button);

} // namespace kit
