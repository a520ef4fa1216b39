#pragma once

#include <QObject>

class QAction;
class QEvent;
class QMenuBar;

namespace platform::ui {

// One Esc that closes a menu of the menu bar gives the keys back to the control that had them
// before the menu opened, which shows them. Left to itself the menu bar keeps the keys after
// such an Esc until a second Esc: the window's letters would open the menu bar's menus and typing
// would go nowhere. A clerk used to that second Esc still presses it, so the Esc that comes next,
// with no other key or click between, is the menu's too and reaches no window, nor a window's Esc
// shortcut (a desk's Esc would cancel its entry, a bed map's hide it), held down or not; the one
// after is the window's.
// Esc in a submenu still closes the submenu alone; Alt alone or F10 still leaves the keys on the
// menu bar until Esc.
class MenuEscape final : public QObject
{
public:
    // Watches the bar's menus, those it holds and those added later; the bar owns it.
    explicit MenuEscape(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class NextEscape;

    void watchMenuOf(const QAction *entry);

    QMenuBar *m_bar;
    NextEscape *m_next;
    bool m_passing = false; // the Esc is being handed to the menu itself
};

} // namespace platform::ui
