#include "saving_queue.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

QString userTable()
{
    return db::quoted(u"User"_s);
}

// Holds the queue for the rest of the transaction, so that two workstations taking or giving
// back a place one after the other never both read the same highest place. SQLite's
// transaction already holds every other writer off.
void lockQueue(const QSqlDatabase &db)
{
    if (db::isPostgres(db))
        db::run(db, u"SELECT pg_advisory_xact_lock(hashtext(?))"_s, {u"user.ordersavingoutdoor"_s});
}

std::optional<double> placeOf(const QSqlDatabase &db, const QString &userCode)
{
    const auto place = db::scalar(db,
                                  u"SELECT OrderSavingOutDoor FROM "_s + userTable()
                                      + u" WHERE UPPER(Code) = UPPER(?)"_s,
                                  {userCode});
    if (!place)
        return std::nullopt;
    return place->isNull() ? 0.0 : place->toDouble();
}

} // namespace

// The place after the highest one held, unless the user already holds one.
db::Statement takingPlace(const QString &userCode)
{
    return {u"UPDATE "_s + userTable()
                + u" SET OrderSavingOutDoor = (SELECT COALESCE(MAX(OrderSavingOutDoor), 0) + 1"
                  u" FROM "_s
                + userTable()
                + u" WHERE SavingOutDoor = 1), SavingOutDoor = 1"
                  u" WHERE UPPER(Code) = UPPER(?) AND OrderSavingOutDoor = 0"_s,
            {userCode}};
}

// The user leaves the queue, and only those behind the user move up, so the places stay 1..n
// also when a later place finishes first; a user without a place moves nobody. Two statements,
// the leaving user's row last: the first reads the user's place while that row stays as it is
// (a statement that changed the row too could read it changed, SQLite promises no order), and
// only then is the user's own place given back. A user already out of the queue is left as is,
// so that a save, which gives back the place of a user who holds one, writes nothing here
// otherwise.
QList<db::Statement> givingBackPlace(const QString &userCode)
{
    return {
        {u"UPDATE "_s + userTable()
             + u" SET OrderSavingOutDoor = OrderSavingOutDoor - 1"
               u" WHERE UPPER(Code) <> UPPER(?) AND OrderSavingOutDoor >"
               u" (SELECT NULLIF(MAX(OrderSavingOutDoor), 0) FROM "_s
             + userTable() + u" WHERE UPPER(Code) = UPPER(?))"_s,
         {userCode, userCode}},
        {u"UPDATE "_s + userTable()
             + u" SET SavingOutDoor = 0, OrderSavingOutDoor = 0 WHERE UPPER(Code) = UPPER(?)"
               u" AND (COALESCE(SavingOutDoor, 1) <> 0 OR COALESCE(OrderSavingOutDoor, 1) <> 0)"_s,
         {userCode}}};
}

int whetherAlreadySaving(const QSqlDatabase &db, const QString &userCode)
{
    db::Transaction transaction(db);
    lockQueue(db);
    const auto queued =
        db::scalar(db, u"SELECT COUNT(*) FROM "_s + userTable() + u" WHERE SavingOutDoor = 1"_s);
    const auto take = takingPlace(userCode);
    db::run(db, take.sql, take.values);
    const auto place = placeOf(db, userCode);
    transaction.commit();
    if (place && *place == 1)
        return 0;
    return queued ? queued->toInt() : 0;
}

void UnsetOutDoorSaving(const QSqlDatabase &db, const QString &userCode)
{
    db::Transaction transaction(db);
    lockQueue(db);
    for (const auto &leave : givingBackPlace(userCode))
        db::run(db, leave.sql, leave.values);
    transaction.commit();
}

} // namespace outdoor
