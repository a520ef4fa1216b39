/*
 * Saves a stay with its patient's name in capitals and follows it with the advance receipt. The
 * bed change is announced first, then the receipt window opens, filled from the admission.
 */
#include "stay_saving.h"

#include <core/calc/bed_events.h>
#include <core/registry/windows.h>
#include <kit/window_opening.h>

using namespace Qt::StringLiterals;

namespace indoor {

namespace {

class SavedWithAdvanceReceipt final : public StaySaving
{
public:
    bool namesInCapitals() const override { return true; }

    void followAdmission(const Admission &admission, const QWidget &) const override
    {
        // Comes before the wait below; otherwise the bed maps would learn of the change only once
        // the receipt window closed.
        core::notifyBedsChanged();
        core::OpenFor receipt;
        receipt.mode = core::OpenMode::Receipt;
        receipt.direct = true;
        receipt.closeAfterSave = true;
        receipt.bedCode = admission.bed;
        receipt.patientCode = admission.code;
        receipt.date = admission.admDate;
        receipt.right = core::OpeningRight::Add; // the advance receipt is taken
        kit::openWindowAndWait(u"frmMIndoorReceipt"_s, receipt);
    }
};

} // namespace

std::shared_ptr<const StaySaving> savedWithAdvanceReceipt()
{
    return std::make_shared<SavedWithAdvanceReceipt>();
}

} // namespace indoor
