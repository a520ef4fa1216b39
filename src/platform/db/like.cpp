/*
 * Builds a LIKE condition and the pattern bound to it; both must use the same escape character,
 * '!'.
 */
#include "like.h"

#include "schema.h"

using namespace Qt::StringLiterals;

namespace platform::db {

QString containing(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() + 2);
    pattern += u'%';
    for (const QChar c : text) {
        // "5%" becomes "%5!%%"; an empty text becomes "%%".
        if (c == u'%' || c == u'_' || c == u'!')
            pattern += u'!';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

QString containsCondition(const QString &column)
{
    return u"UPPER("_s + quoted(column) + u") LIKE UPPER(?) ESCAPE '!'"_s;
}

} // namespace platform::db
