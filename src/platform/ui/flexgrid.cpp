/*
 * Fits a QTableWidget to a grid addressed by row and column, with fixed cells that are ordinary
 * items of the table. Items are made on demand: setTextMatrix, AddItem and styleFixed write
 * through setCellValue, which creates a missing item and styles it when it lies in a fixed row or
 * column. The text shown and the value kept beside it live in the same item, the value under
 * Qt::UserRole. Changes of heading text, fixed rows, width or font go on to fitHeadings, which
 * widens a shown column to its headings.
 */
#include "flexgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace platform::ui {

namespace {

// Sets the alignment as a cell is drawn, so items made later need none of their own.
class AlignedColumn final : public QStyledItemDelegate
{
public:
    AlignedColumn(Qt::Alignment alignment, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_alignment(alignment)
    {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base fills the option from the item first; in the other order an alignment held by
        // the item would win.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = m_alignment;
    }

private:
    Qt::Alignment m_alignment;
};

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab and Shift+Tab go on to the window's next control
    // The vertical header sets the row height even while hidden: a font 17 pixels high gives rows
    // of 23.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void FlexGrid::setRows(int rows)
{
    const int before = rowCount();
    setRowCount(std::max(rows, 0));
    // The rows there before are styled already: a grid filled a row at a time styles each once.
    styleFixed(std::min(before, rowCount()));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(std::max(cols, 0));
    // A new column crosses rows that are there already, so the fixed cells are looked over from
    // row 0.
    styleFixed();
}

void FlexGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    styleFixed();
    for (int col = 0; col < columnCount(); ++col)
        fitHeadings(col);
}

void FlexGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    styleFixed();
}

void FlexGrid::setRow(int row)
{
    // With no current cell currentColumn() is -1, which names no cell, so column 0 stands in.
    setCurrentCell(row, std::max(currentColumn(), 0));
}

void FlexGrid::setCol(int col)
{
    setCurrentCell(std::max(currentRow(), 0), col);
}

int FlexGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top of the viewport, as in an empty grid.
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

void FlexGrid::setTopRow(int row)
{
    if (row >= 0 && row < rowCount())
        scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    setCellValue(row, col, text, {});
}

QVariant FlexGrid::CellValue(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->data(Qt::UserRole) : QVariant();
}

void FlexGrid::setCellValue(int row, int col, const QString &text, const QVariant &value)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
        // The style is given once, as the item is made. A fixed cell is enabled only, so it can be
        // neither selected nor edited.
        if (row < m_fixedRows || col < m_fixedCols) {
            cell->setBackground(palette().button());
            cell->setFlags(Qt::ItemIsEnabled);
        }
    }
    cell->setText(text);
    cell->setData(Qt::UserRole, value);
    if (row < m_fixedRows)
        fitHeadings(col);
}

int FlexGrid::ColWidth(int col) const
{
    return isColumnHidden(col) ? 0 : columnWidth(col) * twipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (twips <= 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    // Whole pixels are kept: 1510 twips become 100 pixels, which ColWidth reads back as 1500. The
    // column is shown before this because fitHeadings passes over hidden ones.
    setColumnWidth(col, twips / twipsPerPixel);
    fitHeadings(col);
}

void FlexGrid::showFirstColumnOnly()
{
    for (int col = 1; col < columnCount(); ++col)
        setColumnHidden(col, true);
    if (columnCount() > 0)
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

int FlexGrid::textWidth(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    if (!cell || cell->text().isEmpty())
        return 0;
    // A font set on the cell itself counts before the grid's.
    const QFont font = cell->data(Qt::FontRole).isValid() ? cell->font() : this->font();
    // The margin the item delegate keeps on each side of the text, the grid line, and room for
    // the text's layout to come out a pixel or two wider than its rounded width.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    const int layoutRoom = 3;
    int widest = 0;
    const QStringList lines = cell->text().split(u'\n');
    for (const QString &line : lines)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    // With a widest line of 40 pixels, a style margin of 2 and the grid shown, this is 40 + 2 * 3
    // + 1 + 3 = 50.
    return widest + 2 * margin + gridLine + layoutRoom;
}

int FlexGrid::wholeColumnsWidth() const
{
    // The scroll bar's size hint is counted whether or not the bar is showing, so its appearing
    // later covers no column.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < columnCount(); ++col)
        width += isColumnHidden(col) ? 0 : columnWidth(col);
    return width;
}

void FlexGrid::widenToText(int col, int fromRow)
{
    if (col < 0 || col >= columnCount() || isColumnHidden(col))
        return;
    int widest = columnWidth(col);
    for (int row = std::max(fromRow, 0); row < rowCount(); ++row)
        widest = std::max(widest, textWidth(row, col));
    setColumnWidth(col, widest);
}

void FlexGrid::fitHeadings(int col)
{
    // A hidden column stays as it is; setColWidth fits it when it is shown again.
    if (col < 0 || col >= columnCount() || isColumnHidden(col))
        return;
    int widest = columnWidth(col);
    for (int row = 0; row < std::min(m_fixedRows, rowCount()); ++row)
        widest = std::max(widest, textWidth(row, col));
    if (widest > columnWidth(col))
        setColumnWidth(col, widest);
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    // A larger type widens the headings: their columns widen with them.
    if (event->type() == QEvent::FontChange) {
        for (int col = 0; col < columnCount(); ++col)
            fitHeadings(col);
    }
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    // The view does not take ownership of a delegate, so the grid is made its parent.
    setItemDelegateForColumn(col, new AlignedColumn(alignment | Qt::AlignVCenter, this));
}

bool FlexGrid::RowIsVisible(int row) const
{
    const QRect rect = visualRect(model()->index(row, 0));
    // A row only partly in view counts as visible.
    return rect.isValid() && viewport()->rect().intersects(rect);
}

QRect FlexGrid::cellGeometry(int row, int col) const
{
    return visualRect(model()->index(row, col));
}

void FlexGrid::AddItem(const QString &tabSeparated)
{
    const int row = rowCount();
    setRowCount(row + 1);
    const QStringList cells = tabSeparated.split(u'\t');
    // Texts beyond the last column are dropped; with too few, the remaining cells get no text
    // here.
    for (int col = 0; col < cells.size() && col < columnCount(); ++col)
        setTextMatrix(row, col, cells.at(col));
}

void FlexGrid::RemoveItem(int row)
{
    removeRow(row);
}

void FlexGrid::Clear()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (auto *cell = item(row, col)) {
                // The item itself stays, and with it the background and flags of a fixed cell.
                cell->setText(QString());
                cell->setData(Qt::UserRole, QVariant());
            }
}

void FlexGrid::styleFixed(int fromRow)
{
    for (int row = fromRow; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (row < m_fixedRows || col < m_fixedCols) {
                // Writing an empty text makes the item, and setCellValue styles it; a cell that
                // has an item keeps its text and value.
                if (!item(row, col))
                    setTextMatrix(row, col, QString());
            }
        }
    }
}

} // namespace platform::ui
