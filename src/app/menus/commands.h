#pragma once

#include <core/registry/windows.h>

#include <QString>

#include <functional>

// What each menu command, toolbar button and bed popup item does, by the item's name: the
// dispatch table of the main window. Most commands name the window they open (the window
// registry does the rest); a command whose window is not part of the program yet opens nothing.
namespace app {

class frmMdiMain;

// A command runs with an opening value: empty from a menu or toolbar, the pressed bed and its
// patient from the bed popup.
using Command = std::function<void(frmMdiMain &, const core::OpenFor &)>;

// nullptr when the command has no entry.
const Command *findCommand(const QString &name);

} // namespace app
