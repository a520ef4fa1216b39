#pragma once

class QMargins;
class QRect;
class QWidget;

// Where the main window stands, kept per user of the workstation between runs: its left, top,
// width and height (in twips) and whether it was maximised.
namespace app {

// Where the main window's inside stands when placed as the last run left it on the work area,
// its frame standing out of it by the margins: the frame's left and top, the inside's width and
// height; a value that is missing or not a number takes its default (left and top 0, width 10500
// twips, the height given). The frame is fitted to the work area; at the first run (no width
// kept) it fills the work area.
QRect placeFromSettings(int height, const QMargins &frame, const QRect &workArea);
// Places the main window as placeFromSettings does with the frame it has (none on X11 before it
// first shows: keepMainWindowOnScreenOnceFramed fits it then), maximised when it was left so.
void placeMainWindow(QWidget &window);
// Keeps a window that is neither maximised nor minimised on its screen, as after every change
// of its size: fitted to the screen's work area, then centred on the screen by the rule of
// kit::CenterFormOnScreen (a window at the screen's edge keeps that place).
void keepMainWindowOnScreen(QWidget &window);
// Keeps the window on its screen as keepMainWindowOnScreen does at the first expose after it
// shows: only then has a window manager that draws frames put its frame around it.
void keepMainWindowOnScreenOnceFramed(QWidget &window);
// Keeps the window's place for the next run; a maximised window keeps the place it returns to.
void rememberMainWindow(const QWidget &window);

} // namespace app
