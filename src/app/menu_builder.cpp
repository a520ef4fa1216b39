#include "menu_builder.h"

#include "menu_data.h"

#include <core/session/rights.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

BuiltMenus buildMenus(QMenuBar *bar)
{
    BuiltMenus built;
    for (const MenuEntry &entry : menuEntries()) {
        QMenu *parent = entry.parent.isEmpty() ? nullptr : built.menus.value(entry.parent);
        QAction *action = nullptr;
        switch (entry.kind) {
        case EntryKind::Menu: {
            QMenu *menu = parent ? parent->addMenu(entry.caption) : bar->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            built.menus.insert(entry.name, menu);
            action = menu->menuAction();
            break;
        }
        case EntryKind::Separator:
            action = parent->addSeparator();
            break;
        case EntryKind::Command:
            action = parent ? parent->addAction(entry.caption) : bar->addAction(entry.caption);
            break;
        }
        action->setObjectName(entry.name);
        action->setVisible(entry.shown);
        if (!entry.code.isEmpty())
            core::setFacilityCode(action, entry.code);
        built.actions.insert(entry.name, action);
    }
    return built;
}

} // namespace app
