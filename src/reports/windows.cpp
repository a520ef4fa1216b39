#include "windows.h"

#include "frmShowReport.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;

namespace reports {

void registerWindows(core::WindowRegistry &registry)
{
    // Known by name; the window is not part of the program yet.
    registry.planned(u"frmTodayTotal"_s).ownPosition();
    // The patient's registration card, printed from a stored visit.
    registry.planned(u"frmRptPatientRecord1"_s);
    // The preview of a text report; the output stage makes it with the report's text.
    registry.add(u"frmShowReport"_s, core::factory<frmShowReport>());
}

} // namespace reports
