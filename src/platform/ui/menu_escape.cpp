#include "menu_escape.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace platform::ui {

MenuEscape::MenuEscape(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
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
    }
    return true;
}

} // namespace platform::ui
