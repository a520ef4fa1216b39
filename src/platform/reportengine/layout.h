#pragma once

#include "page.h"
#include "rows.h"

#include <QList>

#include <functional>
#include <optional>

namespace platform::reportengine {

class Report;

// Lays the report's sections out over its bound rows, page by page: page header and footer on
// every page, report header and footer once, group headers and footers where a group's key
// changes (rows are not reordered for groups), one detail per row (side by side for a detail
// printed across), can-grow objects as tall as their text, subreports below their place (one
// marked to hide when empty prints nothing without rows).
//
// Pages are made one after another. A run starts at a page whose start is known (the first
// page, or one a run before noted) and hands each page from `keepFrom` on to `take`, until
// `take` returns false or the report ends; pages before `keepFrom` are laid out for their
// breaks only. Every page start met is told to `note`, so that a later run can start there.
struct PageStart
{
    int origin = -1; // the detail row's place whose sections hold the page's first slice
    int skip = 0;    // slices of that place printed on the pages before
};

struct PageRun
{
    int from = 0; // the index of the page that `start` starts
    PageStart start;
    int keepFrom = 0;
    std::optional<int> pageCount; // what a page-count field prints; none: not known yet
    std::function<bool(int index, Page &&page)> take;
    std::function<void(int index, const PageStart &start)> note;
};

// The detail rows of a report (or of a subreport below one parent row) in print order, with
// the bounds of their groups: worked out once for the rows and settings a report has, not at
// every page.
struct DetailOrder
{
    QList<int> rows;          // indices into the detail rows, in print order
    QList<int> groupStart[2]; // by place: the first place of its group, per level
    QList<int> groupEnd[2];   // by place: one past the last place of its group
};

// The detail rows' print order: by the report's sort field (stable), else as bound.
QList<int> sortedRows(const Report &report, const Rows &detail);
// The group bounds of the rows in the order given.
DetailOrder groupedRows(const Report &report, const Rows &detail, QList<int> rows);

// Runs the layout; returns the number of pages when the run reached the end of the report,
// else none.
std::optional<int> layoutPages(const Report &report, const PageRun &run);
// True when a page's text depends on the number of pages.
bool printsPageCount(const Report &report);

} // namespace platform::reportengine
