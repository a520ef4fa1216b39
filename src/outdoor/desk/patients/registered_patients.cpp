#include "registered_patients.h"

#include <core/session/globals.h>
#include <kit/entry/patient_block.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_identity.h>
#include <outdoor/desk/desk_steps.h>
#include <outdoor/numbering_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void RegisteredPatients::describe(QList<kit::HeaderFrame> &, QList<kit::ModeRow> &) const {}

QWidget *RegisteredPatients::firstBox(const DeskControls &c) const
{
    return c.txtNewSnoYear;
}

void RegisteredPatients::afterMode(DeskHost &desk, int mode) const
{
    // A stored visit keeps its registration: the number is typed for a new visit only, whose
    // patient it brings; in a viewed or modified visit it would show another patient's number.
    desk.controls().block->txtRegistrationNo->setReadOnly(mode != kit::DocumentWindow::NewEntry);
}

void RegisteredPatients::oldSerialLeft(DeskHost &desk) const
{
    const DeskControls &c = desk.controls();
    if (c.txtYear->text().trimmed().isEmpty())
        desk.enterFormMode(kit::DocumentWindow::NewEntry);
    else
        desk.FindPatient();
    if (desk.found())
        return;
    c.mskTime->setText(nowText());
    // The desks that show the numbers a new visit expects show the monthly serial the new
    // patient's visit expects, and so do those that show a new visit its monthly serial.
    if (desk.showsNextMonthly())
        showNextMonthlySerial(desk);
    else
        c.txtMonth->clear();
    if (!desk.showsExpectedNumbers())
        c.txtYear->clear();
}

void RegisteredPatients::findThenExpect(DeskHost &desk) const
{
    desk.FindPatient();
    if (!desk.found()) {
        desk.controls().mskTime->setText(nowText());
        showNextMonthlySerial(desk);
    }
}

std::optional<EarlierVisit> RegisteredPatients::earlierVisit(DeskHost &desk,
                                                             const QSqlDatabase &db) const
{
    return findEarlierVisit(db, desk.tables(), desk.controls().txtYear->text(), desk.lookupYear());
}

void RegisteredPatients::copying(const DeskHost &desk, Visit &patient) const
{
    patient.patient.agePeriod = desk.controls().block->cboPeriod->currentText();
}

void RegisteredPatients::copied(DeskHost &, const StoredVisit &) const {}

bool RegisteredPatients::showsNextCode(const DeskHost &desk) const
{
    return desk.showsExpectedNumbers();
}

void RegisteredPatients::findPatient(DeskHost &desk) const
{
    const DeskControls &c = desk.controls();
    desk.setFound(false);
    bool wrongNumber = false;
    ui::guard(u"FindPatient"_s, [&] {
        const auto cn = db::connection();
        const auto earlier = earlierVisit(desk, cn);
        const auto first =
            earlier ? loadVisit(cn, desk.tables(), earlier->firstVisit) : std::nullopt;
        const QString nextCode = QString::number(getMaxPatientCode(cn, desk.tables()));
        if (first) {
            Visit patient = first->visit;
            patient.date = core::globals().gdtmToday;
            copying(desk, patient);
            desk.showVisitPatient(patient, first->registrationNo, cn);
            c.txtYear->setText(first->numbers.snoYear);
            // Over every year the box holds the calendar year of the first visit.
            const bool overAllYears = desk.tables().scope == YearScope::AllYears;
            c.txtOldYear->setText(first->numbers.fYear.isEmpty() || overAllYears
                                      ? QString::number(first->visit.date.year())
                                      : first->numbers.fYear);
            c.txtOldPatientCode->setText(first->numbers.oldPatientCode);
            copied(desk, *first);
            c.msgProcedure->clearLines();
            c.txtRemarks->setText(earlier->remarks);
            desk.calculateTotal();
            desk.setFound(true);
        } else {
            c.txtOldPatientCode->setText(showsNextCode(desk) ? nextCode : QString());
            wrongNumber = !serialIsNext(desk);
        }
        if (wrongNumber)
            return;
        // Shown only: the save draws the visit's code and numbers. A returning patient's visit
        // shows the monthly serial its save gives, never the first visit's.
        c.txtPatientCode->setText(nextCode);
        if (first || desk.showsNextMonthly())
            c.txtMonth->setText(nextMonthlySerial(desk));
        desk.enterFormMode(kit::DocumentWindow::NewEntry);
    });
    if (wrongNumber) {
        // The serial is typed again: the desk offers its serial boxes as before the new entry,
        // and once the focus has gone where the key that left the box sends it, it comes back.
        desk.enterFormMode(kit::DocumentWindow::View);
        QTimer::singleShot(0, c.txtNewSnoYear, [box = c.txtNewSnoYear] { box->setFocus(); });
        return;
    }
    desk.deskFrame(u"fraYearlySlNo"_s)->setEnabled(false);
}

bool RegisteredPatients::takesRegistrationNo(const DeskHost &desk) const
{
    return desk.formMode() == kit::DocumentWindow::NewEntry;
}

void RegisteredPatients::registrationNoLeft(DeskHost &desk, const QString &entered) const
{
    const DeskControls &c = desk.controls();
    // A number typed for a new entry brings its patient; a shown visit keeps its own.
    if (!takesRegistrationNo(desk) || c.block->txtRegistrationNo->text().trimmed().isEmpty()
        || c.block->txtRegistrationNo->text() == entered)
        return;
    ui::guard(u"FindPatientDetailFromReg"_s, [&] {
        const RegisteredPatient found = FindPatientDetailFromReg(
            db::connection(), desk.tables(), c.block->txtRegistrationNo->text());
        switch (found.found) {
        case RegisteredPatient::Found::Nothing:
            break;
        case RegisteredPatient::Found::RegistrationOnly:
            if (keepsRegistrationOnly()) { // the patient keeps the registration: no second row
                c.block->txtRegistrationCode->setText(found.registrationCode);
                break;
            }
            c.block->txtRegistrationNo->clear();
            c.block->txtRegistrationCode->clear();
            break;
        case RegisteredPatient::Found::Visit:
            c.block->txtRegistrationCode->setText(found.registrationCode);
            c.txtOldYear->setText(found.fYear);
            c.txtYear->setText(found.snoYear);
            desk.setFound(false);
            oldSerialLeft(desk);
            break;
        }
    });
}

bool RegisteredPatients::regNoLeft(DeskHost &) const
{
    return true;
}

void RegisteredPatients::saveRules(SaveRules &) const {}

namespace {

// The general desk: the first visit's age period comes with its patient.
class GeneralDeskPatients final : public RegisteredPatients
{
protected:
    void copying(const DeskHost &, Visit &) const override {}
};

} // namespace

std::unique_ptr<PatientIntake> registeredPatients()
{
    return std::make_unique<GeneralDeskPatients>();
}

} // namespace outdoor
