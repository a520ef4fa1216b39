#pragma once

#include <QProxyStyle>

class QMenuBar;

namespace platform::ui {

// Alt pressed and let go alone goes to the menu bar, on every platform, and while the bar has the
// keys its current title is marked as the title of an open menu is. The style left to itself
// marks a title only while its menu is open, so that after Alt or F10 nothing showed where the
// keys had gone.
class MenuBarAltKey final : public QProxyStyle
{
public:
    // The bar's style from now on; the bar owns it.
    explicit MenuBarAltKey(QMenuBar *bar);

    int styleHint(StyleHint hint,
                  const QStyleOption *option,
                  const QWidget *widget,
                  QStyleHintReturn *returned) const override;
    void drawControl(ControlElement element,
                     const QStyleOption *option,
                     QPainter *painter,
                     const QWidget *widget) const override;
};

} // namespace platform::ui
