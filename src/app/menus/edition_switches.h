#pragma once

#include <core/registry/editions.h>

#include <QList>

// The menu items that the edition shows, hides or re-captions (the edition table's menu
// columns), applied once at three points of the start-up. Afterwards the menus only enable and
// disable items.
namespace app {

enum class SwitchPoint {
    CompanyInfo, // after the company record has been read, before the login
    FirstGroup,  // once the main window shows after the login
    SecondGroup, // after the views of the last run have been reopened
};

using core::MenuSwitch;

// The switches of an edition at one point, in the order they apply, with every "hide all
// under a menu" spelled out item by item.
QList<MenuSwitch> editionSwitches(int edition, SwitchPoint point);

} // namespace app
