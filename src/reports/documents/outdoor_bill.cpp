/*
 * Prints the outdoor procedure bill in two forms: one that follows the edition's layout, with a
 * variant holding two copies side by side, and a wide one that takes the patient from the desk's
 * fields. Both feed the paper first and pass the charges through printEntries, with callbacks for
 * the line text and for the top of a further page. The running amount, net, starts as the sum of
 * the lines and is lowered on the way to the foot, so the steps that change it must come before
 * the words are made.
 */
#include "outdoor_bill.h"

#include "cash_bill.h"
#include "document_text.h"

#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;
using Kind = ChargeEntry::Kind;
using BillStyle = core::DocumentLayouts::PatientLines;

// Each bill uses its own particulars width for heads, charge lines, blank rows and totals alike,
// which keeps the amounts in one column.
constexpr int billParticulars = 25;
constexpr int wideParticulars = 63;
constexpr int wideLinesPerPage = 8;
const QString consultLabel = u"Con.: Dr."_s;

void firstPage(PageWriter &writer, const QString &name, const QString &age, const CashBill &bill)
{
    // This layout has its own heading and returns early: the names come from twoCopyNames instead
    // of ReportHeader, and the referring doctor is not printed.
    if (twoCopies(writer)) {
        twoCopyNames(writer);
        writer.PrintPageHeader();
        const QString doubleRule = twice(writer.rule());
        // Each label is 8 characters and its value is padded to 31, so one copy takes 39 and the
        // second copy starts at the same place on both lines. The 8 given to tableHead must match
        // the 8 given to chargeLine for the doubled rows.
        printLines(writer,
                   {twice(u"Name   :"_s + pad(name, 31)),
                    twice(u"Age    :"_s + pad(age, 31)),
                    doubleRule,
                    twice(tableHead(billParticulars, 8)),
                    doubleRule});
        return;
    }
    writer.ReportHeader();
    writer.PrintPageHeader();
    printLines(writer,
               patientLines(layouts(writer).cashBillPatient, bill.visit.referredBy, name, age)
                   + tableLines(writer.rule(), billParticulars));
}

void closing(PageWriter &writer, core::Money net)
{
    const Codes codes(writer);
    if (twoCopies(writer)) {
        const QString words = inWords(net);
        const QString doubleRule = twice(writer.rule());
        writer.PrintLine(doubleRule);
        // The two copies of the words have different widths, 68 and 50. In the signature line the
        // second "Signature" starts after 48 characters: 4 blanks, 9 letters and 35 blanks.
        printFoot(writer,
                  {codes.around(u"CO"_s, twice(pad(words, 68), pad(words, 50)), u"COF"_s),
                   false,
                   blanks(4) + u"Signature"_s + blanks(35) + u"Signature"_s,
                   doubleRule,
                   false});
        return;
    }
    writer.PrintLine(writer.rule());
    // The replacement is made only where the edition's foot already has words; an edition without
    // them stays without them at zero too.
    Foot foot = editionFoot(writer, net);
    if (foot.words && net.isZero()) // the bill says "Zero" where the words have none
        foot.words = codes.around(u"CO"_s, u"(In words) Rupees Zero Only"_s, u"COF"_s);
    printFoot(writer, foot);
}

} // namespace

