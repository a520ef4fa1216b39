// Finding at the lab's cash receipt desk (core::VisitFinding::ExactSerial): the serial is found by
// its text among the visits of the current year that have a bill header ("05" is not the visit
// numbered 5); one that names no visit starts a new entry only while the old serial's box holds
// the next free serial.
#include "serial_finder.h"

#include <core/session/globals.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_steps.h>
#include <outdoor/desk_store.h>

#include <QLineEdit>

namespace outdoor {

namespace {

class ExactSerialFinder final : public SerialFinder
{
protected:
    std::optional<VisitIdentity> typedVisit(DeskHost &desk, const QSqlDatabase &db) const override
    {
        const auto typed = visitBySerial(db,
                                         desk.tables(),
                                         desk.controls().txtNewSnoYear->text(),
                                         core::globals().gstrCurrentYear);
        if (typed && hasBillHeader(db, desk.tables(), *typed))
            return typed;
        return std::nullopt;
    }
    bool startsNewEntry(DeskHost &desk) const override { return expectedSerialIsNext(desk); }
};

} // namespace

std::unique_ptr<VisitFinder> exactSerialFinder()
{
    return std::make_unique<ExactSerialFinder>();
}

} // namespace outdoor
