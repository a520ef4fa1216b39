/*
 * Builds SQL text at run time for inserts and for query plans, which come back as one string per
 * plan row, by a separate path for each database.
 */
#include "schema_checks.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

void insertRow(const QSqlDatabase &db,
               const QString &table,
               const QStringList &columns,
               const QVariantList &values)
{
    QStringList quotedColumns;
    for (const auto &name : columns)
        quotedColumns << db::quoted(name);
    // One '?' is made per column, so `values` must match `columns` in number and order.
    db::run(db,
            u"INSERT INTO "_s + db::quoted(table) + u" ("_s + quotedColumns.join(u", "_s)
                + u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s,
            values);
}

QStringList queryPlan(const QSqlDatabase &db, const QString &sql, const QVariant &probe)
{
    const qsizetype marks = sql.count(u'?');
    QStringList plan;
    if (!db::isPostgres(db)) {
        auto rows = db::run(db, u"EXPLAIN QUERY PLAN "_s + sql, QVariantList(marks, probe));
        while (rows.next())
            plan << db::text(rows, 3);
        return plan;
    }
    QString numbered = sql;
    // Each pass replaces the first '?' left, so `a = ? AND b = ?` becomes `a = $1 AND b = $2`.
    for (qsizetype i = 1; i <= marks; ++i)
        numbered.replace(numbered.indexOf(u'?'), 1, u'$' + QString::number(i));
    db::run(db, u"SET enable_seqscan = off"_s);
    // A generic plan does not depend on argument values, so the NULLs passed below cannot shape
    // it.
    db::run(db, u"SET plan_cache_mode = force_generic_plan"_s);
    db::run(db, u"PREPARE schema_plan AS "_s + numbered);
    const QString arguments =
        marks > 0 ? u"("_s + QStringList(marks, u"NULL"_s).join(u", "_s) + u')' : QString();
    auto rows = db::run(db, u"EXPLAIN EXECUTE schema_plan"_s + arguments);
    while (rows.next())
        plan << db::text(rows, 0);
    // The statement name and both settings last for the session; a name left behind would make the
    // next PREPARE fail.
    db::run(db, u"DEALLOCATE schema_plan"_s);
    db::run(db, u"RESET plan_cache_mode"_s);
    db::run(db, u"RESET enable_seqscan"_s);
    return plan;
}

} // namespace support