void PrintOutDoorProcBill(PageWriter &writer, const std::optional<CashBill> &bill)
{
    const core::DocumentLayouts &layout = layouts(writer);
    feedBack(writer, layout.outdoorBillFeed);
    if (!bill)
        return;
    writer.setPrinted();
    const QString name = billName(bill->visit);
    const QString age = billAge(bill->visit.patient.age, bill->visit.patient.agePeriod);
    const bool doubled = twoCopies(writer);
    firstPage(writer, name, age, *bill);

    const int perPage = layout.outdoorBillLinesPerPage;
    // Procedures and consultations are doubled in the two-copy edition, while any other kind is
    // printed once. The edition is read once beforehand and captured by value.
    const auto lineOf = [doubled](int serial, const ChargeEntry &entry) {
        if (doubled && (entry.kind == Kind::Procedure || entry.kind == Kind::Consultation))
            return twice(chargeLine(serial, entry.particulars, billParticulars, entry.amount, 8));
        return chargeLine(serial, entry.particulars, billParticulars, entry.amount);
    };
    // The entry that starts the page is ignored, since every kind gets the same heading here. The
    // company block is not repeated.
    const auto continued = [&](int previousPage, const ChargeEntry &) {
        writer.PrintPageHeader();
        printLines(writer,
                   continuedPatient(layout.cashBillPatient, previousPage, name, age)
                       + tableLines(writer.rule(), billParticulars));
    };
    int count = printEntries(writer,
                             chargeEntries(bill->lines, consultLabel),
                             perPage,
                             billParticulars,
                             lineOf,
                             continued);

    core::Money net = linesTotal(bill->lines);
    // Refund rows carry on the numbering from printEntries: after a count of 3 the first refund is
    // number 4. It is printed as a negative amount and taken off net as well, so charges of 500
    // with a refund of 100 leave 400.
    for (const core::Money refund : bill->refunds) {
        writer.PrintLine(chargeLine(++count, u"Refund Amount"_s, billParticulars, -refund));
        net -= refund;
    }
    // The two-copy edition goes straight from its rows to the closing. In the others the totals
    // must come before closing, because totalLines changes the net that the words are made from.
    if (!doubled) {
        fillTable(writer, count, perPage, billParticulars);
        writer.PrintLine(writer.rule());
        printLines(writer, totalLines(net, bill->discount, billParticulars));
    }
    closing(writer, net);
}

void PrintOutDoorProcBillFromForm(PageWriter &writer,
                                  const std::optional<CashBill> &bill,
                                  const DocumentFields &desk)
{
    // The feed is fixed here and not read from the layout; it runs even when the bill is missing.
    feedBack(writer, core::DocumentLayouts::Feed::BackAndBlank);
    if (bill) {
        writer.setPrinted();
        writer.ReportHeader();
        writer.PrintPageHeader();
        const QString rule = writer.rule();
        printLines(writer,
                   patientLines(BillStyle::ReferredNameAge,
                                desk.referredBy,
                                desk.patient.salutation + desk.patient.name,
                                billAge(desk.patient.age, desk.patient.agePeriod))
                       + tableLines(rule, wideParticulars));
        const auto lineOf = [](int serial, const ChargeEntry &entry) {
            return chargeLine(serial, entry.particulars, wideParticulars, entry.amount);
        };
        // Further pages pass an empty name and age, so the patient is named on the first page
        // only.
        const auto continued = [&](int previousPage, const ChargeEntry &) {
            writer.PrintPageHeader();
            printLines(writer,
                       continuedPatient(BillStyle::ReferredNameAge, previousPage, {}, {})
                           + tableLines(rule, wideParticulars));
        };
        int count = printEntries(writer,
                                 chargeEntries(bill->lines, consultLabel),
                                 wideLinesPerPage,
                                 wideParticulars,
                                 lineOf,
                                 continued);
        fillTable(writer, count, wideLinesPerPage, wideParticulars);
        core::Money net = linesTotal(bill->lines);
        writer.PrintLine(rule);
        // As in the bill above, net is changed by this call, so the words below have to be made
        // after it.
        printLines(writer, totalLines(net, bill->discount, wideParticulars));
        writer.PrintLine(rule);
        printFoot(writer,
                  {Codes(writer).around(u"CO"_s, inWords(net), u"COF"_s),
                   false,
                   signatureLine(core::DocumentLayouts::Signature::Left),
                   rule,
                   false});
    }
    // These four blank lines end the output with or without a bill.
    for (int i = 0; i < 4; ++i)
        writer.PrintLine(QString());
}

} // namespace reports
