#include "investigation_charges_store.h"

#include <core/data/master_store.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

db::Statement investigationListStatement()
{
    return {u"SELECT UPPER(Name), Code FROM Investigation tb ORDER BY tb.Name "_s};
}

db::Statement ratesStatement()
{
    return {u"SELECT * FROM InvestigationCharges "_s};
}

db::Statement rateOfPairStatement(const QString &diagCode, const QString &invCode)
{
    return {u"SELECT * FROM InvestigationCharges WHERE DiagCode = ? AND InvCode = ?"_s,
            {diagCode, invCode}};
}

std::optional<core::Money>
investigationRate(const QSqlDatabase &db, const QString &diagCode, const QString &invCode)
{
    const auto amount =
        db::scalar(db,
                   u"SELECT Amount FROM InvestigationCharges WHERE DiagCode = ? AND InvCode = ?"_s,
                   {diagCode, invCode});
    if (!amount)
        return std::nullopt;
    return core::storedAmount(*amount);
}

void addInvestigationRate(const QSqlDatabase &db, const InvestigationRate &rate)
{
    db::Transaction transaction(db);
    // One statement, so that no other workstation can slip its row in between a look and a write.
    db::run(
        db,
        u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount, UserCode, UserName) "
        u"VALUES (?, ?, ?, ?, ?) "
        u"ON CONFLICT (DiagCode, InvCode) DO UPDATE SET Amount = excluded.Amount"_s,
        {rate.diagCode, rate.invCode, core::moneyValue(rate.amount), rate.userCode, rate.userName});
    transaction.commit();
}

void changeInvestigationRate(const QSqlDatabase &db,
                             const QString &diagCode,
                             const QString &invCode,
                             core::Money amountRead,
                             core::Money amount)
{
    db::Transaction transaction(db);
    const QString sql =
        u"UPDATE InvestigationCharges SET Amount = ? WHERE DiagCode = ? AND InvCode = ?"
        u" AND "_s
        + core::moneyUnits(u"Amount"_s) + u" = ?"_s;
    const auto query =
        db::run(db, sql, {core::moneyValue(amount), diagCode, invCode, amountRead.units()});
    if (query.numRowsAffected() == 0)
        throw core::changedRowRefusal(sql);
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
