/*
 * Lets the cells of a grid be typed in through line edits laid over them, one per described column
 * and at most one open at a time. open() fills the box from the current cell and keeps the old
 * text; close() writes the box back according to the column's kind, and restore() undoes. Keys
 * come through eventFilter to gridKey or boxKey, which move the current cell; that change reaches
 * cellEntered, which closes the old box and may open the next. m_open and m_openRow name the cell
 * being edited, and m_closing stops events raised by a close from starting another.
 */
#include "entry_grid.h"

#include "kept_search.h"

#include <core/text/conversions.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Leaves out the other modifier bits, such as the keypad's, so that Enter on the keypad compares
// equal to NoModifier.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// The match is exact: Ctrl+Shift+Left is not a step back.
bool isBack(int key, Qt::KeyboardModifiers modifiers)
{
    return (isEnter(key) && held(modifiers) == Qt::ShiftModifier)
           || (key == Qt::Key_Left && held(modifiers) == Qt::ControlModifier);
}

// Whether the focus moves between the control and another of its window: not to or from a menu
// or another window.
bool movesFocus(const QObject *control, const QEvent *event)
{
    return platform::ui::movesBetweenControls(static_cast<const QWidget *>(control),
                                              static_cast<const QFocusEvent *>(event));
}

} // namespace

// Held by shared pointer in m_columns, so that m_open can point to one plainly. The box itself
// belongs to the form.
struct EntryGrid::Column
{
    EntryColumn spec;
    QLineEdit *box = nullptr;
    MasterPicker *picker = nullptr; // master columns only
};

EntryGrid::EntryGrid(
    QWidget *form, ui::FlexGrid *grid, int firstCol, int lastCol, const QList<EntryColumn> &columns)
    : QObject(form)
    , m_form(form)
    , m_grid(grid)
    , m_firstCol(firstCol)
    , m_lastCol(lastCol)
{
    for (const EntryColumn &spec : columns) {
        auto column = std::make_shared<Column>();
        column->spec = spec;
        column->box = ui::named(new QLineEdit(form), spec.boxName);
        column->box->setFocusPolicy(Qt::ClickFocus); // out of the Tab order
        column->box->hide();
        // textEdited comes from the user's typing and not from setText, so m_typed stays false
        // when open() merely fills the box.
        connect(column->box, &QLineEdit::textEdited, this, [this, col = spec.column] {
            m_typed = true;
            emit shownTextChanged(col);
        });
        if (spec.maxLength > 0)
            column->box->setMaxLength(spec.maxLength);
        // The first option set wins: anyCharacter over signs, signs over unfiltered; with none of
        // them the plain number filter applies.
        if (spec.kind == EntryColumn::Kind::Value) {
            column->box->setAlignment(Qt::AlignRight);
            if (spec.anyCharacter)
                kit::typeInCapitals(column->box);
            else if (spec.signs)
                kit::filterSignedNumberKeys(column->box);
            else if (!spec.unfiltered)
                kit::filterNumberKeys(column->box);
        } else if (spec.kind == EntryColumn::Kind::Master) {
            PickerOptions options;
            options.source = spec.source;
            options.unmatched = spec.unmatched;
            options.refusal = spec.refusal;
            options.place = spec.placeList;
            if (spec.keepsSearch) {
                m_search = std::make_shared<KeptSearch>();
                // The lambda holds its own share of the search, which therefore lives as long as
                // the picker's options do.
                options.findText = [search = m_search] { return search->text(); };
            }
            column->picker = new MasterPicker(
                column->box,
                MasterPicker::makeList(spec.listParent ? spec.listParent : form, spec.listName),
                options);
            column->picker->setLeavesOnFocusOut(false); // leaving is the grid's to settle
            // Copied as numbers because spec refers into the caller's list, which the picker's
            // callback may outlive.
            const int col = spec.column;
            const int codeCol = spec.codeColumn;
            column->picker->picked = [this, col, codeCol](const Picked &choice) {
                // A pick is written to the open row, so one arriving when no box is open has
                // nowhere to go.
                if (m_openRow < 0)
                    return;
                m_grid->setTextMatrix(m_openRow, col, choice.name);
                if (codeCol >= 0)
                    m_grid->setTextMatrix(m_openRow, codeCol, choice.code);
                if (m_search && m_open && m_open->spec.keepsSearch)
                    m_search->picked(choice.name);
            };
        }
        // Installed after the picker's, so the grid's keys come first.
        column->box->installEventFilter(this);
        m_columns << column;
    }
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &EntryGrid::cellEntered);
}

