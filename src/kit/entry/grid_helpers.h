#pragma once

#include <core/text/money.h>

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QLineEdit;
class QTimer;

namespace platform::ui {
class FlexGrid;
struct GridColumn;
} // namespace platform::ui

// Searching and moving in the list grids of the entry and master forms.
namespace kit {

// Moves the grid to the first row (fixed rows included) whose cell in the column begins with
// the text, case ignored: TopRow, Row and Col; no match leaves the grid as it was. True when a
// row was found.
bool searchDescription(const QString &text, platform::ui::FlexGrid *grid, int column);

// Shapes the grid by its columns: that many, their headings in row 0 (its one fixed row), their
// widths and alignments, the texts centred in the height of their rows.
void setGridColumns(platform::ui::FlexGrid *grid,
                    const platform::ui::GridColumn *columns,
                    int count);
template<int N>
void setGridColumns(platform::ui::FlexGrid *grid, const platform::ui::GridColumn (&columns)[N])
{
    setGridColumns(grid, columns, N);
}

// Makes the grid at least as wide as its shown columns (and a vertical scroll bar), so that no
// column is cut at its right edge.
void widenToColumns(platform::ui::FlexGrid *grid);

// One key of the type-ahead in a find box. Backspace drops the last character of a non-empty
// find text; Enter changes nothing and is left to the box; any other character is appended in
// upper case. After a change the key is consumed (keyAscii becomes 0), the box shows the text
// with the caret at its end, the grid moves to it and the timer starts again. Returns the new
// find text.
QString findInMaster(int &keyAscii,
                     const QString &findText,
                     QLineEdit *findBox,
                     QTimer *timer,
                     platform::ui::FlexGrid *grid,
                     int column);

// The type-ahead of a master form: the find text and the timer that forgets it 2 seconds after
// the last key (the box keeps showing the old text; the next key starts a new search).
class TypeAhead final : public QObject
{
public:
    static constexpr int forgetAfterMs = 2000;

    TypeAhead(QLineEdit *findBox,
              platform::ui::FlexGrid *grid,
              int column,
              QObject *parent = nullptr);

    // The find box's key press; keyAscii becomes 0 when the key was consumed.
    void keyPress(int &keyAscii);
    // A key pressed in the find box (Qt key code and the character it types): Up and Down move
    // the grid's current row, a typed character searches. True when the key was used.
    bool findBoxKey(int key, int keyAscii);
    // For the form's event filter over the find box and the grid: a key pressed in the find box
    // goes to keyPress (Qt key code, typed character), whose answer says whether it was used;
    // the grid, when it gets the focus while enabled, hands it to the find box.
    bool filterEvent(QObject *watched,
                     QEvent *event,
                     const std::function<bool(int key, int keyAscii)> &keyPress);
    QString findText() const { return m_findText; }
    QTimer *timer() const { return m_timer; }
    // What the timer does when it runs out.
    void forget();

private:
    QLineEdit *m_findBox;
    platform::ui::FlexGrid *m_grid;
    int m_column;
    QTimer *m_timer;
    QString m_findText;
};

// Up and Down arrows (Qt key codes) move the current row, never onto a fixed row or past the
// last row; other keys do nothing.
void GoUpOrDownInMsg(platform::ui::FlexGrid *grid, int key);

// Delete Row of a list typed into a grid: from the row down, each row takes every cell of the
// row below it, as far as the first row whose cells in the columns given are all blank (which
// stays as it is); the grid's last row of the run is emptied. The number of rows never changes.
void shiftRowsUp(platform::ui::FlexGrid *grid, int row, const QList<int> &blankColumns);

// Amounts in grid cells: the cell shows the amount in plain digits and keeps the amount itself,
// so that reading it back never parses the text shown.
void setCellMoney(platform::ui::FlexGrid *grid, int row, int col, core::Money amount);
// True when the cell keeps an amount.
bool holdsMoney(const platform::ui::FlexGrid *grid, int row, int col);
// The amount a cell keeps; a cell with text only reads as the amount its text starts with.
core::Money cellMoney(const platform::ui::FlexGrid *grid, int row, int col);

// After the current row changed: scrolls so that the row after it (or the last row) is in view
// when moving down, and back until the row is in view when moving up.
void msgRowColChange(platform::ui::FlexGrid *grid);

} // namespace kit
