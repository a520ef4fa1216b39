#pragma once

#include <QObject>
#include <QString>

namespace platform::ui {

// Gives a control its given name, so the tests find it with findChild.
template<typename Widget>
Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace platform::ui
