#pragma once

#include <QString>

class QWidget;

// The windows the main window opens, by form name: the one place that knows each window's
// class. A window that is not part of the program yet is unknown here and opens nothing.
namespace app {

// A new window of the form, not yet shown; nullptr for an unknown form.
QWidget *createWindow(const QString &formName);
bool knowsWindow(const QString &formName);

} // namespace app
