/*
 * Changes only the family of the application's font, keeping its other attributes.
 */
#include "fonts.h"

#include <QApplication>
#include <QFont>

namespace platform::ui {

void useProgramFonts()
{
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(programFontFamily));
    QApplication::setFont(font);
}

} // namespace platform::ui
