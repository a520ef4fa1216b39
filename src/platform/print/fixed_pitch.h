#pragma once

#include <QList>
#include <QString>

class QFont;
class QPainter;
class QPointF;

// A line of a fixed-pitch page laid out on its grid of columns, one column for each character as
// it is read (columns.h): the characters the fixed-pitch font has are drawn in it, column by
// column; a word in a script it lacks (a name in Devanagari or Tamil) is drawn in that script's
// own font, fitted into the columns it takes. Whatever script a word is in, every column after
// it keeps its place.
namespace platform::print {

struct GridPiece
{
    qsizetype column = 0;  // the first column, from 0
    qsizetype columns = 0; // the columns it takes
    QString text;
    bool fitted = false; // a word in a script the font lacks
};

// The line in pieces: runs of characters the font has, and words it lacks.
QList<GridPiece> gridPieces(const QString &line, const QFont &font);

// Draws the line in the painter's font with its first column at x and its baseline at y, each
// column `cell` wide. A fitted word narrower than its columns starts at its first column; a
// wider one is drawn narrower to take exactly its columns.
void drawGridLine(QPainter &painter, const QPointF &origin, const QString &line, qreal cell);

} // namespace platform::print
