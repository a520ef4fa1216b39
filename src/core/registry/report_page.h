#pragma once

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

} // namespace core
