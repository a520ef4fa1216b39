#include "main_placement.h"

#include <kit/entry/window_placement.h>
#include <platform/settings/settings.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/messages.h>

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

// Keeps the main window on its screen at the first expose after it shows, when the window
// manager has put its frame around it, then goes.
class FittedOnceFramed : public QObject
{
public:
    explicit FittedOnceFramed(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            keepMainWindowOnScreen(m_window);
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

QRect placeFromSettings(int height, const QMargins &frame, const QRect &workArea)
{
    // The first run on a workstation: the frame fills the work area of the screen, every window
    // of the program fitting inside.
    if (!settings::get(ui::applicationTitle(), section, u"MainWidth"_s, QVariant()).isValid())
        return workArea.marginsRemoved(frame);
    const QPoint frameAt(pixelsOfTwips(twipsSetting(u"MainLeft"_s, 0)),
                         pixelsOfTwips(twipsSetting(u"MainTop"_s, 0)));
    const QRect inside(
        frameAt + QPoint(frame.left(), frame.top()),
        QSize(pixelsOfTwips(twipsSetting(u"MainWidth"_s, 10500)),
              pixelsOfTwips(twipsSetting(u"MainHeight"_s, height * ui::twipsPerPixel))));
    return kit::fittedInside(inside, frame, workArea);
}

void placeMainWindow(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QMargins frame = kit::frameMargins(window);
    const QRect inside = placeFromSettings(window.height(), frame, screen->availableGeometry());
    // The place is the frame's, also where the window manager frames the window only as it
    // shows: the frame then stands at its place, and once known it is fitted to the screen
    // (keepMainWindowOnScreenOnceFramed).
    window.move(inside.topLeft() - QPoint(frame.left(), frame.top()));
    window.resize(inside.size());
    if (settings::getFlag(ui::applicationTitle(), section, u"MainMaximized"_s))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void keepMainWindowOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen || window.isMaximized() || window.isMinimized() || window.isFullScreen())
        return;
    // The frame is fitted; the window's inside loses what its frame would stand out by.
    const QMargins frame = kit::frameMargins(window);
    const QRect fitted = kit::fittedInside(window.geometry(), frame, screen->availableGeometry());
    if (fitted != window.geometry()) {
        window.resize(fitted.size());
        window.move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
    }
    kit::CenterFormOnScreen(&window);
}

void keepMainWindowOnScreenOnceFramed(QWidget &window)
{
    if (QWindow *shown = window.windowHandle())
        shown->installEventFilter(new FittedOnceFramed(window));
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
