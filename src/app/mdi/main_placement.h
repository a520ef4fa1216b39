#pragma once

class QWidget;

// Where the main window stands, kept per user of the workstation between runs: its left, top,
// width and height (in twips) and whether it was maximised.
namespace app {

// Places the main window, not yet shown, as the last run left it; a value that is missing or
// not a number takes its default (left and top 0, width 10500 twips, the height it has).
void placeMainWindow(QWidget &window);
// Keeps the window's place for the next run; a maximised window keeps the place it returns to.
void rememberMainWindow(const QWidget &window);

} // namespace app
