#pragma once

#include "bed_map_window.h"

#include <QHash>

class QGroupBox;

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The bed map of the general edition, built from the room master when it loads: a frame per
// room with visible beds, ten buttons to a row, stacked to the right of the list of rooms; a
// click in the list brings that room's frame to the top.
class frmRoomFrontPageGeneral final : public BedMapWindow
{
    Q_OBJECT

public:
    static constexpr int rooms = 50;

    explicit frmRoomFrontPageGeneral(QWidget *parent = nullptr);

    void scrollToRoom();

private:
    void buildBedMap();
    void fillRoomList();

    platform::ui::FlexGrid *msgItem;
    QHash<QString, QGroupBox *> m_frames; // by room code
};

} // namespace indoor
