#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Hands the keys back to the window that had them when the guard was made, as the guard goes:
// a modal window shown meanwhile (a message box, a progress notice) has closed, and the window
// system may make no window active after it, or make it active only later. The window asks the
// window system to be made active, and its control that had the keys is made the one that takes
// them as it is, unless the window has moved them to another of its controls meanwhile; what the
// window does right after the box (a mode taken, the focus moved on) stands, as the focus a window
// is given while it is not active is the one it has once it is. A guard made while no window is
// active yet (a question asked right after another, before the window system has made the window
// the first handed the keys back to active again) hands them back to that window, to the control
// that is to take them there.
class KeysBack
{
public:
    KeysBack()
        : m_window(QApplication::activeWindow())
        , m_control(QApplication::focusWidget())
    {
        if (!m_window && handedBack() && handedBack()->isVisible()) {
            m_window = handedBack();
            m_control = m_window->focusWidget();
        }
        if (!m_window || !m_window->isAncestorOf(m_control))
            m_control = nullptr;
    }
    ~KeysBack()
    {
        if (!m_window || !m_window->isVisible())
            return;
        m_window->activateWindow();
        handedBack() = m_window;
        // The window's own focus control: the one that has the keys once the window is active.
        const QWidget *focused = m_window->focusWidget();
        if (m_control && m_control->isVisible() && m_control->isEnabled()
            && !(focused && focused->isVisible() && m_window->isAncestorOf(focused)))
            m_control->setFocus(Qt::ActiveWindowFocusReason); // back with its window
    }
    KeysBack(const KeysBack &) = delete;
    KeysBack &operator=(const KeysBack &) = delete;

    QWidget *window() const { return m_window; }

private:
    // The window a guard last handed the keys back to.
    static QPointer<QWidget> &handedBack()
    {
        static QPointer<QWidget> window;
        return window;
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace platform::ui
