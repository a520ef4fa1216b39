// The outdoor desk's save, its bills and registration card, and the hand-over to the
// windows opened for its visit.
#include "desk_identity.h"
#include "desk_layout.h"
#include "frmOutDoorAll.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/data_combo.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/save_checks.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <outdoor/charge_store.h>
#include <outdoor/consult_store.h>
#include <platform/db/connection.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <reports/patient/patient_windows.h>
#include <reports/print_report.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

// Saving and printing.

std::optional<VisitIdentity> frmOutDoorAll::identityOnDesk() const
{
    // A loaded visit answers with its stored key, so one of an earlier year keeps that year; the
    // serial box and the current year stand in only when nothing is loaded.
    if (loadedDocument())
        return identityOf(*loadedDocument());
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return std::nullopt;
    // The patient code is left empty here, so whoever takes this identity has only the serial and
    // the year to go by.
    return VisitIdentity{{}, txtNewSnoYear->text(), core::globals().gstrCurrentYear};
}

// Runs the checks in one pass instead of stopping at the first that fails; writes nothing itself.
bool frmOutDoorAll::blnSave()
{
    // Declared outside the guarded block, so what was found before a check threw is still
    // reported.
    kit::SaveChecks findings;
    const bool checked = ui::guard(u"blnSave"_s, [this, &findings] {
        if (m_block->txtName->text().isEmpty())
            findings.fail(tr("Name cannot be blank"), m_block->txtName);
        // The visit's patient category may need a card number.
        if (txtCardNo && txtCardNo->text().trimmed().isEmpty()) {
            // Only the first line of kind 11 decides; with no such line, a blank card number
            // passes.
            const auto categories = msgProcedure->linesOfKind(11, false);
            if (!categories.isEmpty()
                && getWhetherCardNoRequired(db::connection(), categories.first().code))
                findings.fail(tr("Enter Card No."), txtCardNo);
        }
        // The text tested is always the first address line, but the focus goes to the address
        // combo on a desk that has one.
        if (rules().addressRequired && m_block->txtAdd1->text().isEmpty())
            findings.fail(tr("Address cannot be blank"),
                          m_block->cboAddress ? static_cast<QWidget *>(m_block->cboAddress)
                                              : m_block->txtAdd1);
        bool described = false;
        // Lines start at row 1, as in writeDocument(). One line with a description is enough; an
        // amount without a description does not count.
        for (int row = 1; row < msgProcedure->Rows(); ++row)
            described = described
                        || !msgProcedure->cell(row, kit::LineRole::Description).trimmed().isEmpty();
        if (!described)
            findings.fail(rules().noLinesMessage, msgProcedure);
        if (const QString doctor = m_block->unpickedReferringDoctor(); !doctor.isEmpty())
            findings.fail(doctor, m_block->txtRef);
        if (!discountFits())
            findings.fail(tr("The discount cannot be more than the total."), txtDiscount);
    });
    // A check that failed to run refuses the save.
    return findings.report() && checked;
}

// Adds to the visit what belongs to the patient. Boxes that some desks lack are null there, hence
// the tests before they are read.
void frmOutDoorAll::readVisitPatient(Visit &visit) const
{
    visit.registrationCode = m_block->txtRegistrationCode->text();
    visit.patient = m_block->patient();
    visit.refDr = m_block->txtRefCode->text().trimmed();
    visit.orgCode = txtOrgCode ? txtOrgCode->text().trimmed() : QString();
    visit.diseaseCode = m_block->txtDisease->text().trimmed();
    // A disease typed by name goes along only while its code is blank. writeDocument() puts the
    // saved code back in the box, so a later save can send the code instead of the name again.
    visit.newDiseaseName = visit.diseaseCode.isEmpty() && m_block->cboDisease
                               ? m_block->cboDisease->currentText().trimmed()
                               : QString();
    visit.clientCode = m_lab ? m_block->txtClient->text().trimmed() : QString();
    visit.receiptByCode = m_block->txtReceiptByCode->text();
    // The patient's number of the year, or blank for the next one; or the number the clerk
    // typed, kept as typed with no registration behind it.
    if (txtRegNo)
        visit.registrationCode = txtRegNo->text();
    if (txtCardNo) { // and the religion, where the desk takes them
        visit.unitCode = core::globals().gstrUnitCode; // the workstation's, also when modified
        visit.cardNo = txtCardNo->text();
        visit.casteCode = dbcboCaste->boundText();
    }
}

