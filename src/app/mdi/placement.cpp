#include "placement.h"

#include <algorithm>

namespace app {

QRect keptWithin(const QRect &frame, const QSize &area)
{
    QRect kept = frame;
    kept.moveLeft(std::max(0, std::min(kept.left(), area.width() - kept.width())));
    kept.moveTop(std::max(0, std::min(kept.top(), area.height() - kept.height())));
    return kept;
}

QPoint modalPlace(const QSize &frame, const QRect &main, const QRect &screen)
{
    QPoint at = main.center() - QPoint(frame.width() / 2, frame.height() / 2);
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() - frame.height())));
    return at;
}

} // namespace app
