/*
 * Builds the page width, the rule and the heading lines of the documents, keyed by document
 * number. documentHeaders() pairs each number with a builder that takes the HeaderInput and
 * returns a PageSetup; titles, some widths and the choice of two copies side by side come from the
 * edition's headings. The builders start from ruleOnly() or receipt() and add lines, passing them
 * through copies() and the printer code helpers where needed. The order of those two steps decides
 * whether the codes surround both copies or each one.
 */
#include "page_headers.h"

#include <core/registry/editions.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

const QString serialLabel = u"Sl No.:"_s;

const core::ReportHeadings &headings(const HeaderInput &input)
{
    return core::edition(input.edition).reportHeadings;
}

// The text between the printer codes of on and off; plain in a file and the preview.
QString
between(const QString &on, const QString &text, const QString &off, const HeaderInput &input)
{
    // PrnCtrl is told whether the output goes to the printer, so one builder serves paper, file
    // and preview. Pad or centre the text before it comes here, or the codes would count as
    // columns.
    return core::PrnCtrl(on, input.toPrinter) + text + core::PrnCtrl(off, input.toPrinter);
}

QString emphasised(const QString &text, const HeaderInput &input)
{
    return between(u"EO"_s, text, u"EOF"_s, input);
}

QString condensed(const QString &text, const HeaderInput &input)
{
    return between(u"CO"_s, text, u"COF"_s, input);
}

// The copy and, on editions that print two copies side by side, the copy again after the gap.
QString copies(const QString &copy, const HeaderInput &input, int gap = 2)
{
    // With two copies, a line of 39 columns becomes 39 + 2 + 39 = 80.
    return headings(input).twoCopies ? copy + QString(gap, u' ') + copy : copy;
}

QString dateText(const QDate &date)
{
    return platform::clock::formatDate(date);
}

PageSetup ruleOnly(int width)
{
    // The header starts empty: the rule is kept for the document's use and is not printed as a
    // heading unless a builder adds it.
    return {width, QString(width, u'-'), {}};
}

// Rule, title and the serial number with the date: the small cash receipts.
PageSetup receipt(
    int width, const QString &title, const QString &serial, int serialWidth, const QString &date)
{
    PageSetup page = ruleOnly(width);
    // The serial and the date share one line of the full width. The laboratory bill, 40 wide with
    // 15 for the serial, leaves 25 for the date.
    page.header << page.rule << core::strCenter(title, width, false)
                << core::PadString(serial, serialWidth)
                       + core::StrAlign(date, width - serialWidth, u"R"_s);
    return page;
}

PageSetup outdoorBill(const HeaderInput &input)
{
    const core::ReportHeadings &edition = headings(input);
    PageSetup page = receipt(edition.outdoorBillWidth,
                             edition.outdoorBillTitle,
                             edition.outdoorBillSerialLabel + input.first,
                             edition.outdoorBillSerialWidth,
                             u"Date:"_s + input.second);
    // Added before the loop below, so that the closing rule is doubled along with the other lines.
    if (edition.receiptClosingRule)
        page.header << page.rule;
    // Only the heading lines are doubled; page.rule keeps the width of a single copy.
    for (QString &line : page.header)
        line = copies(line, input);
    return page;
}

PageSetup consultationBill(const HeaderInput &input)
{
    // The rule carries its printer codes inside it, so page.rule has them too when printing. The
    // lines are laid out wider than the 40 of the page: the title is centred in 66 columns, the
    // serial and date take 25 + 39 = 64.
    const QString rule = condensed(QString(40, u'-'), input);
    return {40,
            rule,
            {rule,
             emphasised(core::strCenter(u"Out Door Bill"_s, 66, false), input),
             condensed(core::PadString(serialLabel + input.first, 25)
                           + core::StrAlign(u"Date:"_s + dateText(input.today), 39, u"R"_s),
                       input),
             rule}};
}

PageSetup indoorBill(const HeaderInput &input)
{
    // The rule is condensed before it is copied, so each copy has its own pair of codes. The title
    // is not copied.
    const QString rule = condensed(QString(66, u'-'), input);
    return {66,
            rule,
            {copies(rule, input),
             emphasised(core::strCenter(headings(input).indoorBillTitle, 66, false), input)}};
}

PageSetup advanceReceipt(const HeaderInput &input)
{
    PageSetup page = ruleOnly(39);
    // Here the copies are made first and one pair of codes surrounds both.
    page.header << copies(page.rule, input)
                << emphasised(
                       copies(core::strCenter(headings(input).advanceReceiptTitle, 39, false),
                              input),
                       input);
    return page;
}

PageSetup labBill(const HeaderInput &input)
{
    PageSetup page =
        receipt(40, u"Lab. Bill"_s, serialLabel + input.first, 15, u"Date:"_s + input.second);
    if (headings(input).receiptClosingRule)
        page.header << page.rule;
    return page;
}

PageSetup dentalReceipt(const HeaderInput &input)
{
    PageSetup page = receipt(39,
                             headings(input).dentalReceiptTitle,
                             serialLabel + input.first,
                             15,
                             u"Date:"_s + input.second);
    if (headings(input).receiptClosingRule)
        page.header << page.rule;
    return page;
}

PageSetup finalBill(const HeaderInput &input)
{
    PageSetup page = ruleOnly(39);
    // 17 blanks and 22 columns of date make up the 39 of the page. The date is today's, not a text
    // handed in.
    const QString date =
        QString(17, u' ') + core::PadString(u"Date      :"_s + dateText(input.today), 22);
    page.header << copies(page.rule, input)
                << emphasised(copies(core::strCenter(u"Final Bill"_s, 39, false), input), input)
                << copies(date, input, 3);
    return page;
}

// Rule and an emphasised title.
HeaderEntry titled(int width, const QString &title)
{
    // Captures by value, because the returned function runs after titled() has ended and its title
    // parameter is gone.
    return [=](const HeaderInput &input) {
        PageSetup page = ruleOnly(width);
        page.header << page.rule << emphasised(core::strCenter(title, width, false), input);
        return page;
    };
}

HeaderEntry widthOnly(int width)
{
    return [=](const HeaderInput &) { return ruleOnly(width); };
}

} // namespace

QList<QPair<int, HeaderEntry>> documentHeaders()
{
    // The numbers are the keys by which a document finds its header, so each may stand here once.
    // The widthOnly entries set a width and a rule but print no heading.
    return {
        {1, consultationBill},
        {2, outdoorBill},
        {31, indoorBill},
        {32, advanceReceipt},
        {33, labBill},
        {52, finalBill},
        {170, widthOnly(65)},
        {201, widthOnly(40)},
        {206, titled(40, u"Refund"_s)},
        {211, dentalReceipt},
        {301, widthOnly(68)},
        {520, titled(78, u"Final Bill"_s)},
    };
}

} // namespace reports