EntryGrid::~EntryGrid() = default;

// Null for a column without a box; open() then leaves the cell alone.
EntryGrid::Column *EntryGrid::columnAt(int column) const
{
    for (const auto &entry : m_columns) {
        if (entry->spec.column == column)
            return entry.get();
    }
    return nullptr;
}

void EntryGrid::fillLists(const QSqlDatabase &db)
{
    for (const auto &column : std::as_const(m_columns)) {
        if (column->picker)
            column->picker->fill(db);
    }
}

QLineEdit *EntryGrid::box(int column) const
{
    const Column *entry = columnAt(column);
    return entry ? entry->box : nullptr;
}

// While a box is open its cell may lag behind the typing, so the box's text is what the user sees
// there.
QString EntryGrid::shownText(int row, int column) const
{
    if (m_open && m_openRow == row && m_open->spec.column == column)
        return m_open->box->text();
    return m_grid->TextMatrix(row, column);
}

ui::FlexGrid *EntryGrid::helpList(int column) const
{
    const Column *entry = columnAt(column);
    return entry && entry->picker ? entry->picker->list() : nullptr;
}

bool EntryGrid::isHelpShown() const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(), [](const auto &column) {
        return column->picker && column->picker->isShown();
    });
}

// Qt runs the filter installed last first. Taking this one off and on again puts it ahead of
// filters added since, and asking each picker beforehand keeps this one in front of whatever the
// picker installs.
void EntryGrid::watchKeys()
{
    for (const auto &column : std::as_const(m_columns)) {
        if (column->picker)
            column->picker->watchKeys();
        column->box->removeEventFilter(this);
        column->box->installEventFilter(this);
    }
    m_grid->removeEventFilter(this);
    m_grid->installEventFilter(this);
}

void EntryGrid::commit()
{
    close(true);
}

// Closes without writing the typed text to the cell, then empties every box, the open one and
// those already hidden.
void EntryGrid::hideBoxes()
{
    close(false);
    for (const auto &column : std::as_const(m_columns)) {
        column->box->clear();
        if (column->picker)
            column->picker->hide();
    }
}

// Unless the grid is always typed in, a cmdSave widget shown on the form is the sign that entry is
// under way. isVisibleTo holds even while the form itself is not on screen yet; a form without
// that widget opens no box.
bool EntryGrid::editing() const
{
    if (m_alwaysEditing)
        return true;
    const auto *cmdSave = m_form->findChild<QWidget *>(u"cmdSave"_s);
    return cmdSave && cmdSave->isVisibleTo(m_form);
}

// An asked opening passes over opensOnEntry and opensOnFocus, but not over the column's editable
// test.
void EntryGrid::open()
{
    open(Opening::Asked);
}

