/*
 * Decides which line kinds an edition bills; the dental refusal comes before allEditions counts.
 */
#include "bill_lines.h"

#include <core/registry/editions.h>

namespace indoor {

bool offeredByTheEdition(const BillLineKind &kind)
{
    if (kind.dental)
        return false;
    return kind.allEditions || kind.chargesOnly == core::currentEdition().indoorBillChargesOnly;
}

} // namespace indoor
