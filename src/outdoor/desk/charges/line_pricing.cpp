/*
 * Turns the desk's pricing setting into the object that prices its lines, owned by the caller.
 */
#include "line_pricing.h"

namespace outdoor {

std::unique_ptr<LinePricing> makeLinePricing(core::ChargePricing pricing,
                                             const core::ConsultationHours &hours)
{
    using core::ChargePricing;
    switch (pricing) {
    case ChargePricing::OwnAmounts:
        return ownAmountsPricing(hours);
    case ChargePricing::TypedFees:
        return typedFeesPricing(hours);
    case ChargePricing::Consultation:
        return consultationPricing(hours);
    // Breaks to the return below, which also catches a value outside the listed ones.
    case ChargePricing::CentreRates:
        break;
    }
    return centreRatesPricing(hours);
}

} // namespace outdoor
