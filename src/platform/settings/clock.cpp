#include "clock.h"

namespace platform::clock {

namespace {

QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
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

QString formatDate(const QDate &date)
{
    return date.toString(QString::fromLatin1(shortDateFormat));
}

} // namespace platform::clock
