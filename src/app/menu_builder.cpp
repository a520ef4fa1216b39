#include "menu_builder.h"

#include "menu_data.h"

#include <core/session/rights.h>

#include <QAction>
#include <QKeySequence>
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

QString markFreeLetter(const QString &caption, const QString &taken)
{
    QString plain = caption;
    plain.remove(u'&');
    const auto isFree = [&](qsizetype at) {
        const QChar letter = plain.at(at);
        return letter.isLetterOrNumber() && !taken.contains(letter.toUpper());
    };
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool wordStart = at == 0 || plain.at(at - 1).isSpace();
            if ((wordStart || !wordStartsOnly) && isFree(at))
                return plain.left(at) + u'&' + plain.mid(at);
        }
    }
    return caption;
}

void giveMenusUniqueLetters(QMenuBar *bar)
{
    QString taken;
    QList<QAction *> unmarked;
    const auto menus = bar->actions();
    for (QAction *menu : menus) {
        if (!menu->isVisible())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(menu->text());
        const QString key = letter.isEmpty() ? QString() : letter.toString().right(1).toUpper();
        if (key.isEmpty() || taken.contains(key))
            unmarked << menu;
        else
            taken += key;
    }
    for (QAction *menu : std::as_const(unmarked)) {
        menu->setText(markFreeLetter(menu->text(), taken));
        const QKeySequence letter = QKeySequence::mnemonic(menu->text());
        if (!letter.isEmpty())
            taken += letter.toString().right(1).toUpper();
    }
}

} // namespace app
