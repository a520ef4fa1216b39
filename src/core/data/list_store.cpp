/*
 * Builds the SELECT statements behind pick lists and tick lists, reads their rows, and keeps the
 * Tag marks of tick lists. The statement builders only return text, with any '?' of the condition
 * left open; readListRows later runs such a text with the values for it. Tags are written straight
 * to the table, apart from the reading.
 */
#include "list_store.h"

#include <core/text/runtime_errors.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

int requiredColumn(const QSqlRecord &record, const QString &name, const QString &sql)
{
    // indexOf gives -1 for a name the statement did not select. The callers ask before reading
    // rows, so a wrong field name fails even when the result is empty.
    const int at = record.indexOf(name);
    if (at < 0)
        throw db::Error(runtime::itemNotFound,
                        u"Item cannot be found in the collection corresponding to the requested "
                        u"name or ordinal."_s,
                        sql);
    return at;
}

} // namespace

QString helpStatement(const QString &table,
                      const QString &descriptionField,
                      const db::SqlLiteral &condition,
                      const db::SqlLiteral &order,
                      const db::SqlLiteral &predefinedSql)
{
    // A statement of the caller's own wins outright: table, condition and order are then ignored.
    if (!predefinedSql.isBlank())
        return predefinedSql.toString().trimmed();
    if (order.isBlank())
        return mainHelpStatement(table, descriptionField, condition);
    return selectionStatement(table, condition, order);
}

QString mainHelpStatement(const QString &table,
                          const QString &descriptionField,
                          const db::SqlLiteral &condition)
{
    // The empty order passed here leaves the ORDER BY to be added once, after the condition. The
    // column is written with its table's name before it.
    return selectionStatement(table, condition, {})
           + db::orderClause(db::SqlLiteral::name(table) + db::SqlLiteral(u".")
                             + db::SqlLiteral::name(descriptionField));
}

QString selectionStatement(const QString &table,
                           const db::SqlLiteral &condition,
                           const db::SqlLiteral &order)
{
    return u"SELECT * FROM "_s + db::quoted(db::checkedName(table))
           + db::Condition{condition}.whereClause() + db::orderClause(order);
}

QString pickListStatement(const QString &table,
                          const db::SqlLiteral &where,
                          const db::SqlLiteral &order,
                          const db::SqlLiteral &fields)
{
    const QString fieldPart = fields.isBlank() ? u"Name, Code"_s : fields.toString().trimmed();
    // With where, order and fields all blank this selects Name and Code of every row, ordered by
    // Name. A field list without Name still gets that default order.
    return u"SELECT "_s + fieldPart + u" FROM "_s + db::quoted(db::checkedName(table))
           + db::Condition{where}.whereClause()
           + db::orderClause(order.isBlank() ? db::SqlLiteral(u"Name") : order);
}

QList<ListRow> readListRows(const QSqlDatabase &db,
                            const QString &sql,
                            const QVariantList &values,
                            const QString &descriptionField,
                            const QString &codeField,
                            bool withTag)
{
    auto query = db::run(db, sql, values);
    const QSqlRecord record = query.record();
    const int description = requiredColumn(record, descriptionField, sql);
    const int code = requiredColumn(record, codeField, sql);
    // -1 stands for "no Tag asked for"; the test in the loop then leaves the column unread and the
    // mark false.
    const int tag = withTag ? requiredColumn(record, u"Tag"_s, sql) : -1;
    QList<ListRow> rows;
    while (query.next()) {
        rows << ListRow{
            db::text(query, description), db::text(query, code), tag >= 0 && db::yesNo(query, tag)};
    }
    return rows;
}

// Only the rows of the given codes change; other rows keep the mark they had, so a caller who
// wants exactly these marked has to call clearTags first.
void writeTags(const QSqlDatabase &db,
               const QString &table,
               const QString &codeField,
               const QStringList &codes,
               bool chosen)
{
    // Leaves before a transaction is opened, as there would be nothing to write in it.
    if (codes.isEmpty())
        return;
    db::Transaction transaction(db);
    auto update =
        db::prepare(db,
                    u"UPDATE "_s + db::quoted(db::checkedName(table)) + u" SET Tag = ? WHERE "_s
                        + db::quoted(db::checkedName(codeField)) + u" = ?"_s);
    for (const auto &code : codes) {
        // The values are bound in the order of the '?' marks, first the Tag and then the code,
        // afresh for each run of the one prepared statement.
        update.addBindValue(db::yn(chosen));
        update.addBindValue(code);
        db::exec(update);
    }
    // Committed once after the last code, so the marks take effect together.
    transaction.commit();
}

void clearTags(const QSqlDatabase &db, const QString &table)
{
    db::run(
        db, u"UPDATE "_s + db::quoted(db::checkedName(table)) + u" SET Tag = ?"_s, {db::yn(false)});
}

} // namespace core
