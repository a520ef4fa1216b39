// Finding by bill numbers over every year (core::VisitFinding::BillChain): the number typed names
// a bill, or the first bill of a patient's chain, in any year, the lowest bill number first; one
// that names none starts a new entry only while the old serial's box holds the next free number.
// The browsing buttons walk the headers of every year, Next those of the working date's calendar
// year; "<" needs a number above 1.
#include "serial_finder.h"

#include <core/session/globals.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_steps.h>
#include <outdoor/desk_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

class BillChainFinder final : public SerialFinder
{
public:
    void findNumber(DeskHost &desk, const QString &) override
    {
        ui::guard(u"FindPatientNo"_s, [&desk] {
            const auto bill = findChainBill(
                db::connection(), desk.tables(), desk.controls().txtNewSnoYear->text(), true);
            if (!bill || bill->patientCode.trimmed().isEmpty() || !desk.showStoredVisit(*bill))
                desk.clearForm();
        });
    }

    kit::DocumentBrowse browsing(DeskHost &desk) const override
    {
        kit::DocumentBrowse browse;
        browse.first = [&desk](const QString &) {
            return getFirstBillNo(db::connection(), desk.tables());
        };
        browse.last = [&desk](const QString &) {
            return getLastBillNo(db::connection(), desk.tables());
        };
        browse.next = [&desk](const QString &, double from) {
            return getNextBillNo(
                db::connection(), desk.tables(), core::globals().gdtmToday.year(), from);
        };
        browse.previous = [&desk](const QString &, double from) {
            return getPreviousBillNo(db::connection(), desk.tables(), from);
        };
        browse.previousNeedsANumber = true;
        return browse;
    }

protected:
    std::optional<VisitIdentity> typedVisit(DeskHost &desk, const QSqlDatabase &db) const override
    {
        return findChainBill(db, desk.tables(), desk.controls().txtNewSnoYear->text(), false);
    }
    bool startsNewEntry(DeskHost &desk) const override { return expectedSerialIsNext(desk); }
};

} // namespace

std::unique_ptr<VisitFinder> billChainFinder()
{
    return std::make_unique<BillChainFinder>();
}

} // namespace outdoor
