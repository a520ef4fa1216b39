#include "windows.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace accounts {

void registerWindows(WindowRegistry &registry)
{
    // Known by name and facility code; the window is not part of the program yet.
    // Its code follows its mode (income or expense).
    registry.planned(u"frmExpense"_s);
    registry.planned(u"frmIncomeExpense"_s, u"M3"_s);
}

} // namespace accounts
