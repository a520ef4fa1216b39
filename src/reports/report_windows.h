#pragma once

#include <functional>

class QWidget;

namespace reports {

// Shows a window the reports open (a preview): the program puts it into the main window; until
// it says how, the window shows on its own. Either way it is deleted when closed.
void showReportWindow(QWidget *window);
void setReportWindowHost(const std::function<void(QWidget *)> &host); // empty: on its own

} // namespace reports
