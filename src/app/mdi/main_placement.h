#pragma once

class QWidget;

// Where the main window stands, kept per user of the workstation between runs: its left, top,
// width and height (in twips) and whether it was maximised.
namespace app {

// Places the main window, not yet shown, as the last run left it; a value that is missing or
// not a number takes its default (left and top 0, width 10500 twips, the height it has). A
// size larger than the screen's work area is fitted to it.
void placeMainWindow(QWidget &window);
// Keeps a window that is neither maximised nor minimised on its screen, as after every change
// of its size: fitted to the screen's work area, then centred on the screen by the rule of
// kit::CenterFormOnScreen (a window at the screen's edge keeps that place).
void keepMainWindowOnScreen(QWidget &window);
// Keeps the window's place for the next run; a maximised window keeps the place it returns to.
void rememberMainWindow(const QWidget &window);

} // namespace app
