/*
 * Works out what an outdoor visit costs from its time, its date and the patient's last visit.
 * Consultation and registration fees both ask withinValidity whether the patient returns early
 * enough; the consultation fee then depends on the doctor's hours, the registration fee on a time
 * band chosen by the rule. Only registrationFeesFromGlobals reads shared state; the other
 * functions depend on their arguments alone.
 */
#include "outdoor_fees.h"

#include <core/session/globals.h>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// Both ends count as whole hours: 9 to 13 covers 9:00 to 13:59. A range whose `from` is above its
// `to` matches no hour, so hours across midnight need two ranges.
bool inHours(const QList<HourRange> &ranges, int hour)
{
    return std::any_of(ranges.cbegin(), ranges.cend(), [hour](const HourRange &range) {
        return hour >= range.from && hour <= range.to;
    });
}

// 1 April to 30 September, read as the number MMDD.
bool inSummer(const QDate &date)
{
    // 15 July becomes 715 and lies inside; 31 March (331) and 1 October (1001) lie outside.
    const int monthDay = date.month() * 100 + date.day();
    return monthDay >= 400 && monthDay <= 930;
}

enum class Band { Normal, MorningEvening, Night };

// The bands of the day, each starting at the minute of the day given.
Band bandAt(const QTime &time)
{
    struct Start
    {
        int minute;
        Band band;
    };
    // Must stay sorted from latest to earliest, because the first start that is reached wins.
    // 14:20 is minute 860, below 876 (14:36) but past 840 (14:00), so it is MorningEvening; 20:30
    // is 1230, one short of 1231, and still Normal.
    static constexpr Start starts[] = {
        {20 * 60 + 31, Band::MorningEvening},
        {17 * 60, Band::Normal},
        {15 * 60, Band::MorningEvening},
        {14 * 60 + 36, Band::Normal},
        {14 * 60, Band::MorningEvening},
        {8 * 60, Band::Normal},
        {6 * 60, Band::MorningEvening},
        {0, Band::Night},
    };
    const int minute = time.hour() * 60 + time.minute();
    for (const Start &start : starts) {
        if (minute >= start.minute)
            return start.band;
    }
    // Reached only for an invalid QTime, whose hour and minute are both -1.
    return Band::Night;
}

// The older receipt forms' bands: by the hour alone, except at 20 o'clock, where the minutes
// up to 30 still take the normal fee.
Band fourBandsAt(const QTime &time)
{
    if (time.hour() < 6)
        return Band::Night;
    if (time.hour() < 8)
        return Band::MorningEvening;
    // There is no afternoon break here: 14:20 is Normal, while bandAt gives MorningEvening.
    if (time.hour() < 20 || (time.hour() == 20 && time.minute() <= 30))
        return Band::Normal;
    return Band::MorningEvening;
}

} // namespace

QString getTypeOfBill(int typeCode)
{
    switch (typeCode) {
    case 0:
    case 1:
        return u"P"_s;
    case 2:
    case 6:
        return u"O"_s;
    case 3:
        return u"D"_s;
    case 4:
        return u"I"_s;
    case 5:
        return u"E"_s;
    case 7:
        return u"R"_s;
    case 10:
        return u"V"_s;
    default:
        return {};
    }
}

bool chargesDayFee(const ConsultationHours &hours, const QTime &time, const QDate &visitDate)
{
    // The summer hours apply only when the doctor has some and the date is valid; otherwise the
    // ordinary hours hold all year.
    const bool summer = !hours.summerHours.isEmpty() && visitDate.isValid() && inSummer(visitDate);
    return inHours(summer ? hours.summerHours : hours.hours, time.hour());
}

Money labDoctorVisitFee(Money fees, Money nightFees, const QTime &time)
{
    return time.hour() <= 8 ? fees : nightFees;
}

RegistrationFees registrationFeesFromGlobals()
{
    const auto &globals = core::globals();
    return {globals.gblnChargeRegFeesForOutDoor,
            globals.gdblRegFees,
            globals.gdblRegFeesMorningEveningFees,
            globals.gdblRegFeesNightFees,
            globals.gdblFileChargeAmount,
            globals.gdblRegFeesValidDays};
}

// The day of the last visit counts as the first valid day. With 7 days and a last visit on 1 May,
// 7 May (6 days later) is within and 8 May is not; with 0 days even the same day is outside.
bool withinValidity(const QDate &visit, const QDate &last, double validDays)
{
    return double(last.daysTo(visit)) <= validDays - 1;
}

Money getRegistrationFees(RegistrationFeeRule rule, const RegistrationFees &fees, const QTime &time)
{
    // Comes before the rule, so a company that does not charge gets 0 whatever the rule or hour.
    if (!fees.charged)
        return {};
    switch (rule) {
    case RegistrationFeeRule::None:
        return {};
    case RegistrationFeeRule::Normal:
        return fees.normal;
    case RegistrationFeeRule::TimeBands:
    case RegistrationFeeRule::FourBands:
        break;
    }
    switch (rule == RegistrationFeeRule::FourBands ? fourBandsAt(time) : bandAt(time)) {
    case Band::Normal:
        return fees.normal;
    case Band::MorningEvening:
        return fees.morningEvening;
    case Band::Night:
        return fees.night;
    }
    return {};
}

Money getOffHoursRegistrationFees(RegistrationFeeRule rule,
                                  const RegistrationFees &fees,
                                  const QTime &time)
{
    const Money fee = getRegistrationFees(rule, fees, time);
    // Compares amounts, not bands: a night fee equal to the normal fee gives 0 even at night.
    return fee == fees.normal ? Money() : fee;
}

Money consultationFee(Money dayFee,
                      Money nightFee,
                      const ConsultationHours &hours,
                      const QTime &time,
                      const QDate &visit,
                      const std::optional<QDate> &lastVisit,
                      double validDays)
{
    if (lastVisit && withinValidity(visit, *lastVisit, validDays))
        return {};
    return chargesDayFee(hours, time, visit) ? dayFee : nightFee;
}

Money registrationFeeDue(RegistrationFeeRule rule,
                         const RegistrationFees &fees,
                         const QTime &time,
                         const QDate &visit,
                         const std::optional<QDate> &lastVisit)
{
    // The file charge is added outside getRegistrationFees, so it does not depend on the rule or
    // on `charged`.
    if (!lastVisit)
        return getRegistrationFees(rule, fees, time) + fees.fileCharge;
    if (withinValidity(visit, *lastVisit, fees.validDays))
        return getOffHoursRegistrationFees(rule, fees, time);
    return getRegistrationFees(rule, fees, time);
}

Money consultationRegistrationFeeDue(RegistrationFeeRule rule,
                                     RegistrationFees fees,
                                     const QTime &time,
                                     const QDate &visit,
                                     const std::optional<QDate> &lastVisit)
{
    // `fees` is a copy, so this overrides the company's switch for this call only. Unlike
    // registrationFeeDue, a first visit adds no file charge here.
    fees.charged = true;
    if (lastVisit && withinValidity(visit, *lastVisit, fees.validDays))
        return getOffHoursRegistrationFees(rule, fees, time);
    return getRegistrationFees(rule, fees, time);
}

} // namespace core
