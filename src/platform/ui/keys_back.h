#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Hands the keys back to the window that had them when the guard was made, as the guard goes:
// a modal window shown meanwhile (a message box, a progress notice) has closed, and the window
// system may make no window active after it, or make it active only later. The window is made
// active at once, so that what it does right after the box (a mode taken, a box closed, the
// focus moved on) happens in the window that has the keys; its control that had them has them
// again, unless the window has moved them to another of its controls meanwhile. A guard made
// while no window is active yet (a question asked right after another, before the window system
// has made the window the first handed the keys back to active again) hands them back to that
// window.
class KeysBack
{
public:
    KeysBack()
        : m_window(QApplication::activeWindow())
        , m_control(QApplication::focusWidget())
    {
        if (!m_window && handedBack() && handedBack()->isVisible())
            m_window = handedBack();
        if (!m_window || !m_window->isAncestorOf(m_control))
            m_control = nullptr;
    }
    ~KeysBack()
    {
        if (!m_window || !m_window->isVisible())
            return;
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window);
        handedBack() = m_window;
        const QWidget *focused = QApplication::focusWidget();
        if (m_control && m_control->isVisible() && m_control->isEnabled()
            && !(focused && m_window->isAncestorOf(focused)))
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
