#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QTime>

#include <optional>

namespace core {

// How an edition counts the part days of a stay.
enum class AdmissionPart {
    EarlyMorning, // first stay: before 06:00 a whole day, 06:00 to 08:59 half a day
    BeforeEleven, // first stay: before 11:00 a whole day
    None,
};
enum class EndPart {
    QuarterScale,     // by the out time: quarter, half or whole day; none at a change of bed
    AfternoonDay,     // a whole day from 13:00 when the stay spans dates or began before 11:00
    WholeFromQuarter, // a whole day whenever the quarter scale gives anything
};
struct StayRules
{
    AdmissionPart admission = AdmissionPart::BeforeEleven;
    EndPart end = EndPart::QuarterScale;
};
StayRules stayRules(int edition);

// One stay in one bed, as calcRoomAmount sees it.
struct StayPeriod
{
    QDate inDate;
    QDate outDate;
    QTime inTime;  // hour and minute
    QTime outTime; // hour and minute
};

// The chargeable days (quarters and halves) of one stay. `firstStay`: no closed stay before it;
// `bedChange`: the stay ends because the patient moves to another bed; `daysAlreadyCharged`:
// the days of the patient's closed stays (only whether it is zero matters). Never negative.
// Nothing when a date or time is missing.
std::optional<double> calcRoomAmount(
    int edition, const StayPeriod &stay, bool firstStay, bool bedChange, double daysAlreadyCharged);

// Days times a daily rate.
Money calcRoomCharge(double days, Money rate);

// A patient's room, nursing and doctor charges over all stay rows.
struct StayTotals
{
    Money room;
    Money nursing;
    Money doctor;
};

} // namespace core