// Gathers the visit, saves it, then brings the desk in line with what was stored. There is no
// guard here: when the save throws, the steps after it are skipped, so the boxes and the loaded
// key stay as they were.
void frmOutDoorAll::writeDocument()
{
    entry->hideBoxes();
    Visit visit = visitFields().read(*this).visit;
    // Stays empty for a new visit; for a stored one it carries the key it was loaded under,
    // whatever the boxes now show.
    if (loadedDocument())
        visit.loaded = identityOf(*loadedDocument());
    readVisitPatient(visit);
    // Each row goes over in grid order, with only its code trimmed.
    for (int row = 1; row < msgProcedure->Rows(); ++row) {
        const kit::ChargeGrid::Line line = msgProcedure->line(row);
        visit.lines.append(
            {line.description, line.amount, line.code.trimmed(), line.kind, line.centre});
    }
    // Called once the patient and the lines are in, so the numbering gets the whole visit just
    // before it is stored.
    m_numbering->prepare(*this, visit);
    m_saved =
        SaveOutDoorProcedure(db::connection(), tables(), visit, stampFromGlobals(), saveRules());
    // The desk shows the numbers the visit got.
    showDrawnNumber(m_saved.numbers.snoYear);
    txtMonth->setText(m_saved.numbers.snoMonth);
    txtPatientCode->setText(m_saved.numbers.patientCode);
    txtOldPatientCode->setText(m_saved.numbers.oldPatientCode);
    m_block->txtRegistrationCode->setText(m_saved.numbers.registrationCode);
    // Without a number from the save, the box keeps what it shows.
    if (!m_saved.registrationNo.isEmpty())
        m_block->txtRegistrationNo->setText(m_saved.registrationNo);
    // readVisitPatient() prefers this box to txtRegistrationCode, so both must show the saved
    // code, or the next save would send the old one.
    if (txtRegNo)
        txtRegNo->setText(m_saved.numbers.registrationCode);
    m_block->txtDisease->setText(m_saved.diseaseCode);
    // From here on the visit counts as loaded: saving again passes its key as an existing visit,
    // and identityOnDesk() answers with it.
    setLoaded(keyOf(m_saved.numbers.identity()));
}

// The desk's own rules are set first, then the patient intake and the numbering may change them;
// the numbering comes last, so its setting stands where both touch the same rule.
SaveRules frmOutDoorAll::saveRules() const
{
    SaveRules saving;
    saving.namesInCapitals = rules().namesInCapitals;
    // The same test by which readVisitPatient() fills these fields, so the rule and the data
    // agree.
    saving.cardAndReligion = txtCardNo != nullptr;
    m_patients->saveRules(saving);
    m_numbering->saveRules(saving);
    return saving;
}

void frmOutDoorAll::cmdSave_Click()
{
    saveDocument();
}

// Reads m_saved, so it must run after writeDocument() has filled it.
void frmOutDoorAll::afterSave()
{
    m_printing->afterSave(*this, m_saved.numbers.identity(), m_saved.newVisit);
}

reports::DocumentFields frmOutDoorAll::documentFields(int) const
{
    reports::DocumentFields fields;
    fields.key = txtNewSnoYear->text();
    // With no visit on the desk, the year keeps its default.
    if (const auto visit = identityOnDesk()) // a visit of an earlier year prints as its own
        fields.year = visit->fYear;
    fields.date = dtpDate->date();
    fields.referredBy = m_block->txtRef->text();
    fields.patient = m_block->patient();
    fields.regNo = m_block->txtRegistrationNo->text();
    return fields;
}

void frmOutDoorAll::printReceipt()
{
    if (const auto visit = identityOnDesk())
        printVisitReceipt(*visit, true);
}

void frmOutDoorAll::cmdPrint_Click()
{
    m_printing->print(*this);
}

void frmOutDoorAll::cmdRegistrationCard_Click()
{
    if (!txtNewSnoYear->text().trimmed().isEmpty())
        printDeskCard();
}

// Does nothing without a form name or a patient code. The window gets the visit's own year, so one
// stored in an earlier year is not looked for in the current one.
void frmOutDoorAll::openForVisit(const QString &form)
{
    if (form.isEmpty() || txtPatientCode->text().trimmed().isEmpty())
        return;
    core::OpenFor openFor;
    openFor.patientCode = txtPatientCode->text();
    const auto visit = identityOnDesk();
    openFor.year = visit ? visit->fYear : core::globals().gstrCurrentYear;
    openFor.documentNo = txtNewSnoYear->text();
    core::openWindow(form, openFor);
}

void frmOutDoorAll::cmdAdmit_Click()
{
    // modeRight(View) holds only for a loaded visit and a user who may edit, so a blank desk
    // admits nobody even where the command is listed.
    if (!modeRight(View) || !rules().visitCommands.contains(u"cmdAdmit"_s))
        return;
    // The admission form takes the visit's patient; the desk keeps its visit.
    core::OpenFor openFor;
    openFor.patientCode = txtPatientCode->text();
    openFor.documentNo = txtYear->text();
    if (const auto &loaded = loadedDocument())
        openFor.year = loaded->year;
    openFor.mode = core::OpenMode::Outdoor;
    openFor.right = core::OpeningRight::Add; // an admission
    core::openWindow(u"frmIndoorPatient"_s, openFor);
}

} // namespace outdoor