void EntryGrid::open(Opening why)
{
    if (m_open || m_closing || !editing())
        return;
    Column *column = columnAt(m_grid->Col());
    const int row = m_grid->Row();
    if (!column || row < m_grid->FixedRows() || row >= m_grid->Rows()
        || (column->spec.editable && !column->spec.editable(row)))
        return;
    // Entering a cell needs opensOnEntry. Focus coming to the grid opens the box unless an
    // opensOnFocus test is given and refuses the row.
    if ((why == Opening::Entered && !column->spec.opensOnEntry)
        || (why == Opening::Focused && column->spec.opensOnFocus
            && !column->spec.opensOnFocus(row)))
        return;
    ui::guard(u"ShowTxtHelp"_s, [&] {
        QLineEdit *box = column->box;
        const int col = column->spec.column;
        const QRect cell = m_grid->cellGeometry(row, col);
        QWidget *container = box->parentWidget();
        // The box is a child of another widget than the grid's viewport, so the cell's corner is
        // carried over through screen coordinates.
        const QPoint at = container->mapFromGlobal(m_grid->viewport()->mapToGlobal(cell.topLeft()));
        // A little smaller than the cell, so its border stays visible.
        box->setGeometry(at.x(),
                         at.y(),
                         cell.width() - 30 / ui::twipsPerPixel,
                         cell.height() - 50 / ui::twipsPerPixel);
        // A button pressed by its letter in a window of its own is clicked without taking the
        // focus: what the box holds is taken first, as leaving the box for a click takes it.
        for (auto *button : m_form->findChildren<QPushButton *>())
            connect(button, &QPushButton::pressed, this, &EntryGrid::commit, Qt::UniqueConnection);
        // Set before the box takes the focus: eventFilter heeds only the box m_open points to, and
        // a nested open() must return at once.
        m_open = column;
        m_openRow = row;
        // The old name and code serve three ends: restore(), a refused text in close(), and
        // telling whether the line changed.
        m_before = m_grid->TextMatrix(row, col);
        m_beforeCode = column->spec.codeColumn >= 0
                           ? m_grid->TextMatrix(row, column->spec.codeColumn)
                           : QString();
        box->setText(m_before);
        if (column->picker)
            column->picker->start();
        box->setVisible(true);
        box->raise();
        box->setFocus();
        box->selectAll();
    });
}

// Runs after the current cell has moved, so m_openRow still names the cell left, while the grid's
// Row and Col name the new one.
void EntryGrid::cellEntered()
{
    ui::guard(m_handlerName + u"_EnterCell"_s, [this] {
        // Read before the close, which clears m_open and hands the focus to the grid. With the
        // focus elsewhere, as when code moves the current cell, no box opens.
        const bool typing = m_open && m_open->box->hasFocus();
        if (m_open)
            close(true);
        if (!m_holdBox && (typing || m_grid->hasFocus()))
            open(Opening::Entered);
    });
}

