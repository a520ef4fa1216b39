/*
 * Lays out the lab bill and the dental receipt line by line on a PageWriter. Each one moves the
 * paper, prints the heading and patient lines, then hands the charges to printEntries with two
 * callbacks: one gives the text of a charge line, the other prints the top of a further page.
 * Blank rows, totals and foot follow. The calls write in the order they are made, so moving one
 * moves its output on the paper. Without a bill only the paper movement is left.
 */
#include "lab_bill.h"

#include "cash_bill.h"
#include "document_text.h"

#include <core/text/text_format.h>
#include <platform/settings/clock.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;
using Kind = ChargeEntry::Kind;
using LabStyle = core::DocumentLayouts::PatientLines;

// Table heads, charge lines, blank rows and totals all take this one width; giving one of them
// another would put its amounts out of line with the rest.
constexpr int labParticulars = 25;

// The lab's own block on the first page: its name, the hospital's address and the time.
void labBlock(PageWriter &writer, const QString &labName)
{
    const Codes codes(writer);
    const int width = writer.pageWidth();
    // The name is centred as plain text before the codes go round it, so the codes do not count
    // towards the width.
    writer.PrintLine(codes.around(u"EO"_s, centred(labName, width), u"EOF"_s));
    const CompanyBlock &company = writer.company();
    for (const QString &line : {company.address1, company.address2, company.address3}) {
        // An address line that is empty or all blanks is left out, so the height of the block
        // varies with the hospital's address.
        if (!core::trimBlanks(line).isEmpty())
            writer.PrintLine(centred(line, width, true));
    }
    const QString time = u"Time:"_s + platform::clock::now().time().toString(u"HH:mm"_s);
    writer.PrintLine(codes.around(u"EO"_s, right(time, width), u"EOF"_s));
}

QString singleLine(int serial, const ChargeEntry &entry)
{
    return chargeLine(serial, entry.particulars, labParticulars, entry.amount);
}

// The totals between two rules; gives the total less the discount.
core::Money printTotals(PageWriter &writer, const CashBill &bill)
{
    // The value returned is what net holds after totalLines has had it, so the return must stay
    // below that call. With lines of 500 and a discount of 50, the foot gets 450.
    core::Money net = linesTotal(bill.lines);
    writer.PrintLine(writer.rule());
    printLines(writer, totalLines(net, bill.discount, labParticulars));
    writer.PrintLine(writer.rule());
    return net;
}

} // namespace

void PrintLabBill(PageWriter &writer, const std::optional<CashBill> &bill)
{
    const core::DocumentLayouts &layout = layouts(writer);
    // This comes before the check for a bill, so an edition that feeds slips back does so even
    // when there is nothing to print.
    if (layout.reverseFeedsSlips)
        feedBack(writer, core::DocumentLayouts::Feed::Back);
    if (!bill)
        return;
    writer.setPrinted();
    if (layout.labName.isEmpty())
        writer.ReportHeader();
    else
        labBlock(writer, layout.labName);
    writer.PrintPageHeader();
    const QString name = billName(bill->visit);
    const QString age = billAge(bill->visit.patient.age, bill->visit.patient.agePeriod);
    printLines(writer,
               patientLines(layout.cashBillPatient, bill->visit.referredBy, name, age)
                   + tableLines(writer.rule(), labParticulars));
    // A new page before a charge line repeats the company block; before the consultation
    // line it does not.
    const auto continued = [&](int previousPage, const ChargeEntry &entry) {
        // A further page shows the usual company block even when a lab name is set; labBlock
        // belongs to the first page only.
        if (entry.kind != Kind::Consultation)
            writer.ReportHeader();
        writer.PrintPageHeader();
        printLines(writer,
                   continuedPatient(layout.cashBillPatient, previousPage, name, age)
                       + tableLines(writer.rule(), labParticulars));
    };
    // Two limits are at work: labBillLinesPerPage goes to printEntries for the charge lines, while
    // labBillFillTo tells fillTable how far the blank rows go.
    int count = printEntries(writer,
                             chargeEntries(bill->lines, u"Con.: Dr."_s),
                             layout.labBillLinesPerPage,
                             labParticulars,
                             singleLine,
                             continued);
    fillTable(writer, count, layout.labBillFillTo, labParticulars);
    // The nested call prints the totals while the arguments are worked out, so they come out above
    // the foot that uses their result.
    printFoot(writer, editionFoot(writer, printTotals(writer, *bill)));
}

void PrintDentalBill(PageWriter &writer, const std::optional<CashBill> &bill)
{
    const core::DocumentLayouts &layout = layouts(writer);
    for (int i = 0; i < 2; ++i)
        feedBack(writer, core::DocumentLayouts::Feed::Back);
    for (int i = 0; i < 6; ++i)
        writer.PrintLine(QString());
    writer.PrintLine(reverseFeedLine());
    // The count is set outright, so what the feeds and blank lines above added to it does not
    // carry over into the receipt.
    writer.setLineCount(-1);
    if (bill) {
        writer.setPrinted();
        writer.ReportHeader();
        writer.PrintPageHeader();
        const QString name = billName(bill->visit);
        const QString age = billAge(bill->visit.patient.age, bill->visit.patient.agePeriod);
        printLines(writer,
                   patientLines(LabStyle::NameAge, {}, name, age)
                       + tableLines(writer.rule(), labParticulars));
        const bool doubled = twoCopies(writer);
        // In the two-copy edition only procedure lines are doubled; the other kinds keep the
        // single line.
        const auto lineOf = [doubled](int serial, const ChargeEntry &entry) {
            const QString line = singleLine(serial, entry);
            return doubled && entry.kind == Kind::Procedure ? twice(line) : line;
        };
        // Before the consultation line the name and age are left blank in every edition.
        const auto continued = [&](int previousPage, const ChargeEntry &entry) {
            writer.PrintPageHeader();
            const LabStyle style =
                entry.kind == Kind::Consultation ? LabStyle::NameAge : layout.cashBillPatient;
            printLines(writer,
                       continuedPatient(style, previousPage, name, age)
                           + tableLines(writer.rule(), labParticulars));
        };
        int count = printEntries(writer,
                                 chargeEntries(bill->lines, u"Con.: "_s),
                                 layout.dentalLinesPerPage,
                                 labParticulars,
                                 lineOf,
                                 continued);
        fillTable(writer, count, layout.dentalLinesPerPage, labParticulars);
        // The totals are printed in a step of their own because the words in the foot need the
        // reduced amount. The foot is put together here instead of by editionFoot, so its
        // signature place does not depend on the edition.
        const core::Money net = printTotals(writer, *bill);
        printFoot(writer,
                  {Codes(writer).around(u"CO"_s, inWords(net), u"COF"_s),
                   true,
                   signatureLine(core::DocumentLayouts::Signature::Right),
                   writer.rule(),
                   true});
    }
    // This stands outside the check for a bill, so the closing feed also runs when no receipt was
    // printed.
    if (layout.dentalClosingFeed) {
        for (int i = 0; i < 3; ++i)
            writer.PrintLine(reverseFeedLine());
        writer.setLineCount(writer.state().lineCount - 1);
    }
}

} // namespace reports
