#pragma once

#include <QList>
#include <QObject>

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// The ticks of a grid whose rows below the heading row are one item each and whose cells in a
// run of columns are ticks (kit::tickMark, drawn as check marks). A double click, or Space on
// the current cell, ticks an empty tick cell and empties a ticked one. A row holds several ticks
// (quantities of a medicine), or one (the answer to a question: a new tick clears the row's
// other). A read-only grid only shows its ticks.
class TickGrid final : public QObject
{
public:
    enum class PerRow { Several, One };

    TickGrid(platform::ui::FlexGrid *grid,
             int firstColumn,
             int lastColumn,
             PerRow perRow,
             QObject *parent = nullptr);

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // A cell whose text is not blank counts as ticked.
    bool ticked(int row, int col) const;
    void setTicked(int row, int col, bool ticked);
    void clearRow(int row);
    // The tick columns of the row that hold a tick, left to right.
    QList<int> tickedColumns(int row) const;
    // As a double click on the cell: nothing outside the tick cells below the heading row.
    void toggle(int row, int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTickCell(int row, int col) const;

    platform::ui::FlexGrid *m_grid;
    int m_first;
    int m_last;
    PerRow m_perRow;
    bool m_readOnly = false;
};

} // namespace clinical
