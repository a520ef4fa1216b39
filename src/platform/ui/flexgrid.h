#pragma once

#include <QTableWidget>

namespace platform::ui {

// A column as a window describes it: its heading, width in twips and alignment.
struct GridColumn
{
    const char16_t *heading;
    int width; // twips
    Qt::Alignment alignment;
};

// A flexible grid in the manner the windows expect: fixed rows and columns are part of the
// grid (row 0 holds the headings and TextMatrix(0, c) reads them), widths are in twips and a
// width of 0 hides the column. A shown column is never narrower than its headings (the texts
// of its fixed rows), whatever width it is given or font it takes.
class FlexGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    int Row() const { return currentRow(); }
    void setRow(int row);
    int Col() const { return currentColumn(); }
    void setCol(int col);
    int TopRow() const;
    void setTopRow(int row);

    QString TextMatrix(int row, int col) const;
    // Sets the text alone: a value the cell kept is dropped.
    void setTextMatrix(int row, int col, const QString &text);
    // A value kept beside a cell's text (an amount, a count), so that code reads back what it
    // put there instead of parsing the text shown. Invalid when the cell holds text only.
    QVariant CellValue(int row, int col) const;
    void setCellValue(int row, int col, const QString &text, const QVariant &value);
    // Text of the current cell.
    QString Text() const { return TextMatrix(Row(), Col()); }
    void setText(const QString &text) { setTextMatrix(Row(), Col(), text); }

    int ColWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    // Aligns the texts of a column, whoever writes its cells.
    void setColAlignment(int col, Qt::Alignment alignment);
    // A list of names: the first column fills the grid and the others, kept with each row (its
    // code), stay out of sight.
    void showFirstColumnOnly();
    // Widens a shown column to hold the widest text of its cells (of the rows from `fromRow` on:
    // those added since the last call); never narrows it.
    void widenToText(int col, int fromRow = 0);
    // The width in pixels the grid needs to show every shown column whole, beside a vertical
    // scroll bar.
    int wholeColumnsWidth() const;
    // The width in pixels a cell needs to show the text whole.
    int textWidth(int row, int col) const;
    bool RowIsVisible(int row) const;
    QRect cellGeometry(int row, int col) const; // in the grid's viewport
    // Adds a row at the end with tab-separated cell texts.
    void AddItem(const QString &tabSeparated);
    void RemoveItem(int row);
    void Clear(); // empties every cell, keeps the shape

protected:
    void changeEvent(QEvent *event) override;

private:
    // The fixed cells of the rows from `fromRow` on get their item (and so their style).
    void styleFixed(int fromRow = 0);
    void fitHeadings(int col);

    int m_fixedRows = 1;
    int m_fixedCols = 0;
};

inline constexpr int twipsPerPixel = 15;

} // namespace platform::ui
