/*
 * Takes a single route from an opener, the discharge of the stay in a given bed, and leaves the
 * window as it loaded for any other mode. When the screen is emptied, the ward and bed are blanked
 * too.
 */
#include "admission_host.h"
#include "admission_opening.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedAsFromTheMenu final : public AdmissionOpening
{
public:
    void open(AdmissionHost &window, const core::OpenFor &openFor) const override
    {
        if (openFor.mode == core::OpenMode::Discharge)
            window.dischargeFromBed(openFor);
    }

    void emptied(AdmissionHost &window) const override { window.emptyWardAndBed(); }
};

} // namespace

std::shared_ptr<const AdmissionOpening> openedAsFromTheMenu()
{
    return std::make_shared<OpenedAsFromTheMenu>();
}

} // namespace indoor
