#pragma once

#include <QList>
#include <QString>

// The main window's menus as data: every menu, command and separator in menu order, with its
// control name, caption as stored ("&" marks the access key, "&&" shows one ampersand), the
// facility code that governs it and whether the menu design shows it.
namespace app {

enum class EntryKind { Menu, Command, Separator };

struct MenuEntry
{
    QString parent; // the menu that holds it; empty for the menu bar
    QString name;   // control name, also the command's name
    QString caption;
    EntryKind kind = EntryKind::Command;
    QString code; // governing facility code; empty: never disabled by rights
    bool shown = true;
    int report = 0; // Report menu: the report number handed to the report dispatcher
};

// Every entry, each menu's entries in menu order, menus before their entries.
const QList<MenuEntry> &menuEntries();
const MenuEntry *findEntry(const QString &name);
// The entries under a menu, at any depth.
QStringList entriesUnder(const QString &menu);

// The report a Report command requests in an edition: most numbers are fixed, one changes
// with the edition; 0 when the entry requests no text report there.
int reportNumber(const MenuEntry &entry, int edition);
// The command that stands in for a Report command in an edition (Register > Outdoor in the
// Orbelle edition runs the Windows Report outdoor register); empty for none.
QString reportStandIn(const MenuEntry &entry, int edition);

} // namespace app
