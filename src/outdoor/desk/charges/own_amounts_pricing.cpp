// The desks whose investigations cost their own amount (core::ChargePricing::OwnAmounts): the
// investigation master's Amount at every centre, read again for a line still chosen; the rest as
// at the general desk.
#include "centre_rates_pricing.h"

#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>
#include <platform/db/connection.h>

using namespace platform;

namespace outdoor {

namespace {

class OwnAmountsPricing final : public CentreRatesPricing
{
public:
    using CentreRatesPricing::CentreRatesPricing;

    void investigations(kit::LineFamily &family) const override
    {
        family.price = [](const kit::ChargeGrid::Choice &choice) {
            return kit::investigationAmount(db::connection(), choice.code);
        };
    }
};

} // namespace

std::unique_ptr<LinePricing> ownAmountsPricing(const core::ConsultationHours &hours)
{
    return std::make_unique<OwnAmountsPricing>(hours);
}

} // namespace outdoor
