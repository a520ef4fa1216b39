#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstddef>

// Lookups of one field of one row by key, called from nearly every form. None raises an error
// to its caller: a failure shows the common error box under the lookup's name and gives Empty
// (an invalid QVariant). Table, index and field names are names from the program (plain
// identifiers, checked); a key or any other value is always a bound parameter.
namespace core {

// A condition the program writes itself, e.g. u"Code = ? AND Tag = 1". It can only be made
// from a string literal, so text a user typed can never become part of the SQL: such values go
// into the '?' placeholders through Condition::values.
class SqlLiteral
{
public:
    constexpr SqlLiteral() = default;
    template<std::size_t N>
    consteval SqlLiteral(const char16_t (&literal)[N])
        : m_text(literal, qsizetype(N - 1))
    {}

    QString toString() const { return m_text.toString(); }
    bool isBlank() const { return m_text.trimmed().isEmpty(); }

private:
    QStringView m_text;
};

struct Condition
{
    SqlLiteral sql;      // empty or blank for none
    QVariantList values; // one per '?', in order
};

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
                     const Condition &criteria,
                     const QString &field,
                     const Condition &where = {});

// The return field of the row whose key field equals the key value (compared as text; the
// condition, when not blank, narrows further). Empty when no row; a Null field gives false for
// a yes/no field and the empty text for any other.
QVariant searchInConnection(const QString &table,
                            const QSqlDatabase &db,
                            const QString &keyField,
                            const QString &keyValue,
                            const QString &returnField,
                            const Condition &condition = {});

} // namespace core
