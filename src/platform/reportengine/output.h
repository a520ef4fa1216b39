#pragma once

#include <QString>

class QWidget;

namespace platform::reportengine {

class Report;

// What a print without a dialog came to.
enum class PrintOutcome { Printed, NoPrinter, Failed };
// Prints the report without a dialog on the chosen printer, else the default one, through the
// printer service. A failed print is told to the user; no printer is left to the caller, who
// may offer the report on the screen instead (noPrinterText).
PrintOutcome printWithoutDialog(Report &report);
// The question asked where no printer is installed: the report on the screen instead, from where
// it can be saved as a PDF file.
QString noPrinterText();
// As printWithoutDialog, with no printer told too. True when printed.
bool printReport(Report &report);
// The viewer's Print: the user chooses the printer first; false when cancelled or not printed.
bool printReportWithDialog(Report &report, QWidget *parent);
// The viewer's Export: the user names a PDF file, proposed under the document's name made a safe
// file name in the home folder, and the report is written into it, titled with that name.
bool exportReportPdf(Report &report);

} // namespace platform::reportengine
