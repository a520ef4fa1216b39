/*
 * Turns a line edit into a display box by changing its behaviour, focus policy and colours.
 */
#include "read_only.h"

#include <QLineEdit>
#include <QPalette>

namespace platform::ui {

void showReadOnly(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    // Each group takes its own window colour, so the box also blends in when inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box->setPalette(palette);
}

} // namespace platform::ui
