#pragma once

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

// The pick list's statement: a statement of the caller's own when given, else every row of the
// table with the condition (written with its WHERE keyword) and the order (by the description
// column when none is given). Every fragment is written in code; values go as '?' parameters.
QString helpStatement(const QString &table,
                      const QString &descriptionField,
                      const QString &condition,
                      const QString &order,
                      const QString &predefinedSql);
// Always ordered by the description column.
QString
mainHelpStatement(const QString &table, const QString &descriptionField, const QString &condition);
// The tick list's statement: the condition and the order are given without their keywords.
QString selectionStatement(const QString &table, const QString &condition, const QString &order);
// The plain list's statement: the condition and the order are complete clauses.
QString
selectionEntryStatement(const QString &table, const QString &condition, const QString &order);
// The pick-list window's statement: a field list (name first, code second), the table, an
// optional condition and an order (Name when none is given).
QString pickListStatement(const QString &table,
                          const QString &where,
                          const QString &order,
                          const QString &fields);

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
