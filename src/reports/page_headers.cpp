/*
 * Builds the page headers of the text reports: the page width, the rule and the lines that stand
 * above the rows. A builder returns a HeaderEntry, a callable that turns a HeaderInput (period
 * texts, edition, database connection) into a PageSetup. What depends on the edition or the
 * database is therefore decided when the entry is called, while periodHeading and
 * billAndLinesHeader lay out their column heads once, when the entry is made. Piece widths and
 * bars have to add up to the page width, and nothing here compares them.
 */
#include "page_headers.h"

#include "list_store.h"

#include <core/registry/editions.h>
#include <core/text/text_format.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// A report with the five-line header: title, period, rule, column heads, rule.
struct PeriodEntry
{
    int number = 0;
    int width = 0;
    QString title;
    Period period = Period::FirstToSecond;
    QList<Piece> heads;
    bool lastBar = true; // a bar after the last column head
};

constexpr auto range = Period::FirstToSecond;
constexpr auto day = Period::First;

// clang-format off
QList<PeriodEntry> periodEntries()
{
    return {};
}
// clang-format on

HeaderEntry periodEntry(const PeriodEntry &row)
{
    return periodHeading(row.width, row.title, row.period, row.heads, row.lastBar);
}

} // namespace

// Both head lines have to fill the 67 places, each piece being followed by a bar: 3 + 10 + 10 + 40
// and 4 bars for the bill, 3 + 49 + 12 and 3 bars for its lines.
HeaderEntry billAndLinesHeader(const QString &title)
{
    const QString bills = headLine({right(3, u"SNo"_s),
                                    right(10, u"Bill No"_s),
                                    left(10, u"Date"_s),
                                    left(40, u"Patient Name"_s)});
    const QString lines =
        headLine({blankPiece(3), left(49, u"Description"_s), right(12, u"Amount"_s)});
    // The texts are captured by value because the entry is called after this function has
    // returned.
    return [=](const HeaderInput &input) {
        PageSetup page = periodHeader(67, title, Period::FirstToSecond, bills, input);
        // The header from periodHeader already ends on a rule, so the lines' heads follow it
        // directly and only the closing rule is added.
        page.header << lines << page.rule;
        return page;
    };
}

namespace {

PageSetup procedureDetail(const HeaderInput &input)
{
    const QString heads = headLine({right(3, u"SNo"_s),
                                    right(6, u"P. No."_s),
                                    left(40, u"Patient"_s),
                                    left(20, u"Coll. By"_s),
                                    left(40, u"Ref. By"_s)},
                                   false);
    PageSetup page = periodHeader(112,
                                  u"Day Wise Fees Collection - Procedure (Detail)"_s,
                                  Period::FirstToSecond,
                                  heads,
                                  input);
    // Blank pieces as wide as the first two columns, 3 and 6, with their separators shift the
    // procedure heads 11 places to the right, so that they start under Patient.
    const QString indent = headLine({blankPiece(3), blankPiece(6)});
    page.header.removeLast(); // the rule comes after the procedure heads
    page.header << indent + QString(81, u'-')
                << indent + headLine({left(65, u"Procedure"_s), right(12, u"Fees"_s)}, false)
                << page.rule;
    return page;
}

// One line: the title over a width of a column per free category (each a column of the
// edition's own day reports), 67 at the least.
PageSetup categoryColumns(const QString &title, const HeaderInput &input)
{
    // Each category takes 11 places and 23 are fixed: 4 categories give exactly 67, 5 give 78. The
    // count is read through the input's connection, so the width is not known before the entry is
    // called.
    const int width = std::max(freeCategoryCount(input.db) * 11 + 22 + 1, 67);
    return {width, QString(width, u'-'), {core::strCenter(title, width, false)}};
}

// The edition is the one carried by the input, so the same entry can serve different editions.
bool unitLayouts(const HeaderInput &input)
{
    return core::edition(input.edition).reportHeadings.unitReportLayouts;
}

} // namespace

HeaderEntry procedureDetailHeader()
{
    return procedureDetail;
}

