#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kit {

// Where a window of the size goes to sit centred in an area (may be negative when larger).
QPoint centredIn(const QSize &area, const QSize &window);
// Where a window goes when centred on the screen: each direction moves only when the window is
// not at the screen's edge (current position above 0) and the centred position lies more than
// 1000 twips in; otherwise that coordinate stays.
QPoint centredOnScreen(const QPoint &current, const QSize &window, const QSize &screen);

// The frame no larger than the screen's work area and moved onto it as far as it must.
QRect fittedTo(const QRect &frame, const QRect &screen);
// The inside of a window whose frame stands out of it by the margins, moved and cut so that its
// frame is fitted to the work area as fittedTo fits it.
QRect fittedInside(const QRect &inside, const QMargins &frame, const QRect &screen);
// How far a window's frame stands out of its inside; none while the window manager has not
// framed it (on X11, until it first shows).
QMargins frameMargins(const QWidget &window);
// Moves a window shown on its own (a dialog) onto its screen's work area as far as it must, its
// frame whole on the screen where it fits.
void keepOnScreen(QWidget *window);

// Centres a child window in the main window's work area (the MDI area it sits in, or the
// window it belongs to).
void CenterScreen(QWidget *window);
// Closes a window, together with its frame when it is a child window of the work area.
void closeWindow(QWidget *window);
// Centres a window on its screen by the rule of centredOnScreen; a minimised window stays.
void CenterFormOnScreen(QWidget *window);

// Whether the window is the one the user works in: its top-level window is active and, as a
// child window of the work area, it is the area's active one.
bool isActiveChild(const QWidget *window);
// Hides a window, with its frame when it is a child window of the work area; it stays loaded.
void hideWindow(QWidget *window);

// Closes a form: its frame in the main window's work area, or the form itself when it has none.
void closeFormWindow(QWidget *form);

} // namespace kit
