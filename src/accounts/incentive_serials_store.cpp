/*
 * Finds the ends and neighbours of the incentive serial numbers, each with one MIN or MAX query
 * read through serialOf.
 */
#include "incentive_serials_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace accounts {

namespace {

std::optional<double>
serialOf(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    // MIN and MAX over no rows still return a row, holding NULL; without this test it would read
    // as serial 0.
    const auto found = db::scalar(db, sql, values);
    if (!found || found->isNull())
        return std::nullopt;
    return found->toDouble();
}

} // namespace

std::optional<double> lowestIncentiveSlNo(const QSqlDatabase &db)
{
    return serialOf(db, u"SELECT MIN(SLNo) FROM IndoorComm"_s, {});
}

std::optional<double> highestIncentiveSlNo(const QSqlDatabase &db)
{
    return serialOf(db, u"SELECT MAX(SLNo) FROM IndoorComm"_s, {});
}

std::optional<double> steppedIncentiveSlNo(const QSqlDatabase &db, double from, bool forward)
{
    // With serials 3, 5 and 9, stepping from 5 gives 9 or 3; from 6, which is not stored, 9 or 5.
    return serialOf(db,
                    forward ? u"SELECT MIN(SLNo) FROM IndoorComm WHERE SLNo > ?"_s
                            : u"SELECT MAX(SLNo) FROM IndoorComm WHERE SLNo < ?"_s,
                    {from});
}

} // namespace accounts
