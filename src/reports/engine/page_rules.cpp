#include "page_rules.h"

#include <core/globals.h>

namespace reports {

int reportEdition()
{
    return core::globals().gintCoCode;
}

PageRules pageRules(int edition)
{
    using Time = CompanyBlockRule::Time;
    PageRules rules;
    CompanyBlockRule &block = rules.companyBlock;
    switch (edition) {
    case 5:
        block = {true, false, true, Time::None, true};
        break;
    case 9:
        block = {false, true, true, Time::Narrow, true};
        rules.feedsShortPageOnEmpty = true;
        break;
    case 11:
        block = {false, false, true, Time::None, true};
        break;
    case 12:
        block = {false, true, true, Time::None, true};
        rules.generalPageLength = 65;
        rules.bottomMargin = 7;
        break;
    case 13:
        block = {false, false, true, Time::Wide, false};
        rules.condensesWideLines = false;
        break;
    case 101:
        block = {false, true, true, Time::Narrow, true};
        rules.reverseFeedLines = 10;
        break;
    default:
        break;
    }
    return rules;
}

} // namespace reports
