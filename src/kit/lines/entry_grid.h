#pragma once

#include <kit/pick/master_picker.h>

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QSqlDatabase;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class KeptSearch;

// A column of an entry grid that is typed into through a box laid over its cell.
struct EntryColumn
{
    enum class Kind {
        Master, // a name of a master table, picked through a master picker
        Value,  // a number
        Text,   // free text, kept as typed when the cell is left
    };
    int column = 0;
    Kind kind = Kind::Master;
    QString boxName;
    // Master: the picker's list (its name), the master and what a text that names no row does;
    // the grid column that takes the chosen row's code.
    QString listName;
    PickSource source;
    Unmatched unmatched = Unmatched::Keep;
    QString refusal;
    int codeColumn = -1;
    QWidget *listParent = nullptr;    // the form when none is given
    std::function<QRect()> placeList; // under the box when none is given
    // Whether a row's cell takes typing; empty: every row's does.
    std::function<bool(int row)> editable;
    // The cell of the row took another name, number or text.
    std::function<void(int row)> changed;
    // Text: the cell takes the text without the blanks around it.
    bool trims = false;
    // Value: the box takes a sign ('+', '-') as well as digits and the point.
    bool signs = false;
    // Value: the box takes any character, letters as capitals; the cell takes the number the
    // text starts with ("12a" is 12, "abc" 0).
    bool anyCharacter = false;
    // Value: the box walks its column a line at a time. Enter goes down a line as Down does;
    // on the last line it takes the number and the box stays there, showing it. Up, Down and
    // going back up (Back::LineUp) leave the box as it is at the first and last line.
    bool walksColumn = false;
    // Value: Enter stores the number the text starts with; leaving the box any other way (a
    // click elsewhere, Up, Down) stores the text as typed.
    bool typedOnLeave = false;
    // Value: the box takes any character as typed (the cell still counts the number the text
    // starts with).
    bool unfiltered = false;
    // The most characters the box takes; 0: no limit.
    int maxLength = 0;
    // What Shift+Enter and Ctrl+Left do in the box: go back a cell (to the last column of the
    // line above from the first), go up a line in the same column, or nothing.
    enum class Back { Cell, LineUp, Nothing };
    Back back = Back::Cell;
    // Back::Cell: on the first line the box stays open as it is (without, it closes there).
    bool backStaysOnFirstLine = false;
    // Master: Up and Down with the list closed take the name and move a line, the box closed
    // and the grid keeping the focus; at the first and last line the box stays as it is.
    bool arrowsCloseBox = false;
    // Whether the box opens as the current cell moves into the column; without, it opens only
    // as the grid takes the focus on the cell.
    bool opensOnEntry = true;
    // Whether the box opens as the grid takes the focus on the row's cell; empty: whenever the
    // cell takes typing.
    std::function<bool(int row)> opensOnFocus;
    // Master: its search text is kept while its lines are typed (KeptSearch). Value: its box's
    // keys type into the search text of the master column that keeps it.
    bool keepsSearch = false;
};

// Typing into the cells of a grid, as the bill, desk and master windows do: a box over the
// current cell of an entry column, opened while the window edits (its cmdSave is shown); a
// master column picks through a master picker, a value column takes a number, a text column
// keeps what is typed. Enter takes what the box holds and moves on, to the next column or, from
// the last, to the first column of the next line (a new line when the line has its first column
// filled); Shift+Enter and Ctrl+Left move back; Up and Down take it and move a line (in a master
// column while its list is closed). Tab does what Enter does and Shift+Tab goes back a cell (from
// the first column to the last of the line above), each taking what the box holds; they leave the
// grid for the window's next (or previous) control only where they would move nowhere, and Tab
// also from the first cell of an empty line where Enter goes on from a line that is not filled
// (setMovesOnUnfilled). Esc puts the cell back as it was when the box opened
// (in a master column with its list open, Esc first closes the list and puts what was typed in
// the cell, without a code, until the box is left). Leaving the box takes what it holds, and so
// does pressing a button of the window. The boxes, the pickers and the cell being typed into are
// held here; the grid keeps only text.
class EntryGrid final : public QObject
{
    Q_OBJECT

public:
    // The form is the window whose cmdSave shows while it edits; the boxes are made in it, and
    // the lists too unless their columns say otherwise. firstCol and lastCol are
    // the columns the keys move between.
    EntryGrid(QWidget *form,
              platform::ui::FlexGrid *grid,
              int firstCol,
              int lastCol,
              const QList<EntryColumn> &columns);
    ~EntryGrid() override;

