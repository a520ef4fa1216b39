/*
 * Gives the date and time, which setFixed can pin, and formats dates in one format held for the
 * whole process.
 */
#include "clock.h"

namespace platform::clock {

namespace {

// Starts out invalid, so now() reads the system clock until setFixed is given a valid moment.
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}

QString &installedFormat()
{
    static QString format = QString::fromLatin1(shortDateFormat);
    return format;
}

} // namespace

QDate today()
{
    return now().date();
}

QDateTime now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

void setFixed(const QDateTime &moment)
{
    fixedMoment() = moment;
}

QString dateFormat()
{
    return installedFormat();
}

void setDateFormat(const QString &format)
{
    installedFormat() = format.isEmpty() ? QString::fromLatin1(shortDateFormat) : format;
}

QString formatDate(const QDate &date)
{
    return date.toString(dateFormat());
}

} // namespace platform::clock
