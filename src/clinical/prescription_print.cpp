/*
 * Prints a saved prescription in three stages: the stored rows and the pad's header become
 * positioned lines, the lines are divided into pages, and the pages go to the printer. Only the
 * first stage reads the database, so the visit must be saved before printing. Lengths are in twips
 * throughout, the font included, so positions and line heights can be added directly.
 */
#include "prescription_print.h"

#include "prescription_store.h"

#include <core/clinical/patient_visits.h>
#include <core/clinical/prescription_text.h>
#include <platform/db/connection.h>
#include <platform/print/printer.h>
#include <platform/ui/guard.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

constexpr double paperWidth = 11906; // A4, twips
constexpr double paperHeight = 16838;
constexpr double margin = 360; // the printable area's edge
// Both side margins come off: 11906 - 2 * 360 = 11186 twips.
constexpr double printableWidth = paperWidth - 2 * margin;
constexpr int diagnosisColumn = 1500; // beside "Daignosis:"

QFont printFont()
{
    QFont font(u"DejaVu Sans"_s);
    // A pixel size is used because one unit of the page is one twip: 10 points of 20 twips each
    // make 200.
    font.setPixelSize(200); // 10 points in twips
    return font;
}

PrintedLine text(const QString &line)
{
    return {{{0, line}}};
}

PrintedLine rule()
{
    return {{}, true};
}

} // namespace

QList<PrintedLine> prescriptionLines(const QString &visitCode, const PadHeader &header)
{
    const auto db = db::connection();
    QList<PrintedLine> lines;
    lines << PrintedLine{{{500, u"Name: "_s + header.name},
                          {3000, u"Date: "_s + header.date.toString(u"dd/MM/yyyy"_s)}}};
    lines << PrintedLine{{{500, u"Sl No.:"_s + header.serial},
                          {3000, u"Age:"_s + header.age + u' ' + header.agePeriod}}};
    lines << rule();

    QString checkups;
    // No order is asked for here, so the check-ups come in whatever order the database returns
    // them.
    for (const auto &checkup : checkupResults(db, visitCode, false))
        checkups += checkup.name + u": "_s + checkup.result;
    lines << text(checkups) << rule();

    QList<core::ExaminationFinding> findings;
    for (const auto &row : storedExaminations(db, visitCode, true))
        findings << row.finding;
    for (const QString &line : core::examinationLines(findings, core::ExaminationForm::Print))
        lines << text(line);
    lines << rule();

    // The diagnoses are stored under the patient's first visit.
    const QString firstVisit = core::firstVisitOf(db, visitCode).value_or(QString());
    // The heading shares its line with the first diagnosis. For A and B, A joins the heading, then
    // B sends that line off and starts a new one at the same column. The line still pending is
    // added after the loop, so without diagnoses the heading prints alone.
    PrintedLine diagnoses = text(u"Daignosis:"_s);
    bool first = true;
    for (const auto &diagnosis : storedDiagnoses(db, firstVisit)) {
        if (diagnosis.name.isEmpty())
            continue;
        if (!first) {
            lines << diagnoses;
            diagnoses = PrintedLine{};
        }
        diagnoses.items << std::pair(diagnosisColumn, diagnosis.name);
        first = false;
    }
    lines << diagnoses << rule();

    lines << text(u"Rx"_s);
    // A medicine whose name is not found in the master still prints its instruction and total.
    for (const auto &medicine : storedMedicines(db, visitCode)) {
        if (!medicine.medicine.isEmpty())
            lines << text(medicine.medicine);
        lines << text(u"     "_s + medicine.whenToTake + u"  ("_s + medicine.total + u')');
    }
    return lines;
}

print::PagedDocument prescriptionDocument(const QList<PrintedLine> &lines)
{
    const QFont font = printFont();
    const double lineHeight = QFontMetricsF(font).height();
    // The lines of each page: a rule takes no room, the next line starts right below it.
    using Page = QList<std::pair<double, PrintedLine>>;
    // Starting with one page keeps pages.last() valid and gives an empty list one blank page.
    QList<Page> pages{Page()};
    double y = margin;
    for (const auto &line : lines) {
        // A text line must end at or above 16838 - 360 = 16478. With a line height of 240, 67
        // lines fit: the 68th would start at 16440 and end at 16680, so it opens a new page. A
        // rule does not start a page.
        if (!line.rule && y + lineHeight > paperHeight - margin) {
            pages.append(Page());
            y = margin;
        }
        pages.last().append({y, line});
        if (!line.rule)
            y += lineHeight;
    }
    print::PagedDocument document;
    document.name = u"Prescription"_s;
    document.paper = QSizeF(paperWidth, paperHeight);
    document.pageCount = int(pages.size());
    // The pages and the font are captured by value because painting happens after this function
    // has returned.
    document.paintPage = [pages, font](QPainter &painter, int page) {
        painter.setFont(font);
        // drawText places the baseline, so the ascent is added to the top of the line.
        const double ascent = QFontMetricsF(font).ascent();
        for (const auto &[top, line] : pages.at(page)) {
            if (line.rule)
                painter.drawLine(QPointF(margin + 500, top),
                                 QPointF(margin + printableWidth - 500, top));
            for (const auto &[x, item] : line.items)
                painter.drawText(QPointF(margin + x, top + ascent), item);
        }
    };
    return document;
}

void printPrescription(const QString &visitCode, const PadHeader &header)
{
    // Reading, paging and printing all run inside the guard, so a failure in any of them is
    // reported the same way.
    ui::guard(u"printPrescription"_s, [&] {
        print::printer().printPages(prescriptionDocument(prescriptionLines(visitCode, header)));
    });
}

} // namespace clinical
