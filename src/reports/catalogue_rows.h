#pragma once

#include "report_families.h"

namespace reports {

// The catalogue rows of the numbers whose report procedures are not part of the program yet:
// the dispatcher knows them (their dialogs, files and page lengths) and the output stage finds
// nothing to print for them. A family takes its rows along when it is built.
ReportFamily pendingCatalogue();

} // namespace reports
