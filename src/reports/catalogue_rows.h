#pragma once

#include "report_families.h"

namespace reports {

// The records of the numbers whose reports are not part of the program yet: the dispatcher
// knows them (their dialogs, files, page lengths and page headers) and the output stage finds
// nothing to print for them. A family takes its rows along when it is built.
ReportFamily pendingReports();

// The numbers of the header tables that no record takes: a header kept for a number whose
// catalogue row has gone, or that a family built with a header of its own.
QList<int> unclaimedHeaders();

} // namespace reports
