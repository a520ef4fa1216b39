/*
 * Paints laid-out pages in twips, into an image or through the callback of a paged document. Both
 * ways end in paintPage, and the painter's scale alone fits the twips to the device. Text is
 * measured and painted with the same fonts from qtFont. Fonts, metrics and pictures stay cached in
 * unlocked statics until the program ends, so calls must not overlap on several threads.
 */
#include "render.h"

#include "report.h"

#include <platform/print/pdf_text.h>
#include <platform/print/printer.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

// Holds every field qtFont reads: bold Arial at size 10 gives "Arial|10|100". A new field that
// changes the look must go in here and in sameFont, or text would get another font's cached entry.
QString fontKey(const Font &font)
{
    return u"%1|%2|%3%4%5"_s.arg(font.name)
        .arg(font.size)
        .arg(int(font.bold))
        .arg(int(font.italic))
        .arg(int(font.underline));
}

// An unreadable file is cached too, as a null image, so neither it nor a changed file is read
// again while the program runs.
QImage picture(const QString &file)
{
    static QHash<QString, QImage> pictures;
    const QString path = QDir(templateFolder()).filePath(file);
    const auto found = pictures.constFind(path);
    if (found != pictures.cend())
        return *found;
    return *pictures.insert(path, QImage(path));
}

int textFlags(const Placed &placed)
{
    int flags = Qt::AlignTop | (placed.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    switch (placed.source->align) {
    case Align::Left:
        return flags | Qt::AlignLeft;
    case Align::Center:
        return flags | Qt::AlignHCenter;
    case Align::Right:
        return flags | Qt::AlignRight;
    }
    return flags;
}

} // namespace

QFont qtFont(const Font &font)
{
    static QHash<QString, QFont> fonts;
    const QString key = fontKey(font);
    const auto found = fonts.constFind(key);
    if (found != fonts.cend())
        return *found;
    // A missing family is replaced, but the result is cached under the name asked for.
    const bool installed = QFontDatabase::hasFamily(font.name);
    QFont result(installed ? font.name : QString::fromLatin1(defaultFontFamily));
    // One font pixel is one twip, as the painter's unit is: 10 points give 200. Qt needs a pixel
    // size above zero, hence the lower bound of 1.
    result.setPixelSize(std::max(1, int(std::lround(font.size * twipsPerPoint))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Unhinted outlines measure the same at every size, so text wraps on screen, paper and
    // PDF alike.
    result.setHintingPreference(QFont::PreferNoHinting);
    return *fonts.insert(key, result);
}

// The result is in twips, because the font's pixel size is. The box is practically endless in
// height, so only the width breaks lines, and a part of a twip is rounded up to keep the last line
// whole.
int wrappedHeight(const Font &font, int width, const QString &text)
{
    static QHash<QString, QFontMetricsF> metrics;
    const QString key = fontKey(font);
    auto found = metrics.find(key);
    if (found == metrics.end())
        found = metrics.insert(key, QFontMetricsF(qtFont(font)));
    const QRectF box = found->boundingRect(QRectF(0, 0, std::max(width, 1), 1e7),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           text);
    return int(std::ceil(box.height()));
}

// Expects a painter whose unit is a twip. Objects are drawn in list order, so a later one covers
// an earlier one.
void paintPage(QPainter &painter, const Page &page)
{
    // The font is looked up and set again only where it changes: most texts of a page share one.
    const Font *shownFont = nullptr;
    // Compares values, not addresses, as each template object carries its own Font.
    const auto sameFont = [&shownFont](const Font &font) {
        return shownFont && shownFont->name == font.name && shownFont->size == font.size
               && shownFont->bold == font.bold && shownFont->italic == font.italic
               && shownFont->underline == font.underline;
    };
    // A run of lines of one width, one after the other among the objects, goes to the painter
    // in one call: what it draws is the same, in the same order, for a fraction of the calls.
    QList<QLine> lines;
    int lineWidth = 0;
    const auto drawLines = [&] {
        if (lines.isEmpty())
            return;
        QPen pen(Qt::black, lineWidth);
        // Square caps lengthen each end by half the width, so lines meeting at a corner leave no
        // notch.
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLines(lines);
        lines.clear();
    };
    for (const auto &placed : page.objects) {
        const TemplateObject &object = *placed.source;
        // Pending lines must be drawn before anything else to keep the order: widths 10, 10, 20
        // and then a text give a call with two lines, a call with one, then the text.
        if (object.kind != ObjectKind::Line || object.lineWidth != lineWidth)
            drawLines();
        switch (object.kind) {
        case ObjectKind::Line:
            lineWidth = object.lineWidth;
            lines.append(placed.line);
            break;
        case ObjectKind::Picture: {
            const QImage image = picture(object.picture);
            if (!image.isNull())
                painter.drawImage(QRectF(placed.rect), image);
            break;
        }
        // The place itself prints nothing.
        case ObjectKind::Subreport:
            break;
        default:
            painter.setPen(Qt::black);
            if (!sameFont(object.font)) {
                painter.setFont(qtFont(object.font));
                shownFont = &object.font;
            }
            print::drawText(painter, QRectF(placed.rect), textFlags(placed), placed.text);
        }
    }
    // No object follows the last run of lines to set off its drawing.
    drawLines();
}

// At 96 dpi the scale is 96 / 1440, so a page 12240 twips wide becomes 816 pixels. A negative
// index gives a blank white sheet of the report's page size.
QImage renderPage(Report &report, int index, double dpi)
{
    const double scale = dpi / twipsPerInch;
    const QSize size = report.pageSize();
    QImage image(int(std::lround(size.width() * scale)),
                 int(std::lround(size.height() * scale)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    if (index < 0)
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paintPage(painter, report.page(index));
    return image;
}

// The callback keeps a reference to the report, which must therefore outlive the returned
// document.
print::PagedDocument pagedDocument(Report &report)
{
    print::PagedDocument document;
    document.name = report.documentName();
    document.landscape = report.orientation() == Orientation::Landscape;
    const QSize size = report.pageSize();
    // Paper is given upright, with the turn told by the landscape flag: a landscape page of 15840
    // by 12240 is passed as 12240 by 15840.
    document.paper = document.landscape ? size.transposed() : size;
    document.pageCount = report.pageCount();
    document.paintPage = [&report](QPainter &painter, int page) {
        paintPage(painter, report.page(page));
    };
    return document;
}

} // namespace platform::reportengine
