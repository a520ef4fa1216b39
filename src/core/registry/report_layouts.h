#pragma once

#include <QString>

// What an edition changes in the report-engine documents whose grids are laid out at run time
// (a column of the edition table). Editions without a difference keep the defaults.
namespace core {

// The width of a grid's item column, and how far the right ends of its horizontal rules are
// pulled in from where the template ends them.
struct ItemGrid
{
    int itemWidth = 0;
    int ruleCut = 0;
};

struct ReportLayouts
{
    bool showsLogo = false; // the template's logo picture

    // The receipt window.
    QString outdoorReceiptTitle; // the outdoor receipt's title; empty: by the lab setting
    QString receiptNumberPrefix; // printed before the outdoor receipt's number
    ItemGrid outdoorReceipt{8520, 0};
    // The patient's address lines in the header: on the outdoor receipt the name takes the
    // referring doctor's line; the indoor bill captions its date "Date", leaves the age's
    // caption as the template has it and keeps "Bill NO." when a UHID prints.
    bool receiptPatientAddress = false;
    ItemGrid indoorBill{7540, 0};
    bool indoorBillQuantity = true; // hidden in place: the amount keeps its left
    ItemGrid finalBill{8850, 0};    // also the half-sheet final bill's balance layout
    int indoorReceiptWidth = 9100;  // the one text column of the indoor receipt

    // The half-sheet final bill: the net amount (bill less discount) in words, with the sex
    // and the rules ending under the amount; else the balance (bill and refunds less receipts).
    bool finalBillNetOfDiscount = false;

    // The list window's investigation register: titled "Outdoor Patient Register (" with the
    // date range, whatever the hospital's name.
    bool registerTitleWithRange = false;

    // The report-engine receipts and bills.
    int receiptRowsPadTo = 0;        // the receipts' rows padded to this many; 0: not padded
    bool indoorBillRoomWard = false; // a room-charge line names the ward after its text
    bool indoorBillAgeForConsultant = false; // the place captioned "Consult" shows the age instead
    // The final bill on the half-sheet window, without the receipts, discount and refund rows.
    bool finalBillHalfSheet = false;
    bool outdoorReceiptSingleBill = false; // as the single-bill setting asks, whatever it says

    // The patient record card's template.
    QString patientRecordTemplate = QStringLiteral("crptPatientRecordGeneral");
};

} // namespace core
