/*
 * Fetches single values, names and codes from tables by assembling a SELECT, running it with bound
 * values and giving the result the type its column is declared with. SearchInMaster and
 * searchInConnection find their row through rowForKey, which settles how the key is bound and
 * whether a second pass ignoring case follows; SearchValue works from conditions instead of a key.
 * Without a table declaration, SearchInMaster raises an error, while the other two go by the types
 * the driver reports. The answers for "no row" and for a Null differ between these functions, so
 * one cannot stand in for another.
 */
#include "lookups.h"

#include <core/text/conversions.h>
#include <core/text/runtime_errors.h>
#include <platform/db/decimal.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QSqlField>
#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// A failure inside a lookup: the caller's to handle.
[[noreturn]] void fail(int number, const QString &description = {})
{
    throw db::Error(number, description.isEmpty() ? runtime::description(number) : description);
}

// Takes a null table, so callers can pass the result of db::findTable on without testing it. The
// pointer returned points into the table's own column list and is valid only as long as that list
// is.
const db::Column *declaredColumn(const db::Table *table, const QString &name)
{
    if (!table)
        return nullptr;
    for (const auto &column : table->columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

// A stored value with the type of its declared column (yes/no columns read as true/false).
QVariant typedValue(const QVariant &raw, const db::Column *column)
{
    // Without a declaration the value keeps whatever type the driver gave it.
    if (!column)
        return raw;
    // A Null would turn into "", 0 or false in these conversions and could no longer be told from
    // a stored value, so callers test isNull before they come here.
    switch (column->type) {
    case db::Type::Text:
    case db::Type::Memo:
        return raw.toString();
    case db::Type::Integer:
    case db::Type::Ordinal:
        return raw.toLongLong();
    case db::Type::Number:
        return raw.toDouble();
    case db::Type::Amount: // exact as the database handed it (PostgreSQL), else its double
        return db::decimalDigits(raw) ? raw : QVariant(raw.toDouble());
    case db::Type::YesNo:
        return raw.toInt() != 0;
    }
    return raw;
}

// An undeclared column counts as not numeric, so rowForKey leaves its key as text. Yes/no and
// ordinal columns do count, and their keys must then be whole numbers.
bool isNumeric(const db::Column *column)
{
    return column
           && (column->type == db::Type::Integer || column->type == db::Type::Number
               || column->type == db::Type::Amount || column->type == db::Type::Ordinal
               || column->type == db::Type::YesNo);
}

// Runs a SELECT for one key. A numeric key column takes the key as a number (a key that is not
// a number matches no row). Text keys are matched exactly first, so the index serves the usual
// case, then regardless of case, as codes and names have always been compared.
std::optional<QSqlQuery> rowForKey(const QSqlDatabase &db,
                                   const QString &select,
                                   const QString &keyExpression,
                                   const db::Column *keyColumn,
                                   const QString &key,
                                   const QString &rest,
                                   const QVariantList &restValues)
{
    QVariant bound = key;
    if (isNumeric(keyColumn)) {
        const auto number = readNumber(key);
        if (!number)
            return std::nullopt;
        if (keyColumn->type == db::Type::Number || keyColumn->type == db::Type::Amount) {
            bound = *number;
        } else {
            // A fraction cannot equal a whole-number column, so "12.5" finds nothing. Cutting it
            // to 12 would return the row of a different key.
            if (*number != std::trunc(*number))
                return std::nullopt;
            bound = qint64(*number);
        }
    }
    // The key's placeholder stands before those in the rest of the statement, so its value must be
    // bound first. The select text has to end with its WHERE, as the key expression follows
    // directly.
    auto query =
        db::run(db, select + keyExpression + u" = ?"_s + rest, QVariantList{bound} + restValues);
    if (query.next())
        return query;
    // A key such as "0042" has no upper or lower case, so the second statement could find nothing
    // that the first did not.
    if (isNumeric(keyColumn) || key.toUpper() == key.toLower())
        return std::nullopt;
    // Reached only when the exact spelling found nothing: with both "ab1" and "AB1" stored, the
    // key "ab1" gets its own row, while "Ab1" gets whichever of the two the statement puts first.
    query = db::run(db,
                    select + u"UPPER("_s + keyExpression + u") = UPPER(?)"_s + rest,
                    QVariantList{key} + restValues);
    if (query.next())
        return query;
    return std::nullopt;
}

// Resolves "PrimaryKey" to the declared primary key before looking at the named indexes; a table
// without a primary key falls through to an index of that name. Names compare regardless of case,
// and an unknown one raises an error instead of returning an empty list, because SearchInMaster
// takes the first part unconditionally.
QStringList indexParts(const db::Table &table, const QString &indexName)
{
    if (indexName.compare(u"PrimaryKey"_s, Qt::CaseInsensitive) == 0 && !table.primaryKey.isEmpty())
        return table.primaryKey;
    for (const auto &index : table.indexes) {
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return index.parts;
    }
    fail(runtime::notAnIndex, u"'%1' is not an index in this table."_s.arg(indexName));
}

// An index part may be an expression as well as a column name. Quoting an expression would make it
// a single identifier, so it goes in parentheses, which also keep it whole when a comparison is
// appended.
QString keyExpression(const QString &part)
{
    return db::isPlainName(part) ? db::quoted(part) : u"("_s + part + u")"_s;
}

} // namespace

// Compares the key with the first part of the index only; the full list of parts sets the order,
// so among several matches the first in index order wins. No row and a Null field both come back
// as an invalid QVariant, which callers cannot tell apart.
QVariant SearchInMaster(const QSqlDatabase &db,
                        const QString &indexName,
                        const QString &table,
                        const QString &key,
                        const QString &field)
{
    db::checkedName(table);
    db::checkedName(field);
    const db::Table *declared = db::findTable(table);
    if (!declared)
        fail(runtime::itemNotFound, u"'%1' is not a table of the database."_s.arg(table));
    const QStringList parts = indexParts(*declared, indexName);
    const db::Column *column = declaredColumn(declared, field);
    if (!column)
        fail(runtime::itemNotFound);
    QStringList order;
    for (const auto &part : parts)
        order << keyExpression(part);
    // When the first part is an expression, no declared column bears its name, and the key is
    // therefore compared as text.
    const auto row = rowForKey(db,
                               u"SELECT "_s + db::quoted(column->name) + u" FROM "_s
                                   + db::quoted(declared->name) + u" WHERE "_s,
                               order.first(),
                               declaredColumn(declared, parts.first()),
                               key,
                               u" ORDER BY "_s + order.join(u", "_s) + u" LIMIT 1"_s,
                               {});
    if (!row || row->value(0).isNull())
        return {};
    return typedValue(row->value(0), column);
}

// Returns true or false for "is there a row" when no field is named, otherwise the field of the
// first match. The substitutes are distinct: a Null in a found row gives two blanks, while a
// missing row gives 0, false or one blank depending on the column's type.
QVariant SearchValue(const QSqlDatabase &db,
                     const QString &table,
                     const db::Condition &criteria,
                     const QString &field,
                     const db::Condition &where)
{
    db::checkedName(table);
    if (!field.isEmpty())
        db::checkedName(field);
    db::checkPlaceholders(criteria);
    db::checkPlaceholders(where);
    const db::Table *declared = db::findTable(table);
    const db::Condition both = where && criteria;
    QString sql = u"SELECT * FROM "_s + db::quoted(table) + both.whereClause();
    // The primary key order makes the single row kept by LIMIT 1 the same on each call. For an
    // undeclared table, the database chooses among several matches.
    if (declared && !declared->primaryKey.isEmpty()) {
        QStringList order;
        for (const auto &part : declared->primaryKey)
            order << db::quoted(part);
        sql += u" ORDER BY "_s + order.join(u", "_s);
    }
    auto query = db::run(db, sql + u" LIMIT 1"_s, both.values);
    const bool found = query.next();
    if (field.isEmpty())
        return found;
    // The record describes the columns even when no row was found, so an unknown field is an error
    // in both cases and the type for the substitute value is known.
    const QSqlRecord record = query.record();
    const int at = record.indexOf(field);
    if (at < 0)
        fail(runtime::itemNotFound);
    const db::Column *column = declaredColumn(declared, field);
    if (found)
        return query.value(at).isNull() ? QVariant(u"  "_s) : typedValue(query.value(at), column);
    const int stored = record.field(at).metaType().id();
    // Only Number and Amount columns get 0 when no row is found; a declared Integer or Ordinal
    // column gets the single blank, like text.
    const bool number = column
                            ? column->type == db::Type::Number || column->type == db::Type::Amount
                            : stored == QMetaType::Double;
    const bool yesNo = column ? column->type == db::Type::YesNo : stored == QMetaType::Bool;
    if (number)
        return 0;
    if (yesNo)
        return false;
    return u" "_s;
}

// Tells three outcomes apart: no row gives an invalid QVariant, a Null in a found row gives false
// for a yes/no column and "" for the others, and a stored value comes back typed.
QVariant searchInConnection(const QString &table,
                            const QSqlDatabase &db,
                            const QString &keyField,
                            const QString &keyValue,
                            const QString &returnField,
                            const db::Condition &condition)
{
    db::checkedName(table);
    db::checkedName(keyField);
    db::checkedName(returnField);
    db::checkPlaceholders(condition);
    const db::Table *declared = db::findTable(table);
    // With a declaration, a wrong field is refused before a statement runs; without one, it shows
    // only in the result's record, and then only if a row was found.
    if (declared && !declaredColumn(declared, returnField))
        fail(runtime::itemNotFound);
    // The parentheses keep an OR inside the condition from escaping the key test: key = ? AND (a
    // OR b) still demands the key.
    const QString rest =
        condition.sql.isBlank() ? QString() : u" AND ("_s + condition.sql.toString() + u")"_s;
    const auto row = rowForKey(db,
                               u"SELECT * FROM "_s + db::quoted(table) + u" WHERE "_s,
                               db::quoted(keyField),
                               declaredColumn(declared, keyField),
                               keyValue,
                               rest,
                               condition.values);
    if (!row)
        return {};
    const int at = row->record().indexOf(returnField);
    if (at < 0)
        fail(runtime::itemNotFound);
    const db::Column *column = declaredColumn(declared, returnField);
    if (!row->value(at).isNull())
        return typedValue(row->value(at), column);
    if ((column && column->type == db::Type::YesNo)
        || (!column && row->record().field(at).metaType().id() == QMetaType::Bool))
        return false;
    return u""_s;
}

// A name stored in several rows appears as many times in the list; only Null names are left out.
QStringList masterNames(const QSqlDatabase &db, const QString &table)
{
    auto rows = db::run(db,
                        u"SELECT Name FROM "_s + db::quoted(table)
                            + u" WHERE Name IS NOT NULL ORDER BY Name"_s);
    QStringList names;
    while (rows.next())
        names << db::text(rows, 0);
    return names;
}

// Compares the name as spelled, without the second pass ignoring case that rowForKey makes. An
// empty name, an unknown name and a Null code all give an empty string.
QString codeOfName(const QSqlDatabase &db, const QString &table, const QString &name)
{
    if (name.isEmpty())
        return {};
    const auto code =
        db::scalar(db,
                   u"SELECT Code FROM "_s + db::quoted(table) + u" WHERE Name = ? ORDER BY Name"_s,
                   {name});
    return code && !code->isNull() ? code->toString() : QString();
}

// Sorts by numeric value, since as text "10" would come before "9"; descending thus gives the
// highest number first. Table, column and condition enter the statement as they are, so they must
// already be valid SQL, and only the condition's values are bound. No match gives an empty string.
QString firstNumberWhere(const QSqlDatabase &db,
                         const QString &table,
                         const QString &numberColumn,
                         const QString &condition,
                         const QVariantList &values,
                         bool descending)
{
    auto query = db::run(db,
                         u"SELECT "_s + numberColumn + u" FROM "_s + table + u" WHERE "_s
                             + condition + u" ORDER BY VAL("_s + numberColumn + u')'
                             + (descending ? u" DESC"_s : QString())
                             + u" LIMIT 1"_s, // the server sends the one row, not the year's
                         values);
    return query.next() ? db::text(query, 0) : QString();
}

} // namespace core
