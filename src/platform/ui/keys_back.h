#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Hands the keys back to the window that had them when the guard was made, as the guard goes:
// a modal window shown meanwhile (a message box, a progress notice) has closed, and the window
// system may make no window active after it.
class KeysBack
{
public:
    KeysBack()
        : m_window(QApplication::activeWindow())
    {}
    ~KeysBack()
    {
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
    }
    KeysBack(const KeysBack &) = delete;
    KeysBack &operator=(const KeysBack &) = delete;

    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};

} // namespace platform::ui
