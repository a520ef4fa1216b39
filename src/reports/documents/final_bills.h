#pragma once

#include "final_bill_store.h"

#include <QStringList>

namespace reports {

class PageWriter;

// What a final bill of the stay adds up, the figures of the patient's account: every line of
// its bills, the equipment rent and the room, nursing and doctor charges, less the bills' own
// discounts and those of its receipts; then its receipts and refunds.
struct StayFigures
{
    // The lines printed one by one, in reading order: the operative procedure, other, operation
    // theatre and dental charges, and any kind that no sum below takes.
    QList<StayBillLine> ownLines;
    core::Money procedures;     // kind 1
    core::Money visits;         // kind 3
    core::Money investigations; // kind 4
    core::Money registration;   // kind 7
    core::Money equipment;      // kind 5 and the rent of every use
    core::Money room;           // kind 9 and the room rent
    core::Money nursing;        // when above 0
    core::Money doctor;         // when above 0
    core::Money billAmount;     // all of the above and the lines printed one by one
    core::Money discounts;      // the bills' own and the receipts' above 0
    core::Money receipts;       // the receipt amounts above 0
    int receiptCount = 0;       // how many those are
    core::Money refunds;

    // What the bills come to after the discounts.
    core::Money net() const { return billAmount - discounts; }
};
StayFigures stayFigures(const FinalBillData &stay);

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
