/*
 * Runs the list grids of the entry and master forms: type-ahead search, moving and scrolling the
 * current row, closing gaps, and amounts kept in cells. A key reaches TypeAhead through
 * filterEvent and the form's callback. From there findBoxKey either moves the row or passes the
 * character to findInMaster, which changes the find text, searches the grid and restarts the timer
 * that later forgets the text. The find text lives in TypeAhead, not in the box, so the two differ
 * once the timer has run out. The remaining functions keep no state of their own and work on the
 * grid they are given.
 */
#include "grid_helpers.h"

#include "entry_helpers.h"

#include <platform/ui/flexgrid.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <algorithm>

using platform::ui::FlexGrid;

namespace kit {

namespace {

// Shows the changed find text and moves the grid to it, with the timer held off meanwhile.
void showFindText(
    const QString &text, QLineEdit *findBox, QTimer *timer, FlexGrid *grid, int column)
{
    // A search still running must not have its find text forgotten halfway, so the timer stands
    // still until the end, and start() then gives the full interval again.
    if (timer)
        timer->stop();
    findBox->setText(text);
    searchDescription(text, grid, column);
    findBox->end(false);
    if (timer)
        timer->start();
}

// Moves TopRow by one step; false when the grid cannot scroll that way.
bool stepTopRow(FlexGrid *grid, int step)
{
    // TopRow is read back after it is set: an unchanged value means the grid refused the step,
    // which ends the loops in msgRowColChange.
    const int top = grid->TopRow();
    grid->setTopRow(top + step);
    return grid->TopRow() != top;
}

} // namespace

bool searchDescription(const QString &text, FlexGrid *grid, int column)
{
    Q_ASSERT(grid);
    const qsizetype length = text.size();
    for (int row = 0; row < grid->Rows(); ++row) {
        // Only as many characters as were typed are compared: "PAR" finds "Paracetamol" through
        // its first three, while a shorter cell such as "Pa" cannot match. An empty text matches
        // the very first row, so a Backspace that empties the find text takes the grid back to the
        // top.
        if (grid->TextMatrix(row, column).left(length).compare(text, Qt::CaseInsensitive) == 0) {
            grid->setTopRow(row);
            grid->setRow(row);
            grid->setCol(column);
            return true;
        }
    }
    return false;
}

QString findInMaster(int &keyAscii,
                     const QString &findText,
                     QLineEdit *findBox,
                     QTimer *timer,
                     FlexGrid *grid,
                     int column)
{
    Q_ASSERT(findBox && grid);
    if (keyAscii <= 0 || keyAscii == keyEnter)
        return findText;
    // The key is left unconsumed here, so findBoxKey reports it as unused and the box can handle
    // the Backspace itself.
    if (keyAscii == keyBackspace && findText.isEmpty())
        return findText;
    // With "PA" as find text, "r" gives "PAR" and Backspace gives "P". Any other positive code
    // would be appended too, control characters included, so findBoxKey sorts those out
    // beforehand.
    const QString changed = keyAscii == keyBackspace
                                ? findText.chopped(1)
                                : findText + QString(QChar(char16_t(keyAscii))).toUpper();
    keyAscii = 0;
    showFindText(changed, findBox, timer, grid, column);
    return changed;
}

TypeAhead::TypeAhead(QLineEdit *findBox, FlexGrid *grid, int column, QObject *parent)
    : QObject(parent)
    , m_findBox(findBox)
    , m_grid(grid)
    , m_column(column)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(forgetAfterMs);
    // Single shot: each key starts the timer anew, and it runs out once after the last of them.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TypeAhead::forget);
}

void TypeAhead::keyPress(int &keyAscii)
{
    m_findText = findInMaster(keyAscii, m_findText, m_findBox, m_timer, m_grid, m_column);
}

bool TypeAhead::findBoxKey(int key, int keyAscii)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        GoUpOrDownInMsg(m_grid, key);
        return true;
    }
    // Only a typed character or Backspace searches: Esc, Tab and the other control keys go on
    // to the window.
    const bool printable = keyAscii >= 32 && QChar(char16_t(keyAscii)).isPrint();
    if (keyAscii != keyBackspace && !printable)
        return false;
    // keyPress sets its argument to 0 when it consumes the key, so the outcome is read from
    // keyAscii afterwards.
    const int typed = keyAscii;
    keyPress(keyAscii);
    return keyAscii == 0 && typed != 0;
}

