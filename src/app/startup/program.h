#pragma once

#include "startup.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// The options the program takes, as `hospital --help` prints them.
QString usageText();
// Whether the command line asks for the options (--help, -h) rather than for the program.
bool asksForUsage(const QStringList &arguments);

// The program's run as main makes it, for the program and its start-up tests alike: its names,
// the home folder from the command line, every window registered, the report-engine documents
// installed, then the start-up with the steps given and, once a user has logged in, `started`
// on the main window (the program: its event loop). Returns the program's exit code.
int runProgram(const Startup::Steps &steps, const std::function<int(frmMdiMain &)> &started);

} // namespace app
