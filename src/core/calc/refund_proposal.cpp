/*
 * Derives a proposed refund from an account's totals, keeping each intermediate figure.
 */
#include "refund_proposal.h"

namespace core {

RefundProposal proposeRefund(const PatientAccount &account)
{
    RefundProposal proposal;
    proposal.receipts = account.receipts;
    proposal.charges = account.charges;
    proposal.excess = account.receipts - account.charges;
    proposal.discounts = account.discounts;
    proposal.totalExcess = proposal.excess + account.discounts;
    proposal.previousRefunds = account.refunds;
    const Money refund = proposal.totalExcess - proposal.previousRefunds;
    // Receipts 500, charges 450, discounts 20 and earlier refunds 30 propose 40; zero or less
    // leaves it empty.
    if (refund.isPositive())
        proposal.refund = refund;
    return proposal;
}

} // namespace core