// With take, the box's text goes to the cell. entered says that a key moving on caused the close:
// a typedOnLeave value is then read as a number, where otherwise it is kept as typed.
void EntryGrid::close(bool take, bool entered)
{
    Column *column = m_open;
    if (!column || m_closing)
        return;
    // Until this is cleared, the focus events caused below are ignored and open() and close()
    // return at once.
    m_closing = true;
    const int row = m_openRow;
    const int col = column->spec.column;
    if (take) {
        ui::guard(u"LostFocus"_s, [&] {
            const QString text = column->box->text();
            switch (column->spec.kind) {
            case EntryColumn::Kind::Master:
                if (m_search && column->spec.keepsSearch && text.isEmpty())
                    m_search->leftEmpty();
                // A pick writes the cells; a refused text leaves them as they were.
                if (!column->picker->leave()) {
                    // The name and the code go back together, so the cell never shows one item's
                    // name beside another's code.
                    m_grid->setTextMatrix(row, col, m_before);
                    if (column->spec.codeColumn >= 0)
                        m_grid->setTextMatrix(row, column->spec.codeColumn, m_beforeCode);
                }
                break;
            case EntryColumn::Kind::Value:
                // Without typedOnLeave an untouched text is not reformatted: a cell reading 007
                // that is opened and left still reads 007.
                if (column->spec.typedOnLeave && !entered)
                    m_grid->setTextMatrix(row, col, text);
                else if (text != m_before || column->spec.typedOnLeave)
                    m_grid->setTextMatrix(row, col, core::generalFormat(core::Val(text)));
                break;
            case EntryColumn::Kind::Text:
                m_grid->setTextMatrix(row, col, column->spec.trims ? text.trimmed() : text);
                break;
            }
        });
    }
    const int codeCol = column->spec.codeColumn;
    // Compares the cells and not the box, so a refused text counts as no change, while a new code
    // under the same name counts as one.
    const bool changed = take
                         && (m_grid->TextMatrix(row, col) != m_before
                             || (codeCol >= 0 && m_grid->TextMatrix(row, codeCol) != m_beforeCode));
    // Done before hiding, because Qt passes the focus of a hidden widget on to the next one in the
    // focus chain.
    if (column->box->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    column->box->hide();
    if (column->picker)
        column->picker->hide();
    // Cleared before the signal and the callback below, so that shownText() reads the cell again
    // and the callback finds no box open.
    m_open = nullptr;
    m_openRow = -1;
    m_closing = false;
    // Listeners followed the typing, so they are told once more now that the cell's own text is
    // showing; the flag is reset first.
    if (std::exchange(m_typed, false))
        emit shownTextChanged(col);
    if (changed && column->spec.changed)
        column->spec.changed(row);
}

// A pick writes the cells while the box is still open, so they are put back here before the box
// closes. As nothing is taken, the column's changed callback is not called.
void EntryGrid::restore()
{
    if (!m_open)
        return;
    m_grid->setTextMatrix(m_openRow, m_open->spec.column, m_before);
    if (m_open->spec.codeColumn >= 0)
        m_grid->setTextMatrix(m_openRow, m_open->spec.codeColumn, m_beforeCode);
    close(false);
}

// Goes right, then to the next line. With m_firstCol 1 and m_lastCol 3, column 2 leads to 3;
// column 3 leads to column 1 of the next line when this one is filled, else to column 1 of the
// same line.
void EntryGrid::advance(bool fromBox)
{
    const int row = m_grid->Row();
    if (m_grid->Col() < m_lastCol) {
        m_grid->setCol(m_grid->Col() + 1);
        return;
    }
    if (row + 1 == m_grid->Rows() && !m_growsAtEnd) {
        open(); // the box stays on the last cell
        return;
    }
    // The column whose text makes a line count as filled; the first one unless another is set.
    const int filled = m_filledCol >= 0 ? m_filledCol : m_firstCol;
    if ((fromBox && m_movesOnUnfilled) || !m_grid->TextMatrix(row, filled).trimmed().isEmpty()) {
        // The new row has to exist before the current cell can move to it.
        if (row + 1 == m_grid->Rows())
            m_grid->setRows(m_grid->Rows() + 1);
        m_grid->setCurrentCell(row + 1, m_firstCol);
        return;
    }
    m_grid->setCol(m_firstCol);
}

// From the first column it goes to the line above, to the last column, or to the first when
// m_backsUpFirstColumn is set and the key came from the grid itself. At the first column of the
// first line nothing moves.
void EntryGrid::goBack(bool fromBox)
{
    const int row = m_grid->Row();
    if (m_grid->Col() > m_firstCol)
        m_grid->setCol(m_grid->Col() - 1);
    else if (m_grid->Col() == m_firstCol && row - 1 >= m_grid->FixedRows())
        m_grid->setCurrentCell(row - 1, m_backsUpFirstColumn && !fromBox ? m_firstCol : m_lastCol);
}

// True means the key is used up and the table widget does not see it.
bool EntryGrid::gridKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (isEnter(key) && held(modifiers) == Qt::NoModifier) {
        advance();
        return true;
    }
    if (isBack(key, modifiers)) {
        goBack();
        return true;
    }
    return false;
}

