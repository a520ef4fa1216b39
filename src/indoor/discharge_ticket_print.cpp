/*
 * Prints a stay's discharge ticket on a single A4 page. PrintTicket reads the stay and the
 * ticket's texts first, so a missing record stops it before the printer is called, and then hands
 * over a callback that draws from those values. Drawing runs through a page object that keeps the
 * current font and height, so the order of the calls is the layout. Positions and font sizes are
 * in twips.
 */
#include "discharge_ticket_print.h"

#include "ticket_store.h"

#include <core/data/lookups.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

constexpr double twipsPerPoint = 20.0;
constexpr double pageWidth = 11906; // A4, twips
constexpr double pageHeight = 16838;
// Left edges of the ticket's three columns, in twips from the paper's edge.
constexpr double left = 1000;
constexpr double middle = 4800;
constexpr double right = 8600;

// What the ticket prints of the stay.
struct Particulars
{
    QString regNo, bed, name, age, agePeriod, sex, add1, add2, add3, pin, phone;
    QString admitted, discharged, provDiag, consultant, referredBy;
};

// Turns the stay's row into text ready to print, with the codes of the bed and the doctors
// replaced by what their tables hold. A missing stay throws, so no ticket is drawn from empty
// particulars.
Particulars particulars(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db, u"SELECT * FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!row.next())
        throw db::Error(0, QCoreApplication::translate("indoor", "The stay is not stored."));
    const auto text = [&row](const QString &column) { return db::text(row, column); };
    const auto name = [&db](const QString &table, const QString &code) {
        return core::searchInConnection(table, db, u"Code"_s, code, u"Name"_s).toString();
    };
    Particulars p;
    p.regNo = text(u"RegNo"_s);
    p.bed = core::searchInConnection(u"Bed"_s, db, u"Code"_s, text(u"Bed"_s), u"ShortName"_s)
                .toString();
    p.name = text(u"Name"_s);
    p.age = row.value(u"Age"_s).toString().trimmed();
    p.agePeriod = text(u"AgePeriod"_s);
    p.sex = text(u"Sex"_s);
    p.add1 = text(u"Add1"_s);
    p.add2 = text(u"Add2"_s);
    p.add3 = text(u"Add3"_s);
    p.pin = text(u"Pin"_s);
    p.phone = text(u"Phone"_s);
    p.admitted =
        text(u"DateAdmDate"_s) + u'/' + text(u"DateAdmMonth"_s) + u'/' + text(u"DateAdmYear"_s);
    const QString discParts =
        text(u"DateDiscDate"_s) + text(u"DateDiscMonth"_s) + text(u"DateDiscYear"_s);
    // Today's date stands in when all three parts are blank. With any part filled the parts print
    // as stored, so day 05, no month and year 2024 give 05//2024.
    p.discharged = discParts.trimmed().isEmpty()
                       ? core::globals().gdtmToday.toString(u"dd/MM/yyyy"_s)
                       : text(u"DateDiscDate"_s) + u'/' + text(u"DateDiscMonth"_s) + u'/'
                             + text(u"DateDiscYear"_s);
    p.provDiag = text(u"ProvDiag"_s);
    p.consultant = name(u"Doctor"_s, text(u"Consultant"_s));
    p.referredBy = name(u"Doctor"_s, text(u"RefCode"_s));
    return p;
}

// Draws down the page: every item ends its line; items of one line share its top.
class Page
{
public:
    // The painter is held by reference and must outlive the page. Setting the size here also hands
    // the painter its first font.
    explicit Page(QPainter &painter)
        : m_painter(painter)
    {
        m_font.setFamily(u"DejaVu Sans"_s);
        setSize(10);
    }

