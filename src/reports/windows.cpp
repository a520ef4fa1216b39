#include "windows.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;

namespace reports {

void registerWindows(core::WindowRegistry &registry)
{
    // Known by name; the window is not part of the program yet.
    registry.planned(u"frmTodayTotal"_s).ownPosition();
}

} // namespace reports
