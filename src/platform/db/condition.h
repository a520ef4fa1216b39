#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstddef>

// SQL text that the program writes itself, and names checked before they enter SQL. Together
// they keep text a user typed out of every statement: such text only ever travels as a value
// bound to a '?' placeholder.
namespace platform::db {

// A condition, an order or a field list the program writes itself, e.g. u"Code = ? AND Tag = 1",
// u"Name DESC" or u"Name, Code". It is made from a string literal, from a checked name
// (SqlLiteral::name) or by joining such texts, never from a QString at run time.
class SqlLiteral
{
public:
    SqlLiteral() = default;
    template<std::size_t N>
    consteval SqlLiteral(const char16_t (&literal)[N])
        : m_literal(literal, qsizetype(N - 1))
    {}

    // A table or column name from code, checked (checkedName) and double-quoted when reserved.
    static SqlLiteral name(const QString &identifier);
    // The parts joined by the separator, e.g. conditions by u" OR ".
    static SqlLiteral join(const QList<SqlLiteral> &parts, const SqlLiteral &separator);

    QString toString() const;
    bool isBlank() const { return toString().trimmed().isEmpty(); }
    // The text without a leading keyword written in it (u"WHERE", u"ORDER BY"), trimmed.
    QString withoutKeyword(QStringView keyword) const;

    SqlLiteral operator+(const SqlLiteral &other) const;
    SqlLiteral &operator+=(const SqlLiteral &other);

private:
    QStringView m_literal;
    QString m_joined; // set when made by joining; the literal is then empty
};

// A condition with its values, one per '?' in order. A blank condition means none.
struct Condition
{
    SqlLiteral sql;
    QVariantList values = {};

    bool isBlank() const { return sql.isBlank(); }
    // " WHERE <condition>" (a keyword written in the condition is not repeated), or nothing.
    QString whereClause() const;
    // Both conditions (either may be blank), each in parentheses.
    Condition operator&&(const Condition &other) const;
};

// "UPPER(<expression>) LIKE UPPER(?) ESCAPE '!'" with its pattern: the expression's value holds
// the text anywhere, in any letter case; a %, _ or ! in the text matches itself.
Condition containsText(const SqlLiteral &expression, const QString &text);

// "<expression> = ?" for one value, "<expression> IN (?, ?, ...)" for several, each value bound;
// no values match no row. Keep the values to a few hundred a statement.
Condition isOneOf(const SqlLiteral &expression, const QVariantList &values);

// " ORDER BY <order>" (a keyword written in the order is not repeated), or nothing when blank.
QString orderClause(const SqlLiteral &order);

// The checked-identifier rule: a name that enters SQL from code (a table, a column, an index) is
// a plain identifier: a letter or '_' followed by letters, digits or '_'.
bool isPlainName(const QString &name);
// The name as given; throws db::Error (3265) when it is not a plain identifier.
QString checkedName(const QString &name);
// Throws db::Error (5) when the condition's '?' marks and its values differ in number.
void checkPlaceholders(const Condition &condition);

// A schema or other name given in a setting, as a quoted identifier: a plain name is folded to
// lower case as the server folds unquoted names, anything else is quoted whole, embedded double
// quotes doubled.
QString settingIdentifier(const QString &name);

} // namespace platform::db
