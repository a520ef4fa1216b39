#include "rights.h"

#include "globals.h"
#include "rights_store.h"

#include <platform/db/connection.h>

#include <QAction>
#include <QHash>

using namespace Qt::StringLiterals;

namespace core {

namespace {

constexpr char facilityProperty[] = "facilityCode";

// clang-format off
const QHash<QString, QString> &windowFacilities()
{
    static const QHash<QString, QString> codes{
        {u"frmUser"_s, u"F1"_s},
        {u"frmUserRights"_s, u"F2"_s},
        {u"frmDoctor"_s, u"M1"_s},
        {u"frmProcedure"_s, u"M2"_s},
        {u"frmIncomeExpense"_s, u"M3"_s},
        {u"frmEquipment"_s, u"M4"_s},
        {u"frmInvestigation"_s, u"M5"_s},
        {u"frmInvestigationCharges"_s, u"M6"_s},
        {u"frmDiagnosticCenter"_s, u"M7"_s},
        {u"frmOutDoorAll"_s, u"T01"_s},
        {u"frmOutDoorAllMirvolan"_s, u"T01"_s},
        {u"frmOutDoorAllOstrevy"_s, u"T01"_s},
        {u"frmOutDoorBrisvane"_s, u"T01"_s},
        {u"frmLabBill"_s, u"T01"_s},
        {u"frmDrConsult"_s, u"T01"_s},
        {u"frmOutDoorConsult"_s, u"T01"_s},
        {u"frmOutDoorDiscount"_s, u"T02"_s},
        {u"frmLabDiscount"_s, u"T02"_s},
        {u"frmDiseaseEntry"_s, u"T02"_s},
        {u"frmOutDoor"_s, u"T02"_s},
        {u"frmOutDoorRefund"_s, u"T03"_s},
        {u"frmLabRefund"_s, u"T03"_s},
        {u"frmIndoorPatient"_s, u"T04"_s},
        {u"frmIndoorPatientDirect"_s, u"T04"_s},
        {u"frmIndoorPatientBrisvane"_s, u"T04"_s},
        {u"frmIndoorBill"_s, u"T05"_s},
        {u"frmIndoorBillDirect"_s, u"T05"_s},
        {u"frmMIndoorBill"_s, u"T05"_s},
        {u"frmIndoorBillWithoutAdmission"_s, u"T05"_s},
        {u"frmMedicineDue"_s, u"T06"_s},
        {u"frmMMedicineDue"_s, u"T06"_s},
        {u"frmMedicineRecieve"_s, u"T09"_s},
        {u"frmMMedicineRecieve"_s, u"T09"_s},
        // Changing a patient's room is its own facility, whichever path opens it.
        {u"frmChangeRoom"_s, u"T10"_s},
        {u"frmMChangeRoom"_s, u"T10"_s},
        {u"frmRefund"_s, u"T11"_s},
        {u"frmMRefund"_s, u"T11"_s},
        {u"frmEquipmentCharges"_s, u"T14"_s},
        {u"frmMEquipmentCharges"_s, u"T14"_s},
        {u"frmEquipmentChargesDaily"_s, u"T14"_s},
        {u"frmIndoorCommission"_s, u"T14"_s},
        {u"frmCommScreen"_s, u"T15"_s},
        {u"frmViewFinalBill"_s, u"T15"_s},
        {u"frmOutDoorConsultMod"_s, u"T3"_s},
        {u"frmOutDoorProcedureModify"_s, u"T4"_s},
    };
    return codes;
}
// clang-format on

QString loggedInUser()
{
    return globals().gstrUserCode;
}

} // namespace

bool FacilityRights::has(Right right) const
{
    switch (right) {
    case Right::View:
        return ViewR;
    case Right::Add:
        return AddR;
    case Right::Edit:
        return EditR;
    case Right::Delete:
        return DeleteR;
    }
    return false;
}

bool OtherRights::has(OtherRight right) const
{
    switch (right) {
    case OtherRight::Discharge:
        return Discharge;
    case OtherRight::DischargeTicket:
        return DischargeTicket;
    case OtherRight::ViewFinalBill:
        return ViewFinalBill;
    case OtherRight::PrintFinalBill:
        return PrintFinalBill;
    case OtherRight::ViewRoomCharge:
        return ViewRoomCharge;
    case OtherRight::ModifyRoomCharge:
        return ModifyRoomCharge;
    }
    return false;
}

bool opensByViewOnly(const QString &code)
{
    return code.startsWith(u'R') || code.startsWith(u"WR"_s);
}

bool commandEnabled(const QString &code,
                    const std::optional<FacilityRights> &row,
                    const OtherRights &other)
{
    if (code.isEmpty())
        return true;
    if (!row)
        return false;
    if (opensByViewOnly(code))
        return row->ViewR;
    if (row->any())
        return true;
    return code == QLatin1String(inDoorCode) && other.anyInDoor();
}

QString governingFacility(const QString &formName)
{
    return windowFacilities().value(formName);
}

FacilityRights Rights::facility(const QString &code) const
{
    return readFacilityRights(platform::db::connection(), loggedInUser(), code)
        .value_or(FacilityRights{});
}

bool Rights::may(const QString &code, Right right) const
{
    return facility(code).has(right);
}

OtherRights Rights::other() const
{
    return readOtherRights(platform::db::connection(), loggedInUser());
}

bool Rights::may(OtherRight right) const
{
    return other().has(right);
}

QHash<QString, FacilityRights> Rights::rows(const QStringList &codes) const
{
    const auto all = readUserRights(platform::db::connection(), loggedInUser());
    QHash<QString, FacilityRights> result;
    for (const QString &code : codes) {
        const auto found = all.constFind(code);
        if (found != all.cend())
            result.insert(code, *found);
    }
    return result;
}

bool Rights::mayUse(const QString &code) const
{
    if (code.isEmpty())
        return true;
    const auto db = platform::db::connection();
    const auto row = readFacilityRights(db, loggedInUser(), code);
    const bool needsOther = row && code == QLatin1String(inDoorCode) && !row->any();
    return commandEnabled(
        code, row, needsOther ? readOtherRights(db, loggedInUser()) : OtherRights{});
}

QSet<QString> Rights::usable(const QStringList &codes) const
{
    const auto db = platform::db::connection();
    const auto rows = readUserRights(db, loggedInUser());
    std::optional<OtherRights> other; // read only when the In Door rule needs it
    QSet<QString> result;
    for (const QString &code : codes) {
        const auto found = rows.constFind(code);
        const auto row = found == rows.cend() ? std::nullopt : std::optional(*found);
        if (!other && row && code == QLatin1String(inDoorCode) && !row->any())
            other = readOtherRights(db, loggedInUser());
        if (commandEnabled(code, row, other.value_or(OtherRights{})))
            result.insert(code);
    }
    return result;
}

void Rights::apply(const QList<QAction *> &actions) const
{
    QStringList codes;
    for (const QAction *action : actions) {
        const QString code = facilityCode(action);
        if (!code.isEmpty())
            codes.append(code);
    }
    if (codes.isEmpty())
        return;
    const QSet<QString> allowed = usable(codes);
    for (QAction *action : actions) {
        const QString code = facilityCode(action);
        if (!code.isEmpty())
            action->setEnabled(allowed.contains(code));
    }
}

Rights &rights()
{
    static Rights service;
    return service;
}

void setFacilityCode(QAction *action, const QString &code)
{
    Q_ASSERT(action);
    action->setProperty(facilityProperty, code);
}

QString facilityCode(const QAction *action)
{
    return action ? action->property(facilityProperty).toString() : QString();
}

} // namespace core
