/*
 * Reads and writes the view switches as flags in the platform settings, under one application and
 * section so that a saved key is found again.
 */
#include "view_switches.h"

#include <platform/settings/settings.h>

using namespace Qt::StringLiterals;

namespace core {

namespace {

const QString viewApplication = u"HospitalQuorbel"_s;
const QString viewSection = u"Settings"_s;

} // namespace

bool viewSwitch(const QString &key)
{
    return platform::settings::getFlag(viewApplication, viewSection, key);
}

void saveViewSwitch(const QString &key, bool on)
{
    platform::settings::saveFlag(viewApplication, viewSection, key, on);
}

} // namespace core
