#include "windows.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace clinical {

void registerWindows(WindowRegistry &registry)
{
    // Known by name and facility code; the window is not part of the program yet.
    registry.planned(u"frmDisease"_s);
    registry.planned(u"frmVaccination"_s);
    registry.planned(u"frmEnterDiseaseCode"_s).ownPosition();
    registry.planned(u"frmDiseaseEntry"_s, u"T02"_s).ownPosition();
}

} // namespace clinical
