#pragma once

#include <QString>

namespace platform::spreadsheet {
class Workbook;
}

namespace kit {

// Writes a window's spreadsheet copy to a new file of the home folder, "<stem>_<moment>.xlsx"
// (numbered when that name is taken, so that a copy still open elsewhere is never written over),
// readable by its owner only as the report files are, and opens it with the desktop's
// application for spreadsheets. Tells the user which file was written and in which folder, and
// when it could not be written or no program opened it. Returns the file written; empty when
// none was.
QString copyToSpreadsheet(platform::spreadsheet::Workbook &book, const QString &stem);
// What the user is told of a copy written: the file's name and its folder.
QString spreadsheetWrittenText(const QString &path);

} // namespace kit
