#include "page_headers.h"

#include <core/registry/editions.h>
#include <core/text/text_format.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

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
    const Piece sno = right(3, u"SNo"_s);
    const Piece date = left(10, u"Date"_s);
    const Piece amount = right(12, u"Amount"_s);
    return {
        {7, 86, u"Consultant's Fees Collection (Detail)"_s, range, {left(3, u"Sl."_s), left(6, u"P. No."_s), date, left(50, u"Patient"_s), right(12, u"Fees"_s)}},
        {8, 60, u"Consultant's Fees Collection (Summary)"_s, range, {left(3, u"Sl."_s), left(45, u"Doctor"_s), right(9, u"Fees"_s)}},
        {11, 80, u"Doctor's Commission - Out Door (Detail)"_s, range, {sno, date, right(6, u"P. No."_s), left(45, u"Patient"_s), right(12, u"Fees"_s)}, false},
        {12, 80, u"Doctor's Commission - Procedure (detail)"_s, range, {sno, right(6, u"P. No."_s), date, left(45, u"Patient"_s), right(12, u"Fees"_s)}, false},
        {17, 80, u"Doctor's Commission - Out Door (Summary)"_s, range, {sno, left(44, u"Doctor"_s), right(12, u"Fees"_s), right(5, u"Com.%"_s), right(12, u"Commission"_s)}, false},
        {18, 80, u"Doctor's Commission - Procedure (summary)"_s, range, {sno, left(44, u"Doctor"_s), right(12, u"Fees"_s), right(5, u"Com.%"_s), right(12, u"Commission"_s)}, false},
        {29, 86, u"Procedure Wise Fees Collection (Detail)"_s, range, {left(3, u"Sl."_s), left(6, u"P. No."_s), date, left(50, u"Patient"_s), right(12, u"Fees"_s)}},
        {35, 86, u"Doctor's Visit Fees Collection (Detail)"_s, range, {left(3, u"Sl."_s), left(6, u"Bill No."_s), date, left(9, u"Bed"_s), left(40, u"Patient"_s), right(12, u"Fees Amount"_s)}},
        {36, 111, u"Diagnostic Wise Collection (Detail)"_s, range, {left(4, u"Sl."_s), left(4, u"BillNo"_s), date, left(35, u"Patient"_s), left(40, u"Investigation"_s), amount}},
        {57, 42, u"Consolidated Income(Summary)"_s, range, {sno, left(25, u"Particular"_s), amount}},
        {58, 42, u"Consolidated User Coll.(Summary)"_s, day, {sno, left(25, u"Particular"_s), amount}},
        {59, 80, u"Doctor's Total Collection(summary)"_s, range, {sno, left(42, u"Doctor"_s), right(10, u"Visit"_s), right(10, u"Commission"_s), right(10, u"Total"_s)}},
        {63, 68, u"Doctor's Commission - Indoor(summary)"_s, range, {sno, left(50, u"Doctor"_s), amount}},
        {64, 80, u"Doctor's Commission - Indoor(Detail)"_s, range, {sno, right(40, u"Patient"_s), right(10, u"IPD No."_s), right(10, u"Disc. Date"_s), amount}},
        {102, 101, u"Disease Wise Analysis"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(35, u"Address"_s), left(7, u"Sex"_s)}},
        {103, 121, u"Age Wise Analysis"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(30, u"Address"_s), left(25, u"Disease"_s), left(7, u"Sex"_s)}},
        {104, 126, u"Sex Wise Analysis"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(35, u"Address"_s), left(30, u"Disease"_s)}},
        {105, 96, u"Address Wise Analysis"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(30, u"Disease"_s), left(7, u"Sex"_s)}},
        {158, 42, u"Consolidated Collection"_s, range, {sno, left(25, u"Particular"_s), amount}},
        {208, 59, u"Diagnostic Wise Collection (Summary)"_s, range, {left(4, u"Sl."_s), left(40, u"Diagnostic Center"_s), amount}},
    };
}
// clang-format on

HeaderEntry periodEntry(const PeriodEntry &row)
{
    return periodHeading(row.width, row.title, row.period, row.heads, row.lastBar);
}

} // namespace

HeaderEntry billAndLinesHeader(const QString &title)
{
    const QString bills = headLine({right(3, u"SNo"_s),
                                    right(10, u"Bill No"_s),
                                    left(10, u"Date"_s),
                                    left(40, u"Patient Name"_s)});
    const QString lines =
        headLine({blankPiece(3), left(49, u"Description"_s), right(12, u"Amount"_s)});
    return [=](const HeaderInput &input) {
        PageSetup page = periodHeader(67, title, Period::FirstToSecond, bills, input);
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
    const QString indent = headLine({blankPiece(3), blankPiece(6)});
    page.header.removeLast(); // the rule comes after the procedure heads
    page.header << indent + QString(81, u'-')
                << indent + headLine({left(65, u"Procedure"_s), right(12, u"Fees"_s)}, false)
                << page.rule;
    return page;
}

// The free patient categories, each a column of the edition's own day reports.
int freeCategories(const QSqlDatabase &conn)
{
    auto query = db::run(conn, u"SELECT COUNT(*) FROM OutDoorCategory WHERE Free <> 0"_s);
    return query.next() ? query.value(0).toInt() : 0;
}

// One line: the title over a width of a column per free category, 67 at the least.
PageSetup categoryColumns(const QString &title, const HeaderInput &input)
{
    const int width = std::max(freeCategories(input.db) * 11 + 22 + 1, 67);
    return {width, QString(width, u'-'), {core::strCenter(title, width, false)}};
}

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

PageSetup unitWiseIpd(const HeaderInput &input)
{
    if (!unitLayouts(input))
        return {};
    constexpr int width = 51;
    const QString rule(width, u'-');
    QString period;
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

HeaderEntry periodHeading(
    int width, const QString &title, Period period, const QList<Piece> &heads, bool lastBar)
{
    const QString headText = headLine(heads, lastBar);
    return [=](const HeaderInput &input) {
        return periodHeader(width, title, period, headText, input);
    };
}

QList<QPair<int, HeaderEntry>> pageHeaderTable()
{
    QList<QPair<int, HeaderEntry>> headers;
    for (const PeriodEntry &row : periodEntries())
        headers.append({row.number, periodEntry(row)});
    headers += specialEntries();
    return headers;
}

} // namespace reports
