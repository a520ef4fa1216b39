#pragma once

#include <QSqlDatabase>
#include <QString>

// Who works at this workstation: the login check, the logged-in flags and the logout.
namespace core {

// 1 when some user is flagged as logged in, 0 when none is, and -1 when the flags could not be
// read: the failure is told as ui::guard tells it, under "getWhetherAnyUserLogged".
int getWhetherAnyUserLogged();
// Clears the logged-in flag and outdoor saving queue of every user who is not working at a
// workstation still running (clearStaleLogins). A failure shows the common error box under
// "NormaliseUserLogins".
void NormaliseUserLogins();

enum class LoginOutcome {
    Accepted,
    UnknownUser,
    WrongPassword,
    AlreadyLoggedIn,  // the box ticked and the user flagged
    WorkingElsewhere, // the box unticked, and the user logged in at a workstation still running
};

struct LoginResult
{
    LoginOutcome outcome = LoginOutcome::UnknownUser;
    // Accepted with a password equal to the login name, the password every new user starts
    // with (and the built-in user's): the user should choose another.
    bool defaultPassword = false;
};

// Checks a login name and password. With `respectOthers` (the box "Any user already logged
// in:" ticked) a user flagged as logged in is refused; without it the flags and saving queue of
// the users at no running workstation are cleared first, once the name and password are
// accepted, and a user still working at a running workstation is refused. On acceptance the user
// is flagged as logged in at this run's workstation, a password still stored in plain text is
// replaced by its hash, and gstrUserName and gstrUserCode are set. Database failures throw.
LoginResult logIn(const QSqlDatabase &db,
                  const QString &loginName,
                  const QString &password,
                  bool respectOthers);

// Whether the built-in user is there with the password it was installed with (its login name):
// the first login, of which the login window gives the hint. Database failures throw.
bool builtInPasswordUnchanged(const QSqlDatabase &db);
// The login name of the built-in user, which is also its first password.
QString builtInLoginName(const QSqlDatabase &db);

// Clears the logged-in user's flag (closing the main window), unless another workstation has
// taken it since, or the work on the connection has ended (the database was restored under this
// workstation, which cleared it, or the user logged in elsewhere).
void logOut(const QSqlDatabase &db);
// The program's connection was opened again after it was lost (a server restart, a broken
// network), when the workstation counted as gone: the logged-in user's flag is put back for this
// workstation (markLoggedInAgain), so that a restore elsewhere goes on being held back by it.
// When the user logged in at another workstation meanwhile (running or not: the newer login
// stands), the work on the connection ends (platform::db::endWorkOn) with what the clerk is told:
// the user works there now.
void keepLoginMark(const QSqlDatabase &db);

} // namespace core
