/*
 * Reads one stored value per call and settles what a missing row means: a rate of zero, or a
 * category that is not free, which then goes through the rules of brisvaneIndoorAmount.
 */
#include "rates_store.h"

#include "rates.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

Money getInvRate(const QSqlDatabase &db, const QString &invCode, const QString &diagCode)
{
    const auto amount = db::scalar(db,
                                   u"SELECT Amount FROM InvestigationCharges"
                                   " WHERE InvCode = ? AND DiagCode = ?"_s,
                                   {invCode, diagCode});
    return amount ? storedAmount(*amount) : Money();
}

Money getBrisvaneIndoorAmount(
    const QSqlDatabase &db, const QString &categoryCode, bool registered, bool referred, int shift)
{
    const auto free =
        db::scalar(db, u"SELECT Free FROM OutDoorCategory WHERE Code = ?"_s, {categoryCode});
    // The row is tested before its value, so only a stored non-zero Free waives the amount.
    return brisvaneIndoorAmount(free && free->toInt() != 0, registered, referred, shift);
}

} // namespace core
