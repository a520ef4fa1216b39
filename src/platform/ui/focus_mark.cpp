#include "focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {

// What the marks follow: whether the user's last press was one of the mouse (or a touch), not
// of a key, and the windows to mark as they show (showing a window clears its mark).
struct FollowedInput
{
    bool pressByMouse = false;
    QList<QPointer<QWidget>> markedAsShown;
};

FollowedInput &followed()
{
    static FollowedInput input;
    return input;
}

void markTheKeysIn(QWidget *window)
{
    if (window->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // The control that has the keys already is painted again, now with its mark.
    if (QWidget *focus = window->focusWidget())
        focus->update();
}

} // namespace

void showFocusMark(QWidget *window)
{
    QWidget *top = window ? window->window() : nullptr;
    if (!top || followed().pressByMouse)
        return;
    if (top->isVisible())
        markTheKeysIn(top);
    else if (!followed().markedAsShown.contains(top))
        followed().markedAsShown.append(top);
}

FocusMarks::FocusMarks(QObject *parent)
    : QObject(parent)
{
    followed() = {};
    qApp->installEventFilter(this);
}

FocusMarks::~FocusMarks()
{
    qApp->removeEventFilter(this);
}

bool FocusMarks::eventFilter(QObject *watched, QEvent *event)
{
    FollowedInput &input = followed();
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // a key that a shortcut takes reaches no control as a press
        input.pressByMouse = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        input.pressByMouse = true;
        break;
    case QEvent::Show:
        if (input.markedAsShown.isEmpty())
            break;
        input.markedAsShown.removeAll(nullptr);
        if (const qsizetype at = input.markedAsShown.indexOf(watched); at >= 0)
            markTheKeysIn(input.markedAsShown.takeAt(at));
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::ui
