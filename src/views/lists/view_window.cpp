/*
 * Makes the date picker and Close button that view windows share, and closes such a window while
 * storing the ViewPatient switch as off, whichever window was passed in.
 */
#include "view_window.h"

#include <core/session/view_switches.h>
#include <kit/date_box.h>
#include <kit/entry/window_placement.h>
#include <platform/settings/clock.h>
#include <platform/ui/named.h>

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

QDateEdit *viewDate(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setDate(clock::today());
    picker->setCalendarPopup(true);
    return picker;
}

QPushButton *closeButton()
{
    auto *button =
        ui::named(new QPushButton(QApplication::translate("views", "&Close")), u"cmdClose"_s);
    // The picture comes from the application's style, so a QApplication must exist before this is
    // called.
    button->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    return button;
}

void closeView(QWidget *window)
{
    kit::closeWindow(window);
    core::saveViewSwitch(u"ViewPatient"_s, false);
}

} // namespace views
