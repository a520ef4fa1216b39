/*
 * Joins the parts of a document's name with single spaces, dropping blank parts and writing valid
 * dates as yyyy-MM-dd.
 */
#include "document_names.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

QString isoDay(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString joined(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    }
    return kept.join(u' ');
}

} // namespace

QString documentName(const QString &what, const QString &number, const QDate &date)
{
    return joined({what, number, isoDay(date)});
}

QString documentName(const QString &what, const QString &number, const QString &shownDate)
{
    // The text must match the pattern in full: "19/12/2026" becomes 2026-12-19, while "19/12/26"
    // does not parse and is kept as it stands.
    const QDate date = QDate::fromString(shownDate.trimmed(), u"dd/MM/yyyy"_s);
    return joined({what, number, date.isValid() ? isoDay(date) : shownDate});
}

QString periodName(const QString &what, const QDate &from, const QDate &to)
{
    // With one end invalid the other stands alone; with both invalid only the name remains.
    if (!from.isValid() || !to.isValid() || from == to)
        return joined({what, isoDay(from.isValid() ? from : to)});
    return joined({what, isoDay(from), u"to"_s, isoDay(to)});
}

} // namespace reports
