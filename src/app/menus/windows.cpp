/*
 * Fills the shared window registry at run time by passing it to each module's registration
 * function in turn, then adding the windows of app itself, each under a string name with a
 * factory.
 */
#include "windows.h"

#include <accounts/windows.h>
#include <admin/windows.h>
#include <app/frmContactUs.h>
#include <app/mdi/Form3.h>
#include <app/startup/frmSplash.h>
#include <clinical/windows.h>
#include <core/registry/windows.h>
#include <indoor/windows.h>
#include <masters/windows.h>
#include <outdoor/windows.h>
#include <reports/windows.h>
#include <views/windows.h>

using namespace Qt::StringLiterals;

namespace app {

void registerWindows()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the modules run, so a nested call returns at once instead of adding everything
    // again.
    registered = true;
    auto &registry = core::windowRegistry();
    admin::registerWindows(registry);
    masters::registerWindows(registry);
    reports::registerWindows(registry);
    outdoor::registerWindows(registry);
    indoor::registerWindows(registry);
    clinical::registerWindows(registry);
    views::registerWindows(registry);
    accounts::registerWindows(registry);
    // ownPosition is chained on what add returns, so it is chosen window by window: these two take
    // it, Form3 takes modal instead.
    registry.add(u"frmContactUs"_s, core::factory<frmContactUs>()).ownPosition();
    registry.add(u"frmSplash"_s, core::factory<frmSplash>()).ownPosition();
    // Built, though no menu item or window opens it.
    registry.add(u"Form3"_s, core::factory<Form3>()).modal();
}

} // namespace app
