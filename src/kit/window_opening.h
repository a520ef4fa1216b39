#pragma once

#include <core/registry/windows.h>

class QWidget;

// Opening registered windows that the opener waits for or hands over once made.
namespace kit {

// Opens a registered window and returns once it has closed again (a modal window); false when
// it was not opened.
bool openWindowAndWait(const QString &form, const core::OpenFor &openFor = {});
// Shows a window its opener made (a report preview) through the installed host; without a host
// it shows maximised on its own. Either way it is deleted when closed.
void showWindow(QWidget *window);

} // namespace kit
