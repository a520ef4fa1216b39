/*
 * Prints a patient's bill as a ruled text table, 66 characters wide, in two forms that differ in
 * heads, columns and paging. Each entry function stops when the bill is missing, else marks the
 * run as printed and builds a short-lived printer object, whose constructor takes the admission
 * and throws if there is none. Its print() writes the head, adds up the amounts while printing the
 * lines, breaks the page before a line that no longer fits and fills the last page with empty
 * rows. closing() then takes the discount off that sum and writes the result in words.
 */
#include "indoor_bill.h"

#include "document_text.h"

#include <core/text/amount_words.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;
using Opening = core::DocumentLayouts::Opening;

// The reference points into the caller's values, so a printer object that keeps it must not
// outlive them. Throwing here stops the bill before its head is printed.
const Admission &admissionOf(const IndoorBillPrint &values)
{
    if (!values.admission)
        throw std::runtime_error("the bill's patient has no admission record");
    return *values.admission;
}

// The total line of the bill; with a discount above 0 also the discount and what is left, which
// becomes the total.
QStringList billTotalLines(core::Money &total, core::Money discount)
{
    // A full table row: 4 characters for the empty serial cell and its bars, 10 blanks, 38 for the
    // label, 12 for the amount and 2 bars make 66. Blanks and label fill the 48 characters between
    // serial and amount, so the row fits the tables of both bills.
    const auto amountLine = [](const QString &label, core::Money amount) {
        return u"|  |"_s + blanks(10) + pad(label, 38) + u'|' + whole(amount, 12) + u'|';
    };
    // Formatted before the subtraction, as it shows the sum before the discount. A total of 1000
    // with a discount of 100 gives the rows 1000, 100 and 900; without a discount this row stands
    // alone.
    QStringList lines{amountLine(u"Total"_s, total)};
    if (discount.isPositive()) {
        // This changes the caller's variable, from which closing() then writes the words: 900 in
        // the example, not 1000.
        total -= discount;
        lines << amountLine(u"Discount"_s, discount) << amountLine(u"Total Amount"_s, total);
    }
    return lines;
}

// The words text of the indoor bills, a blank after "Only".
QString billWords(core::Money total)
{
    return u"(In words) Rupees "_s + core::NumberToWords(total) + u" Only "_s;
}

// The bill with a quantity column, printed once or as two copies side by side. It keeps references
// to the writer and the values, so it is built and used within a single call.
class IndoorBill
{
public:
    IndoorBill(PageWriter &writer, const IndoorBillPrint &values)
        : m_writer(writer)
        , m_codes(writer)
        , m_values(values)
        , m_admission(admissionOf(values))
        , m_twice(twoCopies(writer))
        , m_dashes(condensed(dashes(66)))
    {}

    void print();

private:
    QString condensed(const QString &text) const { return m_codes.around(u"CO"_s, text, u"COF"_s); }
    // The line, or in two copies the line twice, between the condensed codes.
    QString table(const QString &text) const { return condensed(m_twice ? twice(text) : text); }
    void line(const QString &text) { m_writer.PrintLine(text); }
    void opening();
    void head();
    void pageEnd(int nextPage);
    QString columnHeads() const;
    QString billLine(int serial, const IndoorBillLine &bill) const;
    void closing(core::Money total);

    PageWriter &m_writer;
    // Must stay declared above m_dashes: members are initialised in this order, and the
    // constructor uses the codes to build m_dashes.
    const Codes m_codes;
    const IndoorBillPrint &m_values;
    const Admission &m_admission;
    bool m_twice;
    QString m_dashes;
};

// Runs for the first page only; the following pages get their page header from pageEnd().
void IndoorBill::opening()
{
    switch (layouts(m_writer).indoorBillOpening) {
    case Opening::PageHeader:
        m_writer.PrintPageHeader();
        break;
    case Opening::CompanyBlock:
        m_writer.ReportHeader();
        break;
    case Opening::CompanyAndPageHeader:
        m_writer.ReportHeader();
        m_writer.PrintPageHeader();
        break;
    case Opening::TwoCopyNames:
        twoCopyNames(m_writer);
        line(m_writer.rule() + u' ' + m_writer.rule());
        break;
    }
}

// The cells of 2, 43, 4 and 12 characters and their 5 bars make 66, the length of the dashes.
// billLine() and the empty row in print() repeat these widths, so a change here must be made there
// too.
QString IndoorBill::columnHeads() const
{
    return u"|SL|"_s + pad(u"Particular"_s, 43) + u'|' + right(u"Qty"_s, 4) + u'|'
           + right(u"Amount"_s, 12) + u'|';
}

