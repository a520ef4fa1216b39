/*
 * Opens the window on the one bill the request names, taking its year and document number with the
 * spaces around them cut off.
 */
#include "bill_host.h"
#include "bill_opening.h"

#include <core/registry/windows.h>

namespace indoor {

namespace {

class OpenedForOneBill final : public BillOpening
{
public:
    QString year(const core::OpenFor &openFor) const override { return openFor.year.trimmed(); }

    void open(BillHost &host, const core::OpenFor &openFor) const override
    {
        host.showStatementBill(openFor.documentNo.trimmed());
    }
};

} // namespace

std::shared_ptr<const BillOpening> openedForOneBill()
{
    return std::make_shared<OpenedForOneBill>();
}

} // namespace indoor
