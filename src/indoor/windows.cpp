#include "windows.h"

#include "fixed_bed_map.h"
#include "frmChangeRoom.h"
#include "frmIndoorPatient.h"
#include "frmIndoorTicket.h"
#include "frmRoomCharges.h"
#include "frmRoomFrontPageGeneral.h"
#include "frmSetRoom.h"

#include <core/registry/bed_layouts.h>
#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace indoor {

void registerWindows(WindowRegistry &registry)
{
    // Changing a patient's room is its own facility, whichever path opens it.
    registry.add(u"frmChangeRoom"_s, factory<frmChangeRoom>(), u"T10"_s);
    registry.add(u"frmMChangeRoom"_s, factory<frmMChangeRoom>(), u"T10"_s).modal();
    // Opened for one patient by the windows that show his account; its own rights govern it.
    registry.add(u"frmRoomCharges"_s, factory<frmRoomCharges>())
        .modal()
        .readyWhen(&frmRoomCharges::mayOpen);
    // The discharge ticket of one stay; its openers decide who reaches it.
    registry.add(u"frmIndoorTicket"_s, factory<frmIndoorTicket>()).modal().ownPosition();
    // Opened from the company information window.
    registry.add(u"frmSetRoom"_s, factory<frmSetRoom>()).modal();
    // Known by name and facility code; their windows are not part of the program yet.
    const std::pair<const char16_t *, const char16_t *> planned[] = {
        {u"frmIndoorPatientBrisvane", u"T04"},
        {u"frmIndoorBillDirect", u"T05"},
        {u"frmMIndoorBill", u"T05"},
        {u"frmIndoorBillWithoutAdmission", u"T05"},
        {u"frmMedicineDue", u"T06"},
        {u"frmMMedicineDue", u"T06"},
        {u"frmMedicineRecieve", u"T09"},
        {u"frmMMedicineRecieve", u"T09"},
        {u"frmRefund", u"T11"},
        {u"frmMRefund", u"T11"},
        {u"frmEquipmentCharges", u"T14"},
        {u"frmMEquipmentCharges", u"T14"},
        {u"frmEquipmentChargesDaily", u"T14"},
        {u"frmIndoorCommission", u"T14"},
        {u"frmCommScreen", u"T15"},
        {u"frmViewFinalBill", u"T15"},
    };
    for (const auto &[form, code] : planned)
        registry.planned(QString::fromUtf16(form), QString::fromUtf16(code));
    // Their codes follow their mode, or no code governs them.
    for (const auto form : {u"frmIndoorReceipt", u"frmFinalBill"})
        registry.planned(QString::fromUtf16(form));
    for (const auto form : {u"frmAnaesthesia", u"frmViewReceiptPayment"})
        registry.planned(QString::fromUtf16(form)).ownPosition();
    // The bed maps of the editions: the general one built from the rooms, the others from
    // their fixed layouts.
    registry.add(u"frmRoomFrontPageGeneral"_s, factory<frmRoomFrontPageGeneral>()).ownPosition();
    for (const QString &window : fixedBedMapWindows()) {
        registry
            .add(window,
                 [window](const OpenFor &) -> QWidget * {
                     return new FixedBedMap(*bedMapLayout(window));
                 })
            .ownPosition();
    }
    registry.add(u"frmIndoorPatient"_s, factory<frmIndoorPatient>(), u"T04"_s).single();
    registry.planned(u"frmIndoorPatientDirect"_s, u"T04"_s).single();
    registry.planned(u"frmIndoorBill"_s, u"T05"_s).single();
}

} // namespace indoor
