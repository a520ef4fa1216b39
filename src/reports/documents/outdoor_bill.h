#pragma once

#include "cash_bill_store.h"
#include "document_fields.h"

#include <optional>

namespace reports {

class PageWriter;

// The outdoor procedure bill (document 2): the visit's charges, refunds, total, discount and
// the amount in words, in the edition's layout; nothing but the reverse feed of the edition
// when the bill is missing.
void PrintOutDoorProcBill(PageWriter &writer, const std::optional<CashBill> &bill);
// The wide bill of the edition that prints the patient from the desk's own boxes.
void PrintOutDoorProcBillFromForm(PageWriter &writer,
                                  const std::optional<CashBill> &bill,
                                  const DocumentFields &desk);

} // namespace reports
