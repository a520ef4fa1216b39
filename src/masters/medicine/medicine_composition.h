#pragma once

#include "medicine_store.h"

#include <core/data/help_for_master.h>

#include <QFrame>

#include <optional>

class QLineEdit;
class QSqlDatabase;

namespace platform::ui {
class FlexGrid;
}

namespace masters {

// The composition grid of the medicine master (fraCompound): one line per compound with its
// quantity and measurement, edited through a box laid over the current cell, the compound and
// measurement columns through pick lists that follow what is typed. The grid can be edited only
// while the window's Save button shows. The compound pick list stands over the window's name list
// (listArea), the measurement pick list over the grid's Compound column.
class MedicineComposition final : public QFrame
{
    Q_OBJECT

public:
    MedicineComposition(QWidget *form, QWidget *listArea);

    // Reads the two pick lists; once, when the window opens.
    void fillLists(const QSqlDatabase &db);
    // The heading row and one empty line.
    void setGrid();
    // The stored lines as lines 1 to n, numbered 1 to n, and one empty line after them.
    void getMedicineCompound(const QList<CompositionLine> &stored);
    // Puts what the open box holds into its cell and closes it.
    void closeEditor();
    // The first line whose compound has text but no compound code (chosen from no list).
    std::optional<int> lineWithoutCompound() const;
    // The lines to store: those with a compound code, SlNo their row in the grid.
    QList<CompositionLine> lines() const;
    // Lets the boxes see their keys before the window does.
    void watchKeys();

    platform::ui::FlexGrid *grid() const { return msgCompound; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool editing() const;
    void msgCompound_CellChange(int row, int col, int previousRow, int previousCol);
    void msgCompound_EnterCell();
    void msgCompound_GotFocus();
    bool msgCompound_KeyDown(int key, Qt::KeyboardModifiers shift);
    bool listBox_KeyDown(QLineEdit *box, int key, Qt::KeyboardModifiers shift);
    bool listBox_KeyPress(QLineEdit *box, int keyAscii);
    bool txtQty_KeyDown(int key, Qt::KeyboardModifiers shift);
    void listBox_LostFocus(QLineEdit *box);
    void txtQty_LostFocus();
    void chooseFromList(QLineEdit *box);
    // The shared routines of a box with a pick list, on the box's own column.
    void helpKeyDown(QLineEdit *box, int key, Qt::KeyboardModifiers shift);
    int helpKeyPress(QLineEdit *box, int keyAscii);
    void placeLists();
    void hideEditors();

    // What differs between the compound and the measurement box.
    struct ListColumn
    {
        platform::ui::FlexGrid *list;
        core::clsHelpForMaster *help;
        QString *findText;
        int cellCol;
        int codeCol;
    };
    ListColumn column(QLineEdit *box);

    QWidget *m_form;
    QWidget *m_listArea;
    platform::ui::FlexGrid *msgCompound;
    QLineEdit *txtCompound;
    QLineEdit *txtQty;
    QLineEdit *txtMeasurement;
    platform::ui::FlexGrid *msgHelpCompound;
    platform::ui::FlexGrid *msgHelpMeasurement;
    core::clsHelpForMaster m_objHelpCompound;
    core::clsHelpForMaster m_objHelpMeasurement;
    QString m_strFindCompound;
    QString m_strFindMeasurement;
    bool m_blnQtyEdited = false;
    int m_dblEditRow = 0; // the row of the last key a box handled
    int m_dblEditCol = 0;
    QLineEdit *m_open = nullptr; // the box whose leaving has not been taken yet
    bool m_blnGridEntered = false;
};

} // namespace masters
