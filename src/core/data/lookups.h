#pragma once

#include <platform/db/condition.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// Lookups of one field of one row by key, called from nearly every form. A failure throws
// (db::Error), so that a lookup failing inside a save rolls the save back; forms that look a
// value up outside a save use the orEmpty wrappers, which show the common error box under the
// lookup's name and give Empty (an invalid QVariant). Table, index and field names are names from
// the program (checked names); a key or any other value is always a bound parameter.
namespace core {

// The field of the first row whose index key (the index's first part) equals the key, found
// through the named index of the declared table ("PrimaryKey" names the primary key). Empty
// when no row, or when the field is Null.
QVariant SearchInMaster(const QSqlDatabase &db,
                        const QString &indexName,
                        const QString &table,
                        const QString &key,
                        const QString &field);

// The field of the first row (of those meeting the where condition) that meets the criteria.
// With an empty field name: true when such a row exists, false when none does. A found row
// with a Null field gives "  " (two blanks); no row gives 0 for a Number field, false for a
// yes/no field and " " (one blank) for any other.
QVariant SearchValue(const QSqlDatabase &db,
                     const QString &table,
                     const platform::db::Condition &criteria,
                     const QString &field,
                     const platform::db::Condition &where = {});

// The return field of the row whose key field equals the key value (compared as text; the
// condition, when not blank, narrows further). Empty when no row; a Null field gives false for
// a yes/no field and the empty text for any other.
QVariant searchInConnection(const QString &table,
                            const QSqlDatabase &db,
                            const QString &keyField,
                            const QString &keyValue,
                            const QString &returnField,
                            const platform::db::Condition &condition = {});

namespace orEmpty {

QVariant SearchInMaster(const QSqlDatabase &db,
                        const QString &indexName,
                        const QString &table,
                        const QString &key,
                        const QString &field);
QVariant SearchValue(const QSqlDatabase &db,
                     const QString &table,
                     const platform::db::Condition &criteria,
                     const QString &field,
                     const platform::db::Condition &where = {});
QVariant searchInConnection(const QString &table,
                            const QSqlDatabase &db,
                            const QString &keyField,
                            const QString &keyValue,
                            const QString &returnField,
                            const platform::db::Condition &condition = {});

} // namespace orEmpty

// The Name of a master row (Disease, Doctor, User, Bank...) by its Code; empty when the code is
// blank or has no row.
QString nameOfCode(const QSqlDatabase &db, const QString &table, const QString &code);
// The names of a master table in name order (diseases, lab clients).
QStringList masterNames(const QSqlDatabase &db, const QString &table);
// The code of the first row, in name order, whose name is exactly the text; empty when none.
QString codeOfName(const QSqlDatabase &db, const QString &table, const QString &name);

// The number of a document found by browsing: the number column of the first of the table's
// rows that the condition keeps, in the order of the number's value (the last when descending);
// empty when no row is kept. The condition's values are bound in order.
QString firstNumberWhere(const QSqlDatabase &db,
                         const QString &table,
                         const QString &numberColumn,
                         const QString &condition,
                         const QVariantList &values,
                         bool descending);

} // namespace core
