/*
 * Works out the rent for one use of equipment, by hours or by days, with an extra charge on a
 * first use where the terms ask for it. A missing end date or time is taken from a RunningEnd,
 * such as equipmentOutMoment makes from the discharge or the working date.
 */
#include "equipment_rent.h"

#include <core/text/date_time.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace core {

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
    // Caps the date before the charge and the period text are made, so both use the same end; the
    // end time is not changed.
    if (latest.isValid() && latest < endDate)
        endDate = latest;

    EquipmentRent rent;
    if (terms.byHours()) {
        rent.amount =
            use.rate.times(getNumberOfHours(use.startDate, endDate, use.startTime, endTime));
    } else {
        // Counts date changes, so 1 to 4 March is 3 days; an end on or before the start date is
        // charged as one day.
        const qint64 days = use.startDate.daysTo(endDate);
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
    const QTime present(presentTime.hour(), presentTime.minute());
    if (!discharge.isValid())
        return {workingDate, present};
    return {discharge, dischargeTime && dischargeTime->isValid() ? *dischargeTime : present};
}

} // namespace core
