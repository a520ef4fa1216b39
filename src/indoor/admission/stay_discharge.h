#pragma once

#include "admission_store.h"

#include <memory>

class QWidget;

namespace indoor {

// How an admission window discharges a stay: how the account is settled first, and what the
// discharge writes and offers after it. One implementation per way the windows differ.
class StayDischarge
{
public:
    virtual ~StayDischarge() = default;

    // Discharges the stay as the window shows it (written as `writing` says), or saves the
    // discharge of a discharged stay again: the account settled, the stay closed, the bed freed
    // (not when saved again), the incentive written and the final bill printed for `window` when
    // the user asks. False, with the reason told, when nothing was discharged.
    virtual bool discharge(const Admission &admission,
                           DischargeSave save,
                           const StayWriting &writing,
                           QWidget *window) const = 0;
};

// What the incentive written at a discharge is worked out on.
enum class IncentiveBase {
    EveryLine,
    // The doctor's-visit lines left out, where the edition does not base it on the full receipts.
    LessVisits,
};

// The general window's: settled as the company switches say (the medicine dues first, a balance
// left as a due where they allow it); the final-bill number, the incentive and the final bill
// offered as the edition says.
std::shared_ptr<const StayDischarge> dischargeAsTheEditionSays();
// The direct-entry window's and the search copy's: the bill, the medicine dues and the excess
// settled in turn, all three always; no final-bill number, the incentive at every discharge and
// the final bill (report 52) offered after it.
std::shared_ptr<const StayDischarge> dischargeSettlingInTurn(IncentiveBase base);
// The edition-12 window's: nothing settled; no final-bill number, the incentive at every
// discharge and the final bill (report 52) offered after it.
std::shared_ptr<const StayDischarge> dischargeWithoutSettling();

} // namespace indoor
