#pragma once

#include "admission_store.h"
#include "indoor_store.h"

namespace reports {

class PageWriter;

// What an advance receipt or a refund slip prints: its number as the window's box shows it,
// its row and the patient's admission.
template<typename Row>
struct SlipPrint
{
    QString number;
    std::optional<Row> row;
    std::optional<Admission> admission;
};
using ReceiptPrint = SlipPrint<IndoorReceiptRow>;
using RefundPrint = SlipPrint<IndoorRefundRow>;

// The indoor advance receipt (document 32); a receipt whose patient has no admission record
// throws.
void PrintIndoorReceipt(PageWriter &writer, const ReceiptPrint &values);
// The indoor refund slip (document 206).
void PrintIndoorRefund(PageWriter &writer, const RefundPrint &values);

} // namespace reports
