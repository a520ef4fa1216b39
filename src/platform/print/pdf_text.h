#pragma once

#include <QByteArrayView>
#include <QStringList>

class QIODevice;
class QPaintDevice;
class QPainter;
class QPointF;
class QRectF;

// The text layer of the PDF files: what a reader's search and copy, and pdftotext, find. Qt's
// PDF writer maps each glyph back to one character through the font's character map, so a glyph
// that stands for several characters (the conjuncts and vowel signs of the Indian scripts) is
// left out of the text and a vowel sign drawn before its consonant is read first. Texts that may
// be shaped so are marked while they are drawn, and the written file then carries each marked
// text as the actual text of its glyphs (a marked-content span with /ActualText), its picture
// unchanged.
namespace platform::print {

// Draws the text as QPainter::drawText does; into a PDF being written with a text layer, a text
// that needs it is marked.
void drawText(QPainter &painter, const QPointF &baseline, const QString &text);
void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text);

// Whether a text may be drawn with glyphs that do not stand one for one for its characters.
bool needsActualText(QStringView text);

// The texts marked while a PDF's pages were painted onto one device: from its making to its end
// the texts drawn in black onto that device through drawText are marked, by a fill colour a
// shade from black that names the text. write() gives them back their black.
class PdfTextLayer
{
public:
    explicit PdfTextLayer(const QPaintDevice *device);
    ~PdfTextLayer();
    PdfTextLayer(const PdfTextLayer &) = delete;
    PdfTextLayer &operator=(const PdfTextLayer &) = delete;

    bool isEmpty() const { return m_texts.isEmpty(); }
    // The PDF that Qt wrote, into `out` with the marked texts as the actual text of their
    // glyphs; false when it could not be read as Qt writes it, or not written.
    bool write(QByteArrayView pdf, QIODevice &out) const;

    // The layer of the PDF being painted onto the device; nullptr when none is.
    static PdfTextLayer *of(const QPaintDevice *device);
    // Takes the next text to be marked: its number, from 1; 0 when no number is left.
    quint32 mark(const QString &text);

private:
    const QPaintDevice *m_device;
    PdfTextLayer *m_outer;
    QStringList m_texts;
};

} // namespace platform::print
