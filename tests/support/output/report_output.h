#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::reportengine {
class Report;
struct Rows;
} // namespace platform::reportengine

// What the report engine hands over, as the tests read it.
namespace support {

// The number of pages of a PDF file as Qt writes it; -1 when the file cannot be read.
int pdfPageCount(const QString &path);
// The texts of one column of bound rows, row by row.
QStringList columnTexts(const platform::reportengine::Rows &rows, const QString &column);
// The same of the rows a report window bound as its table 1 (built first where it is not yet).
QStringList windowColumn(QWidget *window, const QString &column);

// Every placed object of every page, one line each: the golden form of a report's pages.
QString pageDump(platform::reportengine::Report &report);
// The text a named object prints on a page (the last one when none is given); empty when it
// is not there.
QString printedText(platform::reportengine::Report &report, const QString &name, int page = -1);
// The texts the named object prints, page after page.
QStringList printedTexts(platform::reportengine::Report &report, const QString &name);
// The texts of the named objects that their boxes cut, as the screen and the PDF measure them,
// each once ("fldColumn2 \"31/03/2026\": 1037 in 950"): a line wider than its box, or a
// wrapping text with a word wider than its box or more lines than its box holds.
QStringList cutTexts(platform::reportengine::Report &report, const QStringList &names);
// The paper, then the objects and sections a layout touched, in the order first touched, each
// with its text, place, width and visibility (a subreport's under its name): the golden form of
// a layout.
QString touchedDump(platform::reportengine::Report &report);

} // namespace support
