#pragma once

#include "page.h"
#include "template.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace platform::print {
struct PagedDocument;
}

namespace platform::reportengine {

class Report;

// The font of a template object, sized in twips; a family that is not installed falls back
// to the default family.
QFont qtFont(const Font &font);
// The height in twips that a text takes when it wraps within the width.
int wrappedHeight(const Font &font, int width, const QString &text);

// Draws a page; the painter's unit is one twip, its origin the page's top-left corner.
void paintPage(QPainter &painter, const Page &page);
// A page as an image at the resolution given in dots per inch.
QImage renderPage(Report &report, int index, double dpi);
// The report's pages for the printer service.
print::PagedDocument pagedDocument(Report &report);

} // namespace platform::reportengine
