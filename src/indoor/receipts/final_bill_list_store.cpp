/*
 * Lists discharged stays from the database and sums up the account of one stay. Both listings
 * share one query and one reader and differ only in the bounds and the extra condition they bind;
 * the sums come from the shared account calculation.
 */
#include "final_bill_list_store.h"

#include <core/calc/account_store.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// Year, month and day are joined into yyyymmdd text, so comparing and sorting as text follows the
// calendar. The two bounds are bound first, then the values of the condition.
QString dischargedStays(const QString &condition)
{
    return u"SELECT Code, IPDNo, Name, DateAdmDate, DateAdmMonth, DateAdmYear, DateDiscDate,"
           " DateDiscMonth, DateDiscYear FROM Indoor WHERE DateDiscYear || DateDiscMonth ||"
           " DateDiscDate BETWEEN ? AND ?"_s
           + condition + u" ORDER BY DateDiscYear || DateDiscMonth || DateDiscDate, VAL(Code)"_s;
}

QList<DischargedStay> readStays(QSqlQuery &query)
{
    QList<DischargedStay> stays;
    const auto joined = [&query](int first) {
        return db::text(query, first) + u'/' + db::text(query, first + 1) + u'/'
               + db::text(query, first + 2);
    };
    while (query.next())
        stays.append(
            {db::text(query, 0), db::text(query, 1), db::text(query, 2), joined(3), joined(6)});
    return stays;
}

QString dayKey(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

} // namespace

QList<DischargedStay> staysDischargedIn(const QSqlDatabase &db, int month, int year)
{
    // Zero padding matches the joined key. March 2024 searches from 20240300 to 20240399, which
    // takes in every day of the month.
    const QString yearText = u"%1"_s.arg(year, 4, 10, QChar(u'0'));
    const QString monthText = u"%1"_s.arg(month, 2, 10, QChar(u'0'));
    auto query = db::run(
        db,
        dischargedStays(u" AND DateDiscMonth = ? AND DateDiscYear = ?"_s),
        {yearText + monthText + u"00"_s, yearText + monthText + u"99"_s, monthText, yearText});
    return readStays(query);
}

QList<DischargedStay>
staysDischargedBetween(const QSqlDatabase &db, const QDate &from, const QDate &to)
{
    auto query = db::run(db, dischargedStays({}), {dayKey(from), dayKey(to)});
    return readStays(query);
}

std::optional<StaySums>
staySums(const QSqlDatabase &db, const QString &patientCode, const QDate &cutOff, QString *problem)
{
    // Neither open-stay option is set; the cut-off serves both as the equipment limit and as the
    // account's reference date.
    core::AccountOptions options;
    options.equipmentUpTo = cutOff;
    const auto account =
        core::patientAccount(db, patientCode, options, cutOff, clock::now(), problem);
    if (!account)
        return std::nullopt;
    return StaySums{account->charges, account->receipts, account->discounts, account->refunds};
}

} // namespace indoor
