#pragma once

#include <reports/engine/request.h>

#include <QString>

namespace reports {

struct CatalogueEntry;

// Turns one numbered report into fixed-pitch text and delivers it: the report file in the home
// folder (or the raw printer port when the company sends reports or receipts there), the page
// header of the number, its procedure, the last page fed; then the preview, the printer or
// "Nothing to print". Where no printer is set up the user is told which file holds the report
// and may have it previewed instead. A run that fails is reported once, under the procedure's
// name or "sendReportTo", and delivers nothing.
void sendReportTo(const ReportRequest &request, const QString &fileName, int pageLength);

// The name a text report is printed under (the print job's, the PDF's title and proposed file
// name), as the other documents are named: its caption, then its period or its day where its
// page header shows one ("Outdoor Register 2026-12-01 to 2026-12-31"); the report file's name
// for a number the catalogue lacks.
QString reportDocumentName(const ReportRequest &request, const QString &path);
// The progress notice of a long run: how many rows it has read.
QString readingRowsText(qint64 rowsRead);
// The text of the message shown when a run printed nothing.
QString nothingToPrintText();
// Shown instead when the report is in the catalogue but this version does not make it yet, so
// that "nothing to print" never stands for rows the report did not read.
QString notAvailableText(const CatalogueEntry &entry);
// Told after a raw job that printed characters the dot-matrix printer has no form for as "?".
QString unprintableText(const QString &characters);
// The question asked when the report was meant for the printer but none is set up: it names
// the file the report was written to and offers the preview.
QString noPrinterText(const QString &path);

} // namespace reports
