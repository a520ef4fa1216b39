/*
 * Picks the switch list of one start-up point from the edition's table and copies it in order,
 * replacing each HideUnder by one Hide for every item found under that menu.
 */
#include "edition_switches.h"

#include "menu_data.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QList<MenuSwitch> &switchesAt(const core::EditionMenus &menus, SwitchPoint point)
{
    switch (point) {
    case SwitchPoint::CompanyInfo:
        return menus.companyInfo;
    case SwitchPoint::FirstGroup:
        return menus.firstGroup;
    case SwitchPoint::SecondGroup:
        break;
    }
    return menus.secondGroup;
}

} // namespace

QList<MenuSwitch> editionSwitches(int edition, SwitchPoint point)
{
    QList<MenuSwitch> switches;
    for (const MenuSwitch &change : switchesAt(core::edition(edition).menus, point)) {
        if (change.kind != MenuSwitch::Kind::HideUnder) {
            switches.append(change);
            continue;
        }
        const QStringList items = entriesUnder(change.item);
        for (const QString &item : items) {
            // An excepted item gets no switch at all. Excepting a submenu does not spare the items
            // inside it; they must be listed too.
            if (!change.except.contains(item))
                switches.append({item, MenuSwitch::Kind::Hide, {}, {}});
        }
    }
    return switches;
}

} // namespace app
