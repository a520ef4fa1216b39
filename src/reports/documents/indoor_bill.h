#pragma once

#include "admission_store.h"
#include "indoor_store.h"

namespace reports {

class PageWriter;

// What the indoor bill prints: the bill as the window's box names it, its rows and the
// patient's admission.
struct IndoorBillPrint
{
    QString billNo; // as typed in the box
    std::optional<IndoorBillRows> bill;
    std::optional<Admission> admission;
};

// The indoor bill (document 31): the head of the admission, five (or the edition's number of)
// table lines a page, the total and the words; nothing when the bill is missing. A bill whose
// patient has no admission record throws.
void PrintIndoorBill(PageWriter &writer, const IndoorBillPrint &values);
// The cash bill of the edition that numbers it by date, shows the age and heads the other,
// dental and operation-theatre charges.
void PrintIndoorBillRedidTolgarth(PageWriter &writer, const IndoorBillPrint &values);

} // namespace reports
