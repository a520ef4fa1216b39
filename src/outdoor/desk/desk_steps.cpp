/*
 * Checks the serials on the desk against the next free ones in the database and fills the monthly
 * serial's box. The two yearly checks serve the finders, which ask them whether a serial that
 * names no visit may start a new entry. They let database errors pass to the caller's guard, while
 * showNextMonthlySerial() has its own. The numbers are only read here, not reserved.
 */
#include "desk_steps.h"

#include "desk_host.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/DocumentWindow.h>
#include <outdoor/numbering_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The context is spelled out because a free function has no tr() of its own; it shares the
// window's translations.
QString wrongSerialText()
{
    return QCoreApplication::translate("outdoor::frmOutDoorAll", "Invalid Yearly Serial No");
}

} // namespace

bool serialIsNext(DeskHost &desk)
{
    const QString typed = desk.controls().txtNewSnoYear->text();
    if (typed.trimmed().isEmpty())
        return true;
    const qint64 next =
        getMaxYearlySlNo(db::connection(), desk.tables(), core::globals().gstrCurrentYear);
    // Compared as numbers: when 5 is next, "05" passes too.
    if (core::Val(typed) == double(next))
        return true;
    ui::messages().notify(wrongSerialText());
    return false;
}

bool expectedSerialIsNext(DeskHost &desk)
{
    // The earlier visit's serial box, not the one looked up, tells a new entry.
    const qint64 next =
        getMaxYearlySlNo(db::connection(), desk.tables(), core::globals().gstrCurrentYear);
    if (core::Val(desk.controls().txtYear->text()) == double(next)) {
        // Filled before the mode changes, for the date now shown.
        desk.controls().txtMonth->setText(nextMonthlySerial(desk));
        return true;
    }
    ui::messages().notify(wrongSerialText());
    return false;
}

QString nextMonthlySerial(const DeskHost &desk)
{
    return QString::number(getMaxMonthlySlNo(db::connection(),
                                             desk.tables(),
                                             core::globals().gstrCurrentYear,
                                             desk.controls().dtpDate->date()));
}

void showNextMonthlySerial(DeskHost &desk)
{
    ui::guard(u"getMaxMonthlySlNo"_s,
              [&desk] { desk.controls().txtMonth->setText(nextMonthlySerial(desk)); });
}

void monthlySerialFollowsDate(DeskHost &desk)
{
    // A blank box means that no monthly serial is on show, so a change of date must not bring one
    // up.
    if (desk.formMode() != kit::DocumentWindow::NewEntry || desk.loadedVisit()
        || desk.controls().txtMonth->text().trimmed().isEmpty())
        return;
    showNextMonthlySerial(desk);
}

} // namespace outdoor
