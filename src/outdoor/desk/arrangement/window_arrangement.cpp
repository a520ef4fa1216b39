/*
 * Makes the arrangement object for a desk's arrangement value; the caller owns it.
 */
#include "window_arrangement.h"

namespace outdoor {

std::unique_ptr<WindowArrangement> makeWindowArrangement(core::DeskArrangement arrangement)
{
    using core::DeskArrangement;
    switch (arrangement) {
    case DeskArrangement::CashReceipt:
        return cashReceiptArrangement();
    case DeskArrangement::Consultation:
        return consultationArrangement();
    case DeskArrangement::Outdoor:
        break;
    }
    // A value without a case of its own ends here too, never in null.
    return outdoorArrangement();
}

} // namespace outdoor
