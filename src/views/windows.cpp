#include "windows.h"

#include "lists/frmViewClient.h"
#include "lists/frmViewPatient.h"
#include "lists/frmViewPatientListForInvestigation.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;

namespace views {

void registerWindows(core::WindowRegistry &registry)
{
    // Known by name; their windows are not part of the program yet.
    for (const auto form : {u"frmSelectPatient", u"frmSearchPatient", u"frmSearchPatientBrisvane"})
        registry.planned(QString::fromUtf16(form));
    // The views: a new window each time a command opens one.
    registry.add(u"frmViewPatient"_s, core::factory<frmViewPatient>()).ownPosition();
    registry.add(u"frmViewClient"_s, core::factory<frmViewClient>()).ownPosition();
    registry
        .add(u"frmViewPatientListForInvestigation"_s,
             core::factory<frmViewPatientListForInvestigation>())
        .ownPosition();
}

} // namespace views
