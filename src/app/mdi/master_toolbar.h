#pragma once

#include <functional>

class QString;
class QToolBar;

namespace app {

// The master toolbar's buttons, each captioned by its text and running the command of a master
// menu entry, governed by that entry's facility code.
void fillMasterToolbar(QToolBar *bar, const std::function<void(const QString &command)> &run);

} // namespace app
