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
    return m_joined.isNull() ? m_literal.toString() : m_joined;
}

QString SqlLiteral::withoutKeyword(QStringView keyword) const
{
    const QRegularExpression leading(
        u"^\\s*"_s + keyword.toString().simplified().split(u' ').join(u"\\s+"_s) + u"(\\s+|$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return toString().remove(leading).trimmed();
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
    if (other.isBlank())
        return *this;
    if (isBlank())
        return other;
    return {SqlLiteral(u"(") + sql + SqlLiteral(u") AND (") + other.sql + SqlLiteral(u")"),
            values + other.values};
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
    if (condition.sql.toString().count(u'?') != condition.values.size())
        throw Error(invalidArgument, u"The condition and its values do not match."_s);
}

QString settingIdentifier(const QString &name)
{
    if (isPlainName(name))
        return u'"' + name.toLower() + u'"';
    return u'"' + QString(name).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace platform::db
