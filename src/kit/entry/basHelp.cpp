/*
 * Handles the keys of a text box laid over a cell of an entry grid. ShowTxtHelp places the box;
 * the key-down routines then move between cells or through the help grid, and for a help column
 * txtHelpKeyPress grows the find text and searches with it, until txtHelpLostFocus settles the
 * name and its code in the row. State travels only through the caller's references, so the same
 * find text and stored row have to be handed to these routines each time.
 */
#include "basHelp.h"

#include "entry_helpers.h"
#include "grid_helpers.h"

#include <core/text/conversions.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QLineEdit>

#include <kit/data/help_for_master.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// Shift alone, Ctrl alone, or nothing: the keypad flag does not count.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers shift)
{
    // Alt stays in the mask so that Alt+Enter equals neither plain Enter nor Shift+Enter; the
    // Enter of the number pad, which carries the keypad flag, still counts as plain.
    return shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isBack(int key, Qt::KeyboardModifiers shift)
{
    return (isEnter(key) && held(shift) == Qt::ShiftModifier)
           || (key == Qt::Key_Left && held(shift) == Qt::ControlModifier);
}

// One column left; from the first column to the last column of the row above, but never onto
// the heading.
void goBack(ui::FlexGrid *grid, int firstCol, int lastCol, bool fromLast)
{
    // With fromLast a step left is taken only from lastCol on, and columns between firstCol and
    // lastCol stay put; without it every column right of firstCol steps left.
    if (fromLast ? grid->Col() >= lastCol : grid->Col() > firstCol) {
        grid->setCol(grid->Col() - 1);
    } else if (grid->Col() == firstCol && grid->Row() - 1 >= grid->FixedRows()) {
        // With one fixed row, firstCol in row 2 leads to lastCol of row 1, while in row 1 nothing
        // moves.
        grid->setRow(grid->Row() - 1);
        grid->setCol(lastCol);
    }
}

} // namespace

void ShowTxtHelp(
    QWidget *frm, QLineEdit *txtBox, ui::FlexGrid *msgGrid, int column, int &col, int &row)
{
    ui::guard(u"ShowTxtHelp"_s, [&] {
        const auto *cmdSave = frm->findChild<QWidget *>(u"cmdSave"_s);
        // On this early return col and row keep the caller's values, and a box already shown stays
        // where it is.
        if (!cmdSave || !cmdSave->isVisibleTo(frm) || msgGrid->Col() != column)
            return;
        col = msgGrid->Col();
        row = msgGrid->Row();
        const QRect cell = msgGrid->cellGeometry(row, col);
        QWidget *container = txtBox->parentWidget();
        const QPoint at = container ? msgGrid->viewport()->mapTo(container, cell.topLeft())
                                    : msgGrid->viewport()->mapToGlobal(cell.topLeft());
        // A little smaller than the cell, so its border stays visible.
        txtBox->setGeometry(at.x(),
                            at.y(),
                            cell.width() - 30 / ui::twipsPerPixel,
                            cell.height() - 50 / ui::twipsPerPixel);
        txtBox->setText(msgGrid->TextMatrix(row, col));
        txtBox->setVisible(true);
        txtBox->raise();
        txtBox->setFocus();
        txtBox->selectAll();
    });
}

int txtHelpKeyDown(int &KeyCode,
                   Qt::KeyboardModifiers Shift,
                   ui::FlexGrid *msgHelp,
                   QLineEdit *txtBox,
                   ui::FlexGrid *msgGrid,
                   HelpForMaster &help,
                   QString &findText,
                   int &storedCol,
                   int &storedRow,
                   int firstCol,
                   int lastCol)
{
    ui::guard(u"txtHelpKeyDown"_s, [&] {
        if (KeyCode == Qt::Key_Down || KeyCode == Qt::Key_Up) {
            if (msgHelp->isVisible()) {
                GoUpOrDownInMsg(msgHelp, KeyCode);
                txtBox->selectAll();
            } else {
                GoUpOrDownInMsg(msgGrid, KeyCode);
            }
        } else if (KeyCode == Qt::Key_Delete) {
            const QString text = txtBox->text();
            // Cuts as many characters off the end as are selected: "ASPIRIN" with its last four
            // selected leaves "ASP". KeyCode is not zeroed, so the key does not count as used up.
            findText = text.left(text.size() - txtBox->selectedText().size());
            help.searchDescription(findText, msgHelp);
        } else if (isEnter(KeyCode) && held(Shift) == Qt::NoModifier) {
            // Taken before any move, so they name the cell being left. The column parameter comes
            // before the row here but after it in txtValueKeyDown; both are int references, so a
            // swap compiles.
            storedRow = msgGrid->Row();
            storedCol = msgGrid->Col();
            msgGrid->setTextMatrix(msgGrid->Row(), msgGrid->Col(), msgHelp->Text());
            // The row is added first, so that the move below has somewhere to go: with 5 rows and
            // lastCol 4, Enter in row 4, column 4 makes 6 rows and goes to row 5, column 1.
            if (msgGrid->Row() + 1 == msgGrid->Rows() && msgGrid->Col() == lastCol)
                msgGrid->setRows(msgGrid->Rows() + 1);
            if (msgGrid->Col() == lastCol) {
                msgGrid->setRow(msgGrid->Row() + 1);
                msgGrid->setCol(1);
            } else {
                msgGrid->setCol(msgGrid->Col() + 1);
            }
            KeyCode = 0;
        } else if (isBack(KeyCode, Shift)) {
            storedRow = msgGrid->Row();
            storedCol = msgGrid->Col();
            goBack(msgGrid, firstCol, lastCol, false);
            KeyCode = 0;
        }
    });
    return 0;
}

