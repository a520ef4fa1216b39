// The doctor's consultation desk (core::PatientTaking::Consultation): a returning patient is found
// by a serial of the series typed into the old serial's box, among the consultation headers of
// the year of the year box (the working date's calendar year when that box holds no year), and
// copied from the series' first visit in any year, emergency tick included. A registration number
// typed brings its patient while none is found, and a number registered without a visit is kept.
#include "registered_patients.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/consult_store.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/numbering_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

class ConsultationPatients final : public RegisteredPatients
{
public:
    void afterMode(DeskHost &, int) const override {}
    void oldSerialLeft(DeskHost &desk) const override { findThenExpect(desk); }

    void findPatient(DeskHost &desk) const override
    {
        desk.setFound(false);
        ui::guard(u"FindPatient"_s, [this, &desk] {
            const DeskControls &c = desk.controls();
            const auto cn = db::connection();
            const auto &globals = core::globals();
            const QString typedYear = c.txtOldYear->text();
            const QString year = typedYear.trimmed().size() < 4
                                     ? QString::number(globals.gdtmToday.year())
                                     : typedYear;
            auto header = findConsultationHeader(cn, desk.tables(), c.txtYear->text(), year);
            if (!header && year != typedYear)
                header = findConsultationHeader(cn, desk.tables(), c.txtYear->text(), typedYear);
            bool refused = false;
            if (!header) {
                refused = core::Val(c.txtNewSnoYear->text())
                          != double(getMaxYearlySlNo(cn, desk.tables(), globals.gstrCurrentYear));
                if (refused)
                    ui::messages().notify(QCoreApplication::translate("outdoor::frmOutDoorAll",
                                                                      "Invalid Yearly Serial No"));
            } else if (core::Val(header->snoOldYear) <= core::Val(header->visit.snoYear)) {
                showFirstVisit(desk, *header, cn);
            }
            if (!desk.found()) // the visit starts a series of its own
                c.txtOldPatientCode->setText(QString::number(getMaxPatientCode(cn, desk.tables())));
            if (refused) {
                c.txtNewSnoYear->setFocus();
                return;
            }
            c.txtMonth->setText(QString::number(
                getMaxMonthlySlNo(cn, desk.tables(), globals.gstrCurrentYear, c.dtpDate->date())));
            c.txtPatientCode->setText(QString::number(getMaxPatientCode(cn, desk.tables())));
            desk.setLoadedVisit(std::nullopt);
            desk.enterFormMode(kit::DocumentWindow::NewEntry);
        });
        desk.deskFrame(u"fraYearlySlNo"_s)->setEnabled(false);
    }

protected:
    bool takesRegistrationNo(const DeskHost &desk) const override { return !desk.found(); }
    bool keepsRegistrationOnly() const override { return true; }

private:
    // The particulars of the patient's first visit, in any year.
    void
    showFirstVisit(DeskHost &desk, const ConsultationHeader &header, const QSqlDatabase &db) const
    {
        const auto first = loadVisit(db, desk.tables(), {header.oldPatientCode, {}, {}});
        if (!first)
            return;
        const DeskControls &c = desk.controls();
        const auto &globals = core::globals();
        Visit patient = first->visit;
        patient.date = globals.gdtmToday;
        copying(desk, patient);
        desk.showVisitPatient(patient, first->registrationNo, db);
        c.chkEmergency->setChecked(patient.emergency);
        c.dtpDate->setDate(globals.gdtmToday);
        c.txtYear->setText(first->numbers.snoYear);
        c.txtOldYear->setText(first->numbers.fYear);
        c.txtOldPatientCode->setText(header.oldPatientCode);
        c.msgProcedure->clearLines();
        c.txtRemarks->setText(header.remarks);
        desk.calculateTotal();
        desk.setFound(true);
    }
};

} // namespace

std::unique_ptr<PatientIntake> consultationPatients()
{
    return std::make_unique<ConsultationPatients>();
}

} // namespace outdoor
