#pragma once

#include <platform/db/condition.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace core {

// One row of a pick list or a tick list: the description, the code and, for tick lists, the mark.
struct ListRow
{
    QString description;
    QString code;
    bool tag = false;
};

// The statements of the lists. Tables and fields are checked names; conditions, orders and
// field lists are SQL written in code (a leading WHERE or ORDER BY written in them is not
// repeated); values go as '?' parameters with the caller's condition.

// The pick list's statement: a statement of the caller's own when given, else every row of the
// table meeting the condition, in the order (by the description column when none is given).
QString helpStatement(const QString &table,
                      const QString &descriptionField,
                      const platform::db::SqlLiteral &condition,
                      const platform::db::SqlLiteral &order,
                      const platform::db::SqlLiteral &predefinedSql);
// Always ordered by the description column.
QString mainHelpStatement(const QString &table,
                          const QString &descriptionField,
                          const platform::db::SqlLiteral &condition);
// The tick list's and the plain list's statement: the rows meeting the condition, in the order
// (none: as stored).
QString selectionStatement(const QString &table,
                           const platform::db::SqlLiteral &condition,
                           const platform::db::SqlLiteral &order);
// The pick-list window's statement: a field list (name first, code second; Name, Code when none
// is given), the table, an optional condition and an order (Name when none is given).
QString pickListStatement(const QString &table,
                          const platform::db::SqlLiteral &where,
                          const platform::db::SqlLiteral &order,
                          const platform::db::SqlLiteral &fields);

// Reads the description and code columns (and Tag when withTag) of every row of the statement.
QList<ListRow> readListRows(const QSqlDatabase &db,
                            const QString &sql,
                            const QVariantList &values,
                            const QString &descriptionField,
                            const QString &codeField,
                            bool withTag);

// Marks the rows of the codes chosen (or not) for a report, all in one transaction.
void writeTags(const QSqlDatabase &db,
               const QString &table,
               const QString &codeField,
               const QStringList &codes,
               bool chosen);
// Clears the mark of every row of the table.
void clearTags(const QSqlDatabase &db, const QString &table);

} // namespace core
