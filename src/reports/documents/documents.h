#pragma once

#include <reports/report_families.h>

namespace reports {

// The printed patient documents: their catalogue rows and the procedures that read their rows
// and print them for the window that asks.
ReportFamily printedDocuments();

} // namespace reports
