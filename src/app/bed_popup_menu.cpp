/*
 * Runs the popup menu of a bed: it decides which items are enabled as the menu opens, and runs the
 * chosen one. The pressed bed's context reaches the opened window through a flag in
 * core::globals(), so run() has to raise the flag at the right moment relative to opening the
 * window. The lookups at the end are independent of the menu and read one field of the stay open
 * in a bed.
 */
#include "bed_popup_menu.h"

#include "bed_patient_store.h"
#include "commands.h"
#include "frmMdiMain.h"

#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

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

// The flag a window opened for the pressed bed reads as it loads, cleared again once the
// (modal) window has closed unless the action keeps it.
struct DirectFlag
{
    bool core::Globals::*flag = nullptr;
    bool clearedAfter = true;
};

// Admit and Bill keep their flags after run(); the menu commands mnuTransactionInDoor and
// mnuTransactionIndoorBill lower them when a window is opened without a bed.
DirectFlag directFlag(BedAction action)
{
    using G = core::Globals;
    switch (action) {
    case BedAction::Admit:
        return {&G::gblnDirectAdmit, false};
    case BedAction::Discharge:
        return {&G::gblnDirectIndoor};
    case BedAction::Receipt:
        return {&G::gblnDirectReceipt};
    case BedAction::Discount:
        return {&G::gblnDirectDiscount};
    case BedAction::Equipment:
        return {&G::gblnDirectEquipment};
    case BedAction::Bill:
        return {&G::gblnDirectBill, false};
    case BedAction::Refund:
        return {&G::gblnDirectRefund};
    case BedAction::ChangeRoom:
        return {&G::gblnDirectChangeRoom};
    case BedAction::MedicineDue:
        return {&G::gblnDirectMedicineDue};
    case BedAction::MedicineReceive:
        return {&G::gblnDirectMedicineReceive};
    // These two get a null member pointer, so run() neither raises nor lowers a flag for them.
    case BedAction::DischargeTicket:
    case BedAction::RoomCharges:
        break;
    }
    return {};
}

} // namespace

BedPopupMenu::BedPopupMenu(frmMdiMain &main, QMenu *menu)
    : QObject(menu)
    , m_main(main)
    , m_menu(menu)
{
    // Showing the menu emits aboutToShow first, so the items are up to date before they can be
    // seen.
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
    // The enum value is the index, so itemNames must keep the order of core::BedAction. Its
    // spellings are lookup keys, odd ones included: an item whose name is not found is silently
    // skipped.
    return QString::fromUtf16(itemNames[static_cast<int>(action)]);
}

void BedPopupMenu::refresh()
{
    // All start as false, so a failure while the rights are read leaves every item disabled.
    std::array<bool, core::bedActionCount> enabled{};
    platform::ui::guard(u"mnuDirectIndoor_Click"_s, [&enabled] {
        const auto &rights = core::rights();
        enabled = core::bedPopupEnabled(
            core::globals().gblnBedFull, rights.rows(core::bedActionCodes()), rights.other());
    });
    for (int i = 0; i < core::bedActionCount; ++i) {
        if (QAction *item = m_main.item(itemName(static_cast<BedAction>(i))))
            item->setEnabled(enabled[i]);
    }
}

void BedPopupMenu::run(BedAction action)
{
    auto &globals = core::globals();
    const QString name = itemName(action);
    // An open bill window only comes to the front: the flag is not touched and no command runs.
    if (action == BedAction::Bill && m_main.bringToFront(u"frmIndoorBill"_s))
        return;
    // This must precede raising the flag, because the admission command clears gblnDirectAdmit
    // itself.
    if (action == BedAction::Admit)
        m_main.run(u"mnuTransactionInDoor"_s); // opens the admission window, then presets it
    const DirectFlag direct = directFlag(action);
    if (direct.flag)
        globals.*direct.flag = true;
    // Receipt and discount exclude each other, so raising one flag lowers the other.
    if (action == BedAction::Receipt)
        globals.gblnDirectDiscount = false;
    if (action == BedAction::Discount)
        globals.gblnDirectReceipt = false;
    // Unlike Admit, the flag is already up here when the window opens.
    if (action == BedAction::Discharge)
        m_main.run(u"mnuTransactionInDoor"_s);
    platform::ui::guard(name + u"_Click"_s, [this, &name] {
        if (const Command *command = findCommand(name))
            (*command)(m_main);
    });
    // Sits after the guard, so an error caught there does not leave the flag raised.
    if (direct.flag && direct.clearedAfter)
        globals.*direct.flag = false;
}

namespace {

// The member pointer selects the field, so the three lookups share one path to the database. The
// value is assigned only when a stay is found.
QString stayField(const QString &procedure, const QString &bedCode, QString StayInBed::*field)
{
    QString value;
    platform::ui::guard(procedure, [&] {
        if (const auto stay = openStayInBed(platform::db::connection(), bedCode))
            value = (*stay).*field;
    });
    return value;
}

} // namespace

QString getPatientCode(const QString &bedCode)
{
    return stayField(u"getPatientCode"_s, bedCode, &StayInBed::Code);
}

QString getPatientIPDNo(const QString &bedCode)
{
    return stayField(u"getPatientCode"_s, bedCode, &StayInBed::IPDNo);
}

QString getFYearOfPatient(const QString &bedCode)
{
    return stayField(u"getFYearOfPatient"_s, bedCode, &StayInBed::Year);
}

} // namespace app
