#pragma once

#include "takings_store.h"

namespace reports {
struct FeederQuery;
}

// The statements of the refunds of the indoor, outdoor and lab sides.
namespace reports::collections {

// One side's refunds and what its rows carry besides the number, the patient and the amount.
struct RefundBook
{
    enum class Side { Indoor, Outdoor, Lab };
    Side side = Side::Indoor;
    bool bed = false;  // BedName, the bed of the stay
    bool uhid = false; // Uhid, the visit's number beside the refund's
};
RefundBook indoorRefunds();
RefundBook outdoorRefunds();
// The lab visit of a refund is the visit of its OPD number dated last on or before the refund.
RefundBook labRefunds();

// The refunds of the period in number order, refunds of two years interleaved: Number, DayKey,
// DateText, Amount, UserLogin (the user's login name), Patient and the book's own fields.
FeederQuery refundsOfPeriodQuery(const RefundBook &refunds, const CollectionPeriod &period);

// The refunds of a day for the user-wise reports: Number (the number the user-wise detail
// shows), Amount, Patient and BedName where the book has a bed.
DayRows refundRows(const RefundBook &refunds);

} // namespace reports::collections
