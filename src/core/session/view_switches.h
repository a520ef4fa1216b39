#pragma once

#include <QString>

namespace core {

// The views the main window shows again at the next start ("ViewBeds", "ViewPatient", ...),
// remembered per user of the workstation under the program's settings section; an absent switch
// reads as off.
bool viewSwitch(const QString &key);
void saveViewSwitch(const QString &key, bool on);

} // namespace core
