#include "investigation_summary_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

QStringList investigationCategoryNames(const QSqlDatabase &db)
{
    // Two categories of one name share one column: their rows cannot be told apart by name.
    auto query = db::run(db, u"SELECT DISTINCT Name FROM InvestigationCategory ORDER BY Name"_s);
    QStringList names;
    while (query.next())
        names << db::text(query, 0);
    return names;
}

core::SummarySums
investigationSummarySums(const QSqlDatabase &db, const QString &fromDay, const QString &toDay)
{
    auto query = db::run(db,
                         u"SELECT Col2, Col9, "_s + core::moneySum(u"Col11"_s)
                             + u" FROM crptFields2 WHERE Col9 >= ? AND Col9 <= ?"
                               u" GROUP BY Col2, Col9"_s,
                         {fromDay, toDay});
    core::SummarySums sums;
    while (query.next()) {
        if (!query.isNull(2)) // rows without a value leave their cell blank
            sums[db::text(query, 0)][db::text(query, 1)] =
                core::summedToHundredths(core::summedMoney(query, 2));
    }
    return sums;
}

} // namespace masters
