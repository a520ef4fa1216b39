#pragma once

#include "page_rules.h"

#include <QString>
#include <QStringList>

namespace reports {

class OutputChannel;

// The page of a report: its width in columns, its rule and the header lines printed at the top
// of every page (an empty line is skipped, a line of blanks is printed).
struct PageSetup
{
    int width = 0;
    QString rule;
    QStringList header;
};

// The hospital's name block as start-up read it.
struct CompanyBlock
{
    QString name;
    QString address1;
    QString address2;
    QString address3;
    QString phone;

    static CompanyBlock fromGlobals();
};

struct WriterSettings
{
    int edition = 0;
    int pageLength = 55;
    bool repeatHeader = true; // reports repeat the company block and header after a break
    CompanyBlock company;
};

// The state of one run. Nothing carries over from one run to the next: a report whose number
// has no page header starts from width 0 and no rule, not from the report printed before.
struct ReportState
{
    PageSetup page;
    int pageLength = 55;
    qint64 lineCount = 0;
    int pageNo = 0;
    bool repeatHeader = true;
    bool printed = false;
};

// The line that feeds the paper of the dot-matrix printer back.
QString reverseFeedLine();

// Writes the lines of one run to its channel and breaks pages on the raw printer: the page is
// counted line by line, fed to its end with the bottom margin, and on a report the company
// block and page header come back at the top of the next page. A file or the preview gets the
// lines without breaks or printer codes. A line that cannot be written throws OutputError.
class PageWriter
{
public:
    PageWriter(OutputChannel &channel, const WriterSettings &settings);

    void setPage(const PageSetup &page) { m_state.page = page; }
    const ReportState &state() const { return m_state; }
    int pageWidth() const { return m_state.page.width; }
    const QString &rule() const { return m_state.page.rule; }
    int edition() const { return m_edition; }
    const CompanyBlock &company() const { return m_company; }
    bool toPrinter() const;

    void setPrinted() { m_state.printed = true; }
    bool printed() const { return m_state.printed; }
    // Documents that place their lines themselves set the count.
    void setLineCount(qint64 count) { m_state.lineCount = count; }
    // Writes the line as it stands and counts it: no page break, no condensed print.
    void writeDirect(const QString &text);

    // Counts the line, breaks the page when it is full, then writes the line (condensed on
    // the raw printer when the page is wider than 45 columns, where the edition condenses).
    void PrintLine(const QString &text);
    // The company block of the edition.
    void ReportHeader();
    // The company block of the edition with another block's texts; later pages show the
    // writer's own.
    void ReportHeader(const CompanyBlock &company);
    // The non-empty header lines of the page.
    void PrintPageHeader();
    // Raw printer only: blank lines to the end of the page, the bottom margin, a new count.
    void EjectPage();
    // Sends reverse-feed lines; 0 asks for the edition's default, which is stored back.
    void ReverseFeed(int &count);

private:
    void writeBlank();
    QString emphasised(const QString &text) const;

    OutputChannel &m_channel;
    PageRules m_rules;
    int m_edition;
    CompanyBlock m_company;
    ReportState m_state;
    bool m_repeating = false;
};

} // namespace reports