void IndoorBill::head()
{
    const Admission &a = m_admission;
    // 20, 25 and 21 characters add up to the 66 of the table below.
    const QString numbers = pad(u"IPD No. :"_s + a.ipdNo, 20)
                            + pad(u"Admn. Date:"_s + a.admissionDate(), 25)
                            + pad(u"Bill No.:"_s + m_values.billNo, 21);
    const QString registration = pad(u"OPD No. :"_s + a.regNo, 20);
    const QString ward = u"Ward      :"_s + a.wardName;
    const QString name = u"Name    :"_s + pad(a.patientName(), 57);
    const QString consultant = u"Consult :"_s + pad(u"Dr."_s + a.consultantName, 57);
    const QString co = m_codes(u"CO"_s);
    if (m_twice) {
        line(condensed(twice(numbers)));
        line(condensed(twice(registration + pad(ward, 48), registration + pad(ward, 30))));
        line(m_writer.rule() + u' ' + m_writer.rule());
        line(condensed(twice(name)));
        line(co + twice(consultant) + m_codes(u"BOF"_s));
    } else {
        line(co + numbers);
        line(co + registration + pad(ward, 48));
        line(m_writer.rule());
        line(condensed(name));
        line(co + consultant + m_codes(u"BOF"_s));
    }
    const QString dashLine = table(dashes(66));
    line(dashLine);
    line(table(columnHeads()));
    line(dashLine);
}

QString IndoorBill::billLine(int serial, const IndoorBillLine &bill) const
{
    // The quantity is a double; it goes through Money to be printed by whole() like the amount.
    return u'|' + whole(serial, 2) + u'|' + pad(particularOf(bill), 43) + u'|'
           + whole(core::Money::fromDouble(bill.qty), 4) + u'|' + whole(bill.amount, 12) + u'|';
}

void IndoorBill::pageEnd(int nextPage)
{
    const Admission &a = m_admission;
    line(m_writer.rule());
    line(condensed(u"|  |"_s + pad(u"Cont....Page "_s + QString::number(nextPage), 48) + u'|'
                   + blanks(12) + u'|'));
    line(m_writer.rule());
    line(QString());
    line(QString());
    // The foot has to be out before this call and the new head after it, or they would land on the
    // wrong page.
    m_writer.EjectPage();
    m_writer.PrintPageHeader();
    line(condensed(pad(u"IPD No. :"_s + a.ipdNo, 20)
                   + pad(u"Admn. Date:"_s + a.admissionDate(), 30)));
    line(condensed(pad(u"OPD No. :"_s + a.regNo, 20) + pad(u"Ward      :"_s + a.wardName, 30)));
    line(m_writer.rule());
    line(condensed(u"Name    :"_s
                   + pad(u"Continued from page "_s + QString::number(nextPage - 1), 57)));
    line(condensed(u"Consult :"_s) + m_codes.around(u"BO"_s, blanks(40), u"BOF"_s));
    line(m_dashes);
    line(condensed(columnHeads()));
    line(m_dashes);
}

void IndoorBill::closing(core::Money total)
{
    const QString dashLine = table(dashes(66));
    line(dashLine);
    // Has to run before the words are made, since billTotalLines() lowers total by the discount.
    for (const QString &text : billTotalLines(total, m_values.bill->discount))
        line(table(text));
    line(dashLine);
    const QString words = billWords(total);
    // The words are padded to the table's 66 characters only when a second copy stands to their
    // right.
    line(m_twice ? condensed(twice(pad(words, 66))) : condensed(words));
    line(QString());
    line(m_twice ? condensed(twice(pad(u"Signature"_s, 66))) : condensed(pad(u"Signature"_s, 68)));
}

void IndoorBill::print()
{
    opening();
    head();
    // Divides the line count below, so the layout must give a number above 0.
    const int perPage = layouts(m_writer).indoorBillLinesPerPage;
    int count = 0;
    int page = 1;
    core::Money total;
    for (const IndoorBillLine &bill : m_values.bill->lines) {
        // Checked before a line and not after it, so a bill that exactly fills its page opens no
        // further one. At 5 a page, both 7 and 10 lines break once, before the sixth.
        if (count > 0 && count % perPage == 0)
            pageEnd(++page);
        ++count;
        line(table(billLine(count, bill)));
        total += bill.amount;
    }
    const QString empty =
        u'|' + blanks(2) + u'|' + blanks(43) + u'|' + blanks(4) + u'|' + blanks(12) + u'|';
    // Fills up the last page: 7 lines at 5 a page get 3 empty rows. A bill without lines has a
    // count of 0, gets no empty row and goes straight to its total of 0.
    while (count % perPage != 0) {
        ++count;
        line(table(empty));
    }
    closing(total);
}

// The edition's cash bill.
class DatedCashBill
{
public:
    DatedCashBill(PageWriter &writer, const IndoorBillPrint &values)
        : m_writer(writer)
        , m_codes(writer)
        , m_values(values)
        , m_admission(admissionOf(values))
        , m_dashes(condensed(dashes(66)))
    {}

    void print();

private:
    // Counts charge lines only. Heading rows come on top, so a page can hold up to three rows
    // more.
    static constexpr int perPage = 5;

    QString condensed(const QString &text) const { return m_codes.around(u"CO"_s, text, u"COF"_s); }
    void line(const QString &text) { m_writer.PrintLine(text); }
    // The head of the first page (0), or of the page that continues `continuedFrom`.
    void head(int continuedFrom);
    void headingFor(const IndoorBillLine &bill);
    void closing(core::Money total);

