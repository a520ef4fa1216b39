/*
 * Opens the window without a year and starts a bill for a bed if the request is direct and names
 * one; otherwise the window stays as it is.
 */
#include "bill_host.h"
#include "bill_opening.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedFromTheMenuOrABed final : public BillOpening
{
public:
    QString year(const core::OpenFor &) const override { return {}; }

    void open(BillHost &host, const core::OpenFor &openFor) const override
    {
        if (openFor.direct && !openFor.bedCode.isEmpty())
            host.startBedBill(openFor.bedCode);
    }
};

} // namespace

std::shared_ptr<const BillOpening> openedFromTheMenuOrABed()
{
    return std::make_shared<OpenedFromTheMenuOrABed>();
}

} // namespace indoor
