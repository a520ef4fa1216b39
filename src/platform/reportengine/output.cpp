#include "output.h"

#include "render.h"
#include "report.h"

#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <platform/ui/messages.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

bool printReport(Report &report)
{
    try {
        print::printer().printPages(pagedDocument(report));
        return true;
    } catch (const print::PrintError &error) {
        ui::messages().warning(error.noPrinter() ? error.description()
                                                 : u"The report could not be printed."_s);
    }
    return false;
}

bool printReportWithDialog(Report &report, QWidget *parent)
{
    if (!print::printer().choosePrinter(parent))
        return false;
    return printReport(report);
}

bool exportReportPdf(Report &report)
{
    const QString path =
        ui::messages().saveFileName(u"Export"_s,
                                    settings::safeFileName(report.documentName()) + u".pdf"_s,
                                    u"PDF files (*.pdf)"_s);
    if (path.isEmpty())
        return false;
    if (print::writePagesPdf(pagedDocument(report), path))
        return true;
    ui::messages().warning(
        u"The file %1 could not be written."_s.arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace platform::reportengine
