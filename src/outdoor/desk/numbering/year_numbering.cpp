/*
 * Supplies the numbering steps that do nothing by default, and the helpers that derived ways call
 * from their own steps. The helpers meet in the old serial's box, txtYear: clearing the desk or
 * showing a visit fills it, and preparing a visit reads it back. No state is kept here.
 */
#include "year_numbering.h"

#include <core/session/globals.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/numbering_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void YearNumbering::cleared(DeskHost &) const {}

void YearNumbering::shown(DeskHost &, const StoredVisit &) const {}

void YearNumbering::prepare(DeskHost &, Visit &) const {}

void YearNumbering::saveRules(SaveRules &) const {}

void YearNumbering::showExpectedNumbers(DeskHost &desk)
{
    ui::guard(u"clearForm"_s, [&desk] {
        const DeskControls &c = desk.controls();
        const auto cn = db::connection();
        const QString year = core::globals().gstrCurrentYear;
        const QString code = QString::number(getMaxPatientCode(cn, desk.tables()));
        c.txtPatientCode->setText(code);
        c.txtOldPatientCode->setText(code);
        const QString serial = QString::number(getMaxYearlySlNo(cn, desk.tables(), year));
        c.txtYear->setText(serial);
        desk.proposeSerial(serial);
    });
}

void YearNumbering::showSeries(DeskHost &desk, const StoredVisit &stored)
{
    // A visit stored without a series serial stands as its own first: with oldSnoYear empty and
    // snoYear 12, the box shows 12.
    desk.controls().txtYear->setText(stored.visit.oldSnoYear.isEmpty() ? stored.numbers.snoYear
                                                                       : stored.visit.oldSnoYear);
}

void YearNumbering::keepSeries(const DeskHost &desk, Visit &visit)
{
    // The box may hold a merely expected number, say 58, so it counts only with a visit loaded or
    // found; otherwise oldSnoYear goes out empty.
    const bool continues = desk.loadedVisit() || desk.found();
    visit.oldSnoYear = continues ? desk.controls().txtYear->text() : QString();
    if (!continues)
        visit.oldPatientCode.clear();
}

std::unique_ptr<DeskNumbering> yearNumbering()
{
    return std::make_unique<YearNumbering>();
}

} // namespace outdoor
