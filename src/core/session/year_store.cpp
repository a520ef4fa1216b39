/*
 * Reads the financial years from TakeYear and adds new ones. Labels are stored as text but
 * compared and sorted by their numeric value through VAL, both in the queries here and in the
 * table's unique index. The look-ups share one column list and pass their result through
 * firstYear, which turns an empty result into no value.
 */
#include "year_store.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// readYear takes these columns by position and saveNewYear binds its values in the same order,
// which is also the member order of FinancialYear. A change to one needs the same change in the
// others.
const QString yearColumns = u"YearOfOperation, StartDate, StartMonth, StartYear, EndDate,"
                            u" EndMonth, EndYear"_s;

FinancialYear readYear(const QSqlQuery &query)
{
    return {db::text(query, 0),
            db::text(query, 1),
            db::text(query, 2),
            db::text(query, 3),
            db::text(query, 4),
            db::text(query, 5),
            db::text(query, 6)};
}

std::optional<FinancialYear> firstYear(QSqlQuery query)
{
    if (!query.next())
        return std::nullopt;
    return readYear(query);
}

} // namespace

QStringList yearLabels(const QSqlDatabase &db)
{
    // Sorting by value puts "10" before "9"; sorted as text they would come the other way round.
    auto query =
        db::run(db, u"SELECT YearOfOperation FROM TakeYear ORDER BY VAL(YearOfOperation) DESC"_s);
    QStringList labels;
    while (query.next())
        labels << db::text(query, 0);
    return labels;
}

bool hasYears(const QSqlDatabase &db)
{
    return db::scalar(db, u"SELECT COUNT(*) FROM TakeYear"_s)->toInt() > 0;
}

std::optional<FinancialYear> findYear(const QSqlDatabase &db, const QString &label)
{
    return firstYear(db::run(db,
                             u"SELECT "_s + yearColumns
                                 + u" FROM TakeYear WHERE VAL(YearOfOperation) = VAL(?)"_s,
                             {label}));
}

std::optional<FinancialYear> latestYear(const QSqlDatabase &db)
{
    return firstYear(db::run(
        db, u"SELECT "_s + yearColumns + u" FROM TakeYear ORDER BY VAL(YearOfOperation) DESC"_s));
}

bool yearExists(const QSqlDatabase &db, const QString &label)
{
    return db::scalar(
               db, u"SELECT COUNT(*) FROM TakeYear WHERE VAL(YearOfOperation) = VAL(?)"_s, {label})
               ->toInt()
           > 0;
}

bool saveNewYear(const QSqlDatabase &db, const FinancialYear &year)
{
    db::Transaction transaction(db);
    // A label whose value is already stored makes the INSERT add no row instead of failing. The
    // row count then tells the two outcomes apart, with no separate check that another workstation
    // could overtake.
    const auto insert = db::run(db,
                                u"INSERT INTO TakeYear ("_s + yearColumns
                                    + u") VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"_s,
                                {year.YearOfOperation,
                                 year.StartDate,
                                 year.StartMonth,
                                 year.StartYear,
                                 year.EndDate,
                                 year.EndMonth,
                                 year.EndYear});
    const bool added = insert.numRowsAffected() == 1;
    transaction.commit();
    return added;
}

} // namespace core
