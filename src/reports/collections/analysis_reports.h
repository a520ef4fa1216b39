#pragma once

// The analyses' statements, which their callers also read, and the heading of an age range.
#include "analysis_store.h"

#include <QString>

namespace reports::collections {

// The age range's heading: "Between ", the bounds and the unit as the dialog shows them.
QString ageHeading(const AgeRange &range);

} // namespace reports::collections
