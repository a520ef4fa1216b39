#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace kit {

// Runs a dialog that a window shows again after each line it gives (a doctor and fee, a
// medicine), until `takeLine`, given what the dialog's exec returned, places no line and says so.
// The dialog is made on the heap with the window as its parent and is deleted here: should the
// window go while the dialog runs, by a path that closes it meanwhile, the dialog goes with it and
// the loop ends at once, touching neither. Returns whether the window is still there.
bool showForEachLine(QWidget *window,
                     QDialog *dialog,
                     const std::function<bool(int result)> &takeLine);

} // namespace kit
