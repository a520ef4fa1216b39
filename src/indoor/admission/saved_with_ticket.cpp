/*
 * Saves a stay with the name as typed, announces the bed change and then offers an admission
 * ticket. The ticket combines the saved admission with the category text still showing in the
 * window.
 */
#include "admission_saves.h"
#include "stay_saving.h"

#include <core/calc/bed_events.h>
#include <kit/data_combo.h>
#include <platform/ui/messages.h>
#include <reports/patient/patient_windows.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

class SavedWithTicket final : public StaySaving
{
public:
    bool namesInCapitals() const override { return false; }

    void followAdmission(const Admission &admission, const QWidget &window) const override
    {
        core::notifyBedsChanged();
        if (!ui::messages().confirm(admissionText("Print Bill"), ui::Answer::No))
            return;
        // Found by object name among the window's descendants; a window without such a combo gives
        // null, and the ticket then gets an empty category.
        const auto *category = window.findChild<kit::DataCombo *>(u"dbcboCategory"_s);
        reports::CrystalReportIndoorTicketBrisvaneHospital(
            admissionTicket(admission, category ? category->currentText() : QString()));
    }
};

} // namespace

std::shared_ptr<const StaySaving> savedWithTicket()
{
    return std::make_shared<SavedWithTicket>();
}

} // namespace indoor