namespace {

// The unit layout gets a single centred title line, without period or column heads. The other
// layout gets the five-line header, where 3 + 10 + 16 and 3 bars make the 32.
PageSetup outdoorSummary(const HeaderInput &input)
{
    if (unitLayouts(input))
        return categoryColumns(u"Daily OPD Report"_s, input);
    return periodHeader(32,
                        u"Day Wise Coll.-Out Door. (Sum.)"_s,
                        Period::FirstToSecond,
                        headLine({right(3, u"SNo"_s), left(10, u"Date"_s), right(16, u"Fees"_s)}),
                        input);
}

// The edition decides both the columns and the page width, 125 or 132, so the rows printed below
// have to follow the same choice. In the unit layout the pieces take 119 places and their 6 bars
// the rest.
PageSetup indoorRegister(const HeaderInput &input)
{
    if (unitLayouts(input)) {
        return periodHeader(125,
                            u"Indoor Register"_s,
                            Period::FirstToSecond,
                            headLine({left(7, u"IPD/OPD"_s),
                                      left(5, u"Ward"_s),
                                      left(45, u"Patient/F Name"_s),
                                      left(45, u"Address"_s),
                                      left(7, u"Gen"_s),
                                      left(10, u"DOA/TOA"_s)}),
                            input);
    }
    return periodHeader(132,
                        u"Day Wise Indoor Register"_s,
                        Period::FirstToSecond,
                        headLine({right(3, u"SNo"_s),
                                  right(5, u"SN"_s),
                                  left(35, u"Patient"_s),
                                  left(10, u"Age"_s),
                                  left(35, u"Address"_s),
                                  left(30, u"Disease"_s),
                                  right(7, u"Amount"_s)},
                                 false),
                        input);
}

PageSetup dailyIpd(const HeaderInput &input)
{
    return unitLayouts(input) ? categoryColumns(u"Daily IPD Report"_s, input) : PageSetup{};
}

// Lays out its own lines, since a band of group heads stands between the period and the column
// heads.
PageSetup unitWiseIpd(const HeaderInput &input)
{
    if (!unitLayouts(input))
        return {};
    // The column heads fill this width as 1 + 11 + 18 + 3 + 18: the opening bar, Unit, the three
    // sexes, the gap and the three sexes again, each piece with its separator.
    constexpr int width = 51;
    const QString rule(width, u'-');
    QString period;
    // The period line is empty when the first text is blank, even if the second is given;
    // otherwise it holds the first text alone or both joined by TO. An empty line still stays in
    // the list, so the header keeps its seven lines.
    if (!core::trimBlanks(input.first).isEmpty()) {
        period = input.first;
        if (!core::trimBlanks(input.second).isEmpty())
            period += u" TO "_s + input.second;
        period = core::PadString(core::strCenter(period, width, false), width);
    }
    const QString sexes = headLine({centred(5, u"M"_s), centred(5, u"F"_s), centred(5, u"T"_s)});
    return {width,
            rule,
            {core::strCenter(u"Unit Wise IPD Report"_s, width, false),
             period,
             QString(11, u' ') + QString(40, u'-'),
             QString(11, u' ') + u'|'
                 + headLine({left(18, u"Through OPD"_s), left(19, u"Through Evening"_s)}),
             rule,
             u'|' + headLine({left(10, u"Unit"_s)}) + sexes + headLine({blankPiece(2)}) + sexes,
             rule}};
}

// The pending numbers whose headers are built by hand: none left.
QList<QPair<int, HeaderEntry>> specialEntries()
{
    return {};
}

} // namespace

// The function itself is the entry, so the edition is looked up at each call and not here.
HeaderEntry outdoorSummaryHeader()
{
    return outdoorSummary;
}

HeaderEntry dailyIpdHeader()
{
    return dailyIpd;
}

HeaderEntry unitWiseIpdHeader()
{
    return unitWiseIpd;
}

HeaderEntry indoorRegisterHeader()
{
    return indoorRegister;
}

// Nothing is taken from the input, so neither the period nor the edition changes this header. The
// bar put before the heads counts towards the width: 1 + 112 for the pieces + 8 bars = 121.
HeaderEntry indoorBillDetailHeader()
{
    return [](const HeaderInput &) {
        return listHeader(121,
                          u"Day Wise Bill - (Detail)"_s,
                          u"|"_s
                              + headLine({right(4, u"SNo"_s),
                                          left(8, u"R. No."_s),
                                          left(40, u"Patient"_s),
                                          right(12, u"Reg. Amount"_s),
                                          right(12, u"Bed Amount"_s),
                                          right(12, u"OT Amount"_s),
                                          right(12, u"Other Amount"_s),
                                          right(12, u"Total Amount"_s)}));
    };
}

// Only the period waits for the input; the heads are already finished text. With lastBar false the
// heads come out one place shorter, which the width has to allow for.
HeaderEntry periodHeading(
    int width, const QString &title, Period period, const QList<Piece> &heads, bool lastBar)
{
    const QString headText = headLine(heads, lastBar);
    return [=](const HeaderInput &input) {
        return periodHeader(width, title, period, headText, input);
    };
}

// Plain entries come first, then the hand-built ones. A number given in both would appear twice,
// since nothing here merges them; with both sources empty the result is an empty list.
QList<QPair<int, HeaderEntry>> pageHeaderTable()
{
    QList<QPair<int, HeaderEntry>> headers;
    for (const PeriodEntry &row : periodEntries())
        headers.append({row.number, periodEntry(row)});
    headers += specialEntries();
    return headers;
}

} // namespace reports
