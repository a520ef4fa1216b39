#pragma once

#include <QString>

// What an edition changes in the fixed-pitch page of a text report (a column of the edition
// table).
namespace core {

// The lines of the company block at the top of a report.
struct CompanyBlockRule
{
    enum class Time { None, Narrow, Wide };
    bool phoneLine = false;    // "Ph.: " and the telephone, right-aligned over the page width
    bool narrowName = true;    // the name centred in the narrowed width of a wide raw page
    bool addressLines = false; // the address lines, centred over the page width
    Time time = Time::Narrow;  // "Time:HH:MM", right-aligned in the narrowed or the page width
    bool emphasis = true;      // name and time between the emphasised-print codes
};

struct PageRules
{
    CompanyBlockRule companyBlock;
    bool condensesWideLines = true;     // raw lines of pages wider than 45 go condensed
    int generalPageLength = 55;         // lines per page of every report and of some documents
    int bottomMargin = 17;              // blank lines after a full page longer than 50 lines
    bool feedsShortPageOnEmpty = false; // ejecting an empty page feeds 9 lines, not a page
    int reverseFeedLines = 20;          // reverse feeds when none are asked for
};

// What an edition changes in the opening lines (page headers) of the printed documents and of
// a few reports.
struct ReportHeadings
{
    // Two copies side by side on one sheet: the receipts and the final bill print each header
    // line twice, two blanks apart.
    bool twoCopies = false;
    // The small cash receipts (outdoor bill, lab bill, dental receipt) close their header with
    // a rule.
    bool receiptClosingRule = true;
    // The outdoor procedure bill: title, width, the width of the serial-number piece (the date
    // takes the rest) and the label of the serial number.
    QString outdoorBillTitle = QStringLiteral("Out Door");
    int outdoorBillWidth = 39;
    int outdoorBillSerialWidth = 15;
    QString outdoorBillSerialLabel = QStringLiteral("Sl No.:");
    QString dentalReceiptTitle = QStringLiteral("Out Door");
    QString indoorBillTitle = QStringLiteral("Bill");
    QString advanceReceiptTitle = QStringLiteral("Advance Receipt");
    // The outdoor summary by free patient category, the indoor register by IPD/OPD and ward,
    // and the daily and unit-wise IPD reports, each with a header of its own.
    bool unitReportLayouts = false;
    // The consolidated statements: the label of the outdoor fees, and whether the collection of
    // a period leaves the expenses out of each day's balance.
    QString consolidatedOutdoorLabel = QStringLiteral("Out Door");
    bool collectionWithoutExpenses = false;
};

} // namespace core
