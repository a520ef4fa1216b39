#include "dialect.h"

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Where the call's closing parenthesis is (-1 when it has none): `open` is its opening one.
// Quoted text and nested parentheses are passed over.
qsizetype closingParenthesis(const QString &sql, qsizetype open)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// Where a call VAL( begins at i, the position of its opening parenthesis; -1 when none does.
qsizetype valCallAt(const QString &sql, qsizetype i)
{
    if (i + 3 > sql.size() || (i > 0 && isIdentifierChar(sql.at(i - 1))))
        return -1;
    if (QStringView(sql).sliced(i, 3).compare(u"VAL", Qt::CaseInsensitive) != 0)
        return -1;
    qsizetype open = i + 3;
    while (open < sql.size() && sql.at(open).isSpace())
        ++open;
    return open < sql.size() && sql.at(open) == u'(' ? open : -1;
}

// The part of PostgreSQL's val(text) that finds the number: its text, exponent included, or
// Null when the text does not begin with one.
const QString numberText =
    uR"(substring(t from '^[\t\n\v\f\r ]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)'))"_s;

} // namespace

QString numberAtStart(const QString &expression, bool postgres)
{
    return postgres ? u"val("_s + expression + u')'
                    : u"COALESCE(CAST("_s + expression + u" AS REAL), 0)"_s;
}

QString inDialect(const QString &sql, bool postgres)
{
    if (postgres) // the schema's function bears the name
        return sql;
    QString result;
    qsizetype copied = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (c != u'V' && c != u'v')
            continue;
        const qsizetype open = valCallAt(sql, i);
        const qsizetype close = open < 0 ? -1 : closingParenthesis(sql, open);
        if (close < 0)
            continue;
        const QString argument = inDialect(sql.sliced(open + 1, close - open - 1), postgres);
        result += QStringView(sql).sliced(copied, i - copied);
        result += numberAtStart(argument, postgres);
        copied = close + 1;
        i = close;
    }
    if (copied == 0)
        return sql;
    result += QStringView(sql).sliced(copied);
    return result;
}

// Reads as SQLite's CAST(t AS REAL) does. A text of digits alone is read at once; one without an
// exponent, short enough that it cannot leave the range of a double, by one match; the others
// through an exact number, so that a number beyond the range reads as infinity or 0 (as SQLite
// reads it) rather than failing the statement that stores the text.
QString valTextBody()
{
    const QString zero = u"CAST(0 AS double precision)"_s;
    const QString infinity = uR"(CASE WHEN %1 ~ '^-' THEN CAST('-Infinity' AS double precision)
 ELSE CAST('Infinity' AS double precision) END)"_s.arg(numberText);
    return uR"(
 SELECT CASE
 WHEN length(t) BETWEEN 1 AND 200 AND translate(t, '0123456789', '') = ''
 THEN CAST(t AS double precision)
 WHEN length(t) <= 200 AND strpos(t, 'e') = 0 AND strpos(t, 'E') = 0
 THEN COALESCE(CAST(%1 AS double precision), 0)
 WHEN %1 ~ '^[+-]?[0.]*([eE]|$)' IS NOT FALSE THEN %2
 WHEN %1 ~ '[eE][+-]?0*[1-9][0-9]{3}' THEN CASE WHEN %1 ~ '[eE]-' THEN %2 ELSE %3 END
 WHEN abs(CAST(%1 AS numeric)) > 1.7976931348623157e308 THEN %3
 WHEN abs(CAST(%1 AS numeric)) < 2.4703282292062328e-324 THEN %2
 ELSE CAST(CAST(%1 AS numeric) AS double precision) END
)"_s.arg(numberText, zero, infinity);
}

QString valNumberBody()
{
    return u" SELECT COALESCE(t, 0) "_s;
}

QString valFunctions()
{
    // The expression indexes use them, so they are IMMUTABLE; each is one expression, so that
    // the server writes it into the statement that calls it.
    return u"CREATE OR REPLACE FUNCTION val(t text) RETURNS double precision"
           u" LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$"_s
           + valTextBody()
           + u"$$; CREATE OR REPLACE FUNCTION val(t double precision) RETURNS double precision"
             u" LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$"_s
           + valNumberBody() + u"$$"_s;
}

} // namespace platform::db
