/*
 * Turns the desk's counting setting into the fees object, which keeps a reference to the desk.
 */
#include "visit_fees.h"

namespace outdoor {

std::unique_ptr<VisitFees> makeVisitFees(core::FeeCounting fees, const DeskHost &desk)
{
    using core::FeeCounting;
    switch (fees) {
    case FeeCounting::EveryVisitCharged:
        return everyVisitChargedFees(desk);
    // Same class as EveryVisitCharged, differing only in how the registration fee is worked out.
    case FeeCounting::ConsultationBands:
        return consultationBandFees(desk);
    case FeeCounting::Series:
        return seriesFees(desk);
    case FeeCounting::YearlyPatient:
        return yearlyPatientFees(desk);
    case FeeCounting::EarlierSerial:
        break;
    }
    return earlierSerialFees(desk);
}

} // namespace outdoor
