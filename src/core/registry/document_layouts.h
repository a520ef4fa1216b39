#pragma once

#include <QString>

// What an edition changes in the printed patient documents (a column of the edition table).
// Editions without a difference keep the defaults.
namespace core {

struct DocumentLayouts
{
    // The small cash bills (the outdoor procedure bill and the lab bill): the patient lines,
    // the words, the signature and the foot.
    enum class PatientLines {
        ReferredNameAge, // "Ref", "Name" and "Age", each on its own line
        NameAge,         // no referring doctor
        OneLine,         // "Name: " and "Age:" on one line, repeated on every page
    };
    PatientLines cashBillPatient = PatientLines::ReferredNameAge;
    bool cashBillInWords = true;
    enum class Signature { Left, Right, None };
    Signature cashBillSignature = Signature::Left;
    bool cashBillClosingRule = true;
    // "For:" and the hospital's name above the signature, and the closing remark.
    bool signsForHospital = false;

    enum class Feed { None, Back, BackAndBlank }; // reverse feed before the document
    int outdoorBillLinesPerPage = 5;
    Feed outdoorBillFeed = Feed::None;
    // The wide bill that takes the patient from the desk's own boxes.
    bool outdoorBillFromDesk = false;

    int labBillLinesPerPage = 5;
    int labBillFillTo = 5;          // the table is filled to a multiple of this
    QString labName;                // the lab's own first-page block; empty: the company block
    bool reverseFeedsSlips = false; // the lab bill, the advance receipt and the refund slip

    int dentalLinesPerPage = 5;
    bool dentalClosingFeed = false; // three feed lines after the receipt

    int indoorBillLinesPerPage = 5;
    Feed indoorBillFeed = Feed::None;
    enum class Opening {
        PageHeader,           // the title lines of the document
        CompanyBlock,         // the company block instead
        CompanyAndPageHeader, // the company block, then the title lines
        TwoCopyNames,         // the hospital's name and address twice side by side
    };
    Opening indoorBillOpening = Opening::PageHeader;
    // The cash bill of its own layout: numbered by date, the age, headings of charge kinds.
    bool indoorCashBill = false;

    // The advance receipt and the refund slip.
    enum class ReceiptStyle {
        Standard,
        SignedForHospital, // the company block, no consultant, the adjustment note
        Compact,           // the company block, name and age on one line, no closing rule
    };
    ReceiptStyle receiptStyle = ReceiptStyle::Standard;
    bool refundSlipCompanyBlock = false;

    // The final bills.
    QString finalBillIpdLabel = QStringLiteral("IPD No. :");
    bool finalBillShowsBillNo = false; // the first bill's number and date
    bool itemisedBillCompanyBlock = false;
};

} // namespace core
