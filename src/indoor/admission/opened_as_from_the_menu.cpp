#include "admission_opening.h"
#include "admission_screen.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedAsFromTheMenu final : public AdmissionOpening
{
public:
    void open(AdmissionScreen &screen, const core::OpenFor &openFor) const override
    {
        if (openFor.mode == core::OpenMode::Discharge)
            screen.dischargeFromBed(openFor);
    }

    void emptied(AdmissionScreen &screen) const override { screen.emptyWardAndBed(); }
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedAsFromTheMenu()
{
    return std::make_shared<OpenedAsFromTheMenu>();
}

} // namespace indoor
