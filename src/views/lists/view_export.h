#pragma once

#include <QList>
#include <QString>

namespace platform::spreadsheet {
class Workbook;
}

namespace views {

class ViewGrid;

// What a view window's spreadsheet copy leaves out and how it keeps the dates.
struct ViewExport
{
    // The line under the hospital's name and address ("Client : ..."), written only when the
    // grid lists at least one row.
    QString listLine;
    // Columns left out besides those of width 0.
    QList<int> leftOut;
    // A column of dates kept as the texts shown; -1: dates become the spreadsheet's dates.
    int datesAsText = -1;
};

// The grid as shown, under a title block: the hospital's name and its three address lines in
// rows 1 to 4, each merged over columns A to G, centred at the bottom; the list line likewise in
// row 5; the grid from row 6 on, its headings first, the shown columns side by side from column
// A. Each cell goes in as if its text were typed: amounts as they are shown and other numbers as
// numbers, dates (dd/mm/yyyy) as dates, the rest as text.
platform::spreadsheet::Workbook viewWorkbook(const ViewGrid &grid, const ViewExport &how);

} // namespace views
