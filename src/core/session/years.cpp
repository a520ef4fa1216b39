/*
 * Turns the stored text parts of a financial year into dates and back, makes a year the current
 * one, and works out and checks the year that follows. Apart from applyYear, which writes the
 * shared globals, the functions just compute from their arguments. Numbers in stored texts are
 * read with Val, so text without digits counts as 0.
 */
#include "years.h"

#include "globals.h"

#include <core/text/conversions.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace core {

namespace {

QString twoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QDate dateFromParts(const QString &year, const QString &month, const QString &day)
{
    const int y = int(Val(year));
    if (y <= 0)
        return {};
    // Counting on from 1 January lets parts out of range roll over: year 2026, month 2, day 30 is
    // 1 February plus 29 days, 2 March 2026. A blank part counts as 0 and steps back instead, so a
    // blank month gives December of the year before.
    return QDate(y, 1, 1).addMonths(int(Val(month)) - 1).addDays(qint64(Val(day)) - 1);
}

QDate firstDay(const FinancialYear &year)
{
    return dateFromParts(year.StartYear, year.StartMonth, year.StartDate);
}

QDate lastDay(const FinancialYear &year)
{
    return dateFromParts(year.EndYear, year.EndMonth, year.EndDate);
}

QString yearRange(const FinancialYear &year)
{
    return year.StartYear + u" - "_s + year.EndYear;
}

FinancialYear makeYear(const QString &label, const QDate &start, const QDate &end)
{
    return {label,
            twoDigits(start.day()),
            twoDigits(start.month()),
            u"%1"_s.arg(start.year(), 4, 10, QLatin1Char('0')),
            twoDigits(end.day()),
            twoDigits(end.month()),
            u"%1"_s.arg(end.year(), 4, 10, QLatin1Char('0'))};
}

void applyYear(const FinancialYear &year)
{
    auto &state = globals();
    state.gstrYearRange = yearRange(year);
    state.gstrCurrentYear = year.YearOfOperation;
    state.gdtmYearStart = firstDay(year);
    state.gdtmYearEnd = lastDay(year);
}

QString nextYearLabel(const QString &currentYear, const QDate &yearStart)
{
    // A blank label with a first day of 1 April 2026 gives "2027". Val stops at the first
    // character that does not fit, so "2026-27" gives "2027" as well.
    const QString current = currentYear.trimmed().isEmpty() && yearStart.isValid()
                                ? QString::number(yearStart.year())
                                : currentYear;
    return QString::number(qint64(Val(current)) + 1);
}

QDate nextYearStart(const QDate &yearStart)
{
    return yearStart.addYears(1);
}

QDate nextYearEnd(const QDate &yearEnd)
{
    return yearEnd.addYears(1);
}

NextYearCheck checkNextYearDates(const QDate &start,
                                 const QDate &end,
                                 const QDate &currentStart,
                                 const QDate &currentEnd)
{
    NextYearCheck check;
    // Only the calendar years are compared. For a current year from 1 April 2026 to 31 March 2027
    // the start must lie in 2027 and the end in 2028. Both rules are tested, so one call can
    // report two messages.
    if (start.year() != currentStart.year() + 1) {
        check.messages << u"Invalid start date"_s;
        check.startFailed = true;
    }
    if (end.year() != currentEnd.year() + 1) {
        check.messages << u"Invalid end date"_s;
        check.endFailed = true;
    }
    return check;
}

QString yearExistsText()
{
    return u"This year already exists, \ncannot create next year"_s;
}

QString mainWindowCaption(const QString &hospitalName, const QDate &yearStart, const QDate &yearEnd)
{
    return hospitalName + u"  ( "_s + platform::clock::formatDate(yearStart) + u" - "_s
           + platform::clock::formatDate(yearEnd) + u" )"_s;
}

} // namespace core
