/*
 * Prepares SQL text for libpq, which wants numbered parameters. numberedMarks() copies the
 * statement byte by byte in one pass, remembering whether it is inside quotes or a dollar-quoted
 * body, where marks stay as they are.
 */
#include "marks.h"

#include <cctype>

namespace platform::db::postgres {

std::pair<QByteArray, int> numberedMarks(const QString &sql)
{
    const QByteArray in = sql.toUtf8();
    QByteArray out;
    out.reserve(in.size() + 16);
    int marks = 0;
    char quote = 0;
    QByteArray dollarTag; // inside $tag$ ... $tag$
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (!dollarTag.isEmpty()) {
            if (c == '$' && in.mid(i, dollarTag.size()) == dollarTag) {
                out += dollarTag;
                i += dollarTag.size() - 1;
                dollarTag.clear();
                continue;
            }
        } else if (quote) {
            // A doubled quote needs no case of its own: in 'it''s ?' the first closes the text and
            // the second reopens it at once.
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '$') {
            const qsizetype end = in.indexOf('$', i + 1);
            const QByteArray tag = end > i ? in.mid(i, end - i + 1) : QByteArray();
            bool isTag = !tag.isEmpty();
            for (qsizetype k = 1; isTag && k + 1 < tag.size(); ++k)
                isTag = std::isalnum(static_cast<unsigned char>(tag[k])) || tag[k] == '_';
            // "$$" is a tag, but "$1$" is not, since a tag cannot begin with a digit; its '$' is
            // then copied as plain text.
            if (isTag && !(tag.size() > 2 && std::isdigit(static_cast<unsigned char>(tag[1])))) {
                out += tag;
                i = end;
                dollarTag = tag;
                continue;
            }
        } else if (c == '?') {
            // "a = ? AND b = '?'" becomes "a = $1 AND b = '?'", with a count of 1.
            out += '$' + QByteArray::number(++marks);
            continue;
        }
        out += c;
    }
    return {out, marks};
}

bool startsWithWord(const QString &sql, QLatin1StringView word)
{
    const QString start = sql.trimmed();
    return start.startsWith(word, Qt::CaseInsensitive)
           && (start.size() == word.size() || start.at(word.size()).isSpace());
}

} // namespace platform::db::postgres
