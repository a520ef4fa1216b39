/*
 * Reads and writes the amount charged for one investigation at one diagnostic centre, the pair of
 * codes being the key of a row. Each write runs in its own transaction, and commit is its last
 * step, so an exception thrown before it leaves the commit undone.
 */
#include "investigation_charges_store.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

// An empty result means that the pair has no rate, which a caller can tell apart from a stored
// rate of zero.
std::optional<double>
investigationRate(const QSqlDatabase &db, const QString &diagCode, const QString &invCode)
{
    const auto amount =
        db::scalar(db,
                   u"SELECT Amount FROM InvestigationCharges WHERE DiagCode = ? AND InvCode = ?"_s,
                   {diagCode, invCode});
    if (!amount)
        return std::nullopt;
    return amount->toDouble();
}

// If the pair already has a row, only its Amount is replaced; UserCode and UserName stay those of
// the user who first added it.
void addInvestigationRate(const QSqlDatabase &db, const InvestigationRate &rate)
{
    db::Transaction transaction(db);
    // One statement, so that no other workstation can slip its row in between a look and a write.
    db::run(db,
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount, UserCode, UserName) "
            u"VALUES (?, ?, ?, ?, ?) "
            u"ON CONFLICT (DiagCode, InvCode) DO UPDATE SET Amount = excluded.Amount"_s,
            {rate.diagCode, rate.invCode, rate.amount, rate.userCode, rate.userName});
    transaction.commit();
}

// amountRead must be the amount as it was read, since the row is matched on it. With 500 read and
// 600 typed, a row that meanwhile became 550 matches nothing, so the function throws and the 550
// stays. A deleted row ends the same way.
void changeInvestigationRate(const QSqlDatabase &db,
                             const QString &diagCode,
                             const QString &invCode,
                             double amountRead,
                             double amount)
{
    db::Transaction transaction(db);
    const QString sql = u"UPDATE InvestigationCharges SET Amount = ? "
                        u"WHERE DiagCode = ? AND InvCode = ? AND Amount = ?"_s;
    const auto query = db::run(db, sql, {amount, diagCode, invCode, amountRead});
    if (query.numRowsAffected() == 0)
        throw db::Error(-2147217864,
                        u"Row cannot be located for updating. Some values may have been changed "
                        u"since it was last read."_s,
                        sql);
    transaction.commit();
}

void deleteInvestigationRate(const QSqlDatabase &db,
                             const QString &diagCode,
                             const QString &invCode)
{
    db::Transaction transaction(db);
    db::run(db,
            u"DELETE FROM InvestigationCharges WHERE DiagCode = ? AND InvCode = ?"_s,
            {diagCode, invCode});
    transaction.commit();
}

} // namespace masters
