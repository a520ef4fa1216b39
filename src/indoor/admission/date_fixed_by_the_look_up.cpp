/*
 * Keeps the admission date fixed: its step is disabled while admitting, and a look-up also
 * disables the date's frame through the kit helper given the window.
 */
#include "admission_date.h"

#include <kit/entry/tab_order.h>

namespace indoor {

namespace {

class DateFixedByTheLookUp final : public AdmissionDate
{
public:
    kit::ModeStep::State whileAdmitting() const override { return kit::ModeStep::State::Disabled; }

    void lookedUp(QWidget *dateFrame, QWidget *window) const override
    {
        kit::disableKeepingFocus(dateFrame, window);
    }
};

} // namespace

std::shared_ptr<const AdmissionDate> dateFixedByTheLookUp()
{
    return std::make_shared<DateFixedByTheLookUp>();
}

} // namespace indoor
