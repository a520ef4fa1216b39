#include "windows.h"

#include "frmCommScreen.h"
#include "frmExpense.h"
#include "frmIncomeExpense.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace accounts {

void registerWindows(WindowRegistry &registry)
{
    registry.add(u"frmIncomeExpense"_s, factory<frmIncomeExpense>(), u"M3"_s);
    // The vouchers of the kind the window is opened for: its code (T12 income, T13 expense)
    // governs it.
    registry.add(u"frmExpense"_s, factory<frmExpense>()).readyWhen(&frmExpense::mayOpen);
    // The range of the doctors' incentive, in front of the incentive window.
    registry.add(u"frmCommScreen"_s, factory<frmCommScreen>(), u"T15"_s).modal();
}

} // namespace accounts
