/*
 * Fills a grid with a table's rows, lets them be ticked, and turns the ticks into a query
 * condition or stored tags. fillSelection lays the rows out as tick, description and code, and the
 * tick operations and selectToPrint rely on those positions. Ticking changes cells alone;
 * selectToPrint then stores the tag for the codes of the rows it is given. m_selectedAll is shared
 * state: a completed fillSelection clears it, selectAll sets it to its argument, and
 * selectedItemCondition looks at it before the cells.
 */
#include "selection_for_master.h"

#include <core/data/list_store.h>
#include <core/text/conversions.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// Draws the stored tick as a check mark.
class TickDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell keeps tickMark() as its text and only the drawing differs, so comparisons with
    // tickMark() elsewhere still hold.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return value.toString() == tickMark() ? u"\u2713"_s
                                              : QStyledItemDelegate::displayText(value, locale);
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call comes first because it fills the option from the cell, alignment included,
        // and would write over a centring set earlier.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

// Visits from..to, both included, counting down when from is the greater.
template<typename Visit>
void eachRow(int from, int to, Visit visit)
{
    // Stepping from the start towards the end makes sure the end is met: 5 to 3 visits 5, 4, 3,
    // and 4 to 4 visits 4 once.
    const int step = from > to ? -1 : 1;
    for (int row = from;; row += step) {
        visit(row);
        if (row == to)
            break;
    }
}

// Moves the grid to the first row whose cell in the column, without its blanks, begins with the
// text, case ignored; no match leaves the grid where it is.
void moveToFirstBeginning(ui::FlexGrid *grid, int column, const QString &text)
{
    // An empty text matches the first row. The text itself is not trimmed: "smi" finds "  Smith",
    // while " smi" finds nothing.
    for (int row = 0; row < grid->Rows(); ++row) {
        const QString cell = grid->TextMatrix(row, column).trimmed();
        if (cell.size() < text.size()
            || cell.left(text.size()).compare(text, Qt::CaseInsensitive) != 0)
            continue;
        grid->setTopRow(row);
        grid->setCurrentCell(row, column);
        return;
    }
}

// Empties the grid and gives it the columns of the widths (twips), no fixed rows or columns.
void resetGrid(ui::FlexGrid *grid, std::initializer_list<int> widths)
{
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(0);
    grid->setCols(int(widths.size()));
    int col = 0;
    for (const int width : widths)
        grid->setColWidth(col++, width);
}

} // namespace

QString tickMark()
{
    return u"\u00FC"_s;
}

void showTicks(ui::FlexGrid *grid, int column)
{
    // A delegate already in place is kept, so filling again does not add another. The grid is made
    // the parent because setting a column's delegate does not hand over ownership.
    if (!dynamic_cast<TickDelegate *>(grid->itemDelegateForColumn(column)))
        grid->setItemDelegateForColumn(column, new TickDelegate(grid));
}

void clsSelectionForMaster::fillSelection(const QString &strTable,
                                          const QString &strFieldDescription,
                                          const QString &strFieldID,
                                          ui::FlexGrid *msgGrid,
                                          const QSqlDatabase &cn,
                                          const db::SqlLiteral &strOrderByCondition,
                                          const db::Condition &strCondition)
{
    ui::guard(u"fillSelection"_s, [&] {
        // Checked and read before the grid is touched: when either throws, the list shown and
        // m_selectedAll stay as they were.
        db::checkPlaceholders(strCondition);
        const QList<core::ListRow> rows = core::readListRows(
            cn,
            core::selectionStatement(strTable, strCondition.sql, strOrderByCondition),
            strCondition.values,
            strFieldDescription,
            strFieldID,
            true);
        // The code column has width 0: out of sight, yet selectToPrint can still read its text.
        resetGrid(msgGrid, {200, 3000, 0});
        showTicks(msgGrid, 0);
        msgGrid->setRows(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            msgGrid->setTextMatrix(row, 0, rows.at(row).tag ? tickMark() : QString());
            msgGrid->setTextMatrix(row, 1, rows.at(row).description);
            msgGrid->setTextMatrix(row, 2, rows.at(row).code);
        }
        if (!rows.isEmpty())
            msgGrid->setCurrentCell(0, 1);
        m_selectedAll = false;
    });
}

void clsSelectionForMaster::fillSelectionForEntry(const QString &strTable,
                                                  const QString &strFieldDescription,
                                                  const QString &strFieldID,
                                                  ui::FlexGrid *msgGrid,
                                                  const QSqlDatabase &cn,
                                                  const db::SqlLiteral &strOrderByCondition,
                                                  const db::Condition &strCondition)
{
    ui::guard(u"fillSelectionForEntry"_s, [&] {
        db::checkPlaceholders(strCondition);
        const QList<core::ListRow> rows = core::readListRows(
            cn,
            core::selectionStatement(strTable, strCondition.sql, strOrderByCondition),
            strCondition.values,
            strFieldDescription,
            strFieldID,
            false);
        // Here the description is in column 0 and the code in column 1, so the tick operations,
        // which write column 0, and selectToPrint, which reads column 2, do not fit this list.
        resetGrid(msgGrid, {2200, 0});
        msgGrid->setRows(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            msgGrid->setTextMatrix(row, 0, rows.at(row).description);
            msgGrid->setTextMatrix(row, 1, rows.at(row).code);
        }
    });
}

