#pragma once

#include <QString>

#include <functional>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The frames of the main window's work area that hold its child windows.
namespace app {

// Puts the window into a new frame of the work area. The frame is deleted as it closes, takes the
// keys itself only by a click (Tab goes round the window's controls alone), its menu gives up Stay
// on Top (which would keep a window over the one with the keys) and Ctrl+F4 (each frame's claim
// would press none: the main window's one key closes the active child), it closes with the window's
// own close (a close the window refuses hides nothing) and grows to hold what the window's mode
// shows, within the work area where it can. A frame that hides or closes with the keys hands them
// to the window now in front (the shown one the user worked in last), or to the work area itself
// when none shows: a hidden window answers no key.
QMdiSubWindow *addFrame(QMdiArea *area, QWidget *window);

// The keys of the work area's frames, as multiple-document windows answer them: Ctrl+F10
// maximizes the active frame, Ctrl+F5 restores it and Alt+- opens its window menu, each where
// its title bar offers it. The main window holds the keys, so that a window's own keys and letters
// stay its own.
void connectFrameKeys(QWidget *mainWindow, QMdiArea *area);

// The main window's caption and the frame buttons in its menu bar follow the active frame: a
// maximized one is named in the caption ("<caption> - [<window>]") and shows its buttons in the
// menu bar, as Qt puts them there; a frame that keeps its size over a maximized one leaves the
// plain caption and no buttons, which would else name, and act on, the window behind it.
// `plainCaption` is the main window's own caption, as it is now; the main window ends the
// connection before its members go.
void connectCaptionToTheActiveFrame(QMainWindow *mainWindow,
                                    QMdiArea *area,
                                    std::function<QString()> plainCaption);

// Closes every frame of the work area at once, its window asking nothing and no other window
// taking the keys meanwhile.
void dropFrames(QMdiArea *area);

// A window brought to the front takes the focus: where it last had it, else at its first
// control, so that no key goes to a window behind it. A focus inside the window stays. The control
// with the keys shows its focus mark, as after Tab, unless the window was reached by the mouse.
void focusInto(QWidget *window);

// The shown frame after the active one (or before it), round the work area's frames in their
// order; the first shown one when none is active; nullptr when none is shown.
QMdiSubWindow *nextShownFrame(const QMdiArea *area, bool forward);

} // namespace app
