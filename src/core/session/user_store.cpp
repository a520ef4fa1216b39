/*
 * Runs the SQL on the User table that logs users in and out, stores their passwords and checks the
 * names a user is saved with. A login is kept in two columns, LoggedIn and LoginRun. markLoggedIn
 * writes both, and clearStaleLogins, markLoggedInAgain and markLoggedOut compare LoginRun with run
 * names to decide whose flag they may change. The functions keep no state of their own; what they
 * share lies in the rows.
 */
#include "user_store.h"

#include "seed.h"

#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// USER is a reserved word in PostgreSQL, so the table can be named only in quotes.
QString userTable()
{
    return db::quoted(u"User"_s);
}

} // namespace

std::optional<LoginRow> findLogin(const QSqlDatabase &db, const QString &loginName)
{
    // The order makes the pick repeatable should several rows match, since only the first one is
    // read.
    auto query = db::run(db,
                         u"SELECT Code, UserName, Name, UserPassword, LoggedIn FROM "_s
                             + userTable() + u" WHERE UPPER(UserName) = UPPER(?) ORDER BY Code"_s,
                         {loginName});
    if (!query.next())
        return std::nullopt;
    // The positions follow the column list of the SELECT, so the two must be changed together.
    return LoginRow{db::text(query, 0),
                    db::text(query, 1),
                    db::text(query, 2),
                    db::text(query, 3),
                    db::yesNo(query, 4)};
}

int countLoggedInUsers(const QSqlDatabase &db)
{
    // A row whose LoggedIn is NULL is not counted, because NULL <> 0 is not true in SQL.
    const auto count =
        db::scalar(db, u"SELECT COUNT(*) FROM "_s + userTable() + u" WHERE LoggedIn <> 0"_s);
    return count ? count->toInt() : 0;
}

bool otherUsersLoggedIn(const QSqlDatabase &db, const QString &userCode)
{
    return db::scalar(
               db, u"SELECT COUNT(*) FROM \"User\" WHERE LoggedIn <> 0 AND Code <> ?"_s, {userCode})
               ->toInt()
           > 0;
}

void holdLoginsOff(const QSqlDatabase &db)
{
    // This lock mode conflicts with the one an UPDATE takes and with itself, while plain SELECTs
    // go on. PostgreSQL frees it at the end of the transaction, so the caller must have one open.
    if (db::isPostgres(db))
        db::run(db, u"LOCK TABLE \"User\" IN SHARE ROW EXCLUSIVE MODE"_s);
}

void clearAllLogins(const QSqlDatabase &db)
{
    // LoginRun keeps its old value here; markLoggedIn overwrites it together with the flag.
    db::run(db,
            u"UPDATE "_s + userTable()
                + u" SET LoggedIn = ?, OrderSavingOutDoor = ?, SavingOutDoor = ?"_s,
            {db::yn(false), 0, db::yn(false)});
}

namespace {

// The users whose flag was set at no workstation still running.
QString notAtRunningWorkstation(const QSqlDatabase &db)
{
    // The text is a query that becomes the subquery of NOT IN. When it is empty, the condition
    // that is true for each row keeps the caller's WHERE clause valid and selects every user.
    const QString running = db::connectedRunsQuery(db);
    if (running.isEmpty())
        return u"1 = 1"_s;
    return u"(LoginRun = '' OR LoginRun NOT IN ("_s + running + u"))"_s;
}

} // namespace

void clearStaleLogins(const QSqlDatabase &db)
{
    db::run(db,
            u"UPDATE "_s + userTable()
                + u" SET LoggedIn = ?, OrderSavingOutDoor = ?, SavingOutDoor = ? WHERE "_s
                + notAtRunningWorkstation(db),
            {db::yn(false), 0, db::yn(false)});
}

bool markLoggedIn(const QSqlDatabase &db,
                  const QString &code,
                  bool onlyWhenClear,
                  const QString &run)
{
    QString sql = u"UPDATE "_s + userTable() + u" SET LoggedIn = ?, LoginRun = ? WHERE Code = ?"_s;
    // The test belongs to the UPDATE itself rather than to a SELECT before it. Of two workstations
    // logging in as one user, the second finds LoggedIn already set and changes no row.
    if (onlyWhenClear)
        sql += u" AND (LoggedIn IS NULL OR LoggedIn = 0)"_s;
    const auto query = db::run(db, sql, {db::yn(true), run.isEmpty() ? db::runName() : run, code});
    // Without onlyWhenClear this is true whenever the code exists, even if the flag was set
    // before.
    return query.numRowsAffected() > 0;
}