bool TypeAhead::filterEvent(QObject *watched,
                            QEvent *event,
                            const std::function<bool(int key, int keyAscii)> &keyPress)
{
    if (watched == m_findBox && event->type() == QEvent::KeyPress) {
        const auto keyEvent = static_cast<QKeyEvent *>(event);
        // keyPress is the function handed in by the form here, not the member of that name; the
        // form decides whether findBoxKey is reached.
        return keyPress(keyEvent->key(), keyAscii(keyEvent));
    }
    if (watched == m_grid && event->type() == QEvent::FocusIn && m_grid->isEnabled())
        m_findBox->setFocus();
    // The grid's focus event is passed on even after the focus has moved to the find box.
    return false;
}

void TypeAhead::forget()
{
    // Needed when forget is called directly, before the timer has run out.
    m_timer->stop();
    m_findText.clear();
}

void shiftRowsUp(FlexGrid *grid, int row, const QList<int> &blankColumns)
{
    Q_ASSERT(grid);
    const auto blank = [&](int r) {
        return std::all_of(blankColumns.cbegin(), blankColumns.cend(), [&](int col) {
            return grid->TextMatrix(r, col).trimmed().isEmpty();
        });
    };
    // Works downwards, so each row is read before it is overwritten. With A, B, C and a blank row,
    // deleting B puts C in its place, then the blank in C's, and stops at the blank row. A blank
    // starting row, or an empty list of columns, changes nothing.
    for (int r = std::max(row, grid->FixedRows()); r < grid->Rows(); ++r) {
        if (blank(r))
            return;
        const bool last = r + 1 == grid->Rows();
        for (int col = 0; col < grid->Cols(); ++col)
            grid->setTextMatrix(r, col, last ? QString() : grid->TextMatrix(r + 1, col));
    }
}

void GoUpOrDownInMsg(FlexGrid *grid, int key)
{
    Q_ASSERT(grid);
    if (key == Qt::Key_Down && grid->Row() + 1 < grid->Rows())
        grid->setRow(grid->Row() + 1);
    else if (key == Qt::Key_Up && grid->Row() > grid->FixedRows())
        grid->setRow(grid->Row() - 1);
}

void msgRowColChange(FlexGrid *grid)
{
    Q_ASSERT(grid);
    const int row = grid->Row();
    if (row > grid->TopRow()) {
        // Moving down aims one row ahead: in a grid of 20 rows, row 10 aims at row 11, and the
        // last row, 19, at itself. The bound on TopRow keeps the current row from being scrolled
        // off the top.
        const int target = row < grid->Rows() - 1 ? row + 1 : row;
        while (!grid->RowIsVisible(target) && grid->TopRow() < row) {
            if (!stepTopRow(grid, +1))
                break;
        }
        // On the last row the grid goes one step further if it can; a refused step does no harm.
        if (row + 1 == grid->Rows() && grid->TopRow() < row)
            stepTopRow(grid, +1);
    } else if (row < grid->TopRow() && grid->Rows() > 0) {
        while (!grid->RowIsVisible(row)) {
            if (!stepTopRow(grid, -1))
                break;
        }
    }
}

void setCellMoney(FlexGrid *grid, int row, int col, core::Money amount)
{
    grid->setCellValue(row, col, amount.toString(), QVariant::fromValue(amount));
}

bool holdsMoney(const FlexGrid *grid, int row, int col)
{
    // The type must be exactly Money, so a cell with text only does not count as holding an
    // amount.
    return grid->CellValue(row, col).metaType() == QMetaType::fromType<core::Money>();
}

core::Money cellMoney(const FlexGrid *grid, int row, int col)
{
    if (holdsMoney(grid, row, col))
        return grid->CellValue(row, col).value<core::Money>();
    return core::Money::leadingAmount(grid->TextMatrix(row, col));
}

void setGridColumns(platform::ui::FlexGrid *grid,
                    const platform::ui::GridColumn *columns,
                    int count)
{
    grid->setCols(count);
    // The heading row must exist before it can be made the fixed one; rows already there are kept.
    if (grid->Rows() < 1)
        grid->setRows(1);
    grid->setFixedRows(1);
    for (int col = 0; col < count; ++col) {
        grid->setTextMatrix(0, col, QString::fromUtf16(columns[col].heading));
        grid->setColWidth(col, columns[col].width);
        grid->setColAlignment(col, columns[col].alignment | Qt::AlignVCenter);
    }
}

void widenToColumns(platform::ui::FlexGrid *grid)
{
    // Call this after the column widths are set. The widths are added in twips and turned into
    // pixels once, then both frame edges and the room for a scroll bar are added, whether or not
    // the bar is showing.
    int twips = 0;
    for (int col = 0; col < grid->Cols(); ++col)
        twips += grid->ColWidth(col);
    grid->setMinimumWidth(twips / platform::ui::twipsPerPixel + 2 * grid->frameWidth()
                          + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace kit
