#pragma once

#include <reports/report_families.h>

namespace reports {

// The collection statements: the outdoor consultation fees by day (3), the indoor receipts by
// day and by user (41, 42, 34, 43), the other income and expenses by day (44 to 47), by user
// (48 to 51) and by head (72 to 75); the outdoor bills, visits and consultation receipts by day
// (9, 19 to 21, 23 to 25, 27, 151, 203 to 205); the consultation and registration fees (22, 26,
// 202), the dental bills (212, 213) and the lab register (153); the doctors' fees and
// commission (7, 8, 11, 12, 17, 18, 29, 35, 59, 63, 64, 101); the consolidated statements (57,
// 58, 158); the investigation charges by diagnostic centre (36, 208); the analyses of the
// outdoor visits (102 to 105).
ReportFamily collectionReports();

namespace collections {
ReportFamily dayReports();
ReportFamily userReports();
ReportFamily headReports();
ReportFamily outdoorReports();
ReportFamily consultationReports();
// The unit editions' count sheets: the daily IPD report (302) and the unit-wise IPD report (303).
ReportFamily countSheetReports();
// The refunds of the indoor, outdoor and lab sides by day (53 to 54, 65, 66, 69, 154, 155) and
// by user (55, 56, 67, 68, 156, 157).
ReportFamily refundReports();
// Report 21 in the unit editions: the daily OPD report, patients counted by class and category.
void outdoorCountSheet(RunContext &context);
// The lines of the day-wise registers of visits and stays, fed the fields Serial, Name, DayKey,
// DateText, Age, AgePeriod, Address, Fee and, but for the lab's, DiseaseName: a line per row
// under its day, the fee summed by day and in all.
ReportDefinition registerLines(const Feeder &feeder, bool lab);
// The indoor register (150) and the day-wise indoor bill detail (207).
ReportFamily indoorReports();
ReportFamily feeReports();
ReportFamily consolidatedReports();
ReportFamily centreReports();
ReportFamily analysisReports();
} // namespace collections

} // namespace reports
