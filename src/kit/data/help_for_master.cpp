/*
 * Fills a two-column pick list from a database table and reads the chosen row back. Column 0 holds
 * the description and column 1 the code, at zero width. The two fill methods build their statement
 * and hand it to fill, while the search and selection methods copy a row into getID and
 * getSelectedDescription, which keep their earlier values when there is no row to take.
 */
#include "help_for_master.h"

#include <core/data/list_store.h>
#include <kit/entry/grid_helpers.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

void HelpForMaster::searchDescription(const QString &strString, ui::FlexGrid *msgGrid)
{
    ui::guard(u"searchDescription"_s, [&] {
        // The kit:: prefix is needed: a plain call would find this member instead of the free
        // function. The lines below read the grid's current row, so they count on the search
        // having moved it to the match.
        if (!kit::searchDescription(strString, msgGrid, 0))
            return;
        getID = msgGrid->TextMatrix(msgGrid->Row(), 1);
        getSelectedDescription = msgGrid->TextMatrix(msgGrid->Row(), 0);
    });
}

void HelpForMaster::fill(const QString &sql,
                         const QVariantList &values,
                         const QString &descriptionField,
                         const QString &codeField,
                         ui::FlexGrid *grid,
                         const QSqlDatabase &db,
                         int descriptionWidth)
{
    // Widths are in twips; without a positive width the description takes the grid's whole pixel
    // width, converted.
    grid->setColWidth(0,
                      descriptionWidth > 0 ? descriptionWidth : grid->width() * ui::twipsPerPixel);
    grid->setColWidth(1, 0);
    // Read before the grid is emptied, so a read that throws leaves the old list's rows in place.
    const QList<core::ListRow> rows =
        core::readListRows(db, sql, values, descriptionField, codeField, false);
    // With no fixed rows, record n lands in grid row n, starting at 0.
    grid->setFixedRows(0);
    grid->setRows(0);
    grid->setRows(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid->setTextMatrix(row, 0, rows.at(row).description);
        grid->setTextMatrix(row, 1, rows.at(row).code);
    }
}

void HelpForMaster::fillHelp(const QString &strTable,
                             const QString &strFieldDescription,
                             const QString &strFieldID,
                             ui::FlexGrid *msgGrid,
                             const QSqlDatabase &dB,
                             const db::Condition &strCondition,
                             const db::SqlLiteral &strOrder,
                             const db::Condition &strPreDefinedSql)
{
    ui::guard(u"fillHelp"_s, [&] {
        // Only one condition's values are bound, so this choice must agree with the condition
        // whose text helpStatement puts in the statement.
        const db::Condition &bound = strPreDefinedSql.isBlank() ? strCondition : strPreDefinedSql;
        db::checkPlaceholders(bound);
        fill(core::helpStatement(
                 strTable, strFieldDescription, strCondition.sql, strOrder, strPreDefinedSql.sql),
             bound.values,
             strFieldDescription,
             strFieldID,
             msgGrid,
             dB,
             m_descriptionWidth);
    });
}

void HelpForMaster::fillMainHelp(const QString &strTable,
                                 const QString &strFieldDescription,
                                 const QString &strFieldID,
                                 ui::FlexGrid *msgGrid,
                                 const QSqlDatabase &dB,
                                 const db::Condition &strCondition)
{
    ui::guard(u"fillMainHelp"_s, [&] {
        db::checkPlaceholders(strCondition);
        fill(core::mainHelpStatement(strTable, strFieldDescription, strCondition.sql),
             strCondition.values,
             strFieldDescription,
             strFieldID,
             msgGrid,
             dB,
             3500);
    });
}

QString HelpForMaster::selectedDescription(ui::FlexGrid *msgGrid)
{
    QString result;
    ui::guard(u"selectedDescription"_s, [&] {
        if (msgGrid->Rows() < 1)
            return;
        // A current row of -1 becomes 0, so the first entry is taken; the check above ensures that
        // it exists.
        const int row = std::max(msgGrid->Row(), 0);
        getID = msgGrid->TextMatrix(row, 1);
        getSelectedDescription = msgGrid->TextMatrix(row, 0);
        result = getSelectedDescription;
    });
    return result;
}

} // namespace kit
