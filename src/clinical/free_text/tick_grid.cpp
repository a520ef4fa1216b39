/*
 * Keeps the tick state in the grid's own cell text, with no second copy. The Space key and double
 * clicks both end in toggle, which checks the read-only flag and the cell's place before it
 * changes anything. setTicked and clearRow write without those checks, so code can fill a
 * read-only grid.
 */
#include "tick_grid.h"

#include <kit/data/selection_for_master.h>
#include <platform/ui/flexgrid.h>

#include <QEvent>
#include <QKeyEvent>

namespace clinical {

TickGrid::TickGrid(
    platform::ui::FlexGrid *grid, int firstColumn, int lastColumn, PerRow perRow, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_first(firstColumn)
    , m_last(lastColumn)
    , m_perRow(perRow)
{
    for (int col = m_first; col <= m_last; ++col)
        kit::showTicks(m_grid, col);
    // With cell editing off, a double click or Space does not open an editor over the tick.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TickGrid::toggle);
}

bool TickGrid::isTickCell(int row, int col) const
{
    return row >= 1 && row < m_grid->Rows() && col >= m_first && col <= m_last;
}

bool TickGrid::ticked(int row, int col) const
{
    return !m_grid->TextMatrix(row, col).trimmed().isEmpty();
}

void TickGrid::setTicked(int row, int col, bool ticked)
{
    m_grid->setTextMatrix(row, col, ticked ? kit::tickMark() : QString());
}

void TickGrid::clearRow(int row)
{
    for (int col = m_first; col <= m_last; ++col)
        setTicked(row, col, false);
}

QList<int> TickGrid::tickedColumns(int row) const
{
    QList<int> columns;
    for (int col = m_first; col <= m_last; ++col) {
        if (ticked(row, col))
            columns << col;
    }
    return columns;
}

void TickGrid::toggle(int row, int col)
{
    if (m_readOnly || !isTickCell(row, col))
        return;
    // Read before clearRow empties the row: otherwise a second double click on a ticked cell would
    // find it empty and tick it again.
    const bool wasTicked = ticked(row, col);
    if (m_perRow == PerRow::One)
        clearRow(row);
    setTicked(row, col, !wasTicked);
}

bool TickGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        toggle(m_grid->Row(), m_grid->Col());
        // Consumed even when toggle changed nothing, so the grid does not handle a plain Space
        // itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace clinical
