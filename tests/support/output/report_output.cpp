/*
 * Turns what the report engine produces into plain strings and lists that a test can compare.
 * touchedDump describes a layout before printing: it writes the paper, then walks the touched
 * names through touchedLines and touchedLine, going down into subreports. pageDump, printedText,
 * printedTexts and cutTexts work on the finished pages instead, reading the placed objects and
 * finding them by the name of their source. windowColumn reaches the bound rows through a report
 * window and leaves the reading to columnTexts. pdfPageCount needs no report, only the bytes of a
 * written file.
 */
#include "report_output.h"

#include <platform/reportengine/page.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>
#include <reports/ReportWindow.h>

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace support {

namespace {

QString shown(bool suppressed)
{
    return suppressed ? u"hidden"_s : u"shown"_s;
}

QString touchedLine(Report &report, const QString &name)
{
    // A touched name can belong to a section as well as to an object; a name that is no object is
    // taken for a section, of which only the visibility is told.
    if (!report.hasObject(name))
        return u"%1 section %2"_s.arg(name, shown(report.section(name).isSuppressed()));
    const Object object = report.object(name);
    switch (object.kind()) {
    case ObjectKind::Line:
        return u"%1 line %2..%3 top %4 %5"_s.arg(name)
            .arg(object.left())
            .arg(object.right())
            .arg(object.top())
            .arg(shown(object.isSuppressed()));
    case ObjectKind::Text:
        return u"%1 \"%2\" left %3 top %4 width %5 %6"_s.arg(name, object.text())
            .arg(object.left())
            .arg(object.top())
            .arg(object.width())
            .arg(shown(object.isSuppressed()));
    // Only these two kinds tell height, font and growth, so a change of those on another kind does
    // not show in the dump.
    case ObjectKind::Field:
    case ObjectKind::Summary:
        return u"%1 left %2 top %3 width %4 height %5 %6 font %7 %8%9"_s.arg(name)
            .arg(object.left())
            .arg(object.top())
            .arg(object.width())
            .arg(object.height())
            .arg(shown(object.isSuppressed()), object.fontName())
            .arg(object.fontSize())
            .arg(object.canGrow() ? u" grows"_s : QString());
    default:
        return u"%1 left %2 top %3 width %4 %5"_s.arg(name)
            .arg(object.left())
            .arg(object.top())
            .arg(object.width())
            .arg(shown(object.isSuppressed()));
    }
}

void touchedLines(Report &report, const QString &prefix, QStringList &lines)
{
    const QStringList names = report.touched();
    for (const auto &name : names)
        lines << prefix + touchedLine(report, name);
    // Every subreport of the definition is visited, whether or not it was touched itself. The
    // prefix grows with the depth: an object "fld" inside "sub2" inside "sub1" is listed as
    // "sub1/sub2/fld".
    for (const auto &section : report.definition().sections) {
        for (const auto &object : section.objects) {
            if (object.kind == ObjectKind::Subreport)
                touchedLines(report.subreport(object.name), prefix + object.name + u'/', lines);
        }
    }
}

} // namespace

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps the nodes of the page tree ("/Type /Pages") out of the count, and the
    // blanks between the two names are optional. The page dictionaries must stand uncompressed in
    // the file to be found.
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset
    // the decoding.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

QStringList columnTexts(const Rows &rows, const QString &column)
{
    QStringList texts;
    for (qsizetype i = 0; i < rows.size(); ++i)
        texts << rows.value(i, rows.column(column)).toString();
    return texts;
}

QStringList windowColumn(QWidget *window, const QString &column)
{
    // The cast gives null for any other kind of window. That and a failed build both return an
    // empty list, which looks the same as a table without rows.
    auto *report = qobject_cast<reports::ReportWindow *>(window);
    if (!report || !report->build())
        return {};
    return columnTexts(report->report().rows(1), column);
}

QString pageDump(Report &report)
{
    QStringList lines;
    const QList<Page> pages = report.pages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Pages are numbered from 1 in the dump, though the list counts them from 0.
        lines << u"page %1"_s.arg(p + 1);
        for (const auto &placed : pages.at(p).objects) {
            const QString name = placed.source->name;
            // A line is told by its two end points, as a flat rectangle would not show which way
            // it runs.
            if (placed.source->kind == ObjectKind::Line) {
                lines << u"  %1 line %2,%3 %4,%5"_s.arg(name)
                             .arg(placed.line.x1())
                             .arg(placed.line.y1())
                             .arg(placed.line.x2())
                             .arg(placed.line.y2());
                continue;
            }
            lines << u"  %1 %2,%3 %4x%5 \"%6\""_s.arg(name)
                         .arg(placed.rect.left())
                         .arg(placed.rect.top())
                         .arg(placed.rect.width())
                         .arg(placed.rect.height())
                         .arg(placed.text);
        }
    }
    return lines.join(u'\n') + u'\n';
}

