/*
 * Turns 0-based column numbers into spreadsheet letters.
 */
#include "spreadsheet_columns.h"

namespace reports {

QString ExcelColumnName(int column)
{
    QString letters;
    // 27 gives B, then 27 / 26 - 1 = 0 gives A: "AB".
    for (int n = column; n >= 0; n = n / 26 - 1)
        letters.prepend(QChar(u'A' + n % 26));
    return letters;
}

} // namespace reports
