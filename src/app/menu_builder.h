#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace app {

// The menus built from the menu data: each entry's action (a menu's own action for a menu) and
// each menu, by control name. Actions and menus carry the control name as objectName, and
// commands their governing facility code.
struct BuiltMenus
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
};

BuiltMenus buildMenus(QMenuBar *bar);

} // namespace app
