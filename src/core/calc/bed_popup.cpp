/*
 * Decides what the popup of a bed offers and passes a press on a bed to the handler installed for
 * it. The rights test looks up each action's facility code in the user's rows, and bedActionCodes
 * lists the distinct codes it can ask for. The three patient getters share one guarded lookup of
 * the open admission and differ in the field they pick.
 */
#include "bed_popup.h"

#include "bed_patient_store.h"

#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QPoint>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The one handler that setBedPopupHandler and showBedPopup share, returned by reference so that
// installing writes to the object a press calls. It starts empty, and showBedPopup tests for that
// because calling an empty std::function throws.
std::function<void(const QPoint &)> &popupHandler()
{
    static std::function<void(const QPoint &)> handler;
    return handler;
}

int at(BedAction action)
{
    return static_cast<int>(action);
}

} // namespace

QString bedActionCode(BedAction action)
{
    switch (action) {
    case BedAction::Admit:
    case BedAction::Discharge:
    case BedAction::DischargeTicket:
    case BedAction::RoomCharges:
        return QString::fromLatin1(inDoorCode);
    case BedAction::Receipt:
        return u"T07"_s;
    case BedAction::Discount:
        return u"T08"_s;
    case BedAction::Equipment:
        return u"T14"_s;
    case BedAction::Bill:
        return u"T05"_s;
    case BedAction::Refund:
        return u"T11"_s;
    case BedAction::ChangeRoom:
        return u"T10"_s;
    case BedAction::MedicineDue:
        return u"T06"_s;
    case BedAction::MedicineReceive:
        return u"T09"_s;
    }
    return {};
}

QStringList bedActionCodes()
{
    QStringList codes;
    // Casts 0 to bedActionCount - 1 back to actions, so the enumerators must stay contiguous from
    // 0 and the count must follow them. The four actions under inDoorCode give a single entry.
    for (int i = 0; i < bedActionCount; ++i) {
        const QString code = bedActionCode(static_cast<BedAction>(i));
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

std::array<bool, bedActionCount>
bedPopupEnabled(bool bedFull, const QHash<QString, FacilityRights> &rows, const OtherRights &other)
{
    std::array<bool, bedActionCount> enabled{};
    const auto row = [&rows](BedAction action) { return rows.constFind(bedActionCode(action)); };
    if (!bedFull) {
        const auto admit = row(BedAction::Admit);
        enabled[at(BedAction::Admit)] = admit != rows.cend() && admit->AddR;
        return enabled;
    }
    // Admit stands here for the code it shares with the three actions below; the row only has to
    // exist, its AddR is not read.
    if (row(BedAction::Admit) != rows.cend()) {
        enabled[at(BedAction::Discharge)] = other.Discharge;
        enabled[at(BedAction::DischargeTicket)] = other.DischargeTicket;
        enabled[at(BedAction::RoomCharges)] = other.ModifyRoomCharge || other.ViewRoomCharge;
    }
    for (const BedAction action : {BedAction::Receipt,
                                   BedAction::Discount,
                                   BedAction::Equipment,
                                   BedAction::Bill,
                                   BedAction::Refund,
                                   BedAction::ChangeRoom,
                                   BedAction::MedicineDue,
                                   BedAction::MedicineReceive}) {
        const auto found = row(action);
        enabled[at(action)] = found != rows.cend() && found->AddR;
    }
    return enabled;
}

void setBedPopupHandler(std::function<void(const QPoint &)> handler)
{
    popupHandler() = std::move(handler);
}

void showBedPopup(const QPoint &globalPosition)
{
    if (popupHandler())
        popupHandler()(globalPosition);
}

namespace {

// The lambda writes to a value declared outside the guard, so a bed without an open admission, or
// a read that fails, leaves it empty.
QString stayField(const QString &procedure, const QString &bedCode, QString BedPatient::*field)
{
    QString value;
    platform::ui::guard(procedure, [&] {
        if (const auto stay = openBedPatient(platform::db::connection(), bedCode))
            value = (*stay).*field;
    });
    return value;
}

} // namespace

QString getPatientCode(const QString &bedCode)
{
    return stayField(u"getPatientCode"_s, bedCode, &BedPatient::Code);
}

QString getPatientIPDNo(const QString &bedCode)
{
    return stayField(u"getPatientCode"_s, bedCode, &BedPatient::IPDNo);
}

QString getFYearOfPatient(const QString &bedCode)
{
    return stayField(u"getFYearOfPatient"_s, bedCode, &BedPatient::Year);
}

} // namespace core
