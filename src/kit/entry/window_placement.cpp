/*
 * Computes where windows go and moves, closes or hides them. The arithmetic works on plain points,
 * sizes and rectangles, and the calls that take a widget feed it the widget's geometry and apply
 * the result. A form inside an MDI area sits in a QMdiSubWindow, so several calls look at the
 * parent first and act on that frame in place of the form.
 */
#include "window_placement.h"

#include <platform/ui/flexgrid.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kit {

namespace {

constexpr int minimumTwipsIn = 1000;

// Halves rounding down, where C++ division rounds towards zero: -3 gives -2 and not -1, while 3
// gives 1.
int halfDown(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// The limit itself is not enough: at 15 twips to a pixel, 66 pixels (990) fail and 67 (1005) pass.
bool farEnoughIn(int pixels)
{
    return pixels * platform::ui::twipsPerPixel > minimumTwipsIn;
}

} // namespace

QPoint centredIn(const QSize &area, const QSize &window)
{
    return {halfDown(area.width() - window.width()), halfDown(area.height() - window.height())};
}

QPoint centredOnScreen(const QPoint &current, const QSize &window, const QSize &screen)
{
    const QPoint centred = centredIn(screen, window);
    return {current.x() > 0 && farEnoughIn(centred.x()) ? centred.x() : current.x(),
            current.y() > 0 && farEnoughIn(centred.y()) ? centred.y() : current.y()};
}

QRect fittedTo(const QRect &frame, const QRect &screen)
{
    // The size is cut first, so the left and top moves at the end cannot push the far edges out
    // again. On a screen 1920 wide from 0, a frame 400 wide at 1800 ends up at 1520.
    QRect fitted(frame.topLeft(), frame.size().boundedTo(screen.size()));
    fitted.moveRight(std::min(fitted.right(), screen.right()));
    fitted.moveBottom(std::min(fitted.bottom(), screen.bottom()));
    fitted.moveLeft(std::max(fitted.left(), screen.left()));
    fitted.moveTop(std::max(fitted.top(), screen.top()));
    return fitted;
}

QRect fittedInside(const QRect &inside, const QMargins &frame, const QRect &screen)
{
    // fittedTo handles whole frames, so the margins go on before it and come off after.
    return fittedTo(inside.marginsAdded(frame), screen).marginsRemoved(frame);
}

QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(),
            inside.top() - frame.top(),
            frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void keepOnScreen(QWidget *window)
{
    if (!window || !window->screen())
        return;
    const QRect frame = window->frameGeometry();
    // Just the corner is used, not the cut size: a frame too large keeps its size and starts at
    // the work area's left or top edge.
    const QPoint inside = fittedTo(frame, window->screen()->availableGeometry()).topLeft();
    if (inside != frame.topLeft())
        window->move(window->pos() + inside - frame.topLeft());
}

void CenterScreen(QWidget *window)
{
    if (!window)
        return;
    QWidget *placed = window;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        placed = sub;
    const QWidget *area = placed->parentWidget();
    if (!area)
        return;
    const QPoint inArea = centredIn(area->size(), placed->frameGeometry().size());
    // move() takes global coordinates for a top-level window and the parent's for a child.
    placed->move(placed->isWindow() ? area->mapToGlobal(inArea) : inArea);
}

void closeWindow(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

bool isActiveChild(const QWidget *window)
{
    if (!window->isActiveWindow())
        return false;
    const auto *frame = qobject_cast<const QMdiSubWindow *>(window->parentWidget());
    return !frame || !frame->mdiArea() || frame->mdiArea()->activeSubWindow() == frame;
}

void hideWindow(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->hide();
    else
        window->hide();
}

void CenterFormOnScreen(QWidget *window)
{
    if (!window || window->isMinimized() || !window->screen())
        return;
    const QRect screen = window->screen()->geometry();
    // centredOnScreen compares positions with 0, so the screen's origin is taken off first and put
    // back after. On a screen starting at x 1920, a window at 2000 counts as 80.
    const QPoint current = window->pos() - screen.topLeft();
    const QPoint placed = centredOnScreen(current, window->frameGeometry().size(), screen.size());
    window->move(placed + screen.topLeft());
}

void closeFormWindow(QWidget *form)
{
    if (!form)
        return;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        frame->close();
    else
        form->close();
}

} // namespace kit
