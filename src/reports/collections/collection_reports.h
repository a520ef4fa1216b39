#pragma once

#include <reports/report_families.h>

namespace reports {

// The collection statements: the outdoor consultation fees by day (3), the indoor receipts by
// day and by user (41, 42, 34, 43), the other income and expenses by day (44 to 47), by user
// (48 to 51) and by head (72 to 75); the outdoor bills, visits and consultation receipts by day
// (9, 19 to 21, 23 to 25, 27, 151, 203 to 205); the doctors' fees and commission (7, 8, 11, 12,
// 17, 18, 29, 35, 59, 63, 64, 101); the consolidated statements (57, 58, 158);
// the investigation charges by diagnostic centre (36, 208); the analyses of the outdoor visits
// (102 to 105).
ReportFamily collectionReports();

namespace collections {
ReportFamily dayReports();
ReportFamily userReports();
ReportFamily headReports();
ReportFamily outdoorReports();
ReportFamily feeReports();
ReportFamily consolidatedReports();
ReportFamily centreReports();
ReportFamily analysisReports();
} // namespace collections

} // namespace reports
