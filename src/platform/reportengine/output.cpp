/*
 * Sends a report to a printer or into a PDF file and turns the result into a message or a return
 * value. Both ways take their pages from pagedDocument, so they share one painting. The print
 * functions call down to printWithoutDialog, and each failure is told at one level.
 */
#include "output.h"

#include "render.h"
#include "report.h"

#include <platform/print/printer.h>
#include <platform/ui/messages.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

PrintOutcome printWithoutDialog(Report &report)
{
    // Only a PrintError becomes an outcome; other exceptions pass on to the caller.
    try {
        print::printer().printPages(pagedDocument(report));
        return PrintOutcome::Printed;
    } catch (const print::PrintError &error) {
        if (error.noPrinter())
            return PrintOutcome::NoPrinter;
        ui::messages().warning(u"The report could not be printed."_s);
    }
    return PrintOutcome::Failed;
}

QString noPrinterText()
{
    return u"No printer is installed on this computer, so the report was not printed.\n\n"
           u"Show it on the screen instead? From there it can be saved as a PDF file."_s;
}

bool printReport(Report &report)
{
    const PrintOutcome outcome = printWithoutDialog(report);
    // Failed was already told in printWithoutDialog, so telling it here would show a second
    // message.
    if (outcome == PrintOutcome::NoPrinter)
        ui::messages().warning(u"No printer is installed on this computer, so the report was not "
                               u"printed. Add a printer, then print the report again."_s);
    return outcome == PrintOutcome::Printed;
}

bool printReportWithDialog(Report &report, QWidget *parent)
{
    if (!print::printer().choosePrinter(parent, report.documentName()))
        return false;
    return printReport(report);
}

bool exportReportPdf(Report &report)
{
    const QString path = ui::messages().saveFileName(
        u"Export"_s, print::proposedPdfFile(report.documentName()), u"PDF files (*.pdf)"_s);
    // An empty path ends the export silently; the caller gets the same false as for a failed
    // write.
    if (path.isEmpty())
        return false;
    if (print::writePagesPdf(pagedDocument(report), path))
        return true;
    ui::messages().warning(
        u"The file %1 could not be written."_s.arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace platform::reportengine
