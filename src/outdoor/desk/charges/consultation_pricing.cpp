// The doctor's consultation desk (core::ChargePricing::Consultation): its one consultant is taken
// without the list, and a consultant costs the day or night fee by the hour alone.
#include "centre_rates_pricing.h"

#include <core/calc/outdoor_fees.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>

namespace outdoor {

namespace {

class ConsultationPricing final : public CentreRatesPricing
{
public:
    using CentreRatesPricing::CentreRatesPricing;

    void consultants(kit::LineFamily &family) const override { family.soleOfferTaken = true; }
    core::Money consultantFee(const QSqlDatabase &,
                              const kit::DoctorFees &doctor,
                              const QString &,
                              const QTime &time,
                              const QDate &date,
                              const VisitFees &) const override
    {
        return core::consultationFee(
            doctor.day, doctor.night, core::ConsultationHours{}, time, date, {}, 0);
    }
};

} // namespace

std::unique_ptr<LinePricing> consultationPricing(const core::ConsultationHours &hours)
{
    return std::make_unique<ConsultationPricing>(hours);
}

} // namespace outdoor
