#include "focus_moves.h"

#include <QFocusEvent>

namespace platform::ui {

bool visitsAMenu(const QFocusEvent *event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
}

bool movesBetweenControls(const QFocusEvent *event)
{
    return !visitsAMenu(event) && event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace platform::ui
