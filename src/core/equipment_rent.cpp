/*
 * Prices a period of equipment use by whole hours or by days, charging at least one unit. An end
 * that is still open is taken from the RunningEnd passed in, a value of the kind
 * equipmentOutMoment makes from the discharge or the present.
 */
#include "equipment_rent.h"

#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The whole hours of a period of use. The library's getNumberOfHours counts them the same way;
// the two meet here.
double hoursOfUse(const QDate &fromDate, const QDate &toDate, const QTime &from, const QTime &to)
{
    const qint64 days = fromDate < toDate ? fromDate.daysTo(toDate) : 0;
    // More than 30 minutes past counts as the next hour: 10:30 stays 10, 10:31 becomes 11.
    int startHour = from.hour() + (from.minute() > 30 ? 1 : 0);
    int endHour = to.hour() + (to.minute() > 30 ? 1 : 0);
    // On one date an end before the start is read as past midnight, so 22:00 to 06:00 is 8 hours.
    if (fromDate == toDate && endHour < startHour)
        endHour += 24;
    const qint64 hours = 24 * days + endHour - startHour;
    return hours < 1 ? 1.0 : double(hours);
}

} // namespace

std::optional<EquipmentRent> calculateEquipmentRent(const EquipmentUse &use,
                                                    const EquipmentTerms &terms,
                                                    const QDate &latest,
                                                    const RunningEnd &runningEnd,
                                                    bool firstUse)
{
    if (!use.startDate.isValid() || !use.startTime.isValid())
        return std::nullopt;
    QDate endDate = use.endDate.value_or(runningEnd.date);
    const QTime endTime = use.endTime.value_or(runningEnd.time);
    if (!endDate.isValid() || !endTime.isValid())
        return std::nullopt;
    // Only the date is capped; the end time stays as it was.
    if (latest.isValid() && latest < endDate)
        endDate = latest;

    EquipmentRent rent;
    if (terms.byHours()) {
        rent.amount = use.rate.times(hoursOfUse(use.startDate, endDate, use.startTime, endTime));
    } else {
        const qint64 days = use.startDate.daysTo(endDate);
        // 1 to 4 March is 3 days; the same day or a reversed period counts as 1.
        rent.amount = use.rate.times(days <= 0 ? 1.0 : double(days));
    }
    if (firstUse && terms.firstTimeExtraCharge)
        rent.amount += terms.firstTimeExtraAmount;
    rent.period = platform::clock::formatDate(use.startDate) + u" TO "_s
                  + platform::clock::formatDate(endDate);
    rent.endDate = endDate;
    return rent;
}

RunningEnd equipmentOutMoment(const QDate &discharge,
                              const std::optional<QTime> &dischargeTime,
                              const QDate &workingDate,
                              const QTime &presentTime)
{
    // Drops the seconds.
    const QTime present(presentTime.hour(), presentTime.minute());
    if (!discharge.isValid())
        return {workingDate, present};
    // A discharge without a valid time takes the present time of day.
    return {discharge, dischargeTime && dischargeTime->isValid() ? *dischargeTime : present};
}

} // namespace core
