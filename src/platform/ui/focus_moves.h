#pragma once

#include <functional>

class QAbstractSpinBox;
class QEvent;
class QFocusEvent;
class QObject;
class QWidget;

namespace platform::ui {

// Whether the keys go to the menu bar or a menu or list that pops up (Alt, F10, a menu opened by
// its letter or the mouse, a pick list), or come back from there to the control that had them.
bool visitsAMenu(const QFocusEvent *event);

// Whether a focus event of the control moves the keys between it and another control of its
// window (Tab, Return, a click, a control's letter, the program's own move, the control hidden
// or disabled in its window), so that it is left or entered: not when the keys leave its window
// (keysLeaveTheWindow) or come back to it from there as they left it (keysComeBack). A box's
// leaving checks, and what entering it does, answer only such moves.
bool movesBetweenControls(const QWidget *control, const QFocusEvent *event);

// Whether the event is the control (a filter's watched object) losing the keys to another control
// of its window: a focus-out that moves between controls, as a box's leaving checks answer.
bool leftInItsWindow(const QObject *watched, const QEvent *event);

// Whether the focus the control loses leaves its window: for the menu bar or a menu or list that
// pops up, for another window (another program's, a box, a dialog, another child window of the
// work area, one opened over it), or for no control as its child window gives up the keys to
// another, closes or is out of sight; not for another control of its own window, nor for none as
// the control is hidden or disabled there. The control has the keys back as they left it
// (keysComeBack).
bool keysLeaveTheWindow(const QWidget *control, const QFocusEvent *event);

// Runs `finished` as the typing in the box (a date box) is finished inside its window: Return in
// it, or the keys moved from it to another control of its window (movesBetweenControls); not as
// they leave the window, whose box is finished only once the clerk leaves it there.
void onEditingFinished(QAbstractSpinBox *box, const std::function<void()> &finished);

// The window whose keys the control holds: the child window of a work area that holds it, else
// its own window.
const QWidget *keysWindowOf(const QWidget *control);

// Whether Tab can give the control the keys now: shown, enabled, taking Tab, and no other control
// standing in for it.
bool takesTabNow(const QWidget *control);

// The control of the window that Tab reaches after `from` among those that can take the keys now
// (takesTabNow); nothing when none can.
QWidget *nextTabStop(const QWidget *from, const QWidget *window);

} // namespace platform::ui
