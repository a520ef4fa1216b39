/*
 * Splits dates into text parts and joins typed parts back together, giving an invalid date or time
 * for fractions instead of rounding them.
 */
#include "date_parts.h"

namespace core {

DateParts dateParts(const QDate &date)
{
    return {date.toString(u"yyyy"), date.toString(u"MM"), date.toString(u"dd")};
}

QDate dateFromParts(const QString &year, const QString &month, const QString &day)
{
    const double y = leadingNumber(year);
    const double m = leadingNumber(month);
    const double d = leadingNumber(day);
    // A day of 12.5 gives an invalid date, not the 12th.
    if (y != int(y) || m != int(m) || d != int(d))
        return {};
    return QDate(int(y), int(m), int(d));
}

QString dayKey(const QDate &date)
{
    return date.toString(u"yyyyMMdd");
}

// Reads " 12.5 kg" as 12.5 and text without a leading number as 0. An empty part therefore reaches
// QDate as 0, which it rejects for year, month and day alike.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

QTime timeFromParts(double hour, double minute)
{
    if (hour != int(hour) || minute != int(minute))
        return {};
    return QTime(int(hour), int(minute));
}

} // namespace core
