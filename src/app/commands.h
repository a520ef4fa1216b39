#pragma once

#include <QString>

#include <functional>

// What each menu command, toolbar button and bed popup item does, by the item's name: the
// dispatch table of the main window. A command whose window is not part of the program yet has
// no entry and opens nothing; adding that window is one line here (and one in windows.cpp).
namespace app {

class frmMdiMain;

using Command = std::function<void(frmMdiMain &)>;

// nullptr when the command opens nothing (yet).
const Command *findCommand(const QString &name);

// Hands a report number to the text report engine, which asks for the report's parameters and
// produces it.
void PrintReport(int reportNumber);

} // namespace app
