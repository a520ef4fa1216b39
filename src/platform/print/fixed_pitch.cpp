/*
 * Splits a line into pieces by whether the font has each character, then draws each piece at its
 * own column. Positions come from column numbers times the cell width, not from the width of what
 * was drawn before, so a wide or narrow piece cannot shift the next. gridPieces decides the split
 * with FontCoverage, and drawGridLine measures and squeezes only the fitted pieces.
 */
#include "fixed_pitch.h"

#include "columns.h"
#include "pdf_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>

namespace platform::print {

namespace {

// Below the combining marks every character is one the fixed-pitch font has, one code unit each.
bool plainLine(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() >= 0x0300)
            return false;
    }
    return true;
}

// Whether the font has the character a cluster is written with (its first code point).
class FontCoverage
{
public:
    // A QRawFont stands for one font without fallback, so a character another font would supply
    // counts as lacking.
    explicit FontCoverage(const QFont &font)
        : m_font(QRawFont::fromFont(font))
    {}
    bool has(QStringView cluster) const
    {
        if (cluster.isEmpty())
            return true;
        char32_t code = cluster.at(0).unicode();
        if (cluster.size() > 1 && cluster.at(0).isHighSurrogate() && cluster.at(1).isLowSurrogate())
            code = QChar::surrogateToUcs4(cluster.at(0), cluster.at(1));
        // The same limit as plainLine, so a character is judged alike whether or not the line
        // holds others above it.
        return code < 0x0300 || m_font.supportsCharacter(code);
    }

private:
    QRawFont m_font;
};

} // namespace

QList<GridPiece> gridPieces(const QString &line, const QFont &font)
{
    if (plainLine(line))
        return line.isEmpty() ? QList<GridPiece>{}
                              : QList<GridPiece>{{0, line.size(), line, false}};
    const FontCoverage coverage(font);
    QList<GridPiece> pieces;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    qsizetype column = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const QStringView cluster = QStringView(line).mid(start, end - start);
        const bool fitted = !coverage.has(cluster);
        // Neighbouring pieces thus differ in `fitted`. If the font lacks Devanagari, "Ram राम"
        // gives columns 0 to 3 unfitted and columns 4 and 5 fitted, as राम is two clusters.
        if (pieces.isEmpty() || pieces.constLast().fitted != fitted)
            pieces.append({column, 0, {}, fitted});
        GridPiece &piece = pieces.last();
        piece.text += cluster;
        ++piece.columns;
        ++column;
        start = end;
    }
    return pieces;
}

void drawGridLine(QPainter &painter, const QPointF &origin, const QString &line, qreal cell)
{
    const QList<GridPiece> pieces = gridPieces(line, painter.font());
    if (pieces.isEmpty())
        return;
    // Measured for the painter's device, so that widths compare with `cell` at the resolution
    // drawn in.
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const GridPiece &piece : pieces) {
        const QPointF at(origin.x() + qreal(piece.column) * cell, origin.y());
        if (!piece.fitted) {
            drawText(painter, at, piece.text);
            continue;
        }
        const qreal room = qreal(piece.columns) * cell;
        const qreal natural = metrics.horizontalAdvance(piece.text);
        if (natural <= room) {
            drawText(painter, at, piece.text);
            continue;
        }
        painter.save();
        // Moving the origin to the piece's start before scaling keeps that start in place. With
        // room 24 and natural width 30 the scale is 0.8, across only, so height and baseline stay.
        painter.translate(at);
        painter.scale(room / natural, 1.0);
        drawText(painter, QPointF(0, 0), piece.text);
        painter.restore();
    }
}

} // namespace platform::print
