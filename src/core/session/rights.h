#pragma once

#include <core/registry/windows.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;

// Who may do what: the four rights per facility code and the six indoor rights. Every path to
// a window or an action (menu, toolbar, bed popup, another window, the window itself) asks the
// one service `rights()`, which reads the logged-in user's rows afresh at each question, so a
// change made in the rights editor counts from the next question on, on every workstation.
// While the server cannot be reached, a question is answered as the rights were read last (the
// action asked for then meets the lost connection itself, which is told); they are read afresh
// at the next question once the connection is back.
namespace core {

enum class Right { View, Add, Edit, Delete };

// A user's row of UserRights for one facility code.
struct FacilityRights
{
    bool ViewR = false;
    bool AddR = false;
    bool EditR = false;
    bool DeleteR = false;

    bool has(Right right) const;
    bool any() const { return ViewR || AddR || EditR || DeleteR; }
    friend bool operator==(const FacilityRights &, const FacilityRights &) = default;
};

enum class OtherRight {
    Discharge,
    DischargeTicket,
    ViewFinalBill,
    PrintFinalBill,
    ViewRoomCharge,
    ModifyRoomCharge
};

// A user's row of UserRightsOther; a user without a row holds none of the six.
struct OtherRights
{
    bool Discharge = false;
    bool DischargeTicket = false;
    bool ViewFinalBill = false;
    bool PrintFinalBill = false;
    bool ViewRoomCharge = false;
    bool ModifyRoomCharge = false;

    bool has(OtherRight right) const;
    // Any of the four rights that also open the In Door command.
    bool anyInDoor() const
    {
        return Discharge || DischargeTicket || ViewFinalBill || PrintFinalBill;
    }
    friend bool operator==(const OtherRights &, const OtherRights &) = default;
};

// The facility code of the In Door command and the admission forms.
inline constexpr auto inDoorCode = "T04";

// The administration right: the code of File > Restore. Beyond the restore it governs what
// changes data every workstation shares outside any desk's documents: the company information,
// the next financial year, the repair of Null values and of a year's data.
inline constexpr auto administrationCode = "F4";

// Report codes (RM, RS, RD, RC) and Windows Report codes (WR) open by the view right alone.
bool opensByViewOnly(const QString &code);

// The rule for a command governed by a code, given the user's row for that code (none when the
// user has no row) and the user's indoor rights: File, Master and Transactions commands need
// any of the four rights, In Door also opens by an indoor right while its row exists, Report
// and Windows Report commands need the view right. An empty code never disables a command.
bool commandEnabled(const QString &code,
                    const std::optional<FacilityRights> &row,
                    const OtherRights &other);

class Rights
{
public:
    // The logged-in user's row for the code; all No when there is none.
    FacilityRights facility(const QString &code) const;
    bool may(const QString &code, Right right) const;
    OtherRights other() const;
    bool may(OtherRight right) const;
    // The logged-in user's rows among the codes (codes without a row are left out), with one
    // read, for rules that tell a missing row from a row without rights.
    QHash<QString, FacilityRights> rows(const QStringList &codes) const;

    // Whether a command or window governed by the code may be used (commandEnabled).
    bool mayUse(const QString &code) const;
    // Whether a window governed by the code may be opened for what the opening needs: any use
    // by mayUse, else that one right of the user's row. An empty code governs nothing.
    bool mayOpen(const QString &code, OpeningRight right) const;
    // The codes among `codes` that may be used, with one read of the user's rows.
    QSet<QString> usable(const QStringList &codes) const;
    // Enables or disables every action that carries a facility code (setFacilityCode) by
    // mayUse, with one read of the user's rows; actions without a code are left as they are.
    void apply(const QList<QAction *> &actions) const;
};

Rights &rights();

// Asks the rights service for the administration right at the moment of a change; without it,
// says `refused` in a warning box and returns false.
bool mayAdminister(const QString &refused);

// Tags a menu or toolbar action with the code that governs it.
void setFacilityCode(QAction *action, const QString &code);
QString facilityCode(const QAction *action);

} // namespace core
