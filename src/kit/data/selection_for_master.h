#pragma once

#include <platform/db/condition.h>

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <utility>

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// The text of a ticked row's tick cell; the grid draws it as a check mark.
QString tickMark();
// Draws the column's tick cells (tickMark) as check marks, centred.
void showTicks(platform::ui::FlexGrid *grid, int column);

// The tick list of a report window over a master table: column 0 the tick, column 1 the
// description, column 2 the code (out of sight). Ticks are written at once into the row's Tag,
// so a list shows the last selection when it is filled again, on every workstation. The grid
// operations change only the grid; the window follows each with selectToPrint over the same
// rows. Failures are reported in the common error box under the operation's name.
class clsSelectionForMaster
{
public:
    // The rows of the table meeting the condition, in the order (none: as stored); the table and
    // fields are checked names.
    void fillSelection(const QString &strTable,
                       const QString &strFieldDescription,
                       const QString &strFieldID,
                       platform::ui::FlexGrid *msgGrid,
                       const QSqlDatabase &cn,
                       const platform::db::SqlLiteral &strOrderByCondition,
                       const platform::db::Condition &strCondition = {});
    // A plain list (description, code) without ticks.
    void fillSelectionForEntry(const QString &strTable,
                               const QString &strFieldDescription,
                               const QString &strFieldID,
                               platform::ui::FlexGrid *msgGrid,
                               const QSqlDatabase &cn,
                               const platform::db::SqlLiteral &strOrderByCondition,
                               const platform::db::Condition &strCondition = {});
    // A condition that the ticked rows' descriptions meet: strWhereCondition is a column and a
    // comparison written in code (u"Name ="), each ticked description a value. Blank when
    // everything (or nothing) is ticked.
    platform::db::Condition
    selectedItemCondition(platform::ui::FlexGrid *msg,
                          const platform::db::SqlLiteral &strWhereCondition);
    void selectedAll(bool vNewValue) { m_selectedAll = vNewValue; }
    bool isAllSelected() const { return m_selectedAll; }

    void selectAll(bool blnAll, platform::ui::FlexGrid *msg);
    // Toggles the tick of the current row.
    void SelectItem(platform::ui::FlexGrid *msg);
    // Ticks or clears the marked run of rows, or dblFrom to dblTo when blnSelect is set.
    void selectSelRow(bool blnSel,
                      platform::ui::FlexGrid *msg,
                      bool blnSelect = false,
                      int dblFrom = 0,
                      int dblTo = 0);
    // Writes Tag = blnSelected for the codes of the rows from dblSelectedFrom to dblSelectedTo.
    void selectToPrint(bool blnSelected,
                       const QString &strTableName,
                       const QString &strCodeField,
                       int dblSelectedFrom,
                       int dblSelectedTo,
                       platform::ui::FlexGrid *msgGrid,
                       const QSqlDatabase &cn);
    void searchDescription(const QString &strString, platform::ui::FlexGrid *msgGrid);
    void searchCode(double dblCode, platform::ui::FlexGrid *msgGrid, int intColToSearch);
    void SelectNoneToPrint(const QString &strTableName, const QSqlDatabase &cn);

    // The marked run of the grid: its current row and the other end of the block it marked.
    static std::pair<int, int> markedRun(const platform::ui::FlexGrid *grid);

private:
    bool m_selectedAll = false;
};

// The twin used by the windows on the query connection: the same list.
using clsSelForMasterCon = clsSelectionForMaster;

} // namespace kit
