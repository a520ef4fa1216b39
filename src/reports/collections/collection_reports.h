#pragma once

#include <reports/report_families.h>

namespace reports {

// The collection statements: the outdoor consultation fees by day (3), the indoor receipts by
// day and by user (41, 42, 34, 43), the other income and expenses by day (44 to 47), by user
// (48 to 51) and by head (72 to 75); the outdoor bills, visits and consultation receipts by day
// (9, 19 to 21, 23 to 25, 27, 151, 203 to 205).
ReportFamily collectionReports();

namespace collections {
ReportFamily dayReports();
ReportFamily userReports();
ReportFamily headReports();
ReportFamily outdoorReports();
} // namespace collections

} // namespace reports
