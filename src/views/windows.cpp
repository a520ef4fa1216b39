#include "windows.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;

namespace views {

void registerWindows(core::WindowRegistry &registry)
{
    // Known by name; their windows are not part of the program yet.
    for (const auto form : {u"frmSelectPatient", u"frmSearchPatient", u"frmSearchPatientBrisvane"})
        registry.planned(QString::fromUtf16(form));
    for (const auto form :
         {u"frmViewPatient", u"frmViewClient", u"frmViewPatientListForInvestigation"})
        registry.planned(QString::fromUtf16(form)).ownPosition();
}

} // namespace views
