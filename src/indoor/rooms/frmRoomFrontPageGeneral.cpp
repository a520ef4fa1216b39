/*
 * Shows rooms as frames of bed buttons beside a list, and scrolls the map to the room chosen
 * there. Both are built from m_rooms, and the room code in the list's hidden third column finds
 * the frame in m_frames. After a build, chainBeds and showBedsInSight must run to set the tab
 * order and which beds are shown. When beds change, the map is rebuilt only if the rooms read
 * differ from those kept.
 */
#include "frmRoomFrontPageGeneral.h"

#include "general_map_store.h"

#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The template bed button and the room list, in twips.
constexpr int buttonLeft = 120;
constexpr int buttonTop = 240;
constexpr int buttonWidth = 495;
constexpr int buttonHeight = 735;
constexpr int listLeft = 120;
constexpr int listWidth = 3015;
constexpr int perRow = 10;

// The list of rooms: its heading is no room, so that neither the keys nor a click make it the
// current row while a room is listed.
class RoomList final : public ui::FlexGrid
{
public:
    using FlexGrid::FlexGrid;

protected:
    // The base class picks the target, and only one on the heading is turned away: Up from row 1
    // would reach row 0 and gives row 1 again.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex to = FlexGrid::moveCursor(action, modifiers);
        if (!to.isValid() || to.row() >= FixedRows() || Rows() <= FixedRows())
            return to;
        return model()->index(FixedRows(), to.column());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A press on the heading gives the list the focus but stops short of the base class, which
        // would make the heading current.
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid() && at.row() < FixedRows()) {
            setFocus(Qt::MouseFocusReason);
            return;
        }
        FlexGrid::mousePressEvent(event);
    }
};

QGroupBox *roomFrame(int slot, const QString &caption, QWidget *window)
{
    QGroupBox *frame = bedFrame(caption, QColor(128, 0, 128), QColor(0, 0, 255), window);
    frame->setObjectName(u"fraRoomType(%1)"_s.arg(slot));
    return frame;
}

} // namespace

frmRoomFrontPageGeneral::frmRoomFrontPageGeneral(QWidget *parent)
    : BedMapWindow(parent)
    , msgItem(ui::named(new RoomList(this), u"msgItem"_s))
{
    setObjectName(u"frmRoomFrontPageGeneral"_s);
    setFixedSize(9525 / ui::twipsPerPixel, 6390 / ui::twipsPerPixel);
    msgItem->setGeometry(pixels(QRect(listLeft, 1320, listWidth, 2655)));
    addToolTip({120, 3960, 3015, 2295}, {120, 240, 2775, 1815});
    txtToolTip->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    addCloseButton({9120, 0});
    // The current room shows as its whole row marked, while the list has the keys.
    msgItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(msgItem, &QTableWidget::cellClicked, this, [this](int row) {
        if (row > 0)
            scrollToRoom();
    });
    msgItem->installEventFilter(this);
    ui::guard(u"Form_Load"_s, [this] {
        m_rooms = generalMapRooms(db::connection());
        buildBedMap(m_rooms);
    });
    FillEmptyFullPictureOnRoom();
    fillRoomList(m_rooms);
    chainBeds();
    showBedsInSight();
}

void frmRoomFrontPageGeneral::bedsChanged()
{
    ui::guard(u"Form_Load"_s, [this] {
        const QList<MapRoom> rooms = generalMapRooms(db::connection());
        if (rooms == m_rooms)
            return;
        // Pointers to the buttons are dropped before the frames are deleted, since the buttons are
        // children of the frames and go with them.
        forgetBedButtons();
        m_bedOrder.clear();
        qDeleteAll(m_frames);
        m_frames.clear();
        m_rooms = rooms;
        buildBedMap(m_rooms);
        fillRoomList(m_rooms);
        chainBeds();
        showBedsInSight();
    });
    BedMapWindow::bedsChanged();
}

// Rooms take slots in ascending numeric code, those without visible beds too; only the first
// fifty have a place on the map.
void frmRoomFrontPageGeneral::buildBedMap(const QList<MapRoom> &rooms)
{
    const int column = listWidth + listLeft + 120;
    int previousTop = 0;
    int previousHeight = 0;
    int slot = 0;
    for (const auto &room : rooms) {
        if (++slot > maxRooms)
            break;
        if (room.beds.isEmpty())
            continue;
        QGroupBox *frame = roomFrame(slot, room.name, this);
        int width = 0;
        int height = 0;
        for (int k = 1; k <= room.beds.size(); ++k) {
            // Beds run ten to a row. Bed 10 has left 595 * 9 + 120 = 5475; bed 11 starts the
            // second row at left 120 and top 855 + 240 = 1095. The height follows the last bed,
            // here 735 + 1095 + 120 = 1950.
            const int rowTop = ((k - 1) / perRow) * (buttonTop / 2 + buttonHeight) + buttonTop;
            const int left = (buttonWidth + 100) * ((k - 1) % perRow) + buttonLeft;
            height = buttonHeight + rowTop + 120;
            if (k <= perRow)
                width = buttonWidth + left + 200;
            m_bedOrder << addBedButton(frame,
                                       u"cmdRoomType%1Bed"_s.arg(slot),
                                       k,
                                       QString::number(room.beds.at(k - 1).bedNo),
                                       {left, rowTop, buttonWidth, buttonHeight});
        }
        // Frames are stacked 120 twips apart: after a first frame at 120 with one row of beds,
        // 1095 high, the next starts at 1335. Rooms without beds leave the running values alone
        // and so leave no gap.
        const int top = previousTop + previousHeight + 120;
        // A room of few beds is as wide as its name, as far as the window reaches.
        QRect placed = pixels(QRect(column, top, width, height));
        const int named =
            frame->fontMetrics().horizontalAdvance(room.name) + 2 * bedFrameCaptionLeft + 2;
        placed.setWidth(std::min(std::max(placed.width(), named), this->width() - placed.left()));
        frame->setGeometry(placed);
        previousTop = top;
        previousHeight = height;
        // Shown with the window, once its beds have their colours, unless the window is shown
        // already: each button's look is made once.
        if (isVisible())
            frame->show();
        m_frames.insert(room.code, frame);
    }
}

