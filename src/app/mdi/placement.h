#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the windows of the main window stand.
namespace app {

// The frame moved left and up as far as it must to stand within the work area, never past the
// area's top left: a frame larger than the area keeps its top left corner there.
QRect keptWithin(const QRect &frame, const QSize &area);

// Where a modal window's frame stands: over the middle of the main window, kept on the screen
// (its available part); a frame larger than the screen starts at the screen's top left.
QPoint modalPlace(const QSize &frame, const QRect &main, const QRect &screen);

} // namespace app
