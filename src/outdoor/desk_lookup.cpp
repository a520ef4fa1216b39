// The outdoor desk's patient block and serial boxes, and the loading of stored visits.
#include "desk/desk_steps.h"
#include "desk_identity.h"
#include "desk_layout.h"
#include "desk_store.h"
#include "frmOutDoorAll.h"
#include "numbering_store.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <kit/data_combo.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/patient_block.h>
#include <kit/lines/charge_grid.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/pick/master_picker.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

// The patient block.

bool frmOutDoorAll::txtNewSnoYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return true;
    bool passes = true;
    ui::guard(u"txtNewSnoYear_Validate"_s, [this, &passes] {
        const qint64 next =
            getMaxYearlySlNo(db::connection(), tables(), core::globals().gstrCurrentYear);
        passes = core::Val(txtNewSnoYear->text()) <= double(next);
    });
    if (!passes)
        ui::messages().notify(tr("Invalid Yearly Serial No."));
    return passes;
}

void frmOutDoorAll::txtOldYear_GotFocus()
{
    if (rules().lookUpOn == core::VisitLookUp::EnteringOldYear)
        m_finder->oldYearEntered(*this);
    kit::SelectWholeText(txtOldYear);
}

bool frmOutDoorAll::txtYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty()
        || core::Val(txtNewSnoYear->text()) >= core::Val(txtYear->text()))
        return true;
    ui::messages().notify(tr("Invalid Yearly Serial No."));
    return false;
}

void frmOutDoorAll::txtYear_LostFocus()
{
    if (m_blnFound)
        return;
    if (m_consult) {
        consultationPatient();
        if (!m_blnFound) {
            mskTime->setText(nowText());
            outdoor::showNextMonthlySerial(*this);
        }
        return;
    }
    if (txtYear->text().trimmed().isEmpty()) {
        setFormMode(NewEntry);
    } else {
        FindPatient();
    }
    if (m_blnFound)
        return;
    mskTime->setText(nowText());
    // The desks that show the numbers a new visit expects show the monthly serial the new
    // patient's visit expects.
    if (showsExpectedNumbers()) {
        outdoor::showNextMonthlySerial(*this);
        return;
    }
    txtMonth->clear();
    txtYear->clear();
}

void frmOutDoorAll::findTypedRegNo()
{
    if (m_blnFound)
        return;
    FindPatient();
    if (!m_blnFound) {
        mskTime->setText(nowText());
        outdoor::showNextMonthlySerial(*this);
    }
}

void frmOutDoorAll::txtRegistrationNo_LostFocus()
{
    if (rules().registrationFillsEmptyName) {
        txtRegistrationNo_Validate();
        return;
    }
    // A number typed for a new entry brings its patient; a shown visit keeps its own.
    if ((m_consult ? m_blnFound : mode() != NewEntry)
        || m_block->txtRegistrationNo->text().trimmed().isEmpty()
        || m_block->txtRegistrationNo->text() == m_registrationNoEntered)
        return;
    ui::guard(u"FindPatientDetailFromReg"_s, [this] {
        const RegisteredPatient found = FindPatientDetailFromReg(
            db::connection(), tables(), m_block->txtRegistrationNo->text());
        switch (found.found) {
        case RegisteredPatient::Found::Nothing:
            break;
        case RegisteredPatient::Found::RegistrationOnly:
            if (m_consult) { // the patient keeps the registration: no second row
                m_block->txtRegistrationCode->setText(found.registrationCode);
                break;
            }
            m_block->txtRegistrationNo->clear();
            m_block->txtRegistrationCode->clear();
            break;
        case RegisteredPatient::Found::Visit:
            m_block->txtRegistrationCode->setText(found.registrationCode);
            txtOldYear->setText(found.fYear);
            txtYear->setText(found.snoYear);
            m_blnFound = false;
            txtYear_LostFocus();
            break;
        }
    });
}

// A wrong time is told once and keeps the focus for mending; leaving again with it untouched goes,
// the time put back as the box was entered.
bool frmOutDoorAll::mskTime_Validate()
{
    const QString typed = mskTime->text();
    if (QTime::fromString(typed, u"HH:mm"_s).isValid()) {
        m_wrongTime.clear();
        return true;
    }
    if (!m_wrongTime.isNull() && typed == m_wrongTime) {
        m_wrongTime.clear();
        mskTime->setText(m_timeEntered);
        return true;
    }
    ui::messages().notify(tr("Invalid Time"));
    m_wrongTime = typed;
    return false;
}

