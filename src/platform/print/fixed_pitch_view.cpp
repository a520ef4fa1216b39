/*
 * Paints the visible blocks of a plain text box on a grid whose cell is the width of a space,
 * through drawGridLine. The text box's own layout still supplies where each block stands, its
 * baseline and its line height. Selected text is painted a second time over the highlight, at
 * columns counted by textColumns, so both passes fall on the same grid.
 */
#include "fixed_pitch_view.h"

#include "columns.h"
#include "fixed_pitch.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace platform::print {

FixedPitchTextBox::FixedPitchTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{}

void FixedPitchTextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().base());
    painter.setFont(font());
    const QFontMetricsF metrics(font(), viewport());
    const qreal cell = metrics.horizontalAdvance(u' ');
    const QPointF offset = contentOffset();
    const QTextCursor cursor = textCursor();
    const int selectionStart = cursor.selectionStart();
    const int selectionEnd = cursor.selectionEnd();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        // Blocks run from top to bottom, so the first one below the area ends the work.
        if (box.top() > area.bottom())
            break;
        const QTextLayout *layout = block.layout();
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            continue;
        const QTextLine line = layout->lineAt(0);
        const QPointF origin(box.left() + line.x(), box.top() + line.y() + line.ascent());
        const QString text = block.text();
        painter.setPen(palette().text().color());
        drawGridLine(painter, origin, text, cell);
        // The selection counts in the whole document, the text from its block: with a block at 100
        // holding 20 characters, a selection from 90 to 110 becomes 0 to 10.
        const int from = std::max(selectionStart - block.position(), 0);
        const int to = std::min(selectionEnd - block.position(), int(text.size()));
        if (selectionEnd <= selectionStart || to <= from)
            continue;
        const qreal left = origin.x() + qreal(textColumns(QStringView(text).first(from))) * cell;
        const qreal right = origin.x() + qreal(textColumns(QStringView(text).first(to))) * cell;
        const QRectF selected(left, box.top() + line.y(), right - left, line.height());
        painter.save();
        painter.fillRect(selected, palette().highlight());
        // The whole line is drawn again to keep its columns; the clip keeps the highlighted colour
        // off the unselected text.
        painter.setClipRect(selected);
        painter.setPen(palette().highlightedText().color());
        drawGridLine(painter, origin, text, cell);
        painter.restore();
    }
}

} // namespace platform::print
