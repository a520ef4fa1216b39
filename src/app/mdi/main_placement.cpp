#include "main_placement.h"

#include <kit/entry/window_placement.h>
#include <platform/settings/settings.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/messages.h>

#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

const QString section = u"Settings"_s;

int twipsSetting(const QString &key, int fallback)
{
    bool ok = false;
    const double twips =
        settings::get(ui::applicationTitle(), section, key, fallback).toDouble(&ok);
    return ok ? int(twips) : fallback;
}

int pixelsOfTwips(int twips)
{
    return twips / ui::twipsPerPixel;
}

void saveTwips(const QString &key, int pixels)
{
    settings::save(
        ui::applicationTitle(), section, key, QString::number(pixels * ui::twipsPerPixel));
}

} // namespace

void placeMainWindow(QWidget &window)
{
    // The first run on a workstation: the work area of the screen, every window of the
    // program fitting inside.
    if (!settings::get(ui::applicationTitle(), section, u"MainWidth"_s, QVariant()).isValid()) {
        if (const QScreen *screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        return;
    }
    window.move(pixelsOfTwips(twipsSetting(u"MainLeft"_s, 0)),
                pixelsOfTwips(twipsSetting(u"MainTop"_s, 0)));
    window.resize(
        pixelsOfTwips(twipsSetting(u"MainWidth"_s, 10500)),
        pixelsOfTwips(twipsSetting(u"MainHeight"_s, window.height() * ui::twipsPerPixel)));
    if (const QScreen *screen = window.screen()) {
        // Its frame is not known yet: the place is the frame's, the size the inside's.
        const QRect fitted =
            kit::fittedTo(QRect(window.pos(), window.size()), screen->availableGeometry());
        window.resize(fitted.size());
        window.move(fitted.topLeft());
    }
    if (settings::getFlag(ui::applicationTitle(), section, u"MainMaximized"_s))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void keepMainWindowOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen || window.isMaximized() || window.isMinimized() || window.isFullScreen())
        return;
    // The frame is fitted; the window's inside loses what its frame would stand out by.
    const QRect frame = window.frameGeometry();
    const QRect fitted = kit::fittedTo(frame, screen->availableGeometry());
    if (fitted != frame) {
        window.resize(window.size() - (frame.size() - fitted.size()));
        window.move(fitted.topLeft());
    }
    kit::CenterFormOnScreen(&window);
}

void rememberMainWindow(const QWidget &window)
{
    // Left and top are the frame's, as the window is placed; width and height its inside.
    const QPoint frame = window.geometry().topLeft() - window.frameGeometry().topLeft();
    const QRect inside = window.isMaximized() && window.normalGeometry().isValid()
                             ? window.normalGeometry()
                             : window.geometry();
    saveTwips(u"MainLeft"_s, inside.x() - frame.x());
    saveTwips(u"MainTop"_s, inside.y() - frame.y());
    saveTwips(u"MainWidth"_s, inside.width());
    saveTwips(u"MainHeight"_s, inside.height());
    settings::saveFlag(ui::applicationTitle(), section, u"MainMaximized"_s, window.isMaximized());
}

} // namespace app
