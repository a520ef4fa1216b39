/*
 * Answers what the logged-in user may do, from the rights store or, when the connection is lost,
 * from what was read last. Each successful read goes through remember into a table kept by user
 * code and guarded by a mutex; the readers facilityRow, userRows and otherRights fall back on it
 * through readOrAsLastRead. The methods of Rights build on these readers, and commandEnabled holds
 * the one rule for enabling a command, shared by mayUse and usable. Menu actions carry their
 * facility code as a property, which apply reads back to enable or disable them.
 */
#include "rights.h"

#include "globals.h"
#include "rights_store.h"

#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/messages.h>

#include <QAction>
#include <QHash>
#include <QMutex>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The name of the dynamic property under which setFacilityCode stores the code and facilityCode
// finds it.
constexpr char facilityProperty[] = "facilityCode";

QString loggedInUser()
{
    return globals().gstrUserCode;
}

// A user's rights as last read, for the questions asked while the server cannot be reached.
struct LastRead
{
    // A stored nullopt is an answer, "read and no row there", unlike a code missing from the
    // table, which was not read on its own.
    QHash<QString, std::optional<FacilityRights>> rows; // by code; nullopt: no row
    bool everyRow = false; // all the user's rows were read: a code not among them has none
    std::optional<OtherRights> other;
};

// Guards lastReadByUser, which every thread that asks for rights shares.
QMutex lastReadMutex;
QHash<QString, LastRead> lastReadByUser;

// Reads with `read`; when the connection to the server is lost, answers as the rights were read
// last (`known` of them), so that what the user asked for goes on to meet the lost connection
// itself, which says so and keeps what was typed, rather than a right taken as refused. The same
// for a failure the program tells elsewhere (the database restored under the workstation). With
// nothing read before, the failure stands.
template<typename Value>
Value readOrAsLastRead(const std::function<Value()> &read,
                       const std::function<std::optional<Value>(const LastRead &)> &known)
{
    // The read runs without the lock, because `read` calls remember, which takes the same
    // non-recursive mutex.
    try {
        return read();
    } catch (const platform::db::Error &error) {
        if (!error.isConnectionLost() && !error.isToldElsewhere())
            throw;
        const QMutexLocker lock(&lastReadMutex);
        // The entry is looked up by the current user, so after a change of login nobody is
        // answered with another user's rights. The lock is held until `known` has returned, as it
        // works on the entry in place; `known` must therefore not call remember.
        const auto last = lastReadByUser.constFind(loggedInUser());
        if (last == lastReadByUser.cend())
            throw;
        if (const std::optional<Value> answer = known(*last))
            return *answer;
        throw;
    }
}

void remember(const std::function<void(LastRead &)> &change)
{
    const QMutexLocker lock(&lastReadMutex);
    // Creates an empty entry at the user's first successful read.
    change(lastReadByUser[loggedInUser()]);
}

// The logged-in user's row for the code.
std::optional<FacilityRights> facilityRow(const QString &code)
{
    using Row = std::optional<FacilityRights>;
    // The fallback's outer optional says whether an answer is known, the inner one whether the
    // user has a row. After a read of all rows, a code that is not among them gives a known "no
    // row"; before it, the same code gives nullopt and the lost connection is thrown on.
    return readOrAsLastRead<Row>(
        [&code] {
            const Row row = readFacilityRights(platform::db::connection(), loggedInUser(), code);
            remember([&](LastRead &last) { last.rows.insert(code, row); });
            return row;
        },
        [&code](const LastRead &last) -> std::optional<Row> {
            if (const auto found = last.rows.constFind(code); found != last.rows.cend())
                return *found;
            return last.everyRow ? std::optional<Row>(Row()) : std::nullopt;
        });
}