    // Whether Enter on the last column of the last line adds a line (the default); without, the
    // box stays on that cell.
    void setGrowsAtEnd(bool grows) { m_growsAtEnd = grows; }
    // The column whose text makes a line filled, so that Enter from the last column goes on to
    // the next line (the first column when none is set).
    void setFilledColumn(int column) { m_filledCol = column; }
    // Whether Enter in a box from the last column goes on to the next line even when the line is
    // not filled (growing at the end, as setGrowsAtEnd says); Tab then leaves the grid from the
    // first cell of an empty line, which elsewhere it walks as any other.
    void setMovesOnUnfilled(bool moves) { m_movesOnUnfilled = moves; }
    // A dialog that is always typed in (it has no cmdSave): the boxes open whenever a cell is
    // entered.
    void setAlwaysEditing(bool always) { m_alwaysEditing = always; }
    // Whether the grid's own Shift+Enter and Ctrl+Left in the first column go up a line in that
    // column (nothing on the first line), rather than to the last column of the line above (where
    // a box's Shift+Enter still goes).
    void setBacksUpFirstColumn(bool up) { m_backsUpFirstColumn = up; }
    // Whether Esc in a box, its list open or not, goes to the window at once (which presses its
    // Cancel), rather than putting the cell back.
    void setEscapeGoesToWindow(bool goes) { m_escapeGoesToWindow = goes; }
    // The grid's name in the common error box of its handlers ("<name>_KeyDown",
    // "<name>_EnterCell"); "Grid" when none is set.
    void setHandlerName(const QString &gridName) { m_handlerName = gridName; }
    // Reads the lists of the master columns.
    void fillLists(const QSqlDatabase &db);
    QLineEdit *box(int column) const;
    // The cell's text as the window shows it: while its box lies over the cell, what the box
    // holds.
    QString shownText(int row, int column) const;
    platform::ui::FlexGrid *helpList(int column) const;
    // Opens the box over the current cell (while the window is editing).
    void open();
    // Takes what the open box holds into its cell and closes it.
    void commit();
    // Closes the open box without taking what it holds, and hides the lists.
    void hideBoxes();
    // The next time the grid takes the focus with a line in it, the first line's cell of the
    // column becomes current and its box opens (once: a new entry starts at its first fee).
    void startAtFirstLine(int column) { m_startCol = column; }
    // The next time the grid takes the focus, the box of its current cell opens as on entering
    // the cell (once).
    void enterCellOnNextFocus() { m_enterOnFocus = true; }
    bool isHelpShown() const;
    // Lets the grid and its pickers see the boxes' keys before a window that watches the keys
    // of all its controls (installed after it) does.
    void watchKeys();

signals:
    // What a cell of the column shows changed before it was taken: typed in its open box, or the
    // box closed after that typing (Esc put the cell back). Totals that follow the typing listen.
    void shownTextChanged(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Column;
    // Why a box is opened: asked for, the current cell moved into its column, the grid took the
    // focus on its cell.
    enum class Opening { Asked, Entered, Focused };

    Column *columnAt(int column) const;
    void open(Opening why);
    void cellEntered();
    void close(bool take, bool entered = false);
    void restore();
    void advance(bool fromBox = false);
    void goBack(bool fromBox = false);
    void leaveGrid(bool forward);
    // What Enter does in the open box: it takes what the box holds and moves on.
    void enterFromBox();
    void tabFromBox(bool forward);
    // Whether the open box and the other shown cells of its line are empty.
    bool openLineEmpty() const;
    bool gridKey(int key, Qt::KeyboardModifiers modifiers);
    bool boxKey(int key, Qt::KeyboardModifiers modifiers);
    // Up or Down from a box that walks its column.
    bool walk(int key);
    // Whether Up or Down from the open box would leave the grid's lines.
    bool atEdge(int key) const;
    bool editing() const;

    QWidget *m_form;
    platform::ui::FlexGrid *m_grid;
    int m_firstCol;
    int m_lastCol;
    QList<std::shared_ptr<Column>> m_columns;
    Column *m_open = nullptr; // the column whose box lies over a cell
    int m_openRow = -1;
    QString m_before;     // the cell's text when its box opened
    QString m_beforeCode; // ... and its code's
    bool m_closing = false;
    bool m_typed = false; // typed into the open box since it opened
    bool m_growsAtEnd = true;
    int m_filledCol = -1;
    bool m_alwaysEditing = false;
    bool m_movesOnUnfilled = false;
    int m_startCol = -1;
    bool m_backsUpFirstColumn = false;
    bool m_escapeGoesToWindow = false;
    bool m_holdBox = false; // a cell entered leaves its box closed
    bool m_enterOnFocus = false;
    std::shared_ptr<KeptSearch> m_search; // where a master column keeps its search text
    QString m_handlerName = QStringLiteral("Grid");
};

} // namespace kit