int txtHelpKeyPress(int KeyAscii,
                    ui::FlexGrid *msgHelp,
                    QLineEdit *txtBox,
                    ui::FlexGrid *msgGrid,
                    HelpForMaster &help,
                    QString &findText,
                    int &storedRow,
                    int cellCol)
{
    switch (KeyAscii) {
    case keyEnter:
        if (msgHelp->isVisible()) {
            findText = msgHelp->Text().trimmed();
            txtBox->setText(findText);
            msgHelp->setVisible(false);
        }
        return KeyAscii;
    case keyBackspace:
        if (!findText.isEmpty()) {
            findText.chop(1);
            help.searchDescription(findText, msgHelp);
        }
        return KeyAscii;
    case keyEscape:
        // What was typed, not the list's choice.
        txtBox->setText(findText);
        msgGrid->setTextMatrix(msgGrid->Row(), cellCol, txtBox->text());
        msgHelp->setVisible(false);
        txtBox->setFocus();
        return KeyAscii;
    // These two go to the box but not into the find text, so no new search is made for them.
    case '&':
    case '.':
        return KeyAscii;
    default:
        break;
    }
    if (KeyAscii < 32 || KeyAscii > 122)
        return KeyAscii;
    const int upper = QChar(KeyAscii).toUpper().unicode();
    // A find text belongs to one row. With "ASP" typed in row 2, a 'b' in row 3 clears it,
    // searches for "B" and returns 66, so the box gets the capital too.
    if (msgGrid->Row() != storedRow)
        findText.clear();
    storedRow = msgGrid->Row();
    findText += QChar(upper);
    help.searchDescription(findText, msgHelp);
    msgHelp->setVisible(true);
    return upper;
}

void txtHelpLostFocus(ui::FlexGrid *msgHelp,
                      QLineEdit *txtBox,
                      ui::FlexGrid *msgGrid,
                      QString &findText,
                      int cellCol,
                      int codeCol,
                      const std::function<QString(const QString &name)> &codeOfName,
                      int row)
{
    if (row < 0)
        row = msgGrid->Row();
    if (msgHelp->isVisible()) {
        msgHelp->setVisible(false);
        if (!txtBox->text().isEmpty()) {
            findText = msgHelp->Text();
            msgGrid->setTextMatrix(row, cellCol, findText);
            msgGrid->setTextMatrix(row, codeCol, codeOfName(findText));
        }
    }
    // An emptied box blanks the name, and the code becomes whatever codeOfName gives for an empty
    // name. There is no ui::guard here, so an exception from codeOfName reaches the caller.
    if (txtBox->text().isEmpty()) {
        findText.clear();
        msgGrid->setTextMatrix(row, cellCol, QString());
        msgGrid->setTextMatrix(row, codeCol, codeOfName(QString()));
    }
}

void txtValueKeyDown(int &KeyCode,
                     Qt::KeyboardModifiers Shift,
                     ui::FlexGrid *msgGrid,
                     QLineEdit *txtBox,
                     int &storedRow,
                     int &storedCol,
                     int firstCol,
                     int lastCol,
                     bool &typed)
{
    if (KeyCode == Qt::Key_Down || KeyCode == Qt::Key_Up) {
        GoUpOrDownInMsg(msgGrid, KeyCode);
    } else if (isEnter(KeyCode) && held(Shift) == Qt::NoModifier) {
        storedRow = msgGrid->Row();
        storedCol = msgGrid->Col();
        const auto firstFilled = [&] {
            return !msgGrid->TextMatrix(msgGrid->Row(), firstCol).trimmed().isEmpty();
        };
        const auto onLastRow = [&] { return msgGrid->Row() + 1 == msgGrid->Rows(); };
        if (msgGrid->Col() == lastCol && onLastRow() && firstFilled())
            msgGrid->setRows(msgGrid->Rows() + 1);
        if (msgGrid->Col() == lastCol) {
            msgGrid->setCol(firstCol);
            // While the first column is blank the row is not left: the move ends in firstCol of
            // the same row and no row is added.
            if (firstFilled()) {
                if (onLastRow())
                    msgGrid->setRows(msgGrid->Rows() + 1);
                msgGrid->setRow(msgGrid->Row() + 1);
            }
        } else {
            msgGrid->setCol(msgGrid->Col() + 1);
        }
        KeyCode = 0;
        // Written by the remembered position, as the current cell has moved on by now; "12abc"
        // stores 12. typed is reset only on this path: going back writes nothing and leaves it as
        // it was.
        msgGrid->setTextMatrix(
            storedRow, storedCol, core::generalFormat(core::Val(txtBox->text())));
        typed = false;
    } else if (isBack(KeyCode, Shift)) {
        storedRow = msgGrid->Row();
        storedCol = msgGrid->Col();
        goBack(msgGrid, firstCol, lastCol, true);
        KeyCode = 0;
    }
}

} // namespace kit
