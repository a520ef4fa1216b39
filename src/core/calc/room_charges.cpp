/*
 * Counts the chargeable days of one stay and multiplies days by a daily rate. calcRoomAmount
 * starts from the calendar days, adds a part for the admission and one for the end as the
 * edition's rules say, then applies the minimum.
 */
#include "room_charges.h"

#include <core/registry/editions.h>

namespace core {

namespace {

// "After hh:mm" as the stay rules read it: a later hour, or the same hour with a later minute.
bool after(const QTime &time, int hour, int minute)
{
    return time.hour() > hour || (time.hour() == hour && time.minute() > minute);
}

double admissionPart(AdmissionPart rule, const QTime &in)
{
    switch (rule) {
    case AdmissionPart::EarlyMorning:
        if (in.hour() < 6)
            return 1.0;
        return in.hour() <= 8 ? 0.5 : 0.0;
    case AdmissionPart::BeforeEleven:
        return in.hour() <= 10 ? 1.0 : 0.0;
    case AdmissionPart::None:
        return 0.0;
    }
    return 0.0;
}

// The limits are exclusive, 13:10 giving nothing and 13:11 a quarter, and the latest is tested
// first.
double quarterScale(const QTime &out)
{
    if (after(out, 20, 10))
        return 1.0;
    if (after(out, 16, 10))
        return 0.5;
    if (after(out, 13, 10))
        return 0.25;
    return 0.0;
}

} // namespace

StayRules stayRules(int number)
{
    return edition(number).stayRules;
}

std::optional<double> calcRoomAmount(
    int edition, const StayPeriod &stay, bool firstStay, bool bedChange, double daysAlreadyCharged)
{
    if (!stay.inDate.isValid() || !stay.outDate.isValid() || !stay.inTime.isValid()
        || !stay.outTime.isValid())
        return std::nullopt;
    const StayRules rules = stayRules(edition);

    // Counts date changes, not hours: in on the 1st and out on the 3rd gives 2.
    double days = double(stay.inDate.daysTo(stay.outDate));
    if (firstStay)
        days += admissionPart(rules.admission, stay.inTime);
    else if (after(stay.inTime, 18, 10))
        days += 1.0;

    const double end = bedChange ? 0.0 : quarterScale(stay.outTime);
    switch (rules.end) {
    case EndPart::QuarterScale:
        days += end;
        break;
    case EndPart::AfternoonDay:
        if (stay.outTime.hour() >= 13 && (stay.inDate != stay.outDate || stay.inTime.hour() < 11))
            days += 1.0;
        break;
    case EndPart::WholeFromQuarter:
        if (end > 0.0)
            days += 1.0;
        break;
    }

    // With no days charged before, at least one is due, even for a same-day stay; a later stay may
    // come to 0.
    if (daysAlreadyCharged == 0.0 && days < 1.0)
        return 1.0;
    return days < 0.0 ? 0.0 : days;
}

Money calcRoomCharge(double days, Money rate)
{
    return rate.times(days);
}

} // namespace core