    void setSize(double points)
    {
        // The painter works in twips, so the pixel size is one too: 10 points become 200.
        m_font.setPixelSize(int(points * twipsPerPoint));
        // QPainter keeps its own copy of the font, so each change must be handed over again;
        // otherwise width and line would measure one font and draw in another.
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
    // Measures in the font set at the moment, so size and bold must be set before the call.
    double width(const QString &text) const
    {
        return QFontMetricsF(m_font).horizontalAdvance(text);
    }
    double lineHeight() const { return QFontMetricsF(m_font).height(); }

    void line(const QList<std::pair<double, QString>> &items)
    {
        const QFontMetricsF metrics(m_font);
        for (const auto &[x, text] : items)
            m_painter.drawText(QPointF(x, m_y + metrics.ascent()), text);
        // Text is placed by its baseline, hence the ascent added above to make m_y the line's top.
        // The height moves once, after all items, which keeps them on one line.
        m_y += metrics.height();
    }
    // A text 2000 twips wide starts at (11906 - 2000) / 2 = 4953.
    void centred(const QString &text) { line({{(pageWidth - width(text)) / 2, text}}); }
    void empty() { m_y += lineHeight(); }
    // Leaves the height where it is, so the caller must add space before the next text.
    void rule() { m_painter.drawLine(QPointF(left, m_y), QPointF(11000, m_y)); }
    void multiLine(const QString &text)
    {
        // Windows line ends are folded first, or a carriage return would stay at the end of each
        // part. An empty text still takes up one line, since split returns one empty part.
        const QStringList lines = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
        for (const auto &part : lines)
            line({{left, part}});
    }
    // Jumps to a height from the top of the page, whatever has been drawn so far.
    void at(double y) { m_y = y; }

private:
    QPainter &m_painter;
    QFont m_font;
    double m_y = 0;
};

// Leaves the font at the address size and not bold, so the caller sets its own size next.
void letterHead(Page &page, const core::TicketHead &head)
{
    const auto &globals = core::globals();
    page.setSize(20);
    page.setBold(true);
    page.centred(head.hospital);
    page.setBold(false);
    page.setSize(head.addressPoints);
    if (!head.subtitle.isEmpty())
        page.centred(head.subtitle);
    // The pattern keeps parts with at least one character that is not a space, so a blank second
    // line gives "first, third" without a doubled comma.
    page.centred(QStringList{globals.gstrAddress1, globals.gstrAddress2, globals.gstrAddress3}
                     .filter(QRegularExpression(u"\\S"_s))
                     .join(u", "_s));
    page.centred(u"Ph.: "_s
                 + QStringList{globals.gstrPhone1, globals.gstrPhone2}
                       .filter(QRegularExpression(u"\\S"_s))
                       .join(u", "_s));
    page.centred(u"email: "_s + globals.gstrEmail);
}

void drawTicket(QPainter &painter, const Particulars &p, const DischargeTicket &ticket)
{
    Page page(painter);
    letterHead(page, core::currentEdition().ticketHead);
    page.empty();
    page.setSize(16);
    page.setBold(true);
    page.setUnderline(true);
    page.centred(u"DISCHARGE TICKET"_s);
    page.setUnderline(false);
    page.setSize(10);
    page.empty();
    page.line({{left, u"Reg No."_s}, {middle, u"Bed No."_s}, {right, u"Wt-"_s}});
    page.line({{left, p.regNo}, {middle, p.bed}, {right, u"Hc-"_s}});
    // The rule does not move the height itself; the empty lines on both sides keep it clear of the
    // text.
    const auto ruled = [&page] {
        page.empty();
        page.rule();
        page.empty();
    };
    ruled();
    page.line({{left, u"Name:"_s + p.name},
               {middle, u"Age:"_s + p.age + u' ' + p.agePeriod},
               {right, u"Sex:"_s + p.sex}});
    // Measured in the 10 point font set above, so the address lines start right under the name.
    const double indent = left + page.width(u"Name:"_s);
    page.line({{left, u"Add:"_s}, {indent, p.add1}});
    page.line({{indent, p.add2}});
    page.line({{indent, p.add3}});
    for (const auto &[label, value] :
         {std::pair(u"Pin:"_s, p.pin), std::pair(u"Ph.:"_s, p.phone)}) {
        // A blank value still uses up its line, so what follows keeps its height on the page.
        if (value.trimmed().isEmpty())
            page.empty();
        else
            page.line({{left, label}, {indent, value}});
    }
    ruled();
    page.line({{left, u"DOA"_s}, {middle, u"DOO"_s}, {right, u"DOD"_s}});
    page.line({{left, p.admitted}, {right, p.discharged}});
    ruled();
    // The label stays at the left margin while the diagnosis is centred on the full page width.
    page.line({{left, u"Diagnosis: "_s}, {(pageWidth - page.width(p.provDiag)) / 2, p.provDiag}});
    page.empty();
    page.line({{left, u"Consultant: "_s + p.consultant}});
    page.line({{left, u"Ref. By: "_s + p.referredBy}});
    ruled();
    const std::pair<QString, QString> sections[] = {
        {u"CASE SUMMARY"_s, ticket.caseSummary},
        {u"TREATMENT GIVEN"_s, ticket.treatmentGiven},
        {u"INVESTIGATION"_s, ticket.investigation},
        {u"CONDITION DISCHARGE"_s, ticket.conditionDischarge},
        {u"TREATMENT ADVISED"_s, ticket.treatmentAdvised},
    };
    // The heading prints even when its text is empty. Bold and underline are switched off before
    // the text, or it would take the heading's style.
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
    // The timing has a fixed place, four line heights above the lower edge, however far down the
    // signatures came.
    page.at(pageHeight - 4 * page.lineHeight());
    page.centred(timing);
}

} // namespace

// Both reads and the printing run inside the guard, so the errors thrown for a missing stay or
// ticket end up there.
void PrintTicket(const QString &patientCode)
{
    ui::guard(u"PrintTicket"_s, [&] {
        const auto db = db::connection();
        const Particulars stay = particulars(db, patientCode);
        const auto ticket = readTicket(db, patientCode);
        if (!ticket)
            throw db::Error(
                0, QCoreApplication::translate("indoor", "The discharge ticket is not stored."));
        print::PagedDocument document;
        document.name = u"Discharge Ticket"_s;
        document.paper = QSizeF(pageWidth, pageHeight);
        document.pageCount = 1;
        // The callback borrows the stay and the ticket by reference, so it must not be kept beyond
        // this block.
        document.paintPage = [&](QPainter &painter, int) { drawTicket(painter, stay, *ticket); };
        print::printer().printPages(document);
    });
}

} // namespace indoor
