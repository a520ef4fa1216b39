#pragma once

#include "startup.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace app {

class frmMdiMain;

// A workstation whose database was restored under it (at another workstation, while its own
// connection was lost) works on it no more; nor one whose user logged in at another workstation
// while its connection was lost. At the first operation that finds it the clerk is told, once;
// the modal windows are closed, then every window of the work area at once (nothing typed in them
// is saved: the database under them is not theirs any more, or the user works elsewhere now), and
// the start-up runs again from the database's opening, on a connection opened afresh, to its
// login. A login there goes on with the restored data; a Cancel ends the program, as at start.
class LoginAfterRestore final : public QObject
{
    Q_OBJECT

public:
    // Watches on behalf of the started main window, with the start-up's steps; once a window.
    static void watch(frmMdiMain &window, const Startup::Steps &steps);
    ~LoginAfterRestore() override;

private:
    enum class Stage { Watching, Told, Closed, LoggingIn };

    LoginAfterRestore(frmMdiMain &window, Startup::Steps steps);

    // The work on a connection ended (db::setWorkEndedHandler).
    void workEnded(const QString &cause, const QString &told);
    // Each time an event loop of the program waits for events: what is due is done only once the
    // program's own loop waits, with no handler under way beneath it. A modal window or a menu in
    // front is ended first, and a wait for work beside a window is waited for.
    void atRest();
    // Ends the modal window or the menu in front, if any: true when there was one.
    static bool endModalWindow();
    void logInAgain();

    frmMdiMain &m_window;
    Startup::Steps m_steps;
    int m_loopsBefore; // the event loops running as the program started, before its own
    Stage m_stage = Stage::Watching;
    QStringList m_told; // the marks of the restores (and of the other causes) told
    // A restore met while the login was asked again, on the connection it opened: told after it.
    QString m_pendingCause;
    QString m_pendingText;
};

} // namespace app
