#pragma once

#include <core/registry/outdoor_rules.h>
#include <core/text/money.h>

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The fees of an outdoor visit: the letters of the bill's line kinds, the consultation fee by
// the hour of the visit, the registration fee by time-of-day band, and the validity days in which
// a returning patient pays less.
namespace core {

// The letter a bill line of the kind (TypeCode) shows: "P" procedure (0 and 1), "O" (2 and 6),
// "D" consultation, "I" investigation, "E" equipment, "R" registration fee, "V" vaccination;
// the empty text for every other kind.
QString getTypeOfBill(int typeCode);

// Whether a consultation at that time of the visit date costs the doctor's day fee (Fees)
// rather than the night fee (NightFees).
bool chargesDayFee(const ConsultationHours &hours, const QTime &time, const QDate &visitDate);

// The doctor's visit fee at the lab's cash desk, by the hour alone: the doctor's Fees from 0:00
// to 8:59 and NightFees from 9:00 to 23:59, the reverse of the consultation desks' hours.
Money labDoctorVisitFee(Money fees, Money nightFees, const QTime &time);

// The company's registration fees.
struct RegistrationFees
{
    bool charged = false; // gblnChargeRegFeesForOutDoor
    Money normal;
    Money morningEvening;
    Money night;
    Money fileCharge;
    double validDays = 0;
};

RegistrationFees registrationFeesFromGlobals();

// Whether a visit on `visit` still lies in the validity days of a visit on `last`: at most
// validDays - 1 days after it.
bool withinValidity(const QDate &visit, const QDate &last, double validDays);

// The registration fee due at the time of the visit.
Money getRegistrationFees(RegistrationFeeRule rule,
                          const RegistrationFees &fees,
                          const QTime &time);
// The registration fee when it is not the normal one (a morning/evening or night fee), else 0.
Money getOffHoursRegistrationFees(RegistrationFeeRule rule,
                                  const RegistrationFees &fees,
                                  const QTime &time);

// The consultation fee of a doctor at the visit: the day or night fee by the hour, nothing when
// the patient's last qualifying visit lies within the validity days.
Money consultationFee(Money dayFee,
                      Money nightFee,
                      const ConsultationHours &hours,
                      const QTime &time,
                      const QDate &visit,
                      const std::optional<QDate> &lastVisit,
                      double validDays);

// The registration-fee line's amount: within the validity days of the last qualifying visit
// only an off-hours fee, after them the fee of the time, and without such a visit the fee of the
// time and the file charge.
Money registrationFeeDue(RegistrationFeeRule rule,
                         const RegistrationFees &fees,
                         const QTime &time,
                         const QDate &visit,
                         const std::optional<QDate> &lastVisit);

} // namespace core
