#include "menu_escape.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace platform::ui {

// The Esc right after the one that closed a menu, held back. The program's keys and clicks are
// watched from that Esc to the next key or click only, and nothing else is held back; no timer:
// the next key decides, however long after it comes. An Esc held down repeats as the same Esc.
class MenuEscape::NextEscape final : public QObject
{
public:
    using QObject::QObject;

    void arm(QWidget *window)
    {
        m_window = window;
        if (!m_armed)
            qApp->installEventFilter(this);
        m_armed = true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: // asked before the press: a shortcut would take the Esc
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only in the window the menu closed over, with no menu open again.
            if (key->key() != Qt::Key_Escape || QApplication::activePopupWidget()
                || QApplication::activeWindow() != m_window) {
                disarm();
                return false;
            }
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                disarm();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::InputMethod:
            disarm();
            return false;
        default:
            return false;
        }
    }

private:
    void disarm()
    {
        qApp->removeEventFilter(this);
        m_armed = false;
    }

    QPointer<QWidget> m_window;
    bool m_armed = false;
};

MenuEscape::MenuEscape(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
    , m_next(new NextEscape(this))
{
    bar->installEventFilter(this);
    const auto entries = bar->actions();
    for (const QAction *entry : entries)
        watchMenuOf(entry);
}

void MenuEscape::watchMenuOf(const QAction *entry)
{
    if (QMenu *menu = entry->menu()) {
        menu->removeEventFilter(this); // a menu added again is watched once
        menu->installEventFilter(this);
    }
}

bool MenuEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar) {
        if (event->type() == QEvent::ActionAdded)
            watchMenuOf(static_cast<QActionEvent *>(event)->action());
        return false;
    }
    if (m_passing || event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    // The menu closes as Esc closes it; a menu the bar opened leaves the keys on the bar, and
    // the bar's own Esc hands them back to the control it took them from. A menu shown away
    // from the bar (a popup) leaves the keys where they were, and the bar is left alone.
    m_passing = true;
    QCoreApplication::sendEvent(watched, event);
    m_passing = false;
    if (QApplication::focusWidget() == m_bar && !QApplication::activePopupWidget()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_bar, &escape);
        m_next->arm(m_bar->window());
    }
    return true;
}

} // namespace platform::ui
