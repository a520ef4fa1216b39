/*
 * Ties the window to one stay: setUp marks it so before loading, open shows the stay named
 * whatever the mode, and emptying the screen adds no step for ward and bed.
 */
#include "admission_host.h"
#include "admission_opening.h"

namespace indoor {

namespace {

class OpenedForOneStay final : public AdmissionOpening
{
public:
    void setUp(AdmissionHost &window) const override { window.serveOneStay(); }

    void open(AdmissionHost &window, const core::OpenFor &openFor) const override
    {
        window.showFoundStay(openFor);
    }

    void emptied(AdmissionHost &) const override {}
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedForOneStay()
{
    return std::make_shared<OpenedForOneStay>();
}

} // namespace indoor
