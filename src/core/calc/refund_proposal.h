#pragma once

#include "patient_account.h"

#include <optional>

namespace core {

// The refund proposed to a patient who paid more than his stay costs: his receipts R and
// discounts D against his charges C, less the refunds P made before this one.
struct RefundProposal
{
    Money receipts;        // R
    Money charges;         // C
    Money excess;          // R - C
    Money discounts;       // D
    Money totalExcess;     // R - C + D
    Money previousRefunds; // P
    // R - C + D - P when above 0; nothing otherwise.
    std::optional<Money> refund;
};

// The proposal from an account whose refunds are the earlier ones only (refundsBefore).
RefundProposal proposeRefund(const PatientAccount &account);

} // namespace core
