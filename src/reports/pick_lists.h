#pragma once

#include <QSqlDatabase>
#include <QString>

// The tick lists rebuilt before a report asks which of their rows to take: one row per distinct
// value of a column, numbered 1, 2, 3 ... in the order the values are read (a Null first, as a
// row of its own), none ticked. The lists are scratch tables of the connection, so two
// workstations never refill or tick each other's.
namespace reports {

// The first address lines of the outdoor visits, in "DataForAnalysisAddress" (codes as text).
void FillAnalysisAddress(const QSqlDatabase &db);

// The areas (Add3), cities or states of the address book, in "MAddressBookArea",
// "MAddressBookCity" or "MAddressBookState".
enum class AddressColumn { Area, City, State };
QString addressListTable(AddressColumn column);
void refillAddressList(const QSqlDatabase &db, AddressColumn column);

} // namespace reports
