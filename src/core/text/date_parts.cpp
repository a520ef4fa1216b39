/*
 * Turns dates into the text parts they are stored as and back, and builds times from stored
 * numbers. Writing throws on a bad date, while reading hands back an invalid QDate or QTime that
 * the caller has to test.
 */
#include "date_parts.h"

#include "conversions.h"

#include <platform/db/error.h>

#include <QCoreApplication>

namespace core {

DateParts dateParts(const QDate &date)
{
    // A year of other than four digits would be stored as parts that read back as no date.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw platform::db::Error::refusedValue(invalidDateText());
    return {date.toString(u"yyyy"), date.toString(u"MM"), date.toString(u"dd")};
}

QString invalidDateText()
{
    return QCoreApplication::translate(
        "core",
        "The date is not a valid date, so it cannot be stored. Enter the date again; "
        "nothing was saved.");
}

QDate storedDate(const QString &year, const QString &month, const QString &day)
{
    const double y = Val(year);
    const double m = Val(month);
    const double d = Val(day);
    // Val keeps a fraction, so a day "12.5" gives no date rather than the 12th. Empty parts read
    // as 0, which QDate rejects.
    if (y != int(y) || m != int(m) || d != int(d))
        return {};
    return QDate(int(y), int(m), int(d));
}

QString dayKey(const QDate &date)
{
    // Zero padding makes text order equal date order: 5 March 2024 gives "20240305".
    return date.toString(u"yyyyMMdd");
}

QTime timeFromParts(double hour, double minute)
{
    if (hour != int(hour) || minute != int(minute))
        return {};
    return QTime(int(hour), int(minute));
}

} // namespace core
