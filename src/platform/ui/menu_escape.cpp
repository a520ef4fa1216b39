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
// the next key decides, however long after it comes. The Esc is held back whole: asked as a
// shortcut first, it is taken as a key, so that no window's Esc shortcut runs (a bed map would
// hide) and its press comes here; held down, its repeats are held back with it until it is let
// go. The Esc that closed the menu, held down, repeats as the same Esc.
class MenuEscape::NextEscape final : public QObject
{
public:
    using QObject::QObject;

    void arm(QWidget *window)
    {
        m_window = window;
        m_down = false;
        m_letGo = false;
        m_releasedAt = 0;
        if (!m_armed)
            qApp->installEventFilter(this);
        m_armed = true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return pressed(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            return released(static_cast<QKeyEvent *>(event));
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
    // A repeat of the Esc held down. A key held down repeats as a release and a press at one
    // time; on X11 Qt tells them as a repeat only when the press has come in by the time it reads
    // the release (not always, on a loaded machine), and the time shows the rest.
    bool repeats(const QKeyEvent *key) const
    {
        return key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == m_releasedAt);
    }

    bool pressed(QKeyEvent *key)
    {
        // Only in the window the menu closed over, with no menu open again; once the held-back
        // Esc is let go, the next one is the window's.
        if (key->key() != Qt::Key_Escape || QApplication::activePopupWidget()
            || QApplication::activeWindow() != m_window || (m_letGo && !repeats(key))) {
            disarm();
            return false;
        }
        if (key->type() == QEvent::ShortcutOverride) {
            key->accept(); // a key for the focus, not a shortcut: its press comes next
            return true;
        }
        if (m_letGo || !repeats(key)) { // its first press, or a repeat after a release not told
            m_down = true;
            m_letGo = false;
        }
        return true;
    }

    // The release of another key, or of the Esc that closed the menu, decides nothing.
    bool released(const QKeyEvent *key)
    {
        if (key->key() != Qt::Key_Escape)
            return false;
        m_releasedAt = key->timestamp();
        if (!m_down)
            return false;
        if (!key->isAutoRepeat()) {
            m_down = false;
            m_letGo = true;
        }
        return true;
    }

    void disarm()
    {
        qApp->removeEventFilter(this);
        m_armed = false;
    }

    QPointer<QWidget> m_window;
    bool m_armed = false;
    bool m_down = false;  // the held-back Esc is down: its repeats and release are held back too
    bool m_letGo = false; // it was let go, unless a repeat's press at the same time follows
    quint64 m_releasedAt = 0; // the time of the last release of Esc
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