QString printedText(Report &report, const QString &name, int page)
{
    const QList<Page> pages = report.pages();
    // The page counts from 0 here, and a negative one means the last: with 3 pages, -1 reads index
    // 2. The report must have at least one page, and the index must lie below their number.
    const Page &shownPage = pages.at(page < 0 ? pages.size() - 1 : page);
    for (const auto &placed : shownPage.objects) {
        if (placed.source->name == name)
            return placed.text;
    }
    return {};
}

// An object that prints several times on a page gives one entry for each, empty texts included, so
// the length of the list is the number of prints.
QStringList printedTexts(Report &report, const QString &name)
{
    QStringList texts;
    for (const Page &page : report.pages()) {
        for (const Placed &placed : page.objects) {
            if (placed.source->name == name)
                texts << placed.text;
        }
    }
    return texts;
}

QStringList cutTexts(Report &report, const QStringList &names)
{
    QStringList cut;
    for (const Page &page : report.pages()) {
        for (const Placed &placed : page.objects) {
            if (!names.contains(placed.source->name) || placed.text.isEmpty())
                continue;
            const QFontMetricsF metrics(qtFont(placed.source->font));
            // The height of 1e7 leaves a wrapping text all the room it wants, so the box comes
            // back with the height its lines need, and is wider than the given width only where a
            // single word does not fit. A text that does not wrap gets height 0 and is judged by
            // its width alone.
            const QRectF box = placed.wrap
                                   ? metrics.boundingRect(QRectF(0, 0, placed.rect.width(), 1e7),
                                                          Qt::AlignLeft | Qt::TextWordWrap,
                                                          placed.text)
                                   : QRectF(0, 0, metrics.horizontalAdvance(placed.text), 0);
            // The height is rounded up before it is compared: lines that need 28.4 count as 29 and
            // do not fit a box of 28.
            if (box.width() <= placed.rect.width()
                && std::ceil(box.height()) <= placed.rect.height())
                continue;
            // The message gives widths only, so a text cut for its height shows a width that fits,
            // such as 900 in 950.
            const QString line = u"%1 \"%2\": %3 in %4"_s.arg(placed.source->name, placed.text)
                                     .arg(std::ceil(box.width()))
                                     .arg(placed.rect.width());
            // The whole message is compared, so the same text is listed again when another object
            // or another box width cuts it.
            if (!cut.contains(line))
                cut << line;
        }
    }
    return cut;
}

QString touchedDump(Report &report)
{
    const QSize page = report.pageSize();
    QStringList lines{
        u"paper %1 %2x%3"_s.arg(report.paperSize() == PaperSize::A4 ? u"A4"_s : u"custom"_s)
            .arg(page.width())
            .arg(page.height())};
    // The report's own objects carry no prefix; only those of subreports do.
    touchedLines(report, {}, lines);
    return lines.join(u'\n') + u'\n';
}

} // namespace support
