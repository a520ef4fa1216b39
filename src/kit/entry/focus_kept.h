#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace kit {

// The typing goes on where a dialog was opened (the control that had the focus, as a rule the
// button that opened it), however the dialog was closed: made before the dialog, it gives the
// focus back once the dialog is gone.
class FocusKept
{
public:
    FocusKept() = default;
    FocusKept(const FocusKept &) = delete;
    FocusKept &operator=(const FocusKept &) = delete;
    ~FocusKept()
    {
        if (m_held && m_held->isVisible() && m_held->isEnabled()) {
            m_held->activateWindow();
            m_held->setFocus(Qt::PopupFocusReason);
        }
    }

private:
    QPointer<QWidget> m_held = QApplication::focusWidget();
};

} // namespace kit
