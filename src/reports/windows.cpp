#include "windows.h"

#include "frmPatientBillingFormat.h"
#include "frmPrintPass.h"
#include "frmShowReport.h"
#include "frmTodayTotal.h"

#include <core/registry/windows.h>
#include <reports/dialogs/frmSelPrinter.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/layouts/frmRptReceipt.h>

using namespace Qt::StringLiterals;

namespace reports {

void registerWindows(core::WindowRegistry &registry)
{
    // The day-collection panel; the main window makes it once and shows or hides it.
    registry.add(u"frmTodayTotal"_s, core::factory<frmTodayTotal>()).ownPosition();
    // The patient's registration card, printed from a stored visit.
    registry.planned(u"frmRptPatientRecord1"_s);
    // The printable prescription of a visit, offered by the prescription pad after its save.
    registry.planned(u"frmRptPrescription"_s).modal();
    // Report-engine documents: the feeders make them with their values and show or print them.
    registry.add(u"frmRptReceipt"_s, core::factory<frmRptReceipt>());
    // The preview of a text report; the output stage makes it with the report's text.
    registry.add(u"frmShowReport"_s, core::factory<frmShowReport>());
    // The parameter dialogs of the text reports, which the dispatcher shows.
    registerReportDialogs(registry);
    // Opened by no command.
    registry.add(u"frmSelPrinter"_s, core::factory<frmSelPrinter>()).modal();
    registry.add(u"frmPrintPass"_s, core::factory<frmPrintPass>());
    registry.add(u"frmPatientBillingFormat"_s, core::factory<frmPatientBillingFormat>()).modal();
}

} // namespace reports