    PageWriter &m_writer;
    // As in the other bill, this must stay declared above m_dashes, which is built with it.
    const Codes m_codes;
    const IndoorBillPrint &m_values;
    const Admission &m_admission;
    QString m_dashes;
    QList<int> m_headed; // the types whose heading is printed
};

// Pages are counted from 1, which leaves 0 free to mean the first page. Later pages leave out the
// bill number and date and show the page they continue in place of the patient's name.
void DatedCashBill::head(int continuedFrom)
{
    const Admission &a = m_admission;
    const IndoorBillRows &bill = *m_values.bill;
    m_writer.ReportHeader();
    m_writer.PrintPageHeader();
    if (continuedFrom == 0) {
        line(condensed(
            pad(u"Sl No.:"_s + core::trimBlanks(m_values.billNo), 25)
            + right(u"Date:"_s + joinedDate(bill.billDay, bill.billMonth, bill.billYear), 39)));
    }
    line(condensed(pad(u"IPD No. :"_s + a.ipdNo, 20)));
    line(condensed(pad(u"OPD No. :"_s + a.regNo, 20) + pad(u"Ward      :"_s + a.wardName, 30)));
    line(m_writer.rule());
    const QString name = continuedFrom == 0
                             ? a.patientName()
                             : u"Continued from page "_s + QString::number(continuedFrom);
    line(condensed(u"Name    :"_s + pad(name, 57)));
    line(m_codes(u"CO"_s) + u"Age     :"_s + a.patient.age);
    line(m_dashes);
    line(condensed(u"|SL|"_s + pad(u"Particular"_s, 48) + u'|' + right(u"Amount"_s, 12) + u'|'));
    line(m_dashes);
}

// The heading above the first line of the other, dental and operation-theatre charges.
void DatedCashBill::headingFor(const IndoorBillLine &bill)
{
    static const QList<std::pair<int, QString>> headings{
        {6, u"Other Charges"_s}, {12, u"Dental Charges"_s}, {8, u"Operation Theatre Charges"_s}};
    for (const auto &[type, heading] : headings) {
        // Types are remembered for the whole bill, so a heading is repeated neither after a page
        // break nor when its type comes back later. A line without a type equals none of the codes
        // and gets no heading.
        if (bill.typeCode == type && !m_headed.contains(type)) {
            m_headed.append(type);
            line(u"|  |"_s + blanks(5) + pad(heading, 43) + u'|' + blanks(12) + u'|');
        }
    }
}

void DatedCashBill::closing(core::Money total)
{
    line(m_dashes);
    for (const QString &text : billTotalLines(total, m_values.bill->discount))
        line(condensed(text));
    // The list is built after the loop above has taken off the discount, so the words name the
    // reduced sum.
    for (const QString &text : {m_dashes,
                                condensed(billWords(total)),
                                m_writer.rule(),
                                QString(),
                                condensed(right(u"For:"_s + m_writer.company().name, 66)),
                                QString(),
                                right(u"Signature"_s, 66),
                                m_writer.rule(),
                                satisfactionRemark()})
        line(text);
}

void DatedCashBill::print()
{
    head(0);
    int count = 0;
    int page = 1;
    core::Money total;
    for (const IndoorBillLine &bill : m_values.bill->lines) {
        if (count > 0 && count % perPage == 0) {
            // Raised first, so that the foot names the page to come and head() gets the one just
            // ended: before the sixth line, 2 and 1.
            ++page;
            for (const QString &text :
                 {m_writer.rule(),
                  condensed(u"|  |"_s + pad(u"Cont....Page "_s + QString::number(page), 48) + u'|'
                            + blanks(12) + u'|'),
                  m_writer.rule(),
                  QString(),
                  QString()})
                line(text);
            m_writer.EjectPage();
            head(page - 1);
        }
        ++count;
        total += bill.amount;
        // Called after the page break and before the line, which keeps a heading on the same page
        // as the first charge under it.
        headingFor(bill);
        line(condensed(u'|' + whole(count, 2) + u'|' + pad(particularOf(bill), 48) + u'|'
                       + whole(bill.amount, 12) + u'|'));
    }
    while (count % perPage != 0) {
        ++count;
        line(condensed(u'|' + blanks(2) + u'|' + blanks(48) + u'|' + blanks(12) + u'|'));
    }
    closing(total);
}

} // namespace

void PrintIndoorBill(PageWriter &writer, const IndoorBillPrint &values)
{
    // Comes before the check for a bill, so the feed is requested even when there is nothing to
    // print.
    feedBack(writer, layouts(writer).indoorBillFeed);
    if (!values.bill)
        return;
    // Set before the printer object is built, so the run already counts as printed if the
    // constructor throws.
    writer.setPrinted();
    IndoorBill(writer, values).print();
}

void PrintIndoorBillRedidTolgarth(PageWriter &writer, const IndoorBillPrint &values)
{
    if (!values.bill)
        return;
    writer.setPrinted();
    DatedCashBill(writer, values).print();
}

} // namespace reports
