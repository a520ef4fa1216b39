/*
 * Lays out, fills and totals the grid of a view list. setGrid keeps the layout and leaves the
 * heading row alone; fill then adds the rows and a total row. fill must follow a setGrid, because
 * it returns at once on an empty list and would leave old rows standing. m_listed and m_labelAt
 * record how many rows are listed and where "Total" stands, so that setLeftOut can move the label
 * in a list already shown.
 */
#include "view_grid.h"

#include <core/session/globals.h>
#include <kit/entry/grid_helpers.h>

#include <QFont>
#include <QStyle>
#include <QTableWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace views {

namespace {

constexpr int amountDecimals = 2;
// The given widths were made for a smaller type: the columns widen to their texts, by about this
// much (per cent of the given widths).
constexpr int textRoom = 118;
constexpr int pageHeight = 360; // pixels

void setCellFont(QTableWidgetItem *cell, const QFont &font)
{
    if (cell)
        cell->setFont(font);
}

} // namespace

ViewGrid::ViewGrid(QWidget *parent)
    : FlexGrid(parent)
{
    setWordWrap(false);
}

void ViewGrid::setGrid(const ViewLayout &layout)
{
    m_layout = layout;
    m_listed = 0;
    setRows(1);
    setCols(int(layout.columns.size()));
    for (int col = 0; col < layout.columns.size(); ++col) {
        const ViewColumn &column = layout.columns.at(col);
        setTextMatrix(0, col, column.heading);
        setColWidth(col, column.width);
        setColAlignment(col,
                        column.alignment ? column.alignment | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The total row went with the old list. If the old column were kept here, placeTotalLabel
    // could take the label for already placed and leave the new total row without it.
    m_labelAt = -1;
    for (const int col : std::as_const(m_leftOut)) {
        if (col < Cols())
            setColumnHidden(col, true);
    }
}

void ViewGrid::setLeftOut(const QList<int> &columns)
{
    // Shows the columns hidden by the last call again, except those with width 0 in the layout,
    // which must stay out of sight with their codes.
    for (const int col : std::as_const(m_leftOut)) {
        if (col < m_layout.columns.size() && m_layout.columns.at(col).width > 0)
            setColumnHidden(col, false);
    }
    m_leftOut = columns;
    for (const int col : columns) {
        if (col < Cols())
            setColumnHidden(col, true);
    }
    placeTotalLabel();
}

int ViewGrid::labelColumn() const
{
    const int label = m_layout.totalLabel;
    if (label < 0 || ColWidth(label) > 0)
        return label;
    const auto money = std::find_if(m_layout.columns.cbegin(),
                                    m_layout.columns.cend(),
                                    [](const ViewColumn &column) { return column.money; });
    // The search starts left of the first money column, or at the last column when there is none.
    // In the investigation view with column 7 hidden the first amount is in column 10, so "Total"
    // moves to column 9, CT Score.
    for (int col = int(money - m_layout.columns.cbegin()) - 1; col >= 0; --col) {
        if (ColWidth(col) > 0)
            return col;
    }
    return label;
}

// "Total" in the total row's label column, the cell it stood in before emptied.
void ViewGrid::placeTotalLabel()
{
    if (m_listed == 0 || m_layout.totalLabel < 0)
        return;
    const int total = Rows() - 1;
    const int at = labelColumn();
    if (at == m_labelAt)
        return;
    if (m_labelAt >= 0) {
        setTextMatrix(total, m_labelAt, QString());
        setCellFont(item(total, m_labelAt), font());
    }
    m_labelAt = at;
    QFont bold = font();
    bold.setBold(true);
    setTextMatrix(total, at, totalLabel);
    setCellFont(item(total, at), bold);
    widenToText(at, total);
}

void ViewGrid::fill(const QList<ViewRow> &rows)
{
    if (rows.isEmpty())
        return;
    const int first = 1;
    setRows(first + int(rows.size()) + 1);
    for (int at = 0; at < rows.size(); ++at) {
        const ViewRow &row = rows.at(at);
        const int gridRow = first + at;
        for (int col = 0; col < row.cells.size() && col < Cols(); ++col)
            setTextMatrix(gridRow, col, row.cells.at(col));
        for (auto amount = row.amounts.cbegin(); amount != row.amounts.cend(); ++amount)
            kit::setCellMoney(this, gridRow, amount.key(), amount.value(), amountDecimals);
        // The number is the grid row, so an unnumbered row leaves a gap: three rows with the
        // second unnumbered show 1 and 3.
        if (row.numbered)
            setTextMatrix(gridRow, 0, QString::number(gridRow));
    }
    // Set before the total row is written: placeTotalLabel does nothing while it is 0, and
    // getColumnTotal sums up to it.
    m_listed = int(rows.size());

    const QString hindiFont = core::globals().gstrHindiFontName.trimmed();
    if (!hindiFont.isEmpty()) {
        const QFont font(hindiFont, 12);
        for (int col = 0; col < m_layout.columns.size(); ++col) {
            if (!m_layout.columns.at(col).hindi)
                continue;
            for (int row = first; row < first + rows.size(); ++row)
                setCellFont(item(row, col), font);
        }
    }

    const int total = Rows() - 1;
    // Comes after the Hindi font is set, since a text's width depends on its font. Columns of
    // width 0 are passed over so that they stay hidden.
    for (int col = 0; col < Cols(); ++col) {
        if (ColWidth(col) > 0)
            widenToText(col);
    }

    placeTotalLabel();
    QFont bold = font();
    bold.setBold(true);
    for (int col = 0; col < m_layout.columns.size(); ++col) {
        if (!m_layout.columns.at(col).money)
            continue;
        kit::setCellMoney(this, total, col, getColumnTotal(col), amountDecimals);
        setCellFont(item(total, col), bold);
    }
}

void ViewGrid::makeRoomFor(const QList<ViewLayout> &layouts)
{
    int twips = 0;
    for (const ViewLayout &layout : layouts) {
        int width = 0;
        for (const ViewColumn &column : layout.columns)
            width += column.width;
        twips = std::max(twips, width);
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The client layout's widths, for example, add up to 12600 twips, which textRoom raises to
    // 14868 before the change to pixels.
    setMinimumSize(twips * textRoom / 100 / platform::ui::twipsPerPixel + 2 * frameWidth()
                       + scrollBar,
                   pageHeight);
}

core::Money ViewGrid::getColumnTotal(int col) const
{
    // Three amounts of 0.333, each shown as 0.33, give 0.99 here, the sum a reader gets from the
    // list. The total row lies below m_listed and is not counted.
    core::Money sum;
    for (int row = 1; row <= m_listed; ++row)
        sum += core::Money::leadingAmount(TextMatrix(row, col));
    return sum;
}

} // namespace views
