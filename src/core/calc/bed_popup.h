#pragma once

#include <core/session/rights.h>

#include <QHash>
#include <QString>

#include <array>
#include <functional>

class QPoint;

// The bed popup menu of the bed map: what may be done with the bed pressed last
// (gstrBedCode, gstrBedWard, gblnBedFull).
namespace core {

enum class BedAction {
    Admit,
    Discharge,
    DischargeTicket,
    Receipt,
    Discount,
    Equipment,
    Bill,
    Refund,
    ChangeRoom,
    MedicineDue,
    MedicineReceive,
    RoomCharges,
};
inline constexpr int bedActionCount = 12;

// The facility code that governs an action (Discharge, Discharge Ticket and Room Charges also
// need their indoor right).
QString bedActionCode(BedAction action);
// The codes of all twelve actions, each once.
QStringList bedActionCodes();

// Which actions the popup offers, by the bed's occupancy, the user's rows of the actions' codes
// (a code without a row is absent) and the user's indoor rights. An empty bed offers only Admit,
// with the add right on T04. An occupied bed offers Discharge, Discharge Ticket and Room Charges
// with a T04 row (whatever its rights) and the matching indoor right (Room Charges: view or
// modify), and every other action but Admit with the add right on its own code.
std::array<bool, bedActionCount>
bedPopupEnabled(bool bedFull, const QHash<QString, FacilityRights> &rows, const OtherRights &other);

// The bed map hands a press on a bed to the main window, which owns the popup; the main window
// installs the handler at start-up. Without one a press does nothing.
void setBedPopupHandler(std::function<void(const QPoint &globalPosition)> handler);
void showBedPopup(const QPoint &globalPosition);

// The patient code, IPD number and financial year of the admission open in a bed; empty when
// the bed is free or its code blank. A failure is reported and gives empty.
QString getPatientCode(const QString &bedCode);
QString getPatientIPDNo(const QString &bedCode);
QString getFYearOfPatient(const QString &bedCode);

} // namespace core
