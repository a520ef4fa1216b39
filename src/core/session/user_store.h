#pragma once

#include <platform/db/condition.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The SQL of the users: the login look-up, the logged-in flags and the outdoor saving queue
// that the login clears, and the stored passwords.
namespace core {

struct LoginRow
{
    QString Code;
    QString UserName;
    QString Name;
    QString UserPassword;
    bool LoggedIn = false;
};

// The user whose login name is the text, letter case ignored; the text is taken as typed.
std::optional<LoginRow> findLogin(const QSqlDatabase &db, const QString &loginName);

// How many users are flagged as logged in (the built-in user included).
int countLoggedInUsers(const QSqlDatabase &db);
// True when a user other than the given one is logged in.
bool otherUsersLoggedIn(const QSqlDatabase &db, const QString &userCode);
// Keeps every other connection from logging a user in or out until the transaction ends (SQLite's
// transaction already holds every other writer off).
void holdLoginsOff(const QSqlDatabase &db);
// Clears every user's logged-in flag and place in the outdoor saving queue.
void clearAllLogins(const QSqlDatabase &db);
// Clears the logged-in flag and the place in the outdoor saving queue of every user who is not
// logged in at a workstation still running: on PostgreSQL one whose program has a connection to
// the database, as the server knows its sessions; on SQLite, which knows none, every user.
void clearStaleLogins(const QSqlDatabase &db);
// Flags the user as logged in at the workstation of the run (this run of the program when
// empty). With `onlyWhenClear` the flag is set only when it is still clear, so that two
// workstations logging in as the same user cannot both pass; returns whether the flag was set.
bool markLoggedIn(const QSqlDatabase &db,
                  const QString &code,
                  bool onlyWhenClear,
                  const QString &run = {});
// Puts the user's flag back for this run's workstation, whose connection was opened again after
// it was lost (counted as gone meanwhile): where the flag is clear (or set naming no run), or set
// at this run. Returns the run whose login stands instead when the user logged in at another
// workstation meanwhile, whether that one is still connected or not; nothing when the flag is
// this run's again, or when there is no such user.
std::optional<QString> markLoggedInAgain(const QSqlDatabase &db, const QString &code);
// Clears the user's flag when it was set at this run's workstation: a flag another workstation
// set since (after this one was counted as gone) stays.
void markLoggedOut(const QSqlDatabase &db, const QString &code);

// The stored password of the user with the code; nothing when there is no such user.
std::optional<QString> readStoredPassword(const QSqlDatabase &db, const QString &code);
// The login name of the user with the code; nothing when there is no such user.
std::optional<QString> readLoginName(const QSqlDatabase &db, const QString &code);
// Stores a password already in its stored form (hashPassword).
void storePassword(const QSqlDatabase &db, const QString &code, const QString &stored);

// The code the next user will get, as the user master shows it before saving (the code itself is
// drawn when the new user is saved).
QString expectedUserCode(const QSqlDatabase &db);

enum class UserField { Name, UserName };
// True when some user has the value in the field (letter case ignored, the built-in user
// included) and none of those users has the code `ownCode` (the user being saved).
bool userValueTaken(const QSqlDatabase &db,
                    UserField field,
                    const QString &value,
                    const QString &ownCode);

// The users a pick list of users offers: every one but the built-in user.
platform::db::Condition everyUserButTheBuiltIn();
// The users the user master lists: the built-in user, whose code has the numeric value 0, is
// never listed nor reached.
platform::db::Condition usersTheMasterLists();

} // namespace core
