#pragma once

#include <QString>

namespace reports {

// The letters of a spreadsheet column from its 0-based number: "A" for 0, "Z" for 25, "AA"
// for 26, "FZ" for 181, and on ("GA", ..., "AAA"); empty for a negative number.
QString ExcelColumnName(int column);

} // namespace reports
