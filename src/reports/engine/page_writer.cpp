/*
 * Hands a report's lines to its channel and breaks the pages on the raw printer. The page is set
 * first, as the headers take their width and lines from it; headers and rows then go through
 * PrintLine, which moves one line count on and calls EjectPage when the count reaches the page
 * length. EjectPage writes its blanks straight to the channel, so feeding cannot start another
 * break.
 */
#include "page_writer.h"

#include "output_channel.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

constexpr int widestPlainPage = 45;

} // namespace

QString reverseFeedLine()
{
    return QChar(27) + u"j20"_s + QChar(24);
}

CompanyBlock CompanyBlock::fromGlobals()
{
    const auto &g = core::globals();
    return {g.gstrCName, g.gstrAddress1, g.gstrAddress2, g.gstrAddress3, g.gstrPhone1};
}

PageWriter::PageWriter(OutputChannel &channel, const WriterSettings &settings)
    : m_channel(channel)
    , m_rules(pageRules(settings.edition))
    , m_edition(settings.edition)
    , m_company(settings.company)
{
    m_state.pageLength = settings.pageLength;
    m_state.repeatHeader = settings.repeatHeader;
}

bool PageWriter::toPrinter() const
{
    return m_channel.toPrinter();
}

void PageWriter::PrintLine(const QString &text)
{
    ++m_state.lineCount;
    // The line is counted before the test: with a length of 55, the 55th line first ends the page
    // and is then written on the next one, below the repeated header.
    if (m_state.lineCount >= m_state.pageLength && !m_repeating) {
        EjectPage();
        if (toPrinter() && m_state.repeatHeader) {
            // The repeated lines are counted on the new page but never break it again.
            m_repeating = true;
            ReportHeader();
            PrintPageHeader();
            m_repeating = false;
        }
    }
    // The width of the page decides, not the length of this text, so short lines on a wide page
    // are treated like the long ones.
    if (m_rules.condensesWideLines && m_state.page.width > widestPlainPage) {
        const bool printer = toPrinter();
        m_channel.writeLine(core::PrnCtrl(u"CO"_s, printer) + text
                            + core::PrnCtrl(u"COF"_s, printer));
    } else {
        m_channel.writeLine(text);
    }
}

void PageWriter::writeDirect(const QString &text)
{
    ++m_state.lineCount;
    m_channel.writeLine(text);
}

QString PageWriter::emphasised(const QString &text) const
{
    if (!m_rules.companyBlock.emphasis)
        return text;
    const bool printer = toPrinter();
    return core::PrnCtrl(u"EO"_s, printer) + text + core::PrnCtrl(u"EOF"_s, printer);
}

void PageWriter::ReportHeader()
{
    ReportHeader(m_company);
}

void PageWriter::ReportHeader(const CompanyBlock &company)
{
    const CompanyBlockRule &block = m_rules.companyBlock;
    const int width = m_state.page.width;
    // A page of 80 columns on the raw printer gives 48.8, rounded to 49; up to 45 columns, or off
    // the printer, narrow equals the full width.
    const int narrow =
        width > widestPlainPage && toPrinter() ? int(core::roundHalfEven(width * 0.61)) : width;
    PrintLine(QString());
    if (block.phoneLine && !core::trimBlanks(company.phone).isEmpty())
        PrintLine(core::StrAlign(u"Ph.: "_s + company.phone, width, u"R"_s));
    PrintLine(emphasised(core::strCenter(company.name, block.narrowName ? narrow : width, false)));
    if (block.addressLines) {
        for (const QString &line : {company.address1, company.address2, company.address3}) {
            if (!core::trimBlanks(line).isEmpty())
                PrintLine(core::strCenter(line, width, true));
        }
    }
    if (block.time != CompanyBlockRule::Time::None) {
        const QString time = u"Time:"_s + platform::clock::now().time().toString(u"HH:mm"_s);
        const int timeWidth = block.time == CompanyBlockRule::Time::Narrow ? narrow : width;
        PrintLine(emphasised(core::StrAlign(time, timeWidth, u"R"_s)));
    }
}

void PageWriter::PrintPageHeader()
{
    // Page numbers rise here and not in EjectPage, so a break without a repeated header leaves the
    // number as it was.
    ++m_state.pageNo;
    for (const QString &line : std::as_const(m_state.page.header)) {
        if (!line.isEmpty())
            PrintLine(line);
    }
}

void PageWriter::writeBlank()
{
    m_channel.writeLine(QString());
}

void PageWriter::EjectPage()
{
    // Off the raw printer the count is not set back and goes on past the page length.
    if (!toPrinter())
        return;
    if (m_state.lineCount == 0 && m_rules.feedsShortPageOnEmpty) {
        for (int i = 0; i < 9; ++i)
            writeBlank();
    } else {
        while (m_state.lineCount < m_state.pageLength) {
            ++m_state.lineCount;
            writeBlank();
        }
    }
    // A count already past the length, as setLineCount can leave it, gets no margin.
    if (m_state.lineCount == m_state.pageLength) {
        int margin = 0;
        if (m_state.pageLength == 35)
            margin = 1;
        else if (m_state.pageLength > 50)
            margin = m_rules.bottomMargin;
        for (int i = 0; i < margin; ++i)
            writeBlank();
    }
    m_state.lineCount = 0;
}

void PageWriter::ReverseFeed(int &count)
{
    if (count == 0)
        count = m_rules.reverseFeedLines;
    const QString feed = reverseFeedLine();
    for (int i = 0; i < count; ++i) {
        PrintLine(feed);
        // Set back after each feed, so a long series does not add up to a page break.
        m_state.lineCount = 0;
    }
}

} // namespace reports
