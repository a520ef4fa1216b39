#include "rights.h"

#include "globals.h"
#include "rights_store.h"

#include <platform/db/connection.h>
#include <platform/ui/messages.h>

#include <QAction>
#include <QHash>

using namespace Qt::StringLiterals;

namespace core {

namespace {

constexpr char facilityProperty[] = "facilityCode";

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

bool Rights::mayOpen(const QString &code, OpeningRight right) const
{
    switch (right) {
    case OpeningRight::Any:
        return mayUse(code);
    case OpeningRight::View:
        return code.isEmpty() || may(code, Right::View);
    case OpeningRight::Add:
        return code.isEmpty() || may(code, Right::Add);
    case OpeningRight::Modify:
        return code.isEmpty() || may(code, Right::Edit);
    }
    return false;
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

bool mayAdminister(const QString &refused)
{
    if (rights().mayUse(QString::fromLatin1(administrationCode)))
        return true;
    platform::ui::messages().warning(refused);
    return false;
}

} // namespace core
