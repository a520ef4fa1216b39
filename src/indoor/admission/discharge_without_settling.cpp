/*
 * Writes the discharge at once, with the incentive options made from the kind of save and the
 * stay's writing, and settles nothing first. The object holds no state of its own between
 * discharges.
 */
#include "admission_saves.h"
#include "stay_discharge.h"

namespace indoor {

namespace {

class DischargeWithoutSettling final : public StayDischarge
{
public:
    bool discharge(const Admission &admission,
                   DischargeSave save,
                   const StayWriting &writing,
                   QWidget *window) const override
    {
        return writeDischarge(
            admission, dischargeWithIncentive(save, writing), standingFinalBill, window);
    }
};

} // namespace

std::shared_ptr<const StayDischarge> dischargeWithoutSettling()
{
    return std::make_shared<DischargeWithoutSettling>();
}

} // namespace indoor
