#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A PDF read as the programs people open it with read it (poppler's pdftotext, pdftoppm and
// pdfinfo, of the poppler-utils package).
namespace support {

// The text as pdftotext gives it, with -layout the page's columns kept by blanks; a message
// naming the failure when the tool fails.
QString pdfText(const QString &path, bool layout = false);
// A page (from 1) as pdftoppm draws it, at the resolution in dots per inch; null on failure.
QImage pdfPicture(const QString &path, int page = 1, int dpi = 100);
// The document's title as pdfinfo reads it.
QString pdfTitle(const QString &path);

// The bands of rows of a picture that hold ink, from top to bottom.
QList<QRect> inkBands(const QImage &picture);
// The x positions in the band where a vertical stroke at least `height` pixels tall stands (a
// bar of a fixed-pitch rule, say): the first column of each.
QList<int> tallStrokes(const QImage &picture, const QRect &band, int height);

} // namespace support
