#pragma once

#include "cash_bill_store.h"

#include <optional>

namespace reports {

class PageWriter;

// The lab cash bill (document 33): the lab visit's charges, the consultation and registration
// fees last on one line, the total, the discount and the words.
void PrintLabBill(PageWriter &writer, const std::optional<CashBill> &bill);
// The dental cash receipt (document 211), laid out as the lab bill.
void PrintDentalBill(PageWriter &writer, const std::optional<CashBill> &bill);

} // namespace reports
