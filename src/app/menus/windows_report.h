#pragma once

#include "commands.h"

#include <QHash>

// The Windows Report menu's commands: the registers and investigation summaries asked for a
// period in the date dialog, the analyses asked for their rows in a selection dialog, and the
// address labels.
namespace app {

void addWindowsReportCommands(QHash<QString, Command> &commands);

} // namespace app
