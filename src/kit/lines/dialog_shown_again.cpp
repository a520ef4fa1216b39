/*
 * Runs a modal dialog again and again until the callback declines, with guarded pointers telling
 * after each run whether the window or the dialog was destroyed.
 */
#include "dialog_shown_again.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace kit {

bool showForEachLine(QWidget *window,
                     QDialog *dialog,
                     const std::function<bool(int result)> &takeLine)
{
    const QPointer<QWidget> owner(window);
    const QPointer<QDialog> shown(dialog);
    for (;;) {
        const int result = dialog->exec();
        if (!owner)
            return false;
        // The dialog alone is gone.
        if (!shown)
            return true;
        if (!takeLine(result))
            break;
    }
    delete dialog;
    return true;
}

} // namespace kit
