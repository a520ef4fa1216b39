#pragma once

class QFocusEvent;

namespace platform::ui {

// Whether the keys go to the menu bar or a menu or list that pops up (Alt, F10, a menu opened by
// its letter or the mouse, a pick list), or come back from there to the control that had them.
bool visitsAMenu(const QFocusEvent *event);

// Whether a focus event moves the keys between controls (Tab, a click, a control's letter, the
// program's own move), so that a box is left or entered: not when they visit a menu (visitsAMenu)
// or another window for a moment. A box's leaving checks answer only such moves.
bool movesBetweenControls(const QFocusEvent *event);

} // namespace platform::ui
