/*
 * Reads the session's edition number and looks up an edition's page rules.
 */
#include "page_rules.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>

namespace reports {

int reportEdition()
{
    return core::globals().gintCoCode;
}

PageRules pageRules(int edition)
{
    return core::edition(edition).reportPage;
}

} // namespace reports