// The grid left for the control after it (before it), as Tab leaves any other control; the box
// would otherwise pass the focus to whatever was made after it.
void EntryGrid::leaveGrid(bool forward)
{
    const auto isBox = [this](const QWidget *widget) {
        return std::any_of(m_columns.cbegin(), m_columns.cend(), [widget](const auto &column) {
            return column->box == widget;
        });
    };
    QWidget *next = m_grid;
    // The focus chain is a ring, so the search ends on reaching the grid again, leaving the focus
    // where it was if no control fits.
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()
            && next != m_grid && !isBox(next) && m_form->isAncestorOf(next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (next != m_grid);
}

// Any key but Down counts as Up. With 5 rows, one of them fixed, Down is at the edge on row 4 and
// Up on row 1.
bool EntryGrid::atEdge(int key) const
{
    return key == Qt::Key_Down ? m_openRow + 1 >= m_grid->Rows()
                               : m_openRow - 1 < m_grid->FixedRows();
}

// At the edge nothing is taken from the box, yet the key still counts as used.
bool EntryGrid::walk(int key)
{
    if (atEdge(key))
        return true; // the box stays as it is
    close(true, true);
    kit::GoUpOrDownInMsg(m_grid, key); // the box opens on the cell entered
    return true;
}

// The column's settings and row are read before each close, which clears m_open.
void EntryGrid::enterFromBox()
{
    if (!m_open->spec.walksColumn) {
        close(true, true);
        advance(true);
    } else if (m_openRow + 1 < m_grid->Rows()) {
        walk(Qt::Key_Down);
    } else {
        close(true, true);
        open(); // the last line keeps its box, showing what was taken
    }
}

// The open cell is judged by its box, since the cell itself may not have the typing yet. Hidden
// columns do not count, so a line holding only a hidden code is empty.
bool EntryGrid::openLineEmpty() const
{
    if (!m_open->box->text().trimmed().isEmpty())
        return false;
    for (int col = m_grid->FixedCols(); col < m_grid->Cols(); ++col) {
        if (col != m_open->spec.column && !m_grid->isColumnHidden(col)
            && !m_grid->TextMatrix(m_openRow, col).trimmed().isEmpty())
            return false;
    }
    return true;
}

// Tab goes on as Enter does, so that typing goes on into the next cell; the grid is left where
// the keys would move nowhere, and, where Enter goes on to a new line from any line, from the
// first cell of an empty line, which is where the typing of lines ends.
void EntryGrid::tabFromBox(bool forward)
{
    // Kept now, because closing the box clears them and the test at the end needs the starting
    // cell.
    const int row = m_openRow;
    const int col = m_open->spec.column;
    if (forward && m_movesOnUnfilled && col == m_firstCol && openLineEmpty()) {
        close(true);
        leaveGrid(true);
        return;
    }
    if (forward) {
        enterFromBox();
    } else {
        close(true);
        goBack(true);
    }
    // Nowhere, or back within the line (Enter from the end of a line whose first column is
    // empty): going on would take Tab round the line for ever.
    if (m_grid->Row() == row && (forward ? m_grid->Col() <= col : m_grid->Col() == col)) {
        // The move may have opened a box again on the cell where it ended; it is closed before the
        // focus goes on.
        close(true);
        leaveGrid(forward);
    }
}

// The order of the tests matters: a column that walks takes plain Up and Down even while its list
// is shown, whereas other columns leave them to the list. False hands the key on to the picker or
// the box.
bool EntryGrid::boxKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool listShown = m_open->picker && m_open->picker->isShown();
    const bool walks = m_open->spec.walksColumn;
    if (walks && held(modifiers) == Qt::NoModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
        return walk(key);
    if (walks && isEnter(key) && held(modifiers) == Qt::NoModifier) {
        enterFromBox();
        return true;
    }
    // On the first line walk() leaves the box untouched, whereas the LineUp case further down
    // takes the text and opens the box again.
    if (walks && isBack(key, modifiers) && m_open->spec.back == EntryColumn::Back::LineUp)
        return walk(Qt::Key_Up);
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab)
        && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        // Shift+Tab may come as Backtab or as Tab with Shift held; both go back.
        tabFromBox(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    if (isEnter(key) && held(modifiers) == Qt::NoModifier) {
        enterFromBox();
        return true;
    }
    if (isBack(key, modifiers)) {
        switch (m_open->spec.back) {
        case EntryColumn::Back::Cell:
            if (m_open->spec.backStaysOnFirstLine && m_grid->Col() == m_firstCol
                && m_openRow - 1 < m_grid->FixedRows())
                break; // nothing moves: the box stays as it is
            close(true);
            goBack(true);
            break;
        case EntryColumn::Back::LineUp:
            close(true);
            kit::GoUpOrDownInMsg(m_grid, Qt::Key_Up);
            // A successful move has normally opened the next box through cellEntered already.
            if (!m_open)
                open(); // on the first line the box stays
            break;
        case EntryColumn::Back::Nothing:
            break;
        }
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && held(modifiers) == Qt::NoModifier
        && !listShown) {
        if (m_open->spec.arrowsCloseBox) {
            if (atEdge(key))
                return true; // the box stays as it is
            close(true);
            // After the close the grid has the focus, which would make cellEntered open a box on
            // the new cell.
            m_holdBox = true; // the grid keeps the focus on the cell entered
            kit::GoUpOrDownInMsg(m_grid, key);
            m_holdBox = false;
            return true;
        }
        close(true);
        kit::GoUpOrDownInMsg(m_grid, key);
        // Outside an always typed-in grid, an arrow at the edge still takes the text and closes
        // the box.
        if (!m_open && m_alwaysEditing)
            open(); // at the first or last line: the box stays
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape works in two steps: with the list shown it only settles the typing, and pressed
        // again without the list it brings back the text from before the box opened.
        if (!listShown) {
            restore();
            if (m_alwaysEditing)
                open(); // a dialog that is always typed in keeps its box
            return true;
        }
        // The list closes and what was typed stands in the cell, without the code of another
        // name; leaving the box settles it.
        m_open->picker->putBackTyping();
        const QString typed = m_open->box->text();
        // When the typed text equals the cell's, the code beside it still belongs to that name and
        // is kept.
        if (typed != m_grid->TextMatrix(m_openRow, m_open->spec.column)) {
            m_grid->setTextMatrix(m_openRow, m_open->spec.column, typed);
            if (m_open->spec.codeColumn >= 0)
                m_grid->setTextMatrix(m_openRow, m_open->spec.codeColumn, QString());
        }
        return true;
    }
    return false; // the picker's or the box's own
}

// Serves the grid and all the boxes. Returning true stops the event there, so a key that was not
// used goes on to the widget.
bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid) {
        // The m_closing test leaves out the focus that close() itself gives to the grid.
        if (event->type() == QEvent::FocusIn && movesFocus(watched, event) && !m_closing) {
            if (std::exchange(m_enterOnFocus, false))
                open(Opening::Entered);
            // Used once: the first focus goes to this column on the first line, and later ones
            // keep the current cell.
            const int start = std::exchange(m_startCol, -1);
            if (start >= 0 && m_grid->Rows() > m_grid->FixedRows())
                m_grid->setCurrentCell(m_grid->FixedRows(), start); // opens its box
            // Has no effect when a step above has opened a box; it also covers a start cell that
            // was already current, for which no cell change is signalled.
            open(Opening::Focused);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            bool used = false;
            ui::guard(m_handlerName + u"_KeyDown"_s,
                      [&] { used = gridKey(key->key(), key->modifiers()); });
            return used;
        }
        return QObject::eventFilter(watched, event);
    }
    if (!m_open || watched != m_open->box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The search sees each key before boxKey does, including those that close the box, and has
        // no say in whether the key is used.
        if (m_search && m_open->spec.keepsSearch) {
            if (m_open->picker)
                m_search->masterKey(*key, *m_open->box, m_openRow);
            else
                m_search->valueKey(*key, *m_open->box, m_openRow);
        }
        if (m_escapeGoesToWindow && key->key() == Qt::Key_Escape
            && held(key->modifiers()) == Qt::NoModifier) {
            QCoreApplication::sendEvent(m_form, key); // the window closes the boxes with its entry
            return true;
        }
        bool used = false;
        ui::guard(u"Box_KeyDown"_s, [&] { used = boxKey(key->key(), key->modifiers()); });
        return used;
    }
    // Leaving for another control, as by a click, takes the text like any other leave. The event
    // still goes on to the box, which needs it for its own state.
    if (event->type() == QEvent::FocusOut && movesFocus(watched, event) && !m_closing)
        close(true);
    return QObject::eventFilter(watched, event);
}

} // namespace kit
