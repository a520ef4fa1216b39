#pragma once

#include "collection_store.h"

#include <core/calc/day_totals_store.h>
#include <core/text/money.h>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <array>
#include <functional>

// What the consolidated statements read: the sums of the six sources of takings and payments
// by day over a period or by user over one day, and the users ticked, from the tables the day
// panel reads.
namespace reports::collections::consolidated {

constexpr int sourceCount = 6;
// The sources in the order the statements print them: the income first, then what went out.
constexpr std::array<core::TakingsSource, sourceCount> sources{core::TakingsSource::Outdoor,
                                                               core::TakingsSource::Indoor,
                                                               core::TakingsSource::OtherIncome,
                                                               core::TakingsSource::Expense,
                                                               core::TakingsSource::IndoorRefund,
                                                               core::TakingsSource::OutdoorRefund};
constexpr int firstOutflow = 3; // expenses and refunds follow the income

using Sums = std::array<core::Money, sourceCount>;

// The day sums of the six sources over the period, by "YYYYMMDD"; a day with rows that do not
// count is still there (with 0).
struct PeriodSums
{
    QHash<QString, Sums> days;
    bool anyRow = false;
};
// Each source read once in date order and summed per day as its rows come: every outdoor line
// whatever its sign, of the others only amounts above 0. `progress` hears the days read so far.
PeriodSums periodSums(const QSqlDatabase &db,
                      const CollectionPeriod &period,
                      const std::function<void(qint64)> &progress);

// The sums of each user over one day, by source; every row counts whatever its amount.
struct UserSums
{
    QHash<QString, Sums> users; // by the user code in capitals
    bool anyRow = false;
};
// The outdoor fee is the bill's total, of the bills of the year with a visit of that year.
UserSums userSums(const QSqlDatabase &db, const QDate &day, const QString &year);

struct ListedUser
{
    QString code;
    QString name;
};
// The users of the codes but the built-in one, by name.
QList<ListedUser> tickedUsers(const QSqlDatabase &db, const QStringList &codes);

} // namespace reports::collections::consolidated
