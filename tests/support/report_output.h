#pragma once

#include <QString>
#include <QStringList>

namespace platform::reportengine {
struct Rows;
}

// What the report engine hands over, as the tests read it.
namespace support {

// The number of pages of a PDF file as Qt writes it; -1 when the file cannot be read.
int pdfPageCount(const QString &path);
// The texts of one column of bound rows, row by row.
QStringList columnTexts(const platform::reportengine::Rows &rows, const QString &column);

} // namespace support
