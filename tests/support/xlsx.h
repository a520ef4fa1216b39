#pragma once

#include <QMap>
#include <QString>

namespace support {

// One cell of a worksheet as the file stores it.
struct SheetCell
{
    enum class Kind { Text, Number, Formula, Other };
    Kind kind = Kind::Other;
    QString value; // the text, the number as written, or the formula
};

// The cells of the first worksheet of an .xlsx file by their address ("A1"), read back with
// unzip; empty when the file cannot be read.
QMap<QString, SheetCell> readFirstSheet(const QString &path);

} // namespace support
