#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace app {

class frmMdiMain;

// The start-up of the program, in its order: the main window's place, the database and its
// connection, the working date, the financial year, the company record and the edition, the
// companion windows, the caption, the login (edition 12: unit and shift), the menus of the
// edition, the status line and the views of the last run. The login and the unit and shift
// questions are steps the caller gives, so that tests drive the start-up without dialogs. Once
// started, the main window logs in again when the database is restored under the workstation
// (LoginAfterRestore).
class Startup
{
public:
    struct Steps
    {
        // True when a user has logged in; false ends the program.
        std::function<bool(frmMdiMain &)> login;
        // Edition 12 only: sets gstrUnitCode, gstrUnitName and gintShift.
        std::function<void(frmMdiMain &)> unitAndShift;
        // Ends the program with the exit code once it has started, when the login asked again
        // after a restore is cancelled (0) or the start-up again failed (1); none: the program's
        // event loop ends (QCoreApplication::exit).
        std::function<void(int)> end;
    };
    enum class Outcome { Started, Cancelled, Failed };

    // The login, unit and shift dialogs of an ordinary run.
    static Steps dialogs();

    Startup(frmMdiMain &window, Steps steps);

    // Failed: a step before the login failed and was reported; the program ends. Cancelled: no
    // one logged in. Started: the main window shows (a failure after the login is reported and
    // leaves the window as far as the start-up got).
    Outcome run();
    // The start-up again from the database's opening, on a connection opened afresh, with
    // nothing kept of the session before: what the start-up reads, the login and what follows
    // it. For a main window put back as before a login (frmMdiMain::closeForLogin).
    Outcome runAgain();

private:
    void beforeLogin();
    void readSession();
    Outcome logIn();
    void afterLogin();
    void placeWindow();
    void openAndRead();
    void openDatabase();

    frmMdiMain &m_window;
    Steps m_steps;
    QString m_databaseFile; // the embedded database's, which another program may hold
};

// hospital.ini names the connection; a missing file is written with the defaults (the database
// of the home folder), and "DSN Creation Failed" says when it cannot be written. A file that
// holds a database password and that others may read is warned about.
void checkConnectionConfiguration(const QString &iniPath);

// What start-up reads before the login, for the program and the tests alike: the working date,
// the financial year (the newest; "2005" without one) and the company record with the settings
// its edition overrides. Returns the hospital's name as stored, which the caption shows.
QString readWorkingState(const QSqlDatabase &db);
// The settings the installation's edition (gintCoCode) puts over the company record's: the
// incentive on the full receipt, no file charge, admission without an outdoor registration and
// the hospital's name of the printed headers.
void applyEditionSettings();

} // namespace app
