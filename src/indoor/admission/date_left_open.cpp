/*
 * Leaves the admission date enabled while admitting; a look-up does nothing here, so the date
 * frame keeps its state.
 */
#include "admission_date.h"

namespace indoor {

namespace {

class DateLeftOpen final : public AdmissionDate
{
public:
    kit::ModeStep::State whileAdmitting() const override { return kit::ModeStep::State::Enabled; }

    void lookedUp(QWidget *, QWidget *) const override {}
};

} // namespace

std::shared_ptr<const AdmissionDate> dateLeftOpen()
{
    return std::make_shared<DateLeftOpen>();
}

} // namespace indoor
