/*
 * Discharges a patient in two stages: the account is settled first, and the discharge is written
 * only if that succeeds, with options taken from the globals and the current edition. One
 * settlement object serves both the balance check and the settling.
 */
#include "admission_saves.h"
#include "settlement.h"
#include "stay_discharge.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/ui/messages.h>

#include <optional>

using namespace platform;

namespace indoor {

namespace {

class DischargeAsTheEditionSays final : public StayDischarge
{
public:
    bool discharge(const Admission &admission,
                   DischargeSave save,
                   const StayWriting &writing,
                   QWidget *window) const override
    {
        const auto &globals = core::globals();
        const auto &edition = core::currentEdition();
        std::optional<core::Money> dueLeft; // booked with the discharge, in its own save
        DischargeSettlement settlement = dischargeSettlement(admission, save);
        if (globals.gblnDischargeWithoutClearingAccount) {
            const auto owed = settlement.balance();
            if (!owed)
                return false;
            // A zero or negative balance asks nothing; then, as when the user declines, dueLeft
            // stays empty and no due is booked.
            if (owed->isPositive()
                && ui::messages().confirm(
                    admissionText("Discharge Patient without clearing account"), ui::Answer::No)) {
                // The balance is asked for again after the answer, and this second value is the
                // one booked.
                dueLeft = settlement.balance();
                if (!dueLeft)
                    return false;
            }
        }
        // Learns only whether a due is left; the amount itself travels in options.dueLeft.
        if (!settlement.settle(dueLeft.has_value(), DischargeSettlement::Order::MedicineFirst))
            return false;
        DischargeOptions options;
        options.save = save;
        options.prepareFinalBill = globals.gblnPrepareFinalBillOnDischarge;
        options.writeIncentive = edition.writesIncentiveAtDischarge;
        options.writing = writing;
        options.dueLeft = dueLeft;
        return writeDischarge(admission, options, edition.finalBillReport, window);
    }
};

} // namespace

std::shared_ptr<const StayDischarge> dischargeAsTheEditionSays()
{
    return std::make_shared<DischargeAsTheEditionSays>();
}

} // namespace indoor
