/*
 * Builds SQL fragments together with the values bound to them, and checks names before they enter
 * a statement. Joining fragments gives a new SqlLiteral that owns its text, while one made from a
 * literal only views it. Conditions keep their values in the order of their '?' marks, also when
 * two are combined. A keyword the caller wrote is stripped when the WHERE or ORDER BY clause is
 * put together.
 */
#include "condition.h"

#include "error.h"
#include "schema.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

constexpr int itemNotFound = 3265;
constexpr int invalidArgument = 5;

} // namespace

SqlLiteral SqlLiteral::name(const QString &identifier)
{
    SqlLiteral result;
    result.m_joined = quoted(checkedName(identifier));
    return result;
}

SqlLiteral SqlLiteral::join(const QList<SqlLiteral> &parts, const SqlLiteral &separator)
{
    QStringList texts;
    for (const auto &part : parts)
        texts << part.toString();
    SqlLiteral result;
    result.m_joined = texts.join(separator.toString());
    return result;
}

QString SqlLiteral::toString() const
{
    // A null m_joined means nothing was joined, so the literal's view is read; a default-made
    // object gives an empty text.
    return m_joined.isNull() ? m_literal.toString() : m_joined;
}

// Read by hand: a statement is built on every call, and a regular expression made each time
// cost more than the statement's own round trip.
QString SqlLiteral::withoutKeyword(QStringView keyword) const
{
    const QString text = toString();
    qsizetype at = 0;
    const auto blanksFrom = [&text](qsizetype from) {
        while (from < text.size() && text.at(from).isSpace())
            ++from;
        return from;
    };
    at = blanksFrom(at);
    bool first = true;
    for (const auto word : keyword.tokenize(u' ', Qt::SkipEmptyParts)) {
        // At least one blank must part the words, but any number will do: "order   by Name" gives
        // "Name", while "ORDERBY Name" comes back whole.
        if (!first) { // blanks between the words
            const qsizetype next = blanksFrom(at);
            if (next == at)
                return text.trimmed();
            at = next;
        }
        if (!QStringView(text).sliced(at).startsWith(word, Qt::CaseInsensitive))
            return text.trimmed();
        at += word.size();
        first = false;
    }
    // Without this, "WHEREABOUTS = ?" would lose its first five letters.
    if (at < text.size() && !text.at(at).isSpace()) // a longer word: not the keyword
        return text.trimmed();
    return text.sliced(at).trimmed();
}

SqlLiteral SqlLiteral::operator+(const SqlLiteral &other) const
{
    SqlLiteral result;
    result.m_joined = toString() + other.toString();
    return result;
}

SqlLiteral &SqlLiteral::operator+=(const SqlLiteral &other)
{
    return *this = *this + other;
}

QString Condition::whereClause() const
{
    return isBlank() ? QString() : u" WHERE "_s + sql.withoutKeyword(u"WHERE");
}

Condition Condition::operator&&(const Condition &other) const
{
    // A blank side is dropped here, since "()" would not be valid SQL.
    if (other.isBlank())
        return *this;
    if (isBlank())
        return other;
    // The parentheses keep an OR inside either side from binding across the AND.
    return {SqlLiteral(u"(") + sql + SqlLiteral(u") AND (") + other.sql + SqlLiteral(u")"),
            values + other.values};
}

Condition containsText(const SqlLiteral &expression, const QString &text)
{
    QString pattern = text;
    // The escape character goes first; done later, it would double the '!' just put before % and
    // _. So "5%!" becomes "5!%!!", bound as "%5!%!!%".
    pattern.replace(u'!', u"!!"_s).replace(u'%', u"!%"_s).replace(u'_', u"!_"_s);
    return {SqlLiteral(u"UPPER(") + expression + SqlLiteral(u") LIKE UPPER(?) ESCAPE '!'"),
            {u'%' + pattern + u'%'}};
}

Condition isOneOf(const SqlLiteral &expression, const QVariantList &values)
{
    // An empty list would otherwise give "IN ()", which PostgreSQL rejects.
    if (values.isEmpty())
        return {SqlLiteral(u"1 = 0")};
    if (values.size() == 1)
        return {expression + SqlLiteral(u" = ?"), values};
    const QList<SqlLiteral> marks(values.size(), SqlLiteral(u"?"));
    return {expression + SqlLiteral(u" IN (") + SqlLiteral::join(marks, u", ") + SqlLiteral(u")"),
            values};
}

QString orderClause(const SqlLiteral &order)
{
    return order.isBlank() ? QString() : u" ORDER BY "_s + order.withoutKeyword(u"ORDER BY");
}

bool isPlainName(const QString &name)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return plain.match(name).hasMatch();
}

QString checkedName(const QString &name)
{
    if (!isPlainName(name))
        throw Error(itemNotFound, u"'%1' is not a name of the database."_s.arg(name));
    return name;
}

void checkPlaceholders(const Condition &condition)
{
    // Each '?' in the text counts, even one inside a quoted SQL string, so such a character
    // belongs in a bound value.
    if (condition.sql.toString().count(u'?') != condition.values.size())
        throw Error(invalidArgument, u"The condition and its values do not match."_s);
}

QString settingIdentifier(const QString &name)
{
    // Quoting stops the server's own folding, so it is done here: Clinic becomes "clinic", while
    // My Clinic keeps its capitals.
    if (isPlainName(name))
        return u'"' + name.toLower() + u'"';
    return u'"' + QString(name).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace platform::db
