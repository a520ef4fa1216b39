#include "saving_queue.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QtGlobal>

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

int whetherAlreadySaving(const QSqlDatabase &db, const QString &userCode)
{
    db::Transaction transaction(db);
    lockQueue(db);
    const auto queued =
        db::scalar(db, u"SELECT COUNT(*) FROM "_s + userTable() + u" WHERE SavingOutDoor = 1"_s);
    db::run(
        db,
        u"UPDATE "_s + userTable()
            + u" SET OrderSavingOutDoor = (SELECT COALESCE(MAX(OrderSavingOutDoor), 0) + 1 FROM "_s
            + userTable()
            + u" WHERE SavingOutDoor = 1), SavingOutDoor = 1"
              u" WHERE UPPER(Code) = UPPER(?) AND OrderSavingOutDoor = 0"_s,
        {userCode});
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
    const auto place = placeOf(db, userCode);
    db::run(db,
            u"UPDATE "_s + userTable()
                + u" SET SavingOutDoor = 0, OrderSavingOutDoor = 0 WHERE UPPER(Code) = UPPER(?)"_s,
            {userCode});
    // Only those behind the leaving user move up, so the places stay 1..n also when a later
    // place finishes first.
    if (place && *place > 0)
        db::run(
            db,
            u"UPDATE "_s + userTable()
                + u" SET OrderSavingOutDoor = OrderSavingOutDoor - 1 WHERE OrderSavingOutDoor > ?"_s,
            {*place});
    transaction.commit();
}

SavingTurn::SavingTurn(const QSqlDatabase &db, const QString &userCode)
    : m_db(db)
    , m_userCode(userCode)
{
    whetherAlreadySaving(m_db, m_userCode);
}

SavingTurn::~SavingTurn()
{
    // A destructor cannot report; the place only shows who is saving, and the login reset
    // clears whatever is left.
    try {
        UnsetOutDoorSaving(m_db, m_userCode);
    } catch (const db::Error &error) {
        qWarning("The outdoor saving place of user %s was not given back: %s",
                 qPrintable(m_userCode),
                 qPrintable(error.description()));
    }
}

} // namespace outdoor
