#pragma once

// What the edition of the installation changes in the fixed-pitch page: the edition table's
// column, read by the page writer and the dispatcher.
#include <core/registry/report_page.h>

namespace reports {

using CompanyBlockRule = core::CompanyBlockRule;
using PageRules = core::PageRules;

// The edition the reports are made for.
int reportEdition();
// The page rules of an edition.
PageRules pageRules(int edition);

} // namespace reports
