#include "windows.h"

#include "admission/frmIndoorPatient.h"
#include "bill/frmIndoorBill.h"
#include "equipment/frmEquipmentCharges.h"
#include "medicine/frmMedicineDue.h"
#include "receipts/frmFinalBill.h"
#include "receipts/frmIndoorReceipt.h"
#include "receipts/frmMRefund.h"
#include "receipts/frmViewReceiptPayment.h"
#include "rooms/fixed_bed_map.h"
#include "rooms/frmChangeRoom.h"
#include "rooms/frmRoomCharges.h"
#include "rooms/frmRoomFrontPageGeneral.h"
#include "rooms/frmSetRoom.h"
#include "side/frmAnaesthesia.h"
#include "side/frmIndoorCommission.h"
#include "side/frmScannedDocument.h"
#include "ticket/frmIndoorTicket.h"

#include <core/registry/bed_layouts.h>
#include <core/registry/editions.h>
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
    // The incentive is governed by the code of the Incentive command that opens it.
    registry.add(u"frmIndoorCommission"_s, factory<frmIndoorCommission>(), u"T15"_s).modal();
    // The scanned papers of an outdoor visit, opened by name for the visit by the prescription
    // window; no code governs it.
    registry.add(u"frmScannedDocument"_s, factory<frmScannedDocument>()).modal();
    // Equipment use: from the menu, for one patient (modal, from the bed map and his
    // statement) and by dates alone.
    const auto equipment = [](EquipmentWindow kind) {
        return [kind](const OpenFor &openFor) -> QWidget * {
            return new frmEquipmentCharges(kind, openFor);
        };
    };
    registry.add(u"frmEquipmentCharges"_s, equipment(EquipmentWindow::Timed), u"T14"_s);
    registry.add(u"frmMEquipmentCharges"_s, equipment(EquipmentWindow::Patient), u"T14"_s).modal();
    registry.add(u"frmEquipmentChargesDaily"_s, equipment(EquipmentWindow::Daily), u"T14"_s);
    // The medicine account: dues and receipts from the menu, and the modal copies that take one
    // new entry for the patient of a bed (from the bed map, and receipts at the discharge).
    const auto medicine = [](MedicineBook book, bool direct) {
        return [book, direct](const OpenFor &openFor) -> QWidget * {
            return new frmMedicineDue(book, direct, openFor);
        };
    };
    registry.add(u"frmMedicineDue"_s, medicine(MedicineBook::Due, false), u"T06"_s);
    registry.add(u"frmMedicineRecieve"_s, medicine(MedicineBook::Receipt, false), u"T09"_s);
    registry.add(u"frmMMedicineDue"_s, medicine(MedicineBook::Due, true), u"T06"_s)
        .modal()
        .readyWhen(&frmMedicineDue::mayTakeEntry);
    registry.add(u"frmMMedicineRecieve"_s, medicine(MedicineBook::Receipt, true), u"T09"_s)
        .modal()
        .readyWhen(&frmMedicineDue::mayTakeEntry);
    // Receipts and discounts: from the menu, and for one patient by the windows that take his
    // money. The kind they are opened for decides the code (T07 or T08) that governs them.
    const auto receipt = [](ReceiptWindow window) {
        return [window](const OpenFor &openFor) -> QWidget * {
            return new frmIndoorReceipt(window, openFor);
        };
    };
    registry.add(u"frmIndoorReceipt"_s, receipt(ReceiptWindow::Desk))
        .readyWhen(&frmIndoorReceipt::mayOpen);
    registry.add(u"frmMIndoorReceipt"_s, receipt(ReceiptWindow::ForPatient))
        .modal()
        .readyWhen(&frmIndoorReceipt::mayOpen);
    // The final bill of one stay, opened for its patient by the admission window and the list
    // of final bills.
    registry.add(u"frmViewFinalBill"_s, receipt(ReceiptWindow::FinalBill), u"T15"_s).modal();
    // A refund for the patient of a bed (the bed map, the discharge) or a stored one (a
    // statement's refund line).
    registry.add(u"frmMRefund"_s, factory<frmMRefund>(), u"T11"_s).modal();
    // The refund desk of the menu, a new one each time.
    registry.add(
        u"frmRefund"_s,
        [](const OpenFor &openFor) -> QWidget * {
            return new frmMRefund(RefundWindow::Desk, openFor);
        },
        u"T11"_s);
    // The final bills of a month, a new list each time.
    registry.add(u"frmFinalBill"_s, factory<frmFinalBill>(), u"T16"_s);
    // The dues after discharge; the receipt windows it opens ask for their own rights.
    registry.add(u"frmViewReceiptPayment"_s, factory<frmViewReceiptPayment>()).ownPosition();
    // A list of names open to every user, as the masters without a code of their own are.
    registry.add(u"frmAnaesthesia"_s, factory<frmAnaesthesia>()).ownPosition();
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
    // The other admission windows, rows of the table of admission windows: the direct-entry
    // window of editions 5 and 7 (the open one brought forward where the edition says so), the
    // modal copy a patient search opens for the stay it found, and the edition-12 window, a new
    // one each time.
    const auto admission = [](const AdmissionVariant &variant) {
        return [&variant](const OpenFor &openFor) -> QWidget * {
            return new frmIndoorPatient(openFor, variant);
        };
    };
    registry.add(u"frmIndoorPatientDirect"_s, admission(directAdmission()), u"T04"_s)
        .singleWhen([] { return currentEdition().reusesOpenAdmission; });
    registry.add(u"frmMIndoorPatient"_s, admission(searchAdmission()), u"T04"_s).modal();
    registry.add(u"frmIndoorPatientBrisvane"_s, admission(brisvaneAdmission()), u"T04"_s);
    // Opened from the menu, or by the bed map for the patient in a bed (a new window each time).
    registry.add(u"frmIndoorBill"_s, factory<frmIndoorBill>(), u"T05"_s).single();
    // The indoor bill's variants: the bill without admission (a new window at each use of its
    // command), the statement view of one bill (modal to the statement that opens it) and the
    // older bill window.
    const auto billWindow = [](const QString &form) {
        return [form](const OpenFor &openFor) -> QWidget * {
            return new frmIndoorBill(openFor, billVariant(form));
        };
    };
    registry.add(u"frmIndoorBillWithoutAdmission"_s,
                 billWindow(u"frmIndoorBillWithoutAdmission"_s),
                 u"T05"_s);
    registry.add(u"frmIndoorBillDirect"_s, billWindow(u"frmIndoorBillDirect"_s), u"T05"_s).modal();
    registry.add(u"frmMIndoorBill"_s, billWindow(u"frmMIndoorBill"_s), u"T05"_s);
}

} // namespace indoor