bool frmOutDoorAll::txtReceiptByName_KeyPress(int keyAscii)
{
    if (keyAscii == kit::keyEnter || keyAscii == kit::keyEscape)
        return false;
    kit::ShowMasterPickList(
        keyAscii, u"Bank"_s, m_block->txtReceiptByCode, m_block->txtReceiptByName, nullptr);
    if (m_block->txtReceiptByName->text().isEmpty()) {
        m_block->txtReceiptByCode->clear();
        return true;
    }
    ui::guard(u"txtReceiptByName_KeyPress"_s, [this] {
        m_block->txtReceiptByName->setText(
            nameOfCode(db::connection(), u"Bank"_s, m_block->txtReceiptByCode->text()));
    });
    return true;
}

bool frmOutDoorAll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_block->txtReceiptByName && event->type() == QEvent::KeyPress) {
        // Every key that types or deletes opens the pick list; the name is only ever chosen.
        const auto *key = static_cast<QKeyEvent *>(event);
        const int typed = kit::keyAscii(key);
        if (typed != 0 || key->key() == Qt::Key_Delete)
            return txtReceiptByName_KeyPress(typed);
    }
    if (watched == m_block->txtRef && event->type() == QEvent::KeyPress && !m_refHelp->isShown()) {
        // Enter chooses from the shown doctor list; with the list hidden it does nothing.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

// Loading visits.

QString frmOutDoorAll::lookupYear() const
{
    const QString typed = txtOldYear->text();
    return typed.trimmed().size() < 4 ? clearedYear() : typed.trimmed();
}

void frmOutDoorAll::FindPatient()
{
    if (m_consult) {
        consultationPatient();
        return;
    }
    m_blnFound = false;
    bool wrongNumber = false;
    ui::guard(u"FindPatient"_s, [this, &wrongNumber] {
        const auto cn = db::connection();
        // By the bill number of any visit of the patient, or by the registration number typed.
        const auto earlier =
            rules().finding == core::VisitFinding::BillChain
                ? findChainPatient(cn,
                                   tables(),
                                   txtYear->text(),
                                   rules().typedRegNo ? txtRegNo->text() : QString())
                : findEarlierVisit(cn,
                                   tables(),
                                   txtYear->text(),
                                   lookupYear(),
                                   rules().copiesTypedVisit ? EarlierCopy::TypedVisit
                                                            : EarlierCopy::FirstVisit);
        const auto first = earlier ? loadVisit(cn, tables(), earlier->firstVisit) : std::nullopt;
        const QString nextCode = QString::number(getMaxPatientCode(cn, tables()));
        if (first) {
            Visit patient = first->visit;
            patient.date = core::globals().gdtmToday;
            // The cash desk copies the patient but keeps the age period the box shows.
            if (rules().cashReceiptSave)
                patient.patient.agePeriod = m_block->cboPeriod->currentText();
            showVisitPatient(patient, first->registrationNo, cn);
            // The cash desk shows the monthly serial the new visit expects (set below).
            txtMonth->setText(rules().cashReceiptSave ? QString() : first->numbers.snoMonth);
            txtYear->setText(first->numbers.snoYear);
            // Over every year the box holds the calendar year of the first visit.
            txtOldYear->setText(first->numbers.fYear.isEmpty() || numbersOverAllYears()
                                    ? QString::number(first->visit.date.year())
                                    : first->numbers.fYear);
            txtOldPatientCode->setText(first->numbers.oldPatientCode);
            // The patient's own number, where the first visit kept one.
            if (rules().typedRegNo && !first->numbers.registrationCode.trimmed().isEmpty())
                txtRegNo->setText(first->numbers.registrationCode);
            msgProcedure->clearLines();
            txtRemarks->setText(earlier->remarks);
            calculateTotal();
            m_blnFound = true;
        } else {
            // The desks that show the numbers a new visit expects show the code a first visit
            // expects; its save draws its own.
            txtOldPatientCode->setText(
                showsExpectedNumbers() || rules().copiesTypedVisit ? nextCode : QString());
            wrongNumber = !serialIsNext(*this);
        }
        if (wrongNumber)
            return;
        // Shown only: the save draws the visit's code and numbers.
        txtPatientCode->setText(nextCode);
        if (showsExpectedNumbers())
            txtMonth->setText(QString::number(
                getMaxMonthlySlNo(cn, tables(), core::globals().gstrCurrentYear, dtpDate->date())));
        setFormMode(NewEntry);
    });
    if (wrongNumber) {
        // The serial is typed again: the desk offers its serial boxes as before the new entry,
        // and once the focus has gone where the key that left the box sends it, it comes back.
        setFormMode(View);
        QTimer::singleShot(0, txtNewSnoYear, [box = txtNewSnoYear] { box->setFocus(); });
        return;
    }
    frame(u"fraYearlySlNo"_s)->setEnabled(false);
}

void frmOutDoorAll::FindPatientToModify()
{
    m_blnFound = false;
    m_finder->findTyped(*this);
    // A desk that never shows the monthly serial keeps its box empty.
    if (rules().leftOut.contains(u"fraMonthlySlNo"_s))
        txtMonth->clear();
}

void frmOutDoorAll::FindPatientNo(const QString &year)
{
    m_blnFound = false;
    setLoaded(std::nullopt);
    m_finder->findNumber(*this, year);
}

void frmOutDoorAll::showVisitPatient(const Visit &visit,
                                     const QString &registrationNo,
                                     const QSqlDatabase &db)
{
    m_block->show(visit.patient);
    m_block->txtDisease->setText(visit.diseaseCode);
    if (m_block->cboDisease)
        m_block->cboDisease->setEditText(nameOfCode(db, u"Disease"_s, visit.diseaseCode));
    if (txtOrg) {
        txtOrgCode->setText(visit.orgCode);
        txtOrg->setText(nameOfCode(db, u"Organisation"_s, visit.orgCode));
    }
    m_block->txtClient->setText(visit.clientCode);
    m_block->cboClient->setEditText(nameOfCode(db, u"Client"_s, visit.clientCode));
    m_block->txtRefCode->setText(visit.refDr);
    m_block->txtRef->setText(nameOfCode(db, u"Doctor"_s, visit.refDr));
    m_block->txtRegistrationCode->setText(visit.registrationCode);
    m_block->txtRegistrationNo->setText(
        visit.registrationCode.trimmed().isEmpty() ? QString() : registrationNo);
    m_block->txtReceiptByCode->setText(visit.receiptByCode);
    m_block->txtReceiptByName->setText(nameOfCode(db, u"Bank"_s, visit.receiptByCode));
    if (dbcboCaste)
        dbcboCaste->setBoundText(visit.casteCode);
}

bool frmOutDoorAll::showStoredVisit(const VisitIdentity &identity)
{
    const auto stored = loadVisit(db::connection(), tables(), identity);
    if (!stored)
        return false;
    showVisitPatient(stored->visit, stored->registrationNo, db::connection());
    visitFields().show(*this, *stored);
    // The patient's number of the visit's year, or the number the visit was saved with.
    if (txtRegNo)
        txtRegNo->setText(stored->numbers.registrationCode);
    if (txtCardNo)
        txtCardNo->setText(stored->visit.cardNo);
    if (m_consult || rules().firstVisitSerial) { // the visit stays in its series
        txtYear->setText(stored->visit.oldSnoYear.isEmpty() ? stored->numbers.snoYear
                                                            : stored->visit.oldSnoYear);
    }
    if (m_consult)
        chkEmergency->setChecked(stored->visit.emergency);
    showLines(stored->visit.lines);
    calculateTotal();
    setLoaded(keyOf(stored->numbers.identity()));
    m_blnFound = true;
    return true;
}

void frmOutDoorAll::showLines(const QList<ChargeLine> &lines)
{
    msgProcedure->clearLines();
    int serial = 1;
    for (const ChargeLine &line : lines) {
        const int row = msgProcedure->appendLine(
            {line.description, line.amount, line.code, line.typeCode, line.diagCode, {}}, ++serial);
        if (rules().loadedLinesUnnumbered)
            msgProcedure->setCell(row, kit::LineRole::Serial, {});
    }
}

} // namespace outdoor
