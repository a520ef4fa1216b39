/*
 * Prints the advance receipt and the refund slip of an indoor patient. Both entry functions begin
 * with openSlip(), which handles the paper feed, stops when the row is missing and hands over the
 * admission or throws. Only then do they print the heads, build the slip as a list of lines and
 * send that list to the writer. The receipt comes as two copies side by side or as a single slip
 * in one of several styles, while the refund has one form.
 */
#include "indoor_slips.h"

#include "cash_bill.h"
#include "document_text.h"

#include <reports/engine/page_writer.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;
using SlipStyle = core::DocumentLayouts::ReceiptStyle;

// One template serves both kinds of slip. The reference points into values and is good only as
// long as they live.
template<typename Row>
const Admission &admissionOf(const SlipPrint<Row> &values)
{
    if (!values.admission)
        throw std::runtime_error("the patient has no admission record");
    return *values.admission;
}

// The lines of the admission under a slip's number and date.
QStringList stayLines(const Admission &a, int secondWidth)
{
    // Each line is 15 + secondWidth characters wide: 24 gives the 39 of one copy in a pair, 25 the
    // 40 of a single slip.
    return {pad(u"IPD No. :"_s + a.ipdNo, 15)
                + pad(u"Admn. Date:"_s + a.admissionDate(), secondWidth),
            pad(u"OPD No. :"_s + a.regNo, 15) + pad(u"Ward      :"_s + a.wardName, secondWidth)};
}

QString ageText(const Admission &a)
{
    return a.patient.age + u' ' + a.patient.agePeriod;
}

// Builds each line for both copies at once, 39 characters to a copy outside the CO lines. It reads
// values.row unchecked, so openSlip() must have found the row first.
QStringList twoCopyReceipt(const PageWriter &writer, const ReceiptPrint &values, const Admission &a)
{
    const Codes codes(writer);
    const IndoorReceiptRow &receipt = *values.row;
    const QString doubleRule = twice(writer.rule());
    const QString date = joinedDate(receipt.day, receipt.month, receipt.year);
    const QString doctor = u"Consult :Dr."_s + a.consultantName;
    // The label's 13 characters and the amount's 12 make 25; the 14 blanks added to the left copy
    // below bring it to 39, where the right copy can follow.
    const QString received = u"Received: Rs."_s + amount(receipt.amount, 12);
    const QString words = inWords(receipt.amount);
    QStringList lines{twice(pad(u"Date    :"_s + date, 30) + pad(u"R. No.:"_s + values.number, 9))};
    for (const QString &line : stayLines(a, 24))
        lines << twice(line);
    lines << doubleRule << twice(u"Name   :"_s + pad(a.patientName(), 31))
          << twice(pad(u"Age    :"_s + ageText(a), 39))
          << codes.around(u"BO"_s, twice(pad(doctor, 39), pad(doctor, 31)), u"BOF"_s) << doubleRule
          << twice(received + blanks(14), received)
          << codes.around(u"CO"_s, twice(pad(words, 68), pad(words, 65)), u"COF"_s) << doubleRule
          << QString() << QString() << twice(right(u"Signature"_s, 39)) << doubleRule;
    return lines;
}

// Builds the single slip. The style decides how the patient is shown and how the slip ends; as
// above, the row must exist.
QStringList receiptLines(const PageWriter &writer, const ReceiptPrint &values, const Admission &a)
{
    const Codes codes(writer);
    const SlipStyle style = layouts(writer).receiptStyle;
    const IndoorReceiptRow &receipt = *values.row;
    QStringList lines{pad(u"Date    :"_s + joinedDate(receipt.day, receipt.month, receipt.year), 30)
                      + pad(u"R. No.:"_s + values.number, 12)};
    lines << stayLines(a, 25) << writer.rule();
    // Compact puts name and age on one line and adds a blank one, so it takes the same two lines
    // as name and age set apart.
    if (style == SlipStyle::Compact) {
        lines << u"Name :"_s + pad(a.patientName(), 21) + u" Age:"_s + ageText(a) << QString();
    } else {
        lines << u"Name    :"_s + pad(a.patientName(), 31) << u"Age     :"_s + ageText(a);
        // The consultant is named in the Standard style only.
        if (style == SlipStyle::Standard)
            lines << u"Consult :"_s
                         + codes.around(u"BO"_s, pad(u"Dr."_s + a.consultantName, 30), u"BOF"_s);
    }
    lines << writer.rule() << u"Received: Rs."_s + amount(receipt.amount, 12)
          << codes.around(u"CO"_s, inWords(receipt.amount), u"COF"_s) << writer.rule() << QString()
          << QString() << right(u"Signature"_s, 40);
    if (style == SlipStyle::SignedForHospital)
        lines << codes.around(u"CO"_s, u"To be adjusted against hospital charges"_s, u"COF"_s);
    // A Compact slip ends with its signature line, without a closing rule.
    if (style != SlipStyle::Compact)
        lines << writer.rule();
    return lines;
}

// The reverse feed of the edition; then, when the slip's row exists, its admission (the run
// fails without one). Nothing when the row is missing.
template<typename Row>
const Admission *openSlip(PageWriter &writer, const SlipPrint<Row> &values)
{
    // Done before the row is looked at, so the paper is fed back even for a slip that does not
    // exist.
    if (layouts(writer).reverseFeedsSlips)
        feedBack(writer, core::DocumentLayouts::Feed::Back);
    if (!values.row)
        return nullptr;
    // Marked before the admission is checked: a slip whose row exists counts as printed even if
    // the next line throws.
    writer.setPrinted();
    // The pointer leads into values, so the caller must not keep it longer than them. Null means a
    // missing row and never a missing admission.
    return &admissionOf(values);
}

} // namespace

void PrintIndoorReceipt(PageWriter &writer, const ReceiptPrint &values)
{
    const Admission *found = openSlip(writer, values);
    if (!found)
        return;
    const Admission &admission = *found;
    const core::DocumentLayouts &layout = layouts(writer);
    const bool doubled = twoCopies(writer);
    // Two copies go before the style: they get their own name lines, and receiptStyle then has no
    // say in the head or the body. Of the single slips, only the Standard one goes without the
    // company block.
    if (doubled)
        twoCopyNames(writer);
    else if (layout.receiptStyle != SlipStyle::Standard)
        writer.ReportHeader();
    writer.PrintPageHeader();
    printLines(writer,
               doubled ? twoCopyReceipt(writer, values, admission)
                       : receiptLines(writer, values, admission));
}

void PrintIndoorRefund(PageWriter &writer, const RefundPrint &values)
{
    const Admission *found = openSlip(writer, values);
    if (!found)
        return;
    const Admission &a = *found;
    if (layouts(writer).refundSlipCompanyBlock)
        writer.ReportHeader();
    writer.PrintPageHeader();
    const IndoorRefundRow &refund = *values.row;
    const Codes codes(writer);
    QStringList lines{
        pad(u"Sl No.:"_s + values.number, 15)
        + right(u"Date      :"_s + joinedDate(refund.day, refund.month, refund.year), 20)};
    // Uses the single receipt's width of 40 for the stay lines, but gives the age without its
    // period and names no consultant.
    lines << stayLines(a, 25) << writer.rule() << u"Name    :"_s + pad(a.patientName(), 31)
          << u"Age     :"_s + a.patient.age << writer.rule()
          << u"Refund: Rs."_s + amount(refund.amount, 12)
          << codes.around(u"CO"_s, inWords(refund.amount), u"COF"_s) << writer.rule() << QString()
          << QString() << right(u"Signature"_s, 40) << writer.rule();
    printLines(writer, lines);
}

} // namespace reports
