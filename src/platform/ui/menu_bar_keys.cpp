/*
 * Answers two style questions for one menu bar itself, the Alt navigation hint and the painting of
 * a selected title, and passes everything else to the base style.
 */
#include "menu_bar_keys.h"

#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace platform::ui {

MenuBarAltKey::MenuBarAltKey(QMenuBar *bar)
{
    // setStyle does not take ownership, so the parent link is what deletes the style with its bar.
    setParent(bar);
    bar->setStyle(this);
}

int MenuBarAltKey::styleHint(StyleHint hint,
                             const QStyleOption *option,
                             const QWidget *widget,
                             QStyleHintReturn *returned) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void MenuBarAltKey::drawControl(ControlElement element,
                                const QStyleOption *option,
                                QPainter *painter,
                                const QWidget *widget) const
{
    const auto *title = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // The cast gives null for a null or different option, and widget may be null too; both then
    // paint unchanged.
    if (element == CE_MenuBarItem && title && title->state.testFlag(State_Selected) && widget
        && widget->hasFocus()) {
        // The option is const, so the added state goes on a copy.
        QStyleOptionMenuItem current = *title;
        current.state |= State_Sunken;
        QProxyStyle::drawControl(element, &current, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace platform::ui
