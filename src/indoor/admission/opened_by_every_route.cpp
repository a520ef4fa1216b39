#include "admission_opening.h"
#include "admission_screen.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedByEveryRoute final : public AdmissionOpening
{
public:
    void open(AdmissionScreen &screen, const core::OpenFor &openFor) const override
    {
        if (openFor.mode == core::OpenMode::Discharge)
            screen.dischargeFromBed(openFor);
        else if (openFor.mode == core::OpenMode::Outdoor)
            screen.admitFromVisit(openFor);
        else if (openFor.direct && !openFor.ipdNo.isEmpty() && openFor.bedCode.isEmpty())
            screen.showStayOfYear(openFor);
        else if (openFor.direct && !openFor.bedCode.isEmpty())
            screen.admitToBed(openFor);
    }

    void emptied(AdmissionScreen &screen) const override { screen.emptyWardAndBed(); }
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedByEveryRoute()
{
    return std::make_shared<OpenedByEveryRoute>();
}

} // namespace indoor
