/*
 * Turns the opener's values into at most one route of the window. The first condition met wins,
 * and the mode is tested before the direct flag.
 */
#include "admission_host.h"
#include "admission_opening.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedByEveryRoute final : public AdmissionOpening
{
public:
    void open(AdmissionHost &window, const core::OpenFor &openFor) const override
    {
        // A direct opening with an IPD number and no bed shows that stay; one with a bed admits to
        // it, even if an IPD number came along. Direct with neither does nothing.
        if (openFor.mode == core::OpenMode::Discharge)
            window.dischargeFromBed(openFor);
        else if (openFor.mode == core::OpenMode::Outdoor)
            window.admitFromVisit(openFor);
        else if (openFor.direct && !openFor.ipdNo.isEmpty() && openFor.bedCode.isEmpty())
            window.showStayOfYear(openFor);
        else if (openFor.direct && !openFor.bedCode.isEmpty())
            window.admitToBed(openFor);
    }

    void emptied(AdmissionHost &window) const override { window.emptyWardAndBed(); }
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedByEveryRoute()
{
    return std::make_shared<OpenedByEveryRoute>();
}

} // namespace indoor
