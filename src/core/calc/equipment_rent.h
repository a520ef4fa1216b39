#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace core {

// How an equipment item is rented, from its master row (a missing row reads as all no and 0).
struct EquipmentTerms
{
    bool dailyCharges = false;
    bool hourlyCharges = false;
    bool firstTimeExtraCharge = false;
    Money firstTimeExtraAmount;

    // Counted by hours only when the item says so and not also by days.
    bool byHours() const { return hourlyCharges && !dailyCharges; }
};

// One use of an equipment item on a patient.
struct EquipmentUse
{
    QString equipmentCode;
    qint64 slNo = 0;
    Money rate; // per day or per hour
    QDate startDate;
    QTime startTime;
    std::optional<QDate> endDate; // nothing while the equipment runs
    std::optional<QTime> endTime; // nothing while the equipment runs
};

// Where a use that has not been stopped ends: the patient's discharge, else the present.
struct RunningEnd
{
    QDate date;
    QTime time;
};

struct EquipmentRent
{
    Money amount;
    QString period; // "<start> TO <end>", dates as dd/MM/yyyy
    QDate endDate;
};

// The rent of one use, counted up to its end and never beyond `latest`. `firstUse` adds the
// item's first-time extra. Nothing when the use has no valid start.
std::optional<EquipmentRent> calculateEquipmentRent(const EquipmentUse &use,
                                                    const EquipmentTerms &terms,
                                                    const QDate &latest,
                                                    const RunningEnd &runningEnd,
                                                    bool firstUse);

// The end of a running use (getEquipmentOutDate / getEquipmentOutTime): the discharge date and
// time of a discharged patient (00:00 is a time like any other), else the working date and the
// present time.
RunningEnd equipmentOutMoment(const QDate &discharge,
                              const std::optional<QTime> &dischargeTime,
                              const QDate &workingDate,
                              const QTime &presentTime);

} // namespace core
