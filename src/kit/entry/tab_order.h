#pragma once

#include <QList>

class QLayout;
class QWidget;

namespace kit {

// The controls of a window that Tab reaches, in the order its layouts place them: rows before
// columns, top left to bottom right, a frame's controls where the frame stands. Controls that no
// layout places (boxes laid over a grid's cell, hidden bound boxes) are left out.
QList<QWidget *> controlsInLayoutOrder(QWidget *window);

// Tab follows the layout (controlsInLayoutOrder), whatever the order the controls were made or
// added in.
void followLayoutTabOrder(QWidget *window);

// Tab goes from each control to the next in the list.
void chainTabOrder(const QList<QWidget *> &controls);

// Moves the focus to the control that Tab reaches after `from` among the form's controls that
// can take it now; nothing when none can. For a focus that a disabled or hidden part lost.
void focusNextFrom(QWidget *from, QWidget *form);

// The control that has the keys of the window's main window: the one with the focus, or, while
// the window system has made no window of the program active (a box just closed), the one the
// main window gives the keys to once it is active again.
QWidget *keysOf(const QWidget *window);

// Disables a part of the form; the focus inside it goes on to the next control of the form
// instead of leaving the window.
void disableKeepingFocus(QWidget *part, QWidget *form);

} // namespace kit
