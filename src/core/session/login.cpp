/*
 * Checks a user's name and password, marks the user as logged in through the user store and keeps
 * the mark in step with the run. The name and code of the accepted user go into the globals, where
 * logout and the reconnect step later find whose mark to clear or put back. An empty gstrUserCode
 * therefore means that nobody is logged in, and both steps then do nothing.
 */
#include "login.h"

#include "globals.h"
#include "password.h"
#include "seed.h"
#include "user_store.h"

#include <platform/db/connection.h>
#include <platform/db/restore_stamp.h>
#include <platform/db/transaction.h>
#include <platform/ui/guard.h>

#include <QCoreApplication>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

int getWhetherAnyUserLogged()
{
    // Stays -1 when the count fails, since the assignment in the guarded call is then never
    // reached.
    int any = -1;
    ui::guard(u"getWhetherAnyUserLogged"_s,
              [&any] { any = countLoggedInUsers(db::connection()) > 0 ? 1 : 0; });
    return any;
}

void NormaliseUserLogins()
{
    ui::guard(u"NormaliseUserLogins"_s, [] { clearStaleLogins(db::connection()); });
}

LoginResult
logIn(const QSqlDatabase &db, const QString &loginName, const QString &password, bool respectOthers)
{
    // Name and password are checked before anything is written, so a refused attempt clears no
    // flags.
    const auto user = findLogin(db, loginName);
    if (!user)
        return {LoginOutcome::UnknownUser};
    if (!verifyPassword(user->UserPassword, password))
        return {LoginOutcome::WrongPassword};
    if (!respectOthers)
        NormaliseUserLogins();
    else if (user->LoggedIn)
        return {LoginOutcome::AlreadyLoggedIn};

    db::Transaction transaction(db);
    // Conditional, so that of two workstations logging in as one user at once only one passes,
    // and a user still working at a running workstation is not logged in at a second.
    if (!markLoggedIn(db, user->Code, true))
        return {respectOthers ? LoginOutcome::AlreadyLoggedIn : LoginOutcome::WorkingElsewhere};
    if (!isPasswordHash(user->UserPassword)) {
        // An empty hash is not stored: the old value stays, the login still succeeds, and the next
        // login tries again.
        const QString stored = hashPassword(password);
        if (!stored.isEmpty())
            storePassword(db, user->Code, stored);
    }
    transaction.commit();

    // Set only after the commit, so a failed write leaves the globals as they were.
    globals().gstrUserName = user->Name;
    globals().gstrUserCode = user->Code;
    return {LoginOutcome::Accepted, password.compare(user->UserName, Qt::CaseInsensitive) == 0};
}

QString builtInLoginName(const QSqlDatabase &db)
{
    return readLoginName(db, QString::fromLatin1(builtInUserCode)).value_or(QString());
}

bool builtInPasswordUnchanged(const QSqlDatabase &db)
{
    const QString code = QString::fromLatin1(builtInUserCode);
    const auto stored = readStoredPassword(db, code);
    const QString login = builtInLoginName(db);
    // Without a built-in user the stored password is absent and the answer is false. Because
    // verifyPassword takes both forms, the answer is the same before and after the password is
    // hashed.
    return stored && !login.isEmpty() && verifyPassword(*stored, login);
}

void logOut(const QSqlDatabase &db)
{
    const QString code = globals().gstrUserCode;
    if (!code.isEmpty() && !db::workEnded(db))
        markLoggedOut(db, code);
}

void keepLoginMark(const QSqlDatabase &db)
{
    const QString code = globals().gstrUserCode;
    if (code.isEmpty())
        return; // nobody logged in yet (or again)
    // No value means the mark is this workstation's again; a value means that the user is logged
    // in elsewhere, and it becomes part of the cause below.
    const std::optional<QString> elsewhere = markLoggedInAgain(db, code);
    if (!elsewhere)
        return;
    // A cause of its own each time: the clerk is told each time it happens.
    db::endWorkOn(db,
                  u"login "_s + code + u' ' + *elsewhere + u' '
                      + QString::number(QRandomGenerator::global()->generate64(), 16),
                  QCoreApplication::translate("core",
                                              "%1 logged in at another workstation while the "
                                              "database server was out of reach; a user works at "
                                              "one workstation at a time. Log in again.")
                      .arg(globals().gstrUserName));
}

} // namespace core
