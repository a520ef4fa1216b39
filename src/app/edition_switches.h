#pragma once

#include <QList>
#include <QString>

// The menu items that an edition shows, hides or re-captions, one table per edition, applied
// once at three points of the start-up. Afterwards the menus only enable and disable items.
namespace app {

enum class SwitchPoint {
    CompanyInfo, // after the company record has been read, before the login
    FirstGroup,  // once the main window shows after the login
    SecondGroup, // after the views of the last run have been reopened
};

struct MenuSwitch
{
    enum class Kind { Show, Hide, Caption };
    QString item;
    Kind kind = Kind::Show;
    QString caption; // for Kind::Caption

    friend bool operator==(const MenuSwitch &, const MenuSwitch &) = default;
};

// The switches of an edition at one point, in the order they apply; an edition without a table
// of its own takes the table of all other editions.
QList<MenuSwitch> editionSwitches(int edition, SwitchPoint point);

} // namespace app
