/*
 * Checks and installs the program's date pattern, and counts the hours to charge between two
 * moments. The count rounds both times to whole hours before it combines them with the days
 * between the dates. Invalid input is reported and gives 0, the one result below 1.
 */
#include "date_time.h"

#include "runtime_errors.h"

#include <platform/settings/clock.h>
#include <platform/ui/messages.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

int roundedHour(const QTime &time)
{
    // Minute 30 stays in its hour and 31 moves on; 23:31 gives 24, a count rather than a time of
    // day.
    return time.hour() + (time.minute() > 30 ? 1 : 0);
}

// A usable pattern shows day, month and year, so the date reads back from what it shows.
bool showsWholeDate(const QString &pattern)
{
    // A pattern without the day reads back as the 1st, so a probe on the 31st exposes it.
    const QDate probe(1999, 12, 31);
    const QString shown = probe.toString(pattern);
    return !pattern.trimmed().isEmpty() && QDate::fromString(shown, pattern) == probe;
}

} // namespace

void setShortDateStyle(const QString &pattern)
{
    if (!showsWholeDate(pattern)) {
        ui::messages().notify(u"Please set Short Date Style to 'DD/MM/YYYY'"_s);
        return;
    }
    clock::setDateFormat(pattern);
}

double getNumberOfHours(const QDate &fromDate,
                        const QDate &toDate,
                        const QTime &fromTime,
                        const QTime &toTime)
{
    if (!fromDate.isValid() || !toDate.isValid() || !fromTime.isValid() || !toTime.isValid()) {
        runtime::report(runtime::typeMismatch, u"getNumberOfHours"_s);
        return 0;
    }
    const qint64 days = std::max<qint64>(0, fromDate.daysTo(toDate));
    const int startHour = roundedHour(fromTime);
    int endHour = roundedHour(toTime);
    qint64 hours = 24 * days;
    if (days > 0) {
        // The difference may be negative here: 22:00 to 02:00 on the next date is 24 + 2 - 22 = 4.
        hours += endHour - startHour;
    } else {
        if (fromDate == toDate && endHour < startHour)
            endHour += 24; // past midnight
        hours += std::max(0, endHour - startHour);
    }
    return hours <= 0 ? 1.0 : double(hours);
}

} // namespace core
