#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <kit/data/help_for_master.h>
#include <memory>

class QLineEdit;
class QSqlDatabase;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// A column of an entry grid that is typed into through a box laid over its cell.
struct EntryColumn
{
    enum class Kind {
        Master, // a name of a master table, with the list of its names following the typing
        Value,  // a number
    };
    int column = 0;
    Kind kind = Kind::Master;
    QString boxName;
    // Master: the list under the box (its name) and the table whose names and codes fill it;
    // the grid column that takes the chosen name's code.
    QString listName;
    QString table;
    int codeColumn = -1;
    // Whether a row's cell takes typing; empty: every row's does.
    std::function<bool(int row)> editable;
    // The cell of the row took another name or value.
    std::function<void(int row)> changed;
};

// Typing into the cells of a grid, as the bill and desk windows do: a box over the current cell
// of an entry column, opened while the window edits (its cmdSave is shown), with a list of the
// master's names that follows what is typed. Enter takes the name (or number) and moves on, to
// the next column or the first column of the next line; Shift+Enter and Ctrl+Left move back.
// The grid owns nothing of this: the boxes, the lists, the search text and the cell being typed
// into are held here.
class EntryGrid final : public QObject
{
    Q_OBJECT

public:
    // The boxes and lists are made as children of the form; firstCol and lastCol are the
    // columns the keys move between.
    EntryGrid(QWidget *form,
              platform::ui::FlexGrid *grid,
              int firstCol,
              int lastCol,
              const QList<EntryColumn> &columns);
    ~EntryGrid() override;

    // Whether Enter on the last column of the last line adds a line (the default); without, the
    // box stays on that cell.
    void setGrowsAtEnd(bool grows) { m_growsAtEnd = grows; }
    // Fills the lists of the master columns.
    void fillHelp(const QSqlDatabase &db);
    QLineEdit *box(int column) const;
    platform::ui::FlexGrid *helpList(int column) const;
    // Closes the open box without taking what it holds, and hides the lists.
    void hideBoxes();
    bool isHelpShown() const;

    // Opens the box of the current cell when its column is an entry column, the row's cell
    // takes typing and the form is editing.
    void ShowTxtHelp();
    // The keys of a master column's box; a key code or character set to 0 was used up.
    void txtHelpKeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
    int txtHelpKeyPress(int KeyAscii);
    // Takes the name of the master box into its row: the name under the list's cursor when the
    // list is shown, nothing when the box was emptied.
    void txtHelpLostFocus();
    // The keys of a value column's box.
    void txtValueKeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
    // Takes the number of the value box into its row.
    void txtValueLostFocus();
    // The grid's own keys: Enter moves right, or from the last column to the first column of
    // the next line (a new line when the row has a description); Shift+Enter and Ctrl+Left
    // move back. True when the key was used.
    bool msgGrid_KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Column;

    Column *columnAt(int column) const;
    void cellEntered();
    void close(bool take);
    // Enter, Shift+Enter and Ctrl+Left in a box: its value taken, then on or back.
    bool takeAndMove(int &KeyCode, Qt::KeyboardModifiers Shift);
    void advance();
    void goBack();
    bool boxKeyPress(QKeyEvent *event);
    QString codeOfName(const Column &column, const QString &name) const;

    QWidget *m_form;
    platform::ui::FlexGrid *m_grid;
    int m_firstCol;
    int m_lastCol;
    QList<std::shared_ptr<Column>> m_columns;
    Column *m_open = nullptr; // the column whose box lies over a cell
    int m_openRow = -1;
    QString m_before; // the cell's text when its box opened
    QString m_findText;
    int m_storedRow = -1;
    int m_storedCol = -1;
    bool m_closing = false;
    bool m_growsAtEnd = true;
};

} // namespace kit
