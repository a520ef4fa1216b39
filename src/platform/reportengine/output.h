#pragma once

class QWidget;

namespace platform::reportengine {

class Report;

// Prints the report without a dialog on the chosen printer, else the default one, through the
// printer service. No printer, or a failed print, is told to the user. True when printed.
bool printReport(Report &report);
// The viewer's Print: the user chooses the printer first; false when cancelled or not printed.
bool printReportWithDialog(Report &report, QWidget *parent);
// The viewer's Export: the user names a PDF file, proposed under the document's name made a safe
// file name, and the report is written into it, titled with that name.
bool exportReportPdf(Report &report);

} // namespace platform::reportengine
