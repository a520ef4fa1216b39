/*
 * Builds a spreadsheet from a grid as it stands on the screen: the title lines from the globals,
 * the list line when rows are listed, then the grid's rows from heading to total. It works from
 * the cells' texts, so the kind of each value is found again from the way it is written.
 */
#include "view_export.h"

#include "view_grid.h"

#include <core/session/globals.h>
#include <platform/spreadsheet/workbook.h>

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using platform::spreadsheet::Workbook;

namespace views {

namespace {

constexpr int titleColumns = 7; // A to G
constexpr int firstGridRow = 5; // sheet row 6
constexpr Qt::Alignment titleAlignment = Qt::AlignHCenter | Qt::AlignBottom;

void titleLine(Workbook &book, int row, const QString &text)
{
    book.mergeRange(row, 0, row, titleColumns - 1, text, titleAlignment);
}

// A cell as a spreadsheet takes typed text: a plain number becomes a number, a day written
// dd/mm/yyyy a date, anything else stays text.
void writeTyped(Workbook &book, int row, int col, const QString &text, bool dateAsText)
{
    // The whole text must be a number: "1250.00" goes in as 1250, while "25 Y" stays text.
    static const QRegularExpression number(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    if (text.isEmpty())
        return;
    if (number.match(text).hasMatch()) {
        book.writeNumber(row, col, text.toDouble());
        return;
    }
    const QDate date = QDate::fromString(text, u"dd/MM/yyyy"_s);
    if (date.isValid() && !dateAsText)
        book.writeDate(row, col, date);
    else
        book.writeText(row, col, text);
}

} // namespace

Workbook viewWorkbook(const ViewGrid &grid, const ViewExport &how)
{
    const auto &g = core::globals();
    Workbook book;
    book.addSheet();
    titleLine(book, 0, g.gstrCName);
    titleLine(book, 1, g.gstrAddress1);
    titleLine(book, 2, g.gstrAddress2);
    titleLine(book, 3, g.gstrAddress3);
    if (grid.listedRows() > 0 && !how.listLine.isEmpty())
        titleLine(book, 4, how.listLine);
    for (int row = 0; row < grid.Rows(); ++row) {
        int sheetCol = 0;
        for (int col = 0; col < grid.Cols(); ++col) {
            // sheetCol moves on only for a written column, which closes the gaps: in the client
            // layout columns 7 and 8 have width 0, so Client, grid column 9, lands in sheet column
            // H.
            if (grid.ColWidth(col) == 0 || how.leftOut.contains(col))
                continue;
            writeTyped(book,
                       firstGridRow + row,
                       sheetCol,
                       grid.TextMatrix(row, col),
                       row > 0 && col == how.datesAsText);
            ++sheetCol;
        }
    }
    return book;
}

} // namespace views