void frmRoomFrontPageGeneral::fillRoomList(const QList<MapRoom> &rooms)
{
    // Remembered by code before the rows are cut, because a room's row can change from one filling
    // to the next.
    const QString current = msgItem->Row() > 0 ? msgItem->TextMatrix(msgItem->Row(), 2) : QString();
    msgItem->setFixedRows(0);
    msgItem->setFixedCols(0);
    msgItem->setRows(1);
    msgItem->setCols(3);
    const QString heads[] = {u"SN"_s, u"Room"_s, QString()};
    const int widths[] = {500, 2200, 0};
    for (int c = 0; c < 3; ++c) {
        msgItem->setTextMatrix(0, c, heads[c]);
        msgItem->setColWidth(c, widths[c]);
    }
    int listed = 0;
    for (const auto &room : rooms) {
        if (room.beds.isEmpty())
            continue;
        ++listed;
        msgItem->setRows(listed + 1);
        msgItem->setTextMatrix(listed, 0, QString::number(listed));
        msgItem->setTextMatrix(listed, 1, room.name);
        msgItem->setTextMatrix(listed, 2, room.code);
    }
    // With no room listed the heading is not fixed and can become the current row, hence the tests
    // for a row above 0 elsewhere.
    if (msgItem->Rows() <= 1)
        return;
    msgItem->setFixedRows(1);
    // The room that was current, where it is listed still; else the first.
    int row = 1;
    for (int r = 1; r < msgItem->Rows(); ++r) {
        if (!current.isEmpty() && msgItem->TextMatrix(r, 2) == current)
            row = r;
    }
    // Makes the row current without marking it; eventFilter marks it when the list gets the focus.
    msgItem->selectionModel()->setCurrentIndex(msgItem->model()->index(row, 0),
                                               QItemSelectionModel::NoUpdate);
    if (msgItem->hasFocus())
        msgItem->selectRow(row);
}

// Tab goes from the list through the beds in map order to the close button. New buttons join the
// end of Qt's focus chain, so a rebuilt map has to be chained again.
void frmRoomFrontPageGeneral::chainBeds()
{
    QWidget *previous = msgItem;
    for (QWidget *bed : std::as_const(m_bedOrder)) {
        setTabOrder(previous, bed);
        previous = bed;
    }
    if (auto *close = findChild<QPushButton *>(u"cmdVisible"_s))
        setTabOrder(previous, close);
}

void frmRoomFrontPageGeneral::enterRoom()
{
    if (msgItem->Row() <= 0)
        return;
    // Scrolling comes first, so that the room's first bed is shown by the time it gets the focus.
    scrollToRoom();
    if (const QGroupBox *chosen = m_frames.value(msgItem->TextMatrix(msgItem->Row(), 2))) {
        if (auto *first = chosen->findChild<QPushButton *>())
            first->setFocus(Qt::TabFocusReason);
    }
}

bool frmRoomFrontPageGeneral::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == msgItem && event->type() == QEvent::FocusIn && msgItem->Row() > 0)
        msgItem->selectRow(msgItem->Row());
    if (watched == msgItem && event->type() == QEvent::FocusOut)
        msgItem->clearSelection();
    if (watched == msgItem && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterRoom();
            return true;
        }
    }
    return BedMapWindow::eventFilter(watched, event);
}

// The chosen room's frame to the top; the others keep their order and gaps.
void frmRoomFrontPageGeneral::scrollToRoom()
{
    // A listed room beyond the last slot has no frame; value() then gives null and the map stays
    // as it is.
    const QGroupBox *chosen = m_frames.value(msgItem->TextMatrix(msgItem->Row(), 2));
    if (!chosen)
        return;
    // With the chosen frame at y = 200 and a margin of 8 pixels the offset is -192, so a frame at
    // 8 moves to -184, above the window's edge.
    const int offset = 120 / ui::twipsPerPixel - chosen->y();
    for (QGroupBox *frame : std::as_const(m_frames))
        frame->move(frame->x(), frame->y() + offset);
    showBedsInSight();
}

// Hides the beds wholly outside the window, which takes them out of the Tab order, and shows those
// even partly inside. It must follow each move of the frames, as the positions are worked out in
// the window's coordinates at the time of the call.
void frmRoomFrontPageGeneral::showBedsInSight()
{
    for (QWidget *bed : std::as_const(m_bedOrder))
        bed->setVisible(rect().intersects(QRect(bed->mapTo(this, QPoint()), bed->size())));
}

} // namespace indoor
