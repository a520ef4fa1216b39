/*
 * Prints the outdoor consultation bill and the doctor's receipt from records that were read
 * beforehand. Both functions return without touching the writer when there is no record; otherwise
 * they mark the output as printed, print the page header, build all their lines in a list and send
 * it in one go. Printer codes are wrapped around finished, padded text, so the column widths are
 * counted without them.
 */
#include "consultation_receipts.h"

#include "cash_bill.h"
#include "document_text.h"

#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace db = platform::db;
using namespace doc;

void PrintOutDoorBill(PageWriter &writer, const std::optional<ConsultationBill> &bill)
{
    if (!bill)
        return;
    writer.setPrinted();
    writer.PrintPageHeader();
    const Codes codes(writer);
    const auto condensed = [&codes](const QString &text) {
        return codes.around(u"CO"_s, text, u"COF"_s);
    };
    // The fee column starts after 46 characters: the age line reaches it with 9 + 15 + 22. Each
    // label and amount there takes 9 + 9, which is the length of the 18 dashes.
    const QString column = blanks(46);
    const QString underline = condensed(column + dashes(18));
    QStringList lines{
        condensed(u"Consult :"_s)
            + codes.around(u"BO"_s, pad(u"Dr."_s + bill->doctorName, 40), u"BOF"_s),
        condensed(u"Name    :"_s + pad(bill->patient.salutation + u' ' + bill->patient.name, 57)),
        condensed(u"Age     :"_s + pad(billAge(bill->patient.age, bill->patient.agePeriod), 15)
                  + blanks(22) + u"Reg.Fees:"_s + amount(bill->registrationFees, 9)),
        condensed(column + u"Con.Fees:"_s + amount(bill->consultationFees, 9)),
        underline,
    };
    // A discount of 0 drops both its line and the second underline, so the total follows the fees
    // directly.
    if (bill->discount.isPositive())
        lines << condensed(column + u"Discount:"_s + amount(bill->discount, 9)) << underline;
    // Registration 50 and consultation 300 less a discount of 30 give 320.
    const core::Money total = bill->consultationFees + bill->registrationFees - bill->discount;
    lines << condensed(column + u"Total   :"_s + amount(total, 9))
          << condensed(pad(u"Signature"_s, 46) + dashes(18)) << writer.rule() << QString()
          << QString() << QString() << QString();
    printLines(writer, lines);
}

void PrintDrBill(PageWriter &writer, const std::optional<DoctorReceipt> &receipt)
{
    if (!receipt)
        return;
    writer.setPrinted();
    writer.PrintPageHeader();
    const Codes codes(writer);
    const CompanyBlock &company = writer.company();
    const QString doctor = u"Dr."_s + receipt->doctorName;
    // The brackets are added only around real text: " MBBS " becomes "(MBBS)", while a blank
    // qualification stays as it is and gets no empty pair.
    const QString qualification = core::trimBlanks(receipt->qualification).isEmpty()
                                      ? receipt->qualification
                                      : u'(' + core::trimBlanks(receipt->qualification) + u')';
    QStringList lines{QString(), QString()};
    if (!core::trimBlanks(company.phone).isEmpty())
        lines << right(u"Ph.: "_s + core::trimBlanks(company.phone), 40);
    // The name prints in double width, so its underline has two dashes a character.
    QString name = centred(doctor, 38);
    // Trailing blanks go so that the qualification follows the name directly; the leading ones
    // must stay, as they centre it.
    while (name.endsWith(u' '))
        name.chop(1);
    // "Dr.Sen" has 6 characters and gets 12 dashes. The qualification stays outside the
    // double-width codes, so it prints at normal width and is not underlined.
    lines << codes.around(u"DW"_s, name, u"DWF"_s) + qualification
          << centred(dashes(2 * int(doctor.size())), 41)
          << centred(u"C/o "_s + company.name, 40, true);
    // Blank address parts are skipped, so they leave no gap in the letterhead.
    for (const QString &address : {company.address1, company.address2, company.address3}) {
        if (!core::trimBlanks(address).isEmpty())
            lines << centred(address, 40, true);
    }
    // The serial in 15 and the date in 25 share one line of 40 columns. The charge is given twice,
    // in figures and then in words, both from the same value.
    lines << QString() << u"Reg. No.:"_s + pad(receipt->doctorRegNo, 15)
          << pad(u"Sl No.  :"_s + receipt->serial, 15)
                 + right(u"Date:"_s + joinedDate(receipt->day, receipt->month, receipt->year), 25)
          << u"Name    :"_s + pad(receipt->patient.salutation + receipt->patient.name, 31)
          << u"Age     :"_s + pad(billAge(receipt->patient.age, receipt->patient.agePeriod), 31)
          << QString() << writer.rule()
          << u"Consultant charge Rs."_s + receipt->charge.toString() + u"/- only"_s
          << codes.around(u"CO"_s, inWords(receipt->charge), u"COF"_s) << QString()
          << blanks(30) + u"Signature"_s << writer.rule();
    printLines(writer, lines);
}

} // namespace reports
