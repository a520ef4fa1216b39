/*
 * Finds visits by yearly serial and provides the steps that the other finders override. A typed
 * serial goes through findTyped(), which asks typedVisit() for a stored visit and, failing that,
 * startsNewEntry() whether to open a new one. Browsing takes the other path: browsing() supplies
 * the numbers and findNumber() shows the visit of each. Visits are shown through the desk, and the
 * finder keeps no state.
 */
#include "serial_finder.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_steps.h>
#include <outdoor/desk_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void SerialFinder::oldYearEntered(DeskHost &desk)
{
    if (!desk.controls().txtNewSnoYear->text().trimmed().isEmpty()) {
        desk.FindPatientToModify();
        return;
    }
    desk.setLoadedVisit(std::nullopt);
    desk.setFound(false);
    desk.enterFormMode(kit::DocumentWindow::NewEntry);
}

// False only when the serial was refused. A database error caught by the guard, or a visit that
// could not be shown, also returns true, so true does not mean that a visit is on the desk.
bool SerialFinder::findTyped(DeskHost &desk)
{
    bool told = false;
    ui::guard(u"FindPatientToModify"_s, [this, &desk, &told] {
        const auto found = typedVisit(desk, db::connection());
        if (!found) {
            if (startsNewEntry(desk)) {
                desk.setLoadedVisit(std::nullopt);
                desk.enterFormMode(kit::DocumentWindow::NewEntry);
            } else {
                told = true;
                desk.controls().txtNewSnoYear->setFocus();
            }
            return;
        }
        // When the visit cannot be shown, the desk stays in its present mode.
        if (desk.showStoredVisit(*found)) {
            shown(desk);
            desk.enterFormMode(kit::DocumentWindow::View);
        }
    });
    return !told;
}

std::optional<VisitIdentity> SerialFinder::typedVisit(DeskHost &desk, const QSqlDatabase &db) const
{
    // Looked up by value, so "05" and "5" name the same visit.
    return visitByNumber(
        db, desk.tables(), core::Val(desk.controls().txtNewSnoYear->text()), desk.lookupYear());
}

bool SerialFinder::startsNewEntry(DeskHost &desk) const
{
    if (!serialIsNext(desk))
        return false;
    // Left blank, the monthly serial is also passed over by monthlySerialFollowsDate().
    desk.controls().txtMonth->clear();
    return true;
}

void SerialFinder::shown(DeskHost &) const {}

void SerialFinder::findNumber(DeskHost &desk, const QString &year)
{
    ui::guard(u"FindPatientNo"_s, [&desk, &year] {
        const auto cn = db::connection();
        const auto found =
            visitBySerial(cn, desk.tables(), desk.controls().txtNewSnoYear->text(), year);
        if (!found || found->patientCode.trimmed().isEmpty()
            || !hasBillHeader(cn, desk.tables(), *found)) {
            desk.clearForm();
            return;
        }
        desk.showStoredVisit(*found);
    });
}

// The steps hold the desk by reference, so they must not outlive it.
kit::DocumentBrowse SerialFinder::browsing(DeskHost &desk) const
{
    kit::DocumentBrowse browse;
    browse.first = [&desk](const QString &year) {
        return getFirstNo(db::connection(), desk.tables(), year);
    };
    browse.last = [&desk](const QString &year) {
        return getLastNo(db::connection(), desk.tables(), year);
    };
    browse.next = [&desk](const QString &year, double from) {
        return getNextNo(db::connection(), desk.tables(), year, from);
    };
    browse.previous = [&desk](const QString &year, double from) {
        return getPreviousNo(db::connection(), desk.tables(), year, from);
    };
    return browse;
}

std::unique_ptr<VisitFinder> yearSerialFinder()
{
    return std::make_unique<SerialFinder>();
}

} // namespace outdoor
