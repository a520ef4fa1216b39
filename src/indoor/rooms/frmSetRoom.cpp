/*
 * A small window in which the user picks a bed and marks it occupied or free. The pick list works
 * on two boxes, the visible name and a hidden code; both buttons lead to setFull, which writes by
 * that code and then announces that beds have changed.
 */
#include "frmSetRoom.h"

#include "bed_store.h"

#include <core/calc/bed_events.h>
#include <kit/entry/window_placement.h>
#include <kit/pick/frmHelpMasterList.h>
#include <masters/pick_list_box.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

frmSetRoom::frmSetRoom(QWidget *parent)
    : QWidget(parent)
    , txtRoomName(ui::named(new QLineEdit, u"txtRoomName"_s))
    , txtRoomCode(ui::named(new QLineEdit, u"txtRoomCode"_s))
    , cmdMakeFull(ui::commandButton(tr("Make Full"), u"cmdMakeFull"_s))
    , cmdMakeEmpty(ui::commandButton(tr("Make Empty"), u"cmdMakeEmpty"_s))
    , cmdClose(ui::commandButton(tr("Close"), u"cmdClose"_s))
{
    setObjectName(u"frmSetRoom"_s);
    setWindowTitle(tr("Set Room"));
    new masters::PickListBox(txtRoomName,
                             [this](int &keyAscii) { txtRoomName_KeyPress(keyAscii); });
    // The hidden code box still stands in the layout, which makes it a child of this window;
    // setFull reads the bed's code from it.
    txtRoomCode->hide();
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Room :"), txtRoomName);
    layout->addRow(txtRoomCode);
    layout->addRow(ui::buttonRow({cmdMakeFull, cmdMakeEmpty, cmdClose}));
    connect(cmdMakeFull, &QPushButton::clicked, this, [this] { setFull(true); });
    connect(cmdMakeEmpty, &QPushButton::clicked, this, [this] { setFull(false); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    ui::closeOnEscape(this, [this] { cmdClose->click(); });
}

// Every visible bed of every room, free or occupied, by name.
void frmSetRoom::txtRoomName_KeyPress(int &KeyAscii)
{
    kit::ShowMasterPickList(KeyAscii, u"Bed"_s, txtRoomCode, txtRoomName, nullptr, visibleBeds());
}

void frmSetRoom::setFull(bool full)
{
    // Both boxes must be filled: a name typed without a code behind it names no bed, and nothing
    // is written.
    if (txtRoomName->text().trimmed().isEmpty() || txtRoomCode->text().trimmed().isEmpty()) {
        ui::messages().notify(tr("Select Bed to make changes"));
        return;
    }
    const QString procedure = full ? u"cmdMakeFull_Click"_s : u"cmdMakeEmpty_Click"_s;
    if (!ui::guard(procedure, [&] { setBedFull(db::connection(), txtRoomCode->text(), full); }))
        return;
    // Told only once the write has succeeded, so that a bed map reads the new state and is not
    // rebuilt for a failed change.
    core::notifyBedsChanged();
    ui::messages().notify(tr("Restart the application "));
}

} // namespace indoor
