#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace core {

// Installs the program's short date format (start-up passes "dd/MM/yyyy"). Only the program
// follows it; the workstation's own settings are left alone. A pattern that cannot show a
// whole date is refused with "Please set Short Date Style to 'DD/MM/YYYY'".
void setShortDateStyle(const QString &pattern);

// The hours charged for a use of hourly equipment, never less than 1: 24 for each calendar day
// between the dates, plus the hours between the times, each time rounded up to the next hour
// when its minute is past 30. On one date an earlier end time runs past midnight; on later
// dates an earlier end hour gives back the difference, so the count is the real elapsed time.
double getNumberOfHours(const QDate &fromDate,
                        const QDate &toDate,
                        const QTime &fromTime,
                        const QTime &toTime);

} // namespace core
