#pragma once

#include "final_bill_store.h"

#include <QStringList>

namespace reports {

class PageWriter;

// The final bill statement (document 52): the charges of the stay by kind, the discount, the
// total, the receipts, the refunds and the total in words. No balance.
void PrintFinalReceiptBill_Gelvasta(PageWriter &writer, const std::optional<FinalBillData> &stay);
// The itemised final bill (document 520): every charge on a line of its own, under the
// heading of its kind, the kinds in the order of their names.
void PrintFinalReceiptBillDetail_Gelvasta(PageWriter &writer,
                                          const std::optional<FinalBillData> &stay);

// One charge line of the itemised bill.
struct ItemisedLine
{
    QString group;
    QString particulars;
    core::Money rate;
    std::optional<double> quantity; // none where the rate is 0
    core::Money amount;
};
// The charge lines of the stay, sorted by their group's name (stably: a group keeps the order
// its lines were gathered in).
QList<ItemisedLine> itemisedLines(const FinalBillData &stay);

} // namespace reports
