/*
 * Lays out the discharge ticket on one A4 page and sends it to the printer. PrintTicket reads the
 * stay first, and the paint callback then draws from what was read. Page carries the font and a
 * running height from one item to the next, so the order of the calls is the order on paper,
 * except for the line of timings, which is placed from the bottom edge.
 */
#include "discharge_ticket_print.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/print/printer.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>
#include <reports/patient/patient_documents.h>

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// Positions and lengths are in twips, the unit of the paper size given to the printer as well. At
// 20 to the point, a 10 point font is 200 units.
constexpr double twipsPerPoint = 20.0;
constexpr double pageWidth = 11906; // A4, twips
constexpr double pageHeight = 16838;
constexpr double left = 1000;
constexpr double middle = 4800;
constexpr double right = 8600;

// Draws down the page: every item ends its line; items of one line share its top.
class Page
{
public:
    explicit Page(QPainter &painter)
        : m_painter(painter)
    {
        m_font.setFamily(u"DejaVu Sans"_s);
        setSize(10);
    }

    // Points are set as pixels, which here are units of the page, so text keeps its proportion to
    // the positions. int() drops a fraction: 8.33 points give 166.
    void setSize(double points)
    {
        m_font.setPixelSize(int(points * twipsPerPoint));
        // QPainter keeps its own copy of the font, so it must be given again after a change of
        // m_font.
        m_painter.setFont(m_font);
    }
    void setBold(bool on)
    {
        m_font.setBold(on);
        m_painter.setFont(m_font);
    }
    void setUnderline(bool on)
    {
        m_font.setUnderline(on);
        m_painter.setFont(m_font);
    }
    double width(const QString &text) const
    {
        return QFontMetricsF(m_font).horizontalAdvance(text);
    }
    double lineHeight() const { return QFontMetricsF(m_font).height(); }

    void line(const QList<std::pair<double, QString>> &items)
    {
        const QFontMetricsF metrics(m_font);
        // drawText takes the baseline, so the ascent is added to m_y, the top of the line. The
        // height is added once, even when the texts are empty.
        for (const auto &[x, text] : items)
            m_painter.drawText(QPointF(x, m_y + metrics.ascent()), text);
        m_y += metrics.height();
    }
    // A text 1906 wide starts at (11906 - 1906) / 2 = 5000.
    void centred(const QString &text) { line({{(pageWidth - width(text)) / 2, text}}); }
    void empty() { m_y += lineHeight(); }
    void rule() { m_painter.drawLine(QPointF(left, m_y), QPointF(11000, m_y)); }
    void multiLine(const QString &text)
    {
        // Either kind of line break splits the text once. An empty text still gives one part and
        // so takes one line.
        const QStringList lines = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
        for (const auto &part : lines)
            line({{left, part}});
    }
    void at(double y) { m_y = y; }

private:
    QPainter &m_painter;
    QFont m_font;
    double m_y = 0;
};

// Leaves the font plain and at addressPoints, so the caller sets its own size before it goes on.
void letterHead(Page &page, const core::TicketHead &head)
{
    page.setSize(20);
    page.setBold(true);
    page.centred(head.hospital);
    page.setBold(false);
    page.setSize(head.addressPoints);
    if (!head.subtitle.isEmpty())
        page.centred(head.subtitle);
    page.centred(head.address);
    page.centred(u"Ph.: "_s + head.phones.join(u", "_s));
    page.centred(u"email: "_s + head.email);
}

void drawTicket(QPainter &painter, const reports::DischargeParticulars &p)
{
    Page page(painter);
    letterHead(page, core::currentEdition().ticketHead);
    page.empty();
    page.setSize(16);
    page.setBold(true);
    page.setUnderline(true);
    page.centred(u"DISCHARGE TICKET"_s);
    // Bold is not turned off with the underline: the particulars below stay bold until the first
    // section's text.
    page.setUnderline(false);
    page.setSize(10);
    page.empty();
    page.line({{left, u"Reg No."_s}, {middle, u"Bed No."_s}, {right, u"Wt-"_s}});
    page.line({{left, p.regNo}, {middle, p.bed}, {right, u"Hc-"_s}});
    const auto ruled = [&page] {
        page.empty();
        page.rule();
        page.empty();
    };
    ruled();
    page.line({{left, u"Name:"_s + p.patient.name},
               {middle, u"Age:"_s + p.patient.age + u' ' + p.patient.agePeriod},
               {right, u"Sex:"_s + p.patient.sex}});
    // Measured in the bold 10 point font now set, so address, pin and phone start under the name.
    const double indent = left + page.width(u"Name:"_s);
    page.line({{left, u"Add:"_s}, {indent, p.patient.add1}});
    page.line({{indent, p.patient.add2}});
    page.line({{indent, p.patient.add3}});
    for (const auto &[label, value] :
         {std::pair(u"Pin:"_s, p.patient.pin), std::pair(u"Ph.:"_s, p.patient.phone)}) {
        // A blank value drops its label too but keeps the height of the line, so what follows
        // stays in place.
        if (value.trimmed().isEmpty())
            page.empty();
        else
            page.line({{left, label}, {indent, value}});
    }
    ruled();
    page.line({{left, u"DOA"_s}, {middle, u"DOO"_s}, {right, u"DOD"_s}});
    page.line({{left, p.admitted}, {right, p.discharged}});
    ruled();
    page.line({{left, u"Diagnosis: "_s}, {(pageWidth - page.width(p.provDiag)) / 2, p.provDiag}});
    page.empty();
    page.line({{left, u"Consultant: "_s + p.consultant}});
    page.line({{left, u"Ref. By: "_s + p.referredBy}});
    ruled();
    const std::pair<QString, QString> sections[] = {
        {u"CASE SUMMARY"_s, p.caseSummary},
        {u"TREATMENT GIVEN"_s, p.treatmentGiven},
        {u"INVESTIGATION"_s, p.investigation},
        {u"CONDITION DISCHARGE"_s, p.conditionDischarge},
        {u"TREATMENT ADVISED"_s, p.treatmentAdvised},
    };
    // A section with an empty text still prints its heading, followed by two blank lines.
    for (const auto &[heading, text] : sections) {
        page.setBold(true);
        page.setUnderline(true);
        page.line({{left, heading}});
        page.setBold(false);
        page.setUnderline(false);
        page.multiLine(text);
        page.empty();
    }
    page.empty();
    page.line({{2500, u"Signature"_s}, {7200, u"Signature"_s}});
    page.line({{2000, u"(Resident Doctor)"_s}, {7000, u"(Consultant)"_s}});
    const QString timing = core::currentEdition().ticketHead.timing;
    // Four line heights of the 10 point font above the bottom edge, wherever the sections ended.
    page.at(pageHeight - 4 * page.lineHeight());
    page.centred(timing);
}

} // namespace

void PrintTicket(const QString &patientCode)
{
    ui::guard(u"PrintTicket"_s, [&] {
        const auto stay =
            reports::dischargeParticulars(db::connection(), patientCode, core::globals().gdtmToday);
        print::PagedDocument document;
        document.name = u"Discharge Ticket"_s;
        document.paper = QSizeF(pageWidth, pageHeight);
        document.pageCount = 1;
        // The callback holds stay by reference, so the painting has to be finished when printPages
        // returns.
        document.paintPage = [&](QPainter &painter, int) { drawTicket(painter, stay); };
        print::printer().printPages(document);
    });
}

} // namespace indoor
