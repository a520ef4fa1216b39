#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class HelpForMaster;

// Editing an entry grid through a text box laid over its current cell, with a help grid that
// follows what is typed for a column whose values come from a master table. The form owns every
// control and the find text, stored row and column; these routines keep nothing between calls.
// Key codes are Qt's (Qt::Key_Down, ...) and a key code set to 0 means the key was used up;
// character codes are those of the typed character (8 Backspace, 13 Enter, 27 Esc).

// Lays the box over the current cell of the grid when the form's cmdSave is visible and the
// current column is the box's own; hands back the grid's column and row.
void ShowTxtHelp(QWidget *frm,
                 QLineEdit *txtBox,
                 platform::ui::FlexGrid *msgGrid,
                 int column,
                 int &col,
                 int &row);

int txtHelpKeyDown(int &KeyCode,
                   Qt::KeyboardModifiers Shift,
                   platform::ui::FlexGrid *msgHelp,
                   QLineEdit *txtBox,
                   platform::ui::FlexGrid *msgGrid,
                   HelpForMaster &help,
                   QString &findText,
                   int &storedCol,
                   int &storedRow,
                   int firstCol,
                   int lastCol);

// Returns the character code the box should receive.
int txtHelpKeyPress(int KeyAscii,
                    platform::ui::FlexGrid *msgHelp,
                    QLineEdit *txtBox,
                    platform::ui::FlexGrid *msgGrid,
                    HelpForMaster &help,
                    QString &findText,
                    int &storedRow,
                    int cellCol);

// codeOfName gives the code of a name in the help list's master table, with SearchValue's
// no-match value for a name it does not know; the form passes SearchValue on that table, e.g.
//   [&](const QString &name) {
//       return orEmpty::SearchValue(db, table, {u"Name = ?", {name}}, u"Code"_s).toString();
//   }
// The row is the grid's current row unless another is given (a grid that has moved on).
void txtHelpLostFocus(platform::ui::FlexGrid *msgHelp,
                      QLineEdit *txtBox,
                      platform::ui::FlexGrid *msgGrid,
                      QString &findText,
                      int cellCol,
                      int codeCol,
                      const std::function<QString(const QString &name)> &codeOfName,
                      int row = -1);

// Enter writes the number at the start of the box's text (Val, 0 when there is none) into the
// cell it leaves.
void txtValueKeyDown(int &KeyCode,
                     Qt::KeyboardModifiers Shift,
                     platform::ui::FlexGrid *msgGrid,
                     QLineEdit *txtBox,
                     int &storedRow,
                     int &storedCol,
                     int firstCol,
                     int lastCol,
                     bool &typed);

} // namespace kit
