/*
 * Connects the bed popup to the main window: when the menu is about to open, its items are enabled
 * from the bed state in the shared globals and the user's rights, and a triggered item passes the
 * same check again before the main window runs the command of that name. The pressed bed is read
 * from the globals at that moment, so they must be set before the popup opens.
 */
#include "bed_popup_menu.h"

#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;
using core::BedAction;

namespace app {

namespace {

// clang-format off
const char16_t *const itemNames[core::bedActionCount] = {
    u"mnuDirecitAdmit", u"mnuDirectDischarge", u"mnuDirectDischargeTicket", u"mnuDirectReceipt",
    u"mnuDirectDiscount", u"mnuDirectEquipment", u"mnuDirectBill", u"mnuDirectRefund",
    u"mnuDirectChangeRomm", u"mnuDirectMedicineDue", u"mnuDirectMedicineRecieve",
    u"mnuDirectRoomCharges",
};
// clang-format on

// What the popup's windows are opened for: the pressed bed and the patient lying in it.
core::OpenFor pressedBed()
{
    const auto &globals = core::globals();
    core::OpenFor openFor;
    openFor.bedCode = globals.gstrBedCode;
    openFor.ward = globals.gstrBedWard;
    openFor.direct = true;
    // For an empty bed the patient fields keep their defaults; only the bed, the ward and the
    // direct flag are passed on.
    if (globals.gblnBedFull) {
        openFor.patientCode = core::getPatientCode(globals.gstrBedCode);
        openFor.ipdNo = core::getPatientIPDNo(globals.gstrBedCode);
        openFor.year = core::getFYearOfPatient(globals.gstrBedCode);
    }
    return openFor;
}

} // namespace

BedPopupMenu::BedPopupMenu(frmMdiMain &main, QMenu *menu)
    : QObject(menu)
    , m_main(main)
    , m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &BedPopupMenu::refresh);
    for (int i = 0; i < core::bedActionCount; ++i) {
        const auto action = static_cast<BedAction>(i);
        if (QAction *item = main.item(itemName(action)))
            connect(item, &QAction::triggered, this, [this, action] { run(action); });
    }
    core::setBedPopupHandler([this](const QPoint &position) { m_menu->popup(position); });
}

QString BedPopupMenu::itemName(BedAction action)
{
    // The enum's value is the index, so itemNames must keep the order of BedAction.
    return QString::fromUtf16(itemNames[static_cast<int>(action)]);
}

std::array<bool, core::bedActionCount> BedPopupMenu::offered() const
{
    // Starts all false, so an item is offered only when the guarded block gets as far as assigning
    // the result.
    std::array<bool, core::bedActionCount> enabled{};
    platform::ui::guard(u"mnuDirectIndoor_Click"_s, [&enabled] {
        const auto &rights = core::rights();
        enabled = core::bedPopupEnabled(
            core::globals().gblnBedFull, rights.rows(core::bedActionCodes()), rights.other());
    });
    return enabled;
}

void BedPopupMenu::refresh()
{
    const auto enabled = offered();
    for (int i = 0; i < core::bedActionCount; ++i) {
        if (QAction *item = m_main.item(itemName(static_cast<BedAction>(i))))
            item->setEnabled(enabled[i]);
    }
}

void BedPopupMenu::run(BedAction action)
{
    // The rights are asked again when the item runs, as on every other path.
    if (!offered()[static_cast<int>(action)]) {
        platform::ui::messages().beep();
        return;
    }
    m_main.run(itemName(action), pressedBed());
}

} // namespace app
