#pragma once

#include "bed_map_window.h"
#include "general_map_store.h"

#include <QHash>

class QGroupBox;

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The bed map of the general edition, built from the room master: a frame per room with visible
// beds, ten buttons to a row, stacked to the right of the list of rooms; a click in the list
// (or Enter on a room, which goes on to its first bed) brings that room's frame to the top. Built
// when it loads and again when this workstation changes the rooms or their beds.
class frmRoomFrontPageGeneral final : public BedMapWindow
{
    Q_OBJECT

public:
    static constexpr int maxRooms = 50;

    explicit frmRoomFrontPageGeneral(QWidget *parent = nullptr);

    void scrollToRoom();

protected:
    void bedsChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBedMap(const QList<MapRoom> &rooms);
    void fillRoomList(const QList<MapRoom> &rooms);
    // Tab goes from the room list through the beds, room by room, to the "X".
    void chainBeds();
    // Enter on a room of the list: its frame to the top and the focus on its first bed.
    void enterRoom();
    // Only the beds within the window show: the arrows and Tab reach no bed out of sight.
    void showBedsInSight();

    platform::ui::FlexGrid *msgItem;
    QHash<QString, QGroupBox *> m_frames; // by room code
    QList<QWidget *> m_bedOrder;          // the bed buttons, room by room
    QList<MapRoom> m_rooms;               // as the map was built
};

} // namespace indoor
