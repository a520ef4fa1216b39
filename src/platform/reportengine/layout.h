#pragma once

#include "page.h"

#include <QList>

namespace platform::reportengine {

class Report;

// Lays the report's sections out over its bound rows, page by page: page header and footer on
// every page, report header and footer once, group headers and footers where a group's key
// changes (rows are not reordered for groups), one detail per row (side by side for a detail
// printed across), can-grow objects as tall as their text, subreports below their place.
QList<Page> layoutPages(const Report &report);

} // namespace platform::reportengine
