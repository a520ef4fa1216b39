#include "admission_opening.h"
#include "admission_screen.h"

namespace indoor {

namespace {

class OpenedForOneStay final : public AdmissionOpening
{
public:
    void setUp(AdmissionScreen &screen) const override { screen.serveOneStay(); }

    void open(AdmissionScreen &screen, const core::OpenFor &openFor) const override
    {
        screen.showFoundStay(openFor);
    }

    void emptied(AdmissionScreen &) const override {}
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedForOneStay()
{
    return std::make_shared<OpenedForOneStay>();
}

} // namespace indoor
