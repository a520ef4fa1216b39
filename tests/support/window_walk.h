#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
struct OpenFor;
}

class QWidget;

namespace app {
class frmMdiMain;
}

// Walking every window of the program as a user would: each window built so far is opened
// from the main window at its default size, put in each of its modes (a window whose kit has
// modes implements kit::WindowModes), and closed with its own Close. The window check and the
// screenshots both walk this way, so that a window is covered from the day it is registered.
namespace support {

// One window standing in one of its modes.
struct WalkStep
{
    QString form;
    QString mode;      // empty for a window without modes
    QWidget *window;   // the form itself
    QWidget *frame;    // what the user sees of it: its child-window frame, or the window itself
    bool child;        // a child window of the main window's work area (else a window of its own)
    bool placesItself; // registered as a window that chooses its own place
    bool opening;      // the mode the window opens in
};

// Shows the main window with the work area a 1366x768 screen leaves it under its bars and the
// desktop's (about 1230x620), and waits until it is active.
bool showOnTheSmallestScreen(app::frmMdiMain &main);

// The built windows of the registry, in registration order; a window that a command opens in a
// mode that changes what it shows comes once more as "form(mode)".
QStringList builtForms();

// A few rows that every window can show and modify: one row of code and name in every empty
// table that has both, a second user, a notice and an outdoor visit.
void addSampleRows(const QSqlDatabase &db);
inline const QString sampleVisit = QStringLiteral("S1");
// What the walk opens a window for: its mode for "form(mode)", the sample visit for the windows
// that open for a visit only, else nothing.
core::OpenFor sampleOpening(const QString &form);

// Opens the form from the main window (shown and active), hands each of its modes to `visit`
// (a document window viewing no document once more as "shown", viewing its last stored one),
// then closes it with its own Close (or Cancel) button and hands the main window to `closed`.
// False when the window did not open (its rights or its own check refused it).
bool walkWindow(app::frmMdiMain &main,
                const QString &form,
                const std::function<void(const WalkStep &)> &visit,
                const std::function<void()> &closed = {});

// What the window check finds wrong with a window in one mode, one line a fault:
// a letter that two of the window's controls mark, an accelerator letter of the window that
// the menu bar also uses and that the window does not win, a caption, label or column heading shown
// cut short (a heading of a grid or table within the part of its column the table shows, scrolled
// to its left edge), a column kept out of sight that shows, a dialog not centred on the main
// window, a window larger than a 1366x768 screen leaves it (about 1230x620) at the size it opens
// at or at its least size, a child window that opens past the edge of that work area, a box or
// list the user can use that Tab never reaches.
QStringList windowFaults(app::frmMdiMain &main, const WalkStep &step);
// The child-window frames of the work area left showing without their window.
QStringList framesLeftBehind(app::frmMdiMain &main);

} // namespace support
