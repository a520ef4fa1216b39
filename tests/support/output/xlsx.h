#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace support {

// One cell of a worksheet as the file stores it.
struct SheetCell
{
    enum class Kind { Text, Number, Formula, Date, Other };
    Kind kind = Kind::Other;
    // The text, the number as written, the formula, or a date as "dd/MM/yyyy" (a number the
    // cell's format shows as a date).
    QString value;
};

// The cells of the first worksheet of an .xlsx file by their address ("A1"), read back with
// unzip; empty when the file cannot be read.
QMap<QString, SheetCell> readFirstSheet(const QString &path);

// A range of merged cells of the first worksheet with the alignment its first cell shows.
struct SheetMerge
{
    QString range;      // "A1:G1"
    QString horizontal; // as the file writes it ("center"), "general" when not given
    QString vertical;   // "bottom" when not given (the spreadsheet's own)

    bool operator==(const SheetMerge &) const = default;
};
QList<SheetMerge> readFirstSheetMerges(const QString &path);

} // namespace support