db::Condition clsSelectionForMaster::selectedItemCondition(ui::FlexGrid *msg,
                                                           const db::SqlLiteral &strWhereCondition)
{
    db::Condition result;
    if (m_selectedAll)
        return result;
    ui::guard(u"selectedItemCondition"_s, [&] {
        QList<db::SqlLiteral> tests;
        QVariantList values;
        for (int row = 0; row < msg->Rows(); ++row) {
            if (msg->TextMatrix(row, 0) != tickMark())
                continue;
            // Test and value are added together, so placeholders and values stay in the same
            // order.
            tests << strWhereCondition + db::SqlLiteral(u" ?");
            values << msg->TextMatrix(row, 1).trimmed();
        }
        // With 3 rows, 0 or 3 ticks leave the result blank. Ticks on Oslo and Rome with the test
        // "Name =" give (Name = ? OR Name = ?) and those two values; the brackets hold the ORs
        // together beside an AND.
        if (tests.isEmpty() || tests.size() == msg->Rows())
            return;
        result.sql =
            db::SqlLiteral(u"(") + db::SqlLiteral::join(tests, u" OR ") + db::SqlLiteral(u")");
        result.values = values;
    });
    return result;
}

void clsSelectionForMaster::selectAll(bool blnAll, ui::FlexGrid *msg)
{
    ui::guard(u"selectAll"_s, [&] {
        m_selectedAll = blnAll;
        for (int row = 0; row < msg->Rows(); ++row)
            msg->setTextMatrix(row, 0, blnAll ? tickMark() : QString());
    });
}

void clsSelectionForMaster::SelectItem(ui::FlexGrid *msg)
{
    ui::guard(u"SelectItem"_s, [&] {
        if (msg->Rows() < 1)
            return;
        // A current row below 0 is taken as the first row.
        const int row = std::max(msg->Row(), 0);
        msg->setTextMatrix(row, 0, msg->TextMatrix(row, 0) == tickMark() ? QString() : tickMark());
    });
}

void clsSelectionForMaster::selectSelRow(
    bool blnSel, ui::FlexGrid *msg, bool blnSelect, int dblFrom, int dblTo)
{
    ui::guard(u"selectSelRow"_s, [&] {
        if (msg->Rows() < 1)
            return;
        const auto [from, to] = blnSelect ? std::pair{dblFrom, dblTo} : markedRun(msg);
        // Rows outside the grid are passed over: 2 to 9 in a grid of 5 rows changes rows 2, 3 and
        // 4.
        eachRow(from, to, [&](int row) {
            if (row >= 0 && row < msg->Rows())
                msg->setTextMatrix(row, 0, blnSel ? tickMark() : QString());
        });
    });
}

void clsSelectionForMaster::selectToPrint(bool blnSelected,
                                          const QString &strTableName,
                                          const QString &strCodeField,
                                          int dblSelectedFrom,
                                          int dblSelectedTo,
                                          ui::FlexGrid *msgGrid,
                                          const QSqlDatabase &cn)
{
    ui::guard(u"selectToPrint"_s, [&] {
        if (msgGrid->Rows() < 1)
            return;
        // The tag comes from blnSelected; the tick cells are not looked at here.
        QStringList codes;
        eachRow(dblSelectedFrom, dblSelectedTo, [&](int row) {
            if (row >= 0 && row < msgGrid->Rows())
                codes << msgGrid->TextMatrix(row, 2);
        });
        core::writeTags(cn, strTableName, strCodeField, codes, blnSelected);
    });
}

void clsSelectionForMaster::searchDescription(const QString &strString, ui::FlexGrid *msgGrid)
{
    ui::guard(u"searchDescription"_s, [&] { moveToFirstBeginning(msgGrid, 1, strString); });
}

void clsSelectionForMaster::searchCode(double dblCode, ui::FlexGrid *msgGrid, int intColToSearch)
{
    // The number is sought as the beginning of a text: "12" also stops at 120 when that row comes
    // first.
    ui::guard(u"searchCode"_s,
              [&] { moveToFirstBeginning(msgGrid, intColToSearch, core::generalFormat(dblCode)); });
}

void clsSelectionForMaster::SelectNoneToPrint(const QString &strTableName, const QSqlDatabase &cn)
{
    // The grid is not passed in, so ticks on show stay until they are cleared there or the list is
    // filled again.
    ui::guard(u"SelectNoneToPrint"_s, [&] { core::clearTags(cn, strTableName); });
}

std::pair<int, int> clsSelectionForMaster::markedRun(const ui::FlexGrid *grid)
{
    const int current = std::max(grid->Row(), 0);
    for (const auto &range : grid->selectedRanges()) {
        // Rows 3 to 7 marked give {3, 7} when the current row is 3 and {7, 3} when it is 7.
        if (current >= range.topRow() && current <= range.bottomRow())
            return {current, current == range.topRow() ? range.bottomRow() : range.topRow()};
    }
    // No marked block holds the current row, so the run is that row alone.
    return {current, current};
}

} // namespace kit
