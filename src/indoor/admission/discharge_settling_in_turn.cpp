/*
 * Settles the stay's account before a discharge is written, and gives the discharge up when the
 * settlement does not go through. After a settlement that succeeds, the answer to the caller is
 * whatever writeDischarge returns.
 */
#include "admission_saves.h"
#include "settlement.h"
#include "stay_discharge.h"

#include <core/registry/editions.h>

namespace indoor {

namespace {

class DischargeSettlingInTurn final : public StayDischarge
{
public:
    explicit DischargeSettlingInTurn(IncentiveBase base)
        : m_base(base)
    {}

    bool discharge(const Admission &admission,
                   DischargeSave save,
                   const StayWriting &writing,
                   QWidget *window) const override
    {
        DischargeSettlement settlement = dischargeSettlement(admission, save);
        if (!settlement.settle(false, DischargeSettlement::Order::BillMedicineExcess))
            return false;
        DischargeOptions options = dischargeWithIncentive(save, writing);
        // Both conditions are needed: with any base other than LessVisits the option is false in
        // each edition, and with LessVisits it is still false where the edition pays commission on
        // full receipt.
        options.incentiveLessVisits =
            m_base == IncentiveBase::LessVisits && !core::currentEdition().commissionOnFullReceipt;
        return writeDischarge(admission, options, standingFinalBill, window);
    }

private:
    const IncentiveBase m_base;
};

} // namespace

std::shared_ptr<const StayDischarge> dischargeSettlingInTurn(IncentiveBase base)
{
    return std::make_shared<DischargeSettlingInTurn>(base);
}

} // namespace indoor
