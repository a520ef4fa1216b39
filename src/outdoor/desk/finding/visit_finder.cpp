/*
 * Picks the finder that matches the desk's rule for looking up serials.
 */
#include "visit_finder.h"

namespace outdoor {

std::unique_ptr<VisitFinder> makeVisitFinder(core::VisitFinding finding)
{
    using core::VisitFinding;
    switch (finding) {
    case VisitFinding::ExpectedSerial:
        return expectedSerialFinder();
    case VisitFinding::ExactSerial:
        return exactSerialFinder();
    case VisitFinding::BillChain:
        return billChainFinder();
    case VisitFinding::Consultation:
        return consultationFinder();
    case VisitFinding::OfYear:
        break;
    }
    // Reached by OfYear, and by a value outside the enumeration, so the result is never null.
    return yearSerialFinder();
}

} // namespace outdoor
