#pragma once

class QFocusEvent;
class QWidget;

namespace platform::ui {

// Whether the keys go to the menu bar or a menu or list that pops up (Alt, F10, a menu opened by
// its letter or the mouse, a pick list), or come back from there to the control that had them.
bool visitsAMenu(const QFocusEvent *event);

// Whether a focus event moves the keys between controls (Tab, a click, a control's letter, the
// program's own move), so that a box is left or entered: not when they visit a menu (visitsAMenu)
// or another window for a moment. A box's leaving checks answer only such moves.
bool movesBetweenControls(const QFocusEvent *event);

// Whether the focus the control loses leaves its window: for the menu bar or a menu or list that
// pops up, for another window (another program's, a box, a dialog, another child window of the
// work area), or for no control, as a child window gives up the keys to another; not for another
// control of its own window. The control has the keys back as they left it (keysComeBack).
bool keysLeaveTheWindow(const QWidget *control, const QFocusEvent *event);

// The window whose keys the control holds: the child window of a work area that holds it, else
// its own window.
const QWidget *keysWindowOf(const QWidget *control);

} // namespace platform::ui
