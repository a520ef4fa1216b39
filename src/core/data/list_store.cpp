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
                      const QString &condition,
                      const QString &order,
                      const QString &predefinedSql)
{
    if (!predefinedSql.trimmed().isEmpty())
        return predefinedSql.trimmed();
    const QString orderPart = order.trimmed().isEmpty()
                                  ? u"ORDER BY "_s + db::quoted(table) + u'.' + descriptionField
                                  : order.trimmed();
    return u"SELECT * FROM "_s + db::quoted(table) + u' ' + condition.trimmed() + u' ' + orderPart;
}

QString
mainHelpStatement(const QString &table, const QString &descriptionField, const QString &condition)
{
    return u"SELECT * FROM "_s + db::quoted(table) + u' ' + condition.trimmed() + u" ORDER BY "_s
           + db::quoted(table) + u'.' + descriptionField;
}

QString selectionStatement(const QString &table, const QString &condition, const QString &order)
{
    const QString where =
        condition.trimmed().isEmpty() ? QString() : u"WHERE "_s + condition.trimmed();
    const QString orderBy =
        order.trimmed().isEmpty() ? QString() : u"ORDER BY "_s + order.trimmed();
    return u"SELECT * FROM "_s + db::quoted(table) + u' ' + where + u' ' + orderBy;
}

QString
selectionEntryStatement(const QString &table, const QString &condition, const QString &order)
{
    return u"SELECT * FROM "_s + db::quoted(table) + u' ' + condition.trimmed() + u' ' + order;
}

QString pickListStatement(const QString &table,
                          const QString &where,
                          const QString &order,
                          const QString &fields)
{
    const QString wherePart = where.trimmed().isEmpty() ? QString() : u" WHERE "_s + where;
    const QString orderPart =
        order.trimmed().isEmpty() ? u" ORDER BY Name "_s : u" ORDER BY "_s + order;
    const QString fieldPart =
        fields.trimmed().isEmpty() ? u"SELECT Name, Code "_s : u"SELECT "_s + fields;
    return fieldPart + u" FROM "_s + db::quoted(table) + wherePart + orderPart;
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
    const int tag = withTag ? requiredColumn(record, u"Tag"_s, sql) : -1;
    QList<ListRow> rows;
    while (query.next()) {
        rows << ListRow{
            db::text(query, description), db::text(query, code), tag >= 0 && db::yesNo(query, tag)};
    }
    return rows;
}

void writeTags(const QSqlDatabase &db,
               const QString &table,
               const QString &codeField,
               const QStringList &codes,
               bool chosen)
{
    if (codes.isEmpty())
        return;
    db::Transaction transaction(db);
    auto update = db::prepare(db,
                              u"UPDATE "_s + db::quoted(table) + u" SET Tag = ? WHERE "_s
                                  + db::quoted(codeField) + u" = ?"_s);
    for (const auto &code : codes) {
        update.addBindValue(db::yn(chosen));
        update.addBindValue(code);
        db::exec(update);
    }
    transaction.commit();
}

void clearTags(const QSqlDatabase &db, const QString &table)
{
    db::run(db, u"UPDATE "_s + db::quoted(table) + u" SET Tag = ?"_s, {db::yn(false)});
}

} // namespace core
