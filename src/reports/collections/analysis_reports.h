#pragma once

#include "analysis_store.h"

#include <QString>

namespace reports {
struct AgeRange;
}

namespace reports::collections {

// The age range's heading: "Between ", the bounds and the unit as the dialog shows them.
QString ageHeading(const AgeRange &range);

} // namespace reports::collections
