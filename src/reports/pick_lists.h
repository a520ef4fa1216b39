#pragma once

#include "list_store.h"

#include <QSqlDatabase>

// The tick lists rebuilt before a report asks which of their rows to take: one row per distinct
// value of a column, numbered 1, 2, 3 ... in the order the values are read (a Null first, as a
// row of its own), none ticked. The lists are scratch tables of the connection, so two
// workstations never refill or tick each other's. The address book's lists are refilled by
// refillAddressList (list_store.h).
namespace reports {

// The first address lines of the outdoor visits, in "DataForAnalysisAddress" (codes as text).
void FillAnalysisAddress(const QSqlDatabase &db);

} // namespace reports
