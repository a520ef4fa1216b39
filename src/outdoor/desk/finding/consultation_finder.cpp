// Finding at the doctor's consultation desk (core::VisitFinding::Consultation): the serial typed
// names a bill header of the current year by its own serial or its series' first; a header whose
// series starts after it is not shown. A serial that names none starts a new entry while the old
// serial's box holds the next free serial. The serial typed is looked up once as the old-year box
// is entered: the visit being entered stays.
#include "serial_finder.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <outdoor/consult_store.h>
#include <outdoor/desk/desk_host.h>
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

class ConsultationFinder final : public SerialFinder
{
public:
    void oldYearEntered(DeskHost &desk) override
    {
        if (desk.formMode() != kit::DocumentWindow::NewEntry
            || desk.controls().txtNewSnoYear->text() != m_searchedSerial)
            desk.FindPatientToModify();
    }

    bool findTyped(DeskHost &desk) override
    {
        const DeskControls &c = desk.controls();
        m_searchedSerial = c.txtNewSnoYear->text();
        bool told = false;
        ui::guard(u"FindPatientToModify"_s, [&desk, &c, &told] {
            const auto cn = db::connection();
            const QString year = core::globals().gstrCurrentYear;
            const auto header =
                findConsultationHeader(cn, desk.tables(), c.txtNewSnoYear->text(), year);
            if (header) {
                // A header whose series starts after it is not shown.
                if (core::Val(header->snoOldYear) <= core::Val(header->visit.snoYear)
                    && desk.showStoredVisit(header->visit)) {
                    desk.enterFormMode(kit::DocumentWindow::View);
                    return;
                }
            } else if (core::Val(c.txtYear->text())
                       != double(getMaxYearlySlNo(cn, desk.tables(), year))) {
                ui::messages().notify(QCoreApplication::translate("outdoor::frmOutDoorAll",
                                                                  "Invalid Yearly Serial No"));
                told = true;
                c.txtNewSnoYear->setFocus();
                return;
            }
            c.txtMonth->setText(
                QString::number(getMaxMonthlySlNo(cn, desk.tables(), year, c.dtpDate->date())));
            desk.setLoadedVisit(std::nullopt);
            desk.enterFormMode(kit::DocumentWindow::NewEntry);
        });
        return !told;
    }

    void findNumber(DeskHost &desk, const QString &year) override
    {
        ui::guard(u"FindPatientNo"_s, [&desk, &year] {
            const auto header = findConsultationHeader(
                db::connection(), desk.tables(), desk.controls().txtNewSnoYear->text(), year);
            if (!header || !desk.showStoredVisit(header->visit))
                desk.clearForm();
        });
    }

    void cleared() override { m_searchedSerial.clear(); }

private:
    QString m_searchedSerial; // the serial last looked up
};

} // namespace

std::unique_ptr<VisitFinder> consultationFinder()
{
    return std::make_unique<ConsultationFinder>();
}

} // namespace outdoor
