#pragma once

#include <QObject>

class QMenuBar;

namespace platform::ui {

// One Esc that closes a menu of the menu bar gives the keys back to the control that had them
// before the menu opened, which shows them. Left to itself the menu bar keeps the keys after
// such an Esc, with no title marked for the eye, until a second Esc: the window's letters would
// open the menu bar's menus and typing would go nowhere. Esc in a submenu still closes the
// submenu alone; Alt alone or F10 still leaves the keys on the menu bar until Esc.
class MenuEscape final : public QObject
{
public:
    // Watches the bar's menus, those it holds and those added later; the bar owns it.
    explicit MenuEscape(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchMenuOf(const QAction *entry);

    QMenuBar *m_bar;
    bool m_passing = false; // the Esc is being handed to the menu itself
};

} // namespace platform::ui
