#pragma once

#include "report_families.h"

namespace reports {

// The page headers of the numbered reports and documents whose headers are not kept with their
// family (the master lists keep their own): one table of the plain entries and the few entries
// built by hand.
ReportFamily pageHeaders();

// The headers of the printed documents, whose opening lines follow the edition.
QList<QPair<int, HeaderEntry>> documentHeaders();

} // namespace reports