// Every row of the logged-in user.
QHash<QString, FacilityRights> userRows()
{
    using Rows = QHash<QString, FacilityRights>;
    return readOrAsLastRead<Rows>(
        [] {
            const Rows rows = readUserRights(platform::db::connection(), loggedInUser());
            remember([&](LastRead &last) {
                // Cleared first, so that a row since removed from the database does not live on in
                // the fallback.
                last.rows.clear();
                for (auto row = rows.cbegin(); row != rows.cend(); ++row)
                    last.rows.insert(row.key(), *row);
                last.everyRow = true;
            });
            return rows;
        },
        [](const LastRead &last) -> std::optional<Rows> {
            // Rows read one at a time are no full answer: a code not yet asked for would look as
            // if it had no row.
            if (!last.everyRow)
                return std::nullopt;
            Rows rows;
            for (auto row = last.rows.cbegin(); row != last.rows.cend(); ++row) {
                // Codes remembered as having no row are left out, as they are in a fresh read.
                if (*row)
                    rows.insert(row.key(), **row);
            }
            return rows;
        });
}

OtherRights otherRights()
{
    return readOrAsLastRead<OtherRights>(
        [] {
            const OtherRights other = readOtherRights(platform::db::connection(), loggedInUser());
            remember([&](LastRead &last) { last.other = other; });
            return other;
        },
        [](const LastRead &last) { return last.other; });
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
    // Reached only by a value outside the enumeration, which is refused.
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

// Codes such as "R1" or "WR1" match; "W1" does not.
bool opensByViewOnly(const QString &code)
{
    return code.startsWith(u'R') || code.startsWith(u"WR"_s);
}

// The checks run in order: a command without a code is open to all, one without a row is refused,
// and a view-only code looks at ViewR alone, so AddR without ViewR does not enable "R1". For other
// codes the row's any() is enough, and only the In Door code can still pass by the other rights. A
// user with no In Door row is refused whatever those rights are.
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
    // A missing row reads as a default FacilityRights, so callers cannot tell it from a stored row
    // with the same values; rows() keeps the two apart.
    return facilityRow(code).value_or(FacilityRights{});
}

bool Rights::may(const QString &code, Right right) const
{
    return facility(code).has(right);
}

OtherRights Rights::other() const
{
    return otherRights();
}

bool Rights::may(OtherRight right) const
{
    return other().has(right);
}

// Codes for which the user has no row are missing from the result rather than mapped to default
// rights.
QHash<QString, FacilityRights> Rights::rows(const QStringList &codes) const
{
    const auto all = userRows();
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
    const auto row = facilityRow(code);
    // The other rights cost a second read, so they are fetched only where commandEnabled would
    // look at them: for an In Door row whose any() is false. Otherwise the empty set passed on has
    // no effect.
    const bool needsOther = row && code == QLatin1String(inDoorCode) && !row->any();
    return commandEnabled(code, row, needsOther ? otherRights() : OtherRights{});
}

// Unlike mayUse, the View, Add and Modify cases ask for that one right, without the view-only and
// In Door rules. An empty code passes in every case.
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
    // One read serves all the codes, where calling mayUse for each would read the rights again
    // every time.
    const auto rows = userRows();
    std::optional<OtherRights> other; // read only when the In Door rule needs it
    QSet<QString> result;
    for (const QString &code : codes) {
        const auto found = rows.constFind(code);
        const auto row = found == rows.cend() ? std::nullopt : std::optional(*found);
        if (!other && row && code == QLatin1String(inDoorCode) && !row->any())
            other = otherRights();
        // An empty code in the list counts as usable.
        if (commandEnabled(code, row, other.value_or(OtherRights{})))
            result.insert(code);
    }
    return result;
}

// Works in two passes, so that all codes are decided from one read. If that read throws, no action
// has been changed yet.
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
        // Actions without a code keep the state they had, and a null entry is skipped too, since
        // its code reads as empty.
        if (!code.isEmpty())
            action->setEnabled(allowed.contains(code));
    }
}

// The service holds no rights itself; each question goes to the readers above, so a new login
// needs no reset here.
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

// Empty for a null action and for one that was never given a code, which the callers treat as not
// governed by rights.
QString facilityCode(const QAction *action)
{
    return action ? action->property(facilityProperty).toString() : QString();
}

// Shows the caller's text only on refusal, so a caller just has to stop when the answer is false.
bool mayAdminister(const QString &refused)
{
    if (rights().mayUse(QString::fromLatin1(administrationCode)))
        return true;
    platform::ui::messages().warning(refused);
    return false;
}

} // namespace core
