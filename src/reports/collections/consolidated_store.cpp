/*
 * Reads the sums behind the consolidated statements, kept in arrays with one slot per source.
 * periodSums runs a statement per source and adds up its rows by day, userSums lets the database
 * group one day's rows by user, and tickedUsers supplies the names to list. In both sum readers
 * anyRow tells that a row came at all, even if its sum is 0; the reports print nothing without it.
 */
#include "consolidated_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <reports/engine/definition.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace reports::collections::consolidated {

namespace db = platform::db;
using core::Money;
using core::TakingsSource;

PeriodSums periodSums(const QSqlDatabase &conn,
                      const CollectionPeriod &period,
                      const std::function<void(qint64)> &progress)
{
    const QVariantList bounds = periodValues(period);
    PeriodSums read;
    qint64 rows = 0;
    for (int index = 0; index < sourceCount; ++index) {
        QVariantList values = bounds;
        // The outdoor statement takes the year as a third value. The list is a fresh copy for each
        // source, so the year does not reach the others.
        if (sources[index] == TakingsSource::Outdoor)
            values << period.year;
        // Every outdoor line counts whatever its sign; of the others only amounts above 0.
        const bool positiveOnly = sources[index] != TakingsSource::Outdoor;
        auto query = db::stream(conn,
                                core::dayAmountsSql(sources[index], positiveOnly),
                                values,
                                db::Planning::FirstRows);
        // The rows come in the order of the date index and are summed per day as they come.
        QString day;
        // Points into the hash, where an insertion may move the entries. The only insertion is the
        // lookup below, which sets the pointer anew. Starting from null forces that lookup on the
        // first row of each source.
        Money *sum = nullptr;
        while (db::next(query)) {
            read.anyRow = true;
            if (!sum || query.value(0).toString() != day) {
                day = query.value(0).toString();
                sum = &read.days[day][index];
                // A day counts once per source here: one with rows in three sources adds 3 to the
                // progress.
                if (progress)
                    progress(++rows);
            }
            *sum += core::summedMoney(query, 1);
        }
    }
    return read;
}

UserSums userSums(const QSqlDatabase &conn, const QDate &date, const QString &year)
{
    const QString day = dayValue(date);
    // EXISTS, unlike a join, counts a bill once even when several visits match it.
    const QString outdoor =
        u"SELECT UPPER(h.FeesUserCode), %1 FROM OutDoorProc h"
        " WHERE h.Year||h.Month||h.Day = ? AND h.FYear = ? AND EXISTS (SELECT 1 FROM OutDoor v"
        " WHERE v.SnoYear = h.SnoOldYear AND v.FYear = h.FYear)"
        " GROUP BY UPPER(h.FeesUserCode)"_s.arg(core::moneySum(u"h.BillFees"_s));
    const auto dated = [](const QString &table, const QString &date, const QString &amount) {
        return u"SELECT UPPER(UserCode), %1 FROM %2 WHERE %3 = ? GROUP BY UPPER(UserCode)"_s.arg(
            core::moneySum(amount), table, date);
    };
    // The order must be that of the sources array, because the loop below stores the result of
    // query n in slot n. A swap would still compile and would print the sums under the wrong
    // labels.
    const std::array<std::pair<QString, QVariantList>, sourceCount> queries{{
        {outdoor, {day, year}},
        {dated(u"IndoorReceipt"_s,
               u"ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay"_s,
               u"ReceiptAmount"_s),
         {day}},
        {dated(u"Income"_s, u"Year||Month||Day"_s, u"Amount"_s), {day}},
        {dated(u"Expense"_s, u"Year||Month||Day"_s, u"Amount"_s), {day}},
        {dated(u"IndoorRefund"_s, u"DateYear||DateMonth||DateDay"_s, u"Amount"_s), {day}},
        {dated(u"OutDoorRefund"_s, u"DateYear||DateMonth||DateDay"_s, u"Amount"_s), {day}},
    }};
    UserSums read;
    for (int index = 0; index < sourceCount; ++index) {
        auto query = db::run(conn, queries[index].first, queries[index].second);
        while (query.next()) {
            read.anyRow = true;
            // The sum is assigned, not added, which relies on the grouping to give one row per
            // code. The capitals matter as well: userSummary looks the user up by the code in
            // capitals.
            read.users[query.value(0).toString()][index] = core::summedMoney(query, 1);
        }
    }
    return read;
}

QList<ListedUser> tickedUsers(const QSqlDatabase &conn, const QStringList &codes)
{
    // The built-in user is bound after the codes to meet the last question mark: two codes make
    // three values. A code given twice still lists its user once.
    auto users = db::run(conn,
                         u"SELECT Code, Name FROM %1 WHERE Code IN %2 AND Code <> ?"
                         " ORDER BY Name, Code"_s.arg(db::quoted(u"User"_s), inList(codes.size())),
                         codeValues(codes) << builtInUser);
    QList<ListedUser> listed;
    while (users.next())
        listed.append({users.value(0).toString(), users.value(1).toString()});
    return listed;
}

} // namespace reports::collections::consolidated
