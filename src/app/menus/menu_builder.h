#pragma once

#include <platform/ui/child_mnemonics.h>

#include <QHash>
#include <QString>
#include <QStringList>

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

// Gives each shown menu of the bar whose caption marks no letter, or a letter an earlier menu
// marks already, the first letter of its caption that no other shown menu marks ("&Report"), so
// that Alt and a letter opens every menu and each letter one menu only.
void giveMenusUniqueLetters(QMenuBar *bar);
// The same for the shown commands and submenus of a menu, so that, the menu open, a letter runs
// each of them as far as the letters go, those named in `first` before the others; worked out
// afresh from the captions as given at every call.
void giveItemsUniqueLetters(QMenu *menu, const QStringList &first = {});
using platform::ui::shownCaption;
// The caption with the letter marked: its first letter not in `taken` (word starts first), the
// caption as it is when every letter is taken.
QString markFreeLetter(const QString &caption, const QString &taken);

} // namespace app
