#pragma once

#include "report_families.h"

namespace reports {

// The lists of the master tables: doctors (4), procedures (5), users (6), vaccinations (30),
// equipment (37), investigations (38), diagnostic centres (39), investigation rates by centre
// (40), income heads (70) and expense heads (71).
ReportFamily masterLists();

} // namespace reports