std::optional<QString> markLoggedInAgain(const QSqlDatabase &db, const QString &code)
{
    // Example: run A loses its connection and the user logs in at run B. The row then has LoggedIn
    // set and LoginRun B, so A's UPDATE matches nothing and the function returns B.
    const QString run = db::runName();
    // The newer login stands: a mark naming another run, whether that run is still connected or
    // was cut off as well (a second restart of the server), is not taken back.
    const auto query = db::run(db,
                               u"UPDATE "_s + userTable()
                                   + u" SET LoggedIn = ?, LoginRun = ? WHERE Code = ?"
                                     u" AND (LoggedIn IS NULL OR LoggedIn = 0 OR LoginRun IS NULL"
                                     u" OR LoginRun = '' OR LoginRun = ?)"_s,
                               {db::yn(true), run, code, run});
    if (query.numRowsAffected() > 0)
        return std::nullopt;
    // No changed row can mean a missing user or another run's login; reading the mark tells the
    // two apart.
    auto mark =
        db::run(db, u"SELECT LoginRun FROM "_s + userTable() + u" WHERE Code = ?"_s, {code});
    if (!mark.next())
        return std::nullopt; // no such user any more: no login to keep
    return db::text(mark, 0);
}

void markLoggedOut(const QSqlDatabase &db, const QString &code)
{
    // The run is tested in the UPDATE, so no other login can slip in between a check and the
    // write.
    db::run(db,
            u"UPDATE "_s + userTable() + u" SET LoggedIn = ? WHERE Code = ? AND LoginRun = ?"_s,
            {db::yn(false), code, db::runName()});
}

std::optional<QString> readStoredPassword(const QSqlDatabase &db, const QString &code)
{
    auto query =
        db::run(db, u"SELECT UserPassword FROM "_s + userTable() + u" WHERE Code = ?"_s, {code});
    // A missing user gives no value, whereas a user with a blank password still gives one.
    if (!query.next())
        return std::nullopt;
    return db::text(query, 0);
}

std::optional<QString> readLoginName(const QSqlDatabase &db, const QString &code)
{
    auto query =
        db::run(db, u"SELECT UserName FROM "_s + userTable() + u" WHERE Code = ?"_s, {code});
    if (!query.next())
        return std::nullopt;
    return db::text(query, 0);
}

void storePassword(const QSqlDatabase &db, const QString &code, const QString &stored)
{
    db::run(
        db, u"UPDATE "_s + userTable() + u" SET UserPassword = ? WHERE Code = ?"_s, {stored, code});
}

QString expectedUserCode(const QSqlDatabase &db)
{
    return QString::number(db::expectedSerial(db, u"User"_s, u"Code"_s));
}

bool userValueTaken(const QSqlDatabase &db,
                    UserField field,
                    const QString &value,
                    const QString &ownCode)
{
    // A placeholder cannot stand for a column name, so the name is joined into the SQL; it is one
    // of two fixed texts.
    const QString column = field == UserField::Name ? u"Name"_s : u"UserName"_s;
    auto query = db::run(db,
                         u"SELECT Code FROM "_s + userTable() + u" WHERE UPPER("_s + column
                             + u") = UPPER(?)"_s,
                         {value});
    // The user's own row settles the matter wherever it comes in the result. With ownCode "7",
    // matches "5" and "7" give false, "5" alone gives true, and no match gives false.
    bool found = false;
    while (query.next()) {
        if (db::text(query, 0) == ownCode)
            return false;
        found = true;
    }
    return found;
}

db::Condition everyUserButTheBuiltIn()
{
    return {u"Code <> ?", {QString::fromLatin1(builtInUserCode)}};
}

db::Condition usersTheMasterLists()
{
    // Compares numbers where everyUserButTheBuiltIn compares text.
    return {u"VAL(Code) > 0"};
}

} // namespace core
