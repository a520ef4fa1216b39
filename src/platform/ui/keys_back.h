#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Hands the keys back to the window that had them when the guard was made, as the guard goes:
// a modal window shown meanwhile (a message box, a progress notice) has closed, and the window
// system may make no window active after it. A guard made while no window is active yet (a
// question asked right after another, before the window system has made the window the first
// handed the keys back to active again) hands them back to that window.
class KeysBack
{
public:
    KeysBack()
        : m_window(QApplication::activeWindow())
    {
        if (!m_window && handedBack() && handedBack()->isVisible())
            m_window = handedBack();
    }
    ~KeysBack()
    {
        if (m_window && m_window->isVisible()) {
            m_window->activateWindow();
            handedBack() = m_window;
        }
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
};

} // namespace platform::ui
