/*
 * Builds the text pieces and printer lines the documents share. The column helpers are plain
 * functions over strings, with right() under the number columns, while layouts(), twoCopies(),
 * feedBack() and twoCopyNames() work on the page writer and take the edition, page width or
 * company block from it. Codes reads the writer's channel once, when it is made, and turns code
 * names into printer codes for it.
 */
#include "document_text.h"

#include <core/registry/editions.h>
#include <core/text/amount_words.h>
#include <core/text/conversions.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports::doc {

QString pad(const QString &text, int width)
{
    return core::PadString(text, width);
}

QString right(const QString &text, int width)
{
    // At width 8, "125.50" gets two blanks in front; at width 4 it comes back whole and pushes the
    // rest of the line along.
    return text.size() >= width ? text : blanks(width - int(text.size())) + text;
}

QString centred(const QString &text, int width, bool keepBlanks)
{
    return core::strCenter(text, width, keepBlanks);
}

QString amount(core::Money value, int width)
{
    return right(value.toFixed2(), width);
}

QString whole(core::Money value, int width)
{
    return right(core::formatWhole(value.toDouble()), width);
}

QString whole(qint64 value, int width)
{
    return right(QString::number(value), width);
}

QString blanks(int count)
{
    // A negative count gives an empty text, so callers may subtract widths without checking.
    return QString(qMax(count, 0), u' ');
}

QString dashes(int count)
{
    return QString(qMax(count, 0), u'-');
}

QString joinedDate(const QString &day, const QString &month, const QString &year)
{
    return day + u'/' + month + u'/' + year;
}

QString satisfactionRemark()
{
    return u"Patient's Satisfaction is our aim."_s;
}

QString inWords(core::Money value)
{
    return u"(In words) Rupees "_s + core::NumberToWords(value) + u" Only"_s;
}

const core::DocumentLayouts &layouts(const PageWriter &writer)
{
    return core::edition(writer.edition()).documents;
}

bool twoCopies(const PageWriter &writer)
{
    return core::edition(writer.edition()).reportHeadings.twoCopies;
}

QString twice(const QString &left, const QString &right)
{
    return left + u"  "_s + right;
}

QString twice(const QString &copy)
{
    return twice(copy, copy);
}

void feedBack(PageWriter &writer, core::DocumentLayouts::Feed feed)
{
    if (feed == core::DocumentLayouts::Feed::None)
        return;
    int count = 0;
    writer.ReverseFeed(count);
    if (feed == core::DocumentLayouts::Feed::BackAndBlank)
        writer.PrintLine(QString());
}

void twoCopyNames(PageWriter &writer)
{
    const Codes codes(writer);
    const int width = writer.pageWidth();
    const CompanyBlock &company = writer.company();
    // The name is centred before the codes go round it, so the codes do not count towards the
    // width.
    writer.PrintLine(codes.around(u"EO"_s, twice(centred(company.name, width)), u"EOF"_s));
    for (const QString &line : {company.address1, company.address2, company.address3}) {
        // A blank address line is skipped, not printed empty, so the heading can be one to four
        // lines high.
        if (!core::trimBlanks(line).isEmpty())
            writer.PrintLine(twice(centred(line, width, true)));
    }
}

Codes::Codes(const PageWriter &writer)
    : m_printer(writer.toPrinter())
{}

QString Codes::operator()(const QString &code) const
{
    return core::PrnCtrl(code, m_printer);
}

QString Codes::around(const QString &on, const QString &text, const QString &off) const
{
    return (*this)(on) + text + (*this)(off);
}

} // namespace reports::doc
