#pragma once

class QDialog;
class QSize;
class QWidget;

// The windows the main window opens modal, above everything else of the program. The control
// with the keys in such a window shows its focus mark, as after Tab, unless the window was opened
// by the mouse.
namespace app {

// The window a modal window opened now belongs to: the modal window open, else the main window.
QWidget *modalOwner(QWidget *main);

// Runs the dialog modal over its owner. Closed, it hands the keyboard back to its owner, the
// main window or another modal window. The dialog is deleted afterwards.
void runModal(QDialog *dialog, QWidget *main);

// Shows a plain window modal for the whole program, on its own above its owner. Ctrl+F4 closes
// it, as it closes a child window of the work area; closed, it gives the keys back to the window
// it was opened from, whether or not the window system does. It is no larger than the work area
// and stands over the middle of the main window, kept on its screen.
void showModal(QWidget *window, QWidget *main, const QSize &workArea);

} // namespace app
