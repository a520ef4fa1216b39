// The outdoor desk's patient block and serial boxes, and the loading of stored visits.
#include "desk_identity.h"
#include "desk_layout.h"
#include "desk_steps.h"
#include "frmOutDoorAll.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/data_combo.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/patient_block.h>
#include <kit/lines/charge_grid.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/pick/master_picker.h>
#include <outdoor/desk_store.h>
#include <outdoor/numbering_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

// The patient block.

// A serial that could not be checked (the server out of reach) keeps the keys, as a wrong one
// does, the failure told: leaving it would look it up, which would only fail again and tell the
// same a second time for one key. Enter there again once the server is back.
bool frmOutDoorAll::txtNewSnoYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return true;
    bool passes = true;
    if (!ui::guard(u"txtNewSnoYear_Validate"_s, [this, &passes] {
            const qint64 next =
                getMaxYearlySlNo(db::connection(), tables(), core::globals().gstrCurrentYear);
            passes = core::Val(txtNewSnoYear->text()) <= double(next);
        }))
        return false;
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

// What leaving a box of the patient's numbers looks up (the returning patient, then what a new
// patient's visit expects) runs as the guarded steps of that one key: a server out of reach is
// told at the first of them, and the steps after it do not run.
void frmOutDoorAll::txtYear_LostFocus()
{
    const ui::GuardedSteps lookingUp;
    if (!m_blnFound)
        m_patients->oldSerialLeft(*this);
}

void frmOutDoorAll::txtRegistrationNo_LostFocus()
{
    const ui::GuardedSteps lookingUp;
    m_patients->registrationNoLeft(*this, m_registrationNoEntered);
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
    m_patients->findPatient(*this);
}

void frmOutDoorAll::FindPatientToModify()
{
    m_blnFound = false;
    const bool taken = m_finder->findTyped(*this);
    // A desk that never shows the monthly serial keeps its box empty, unless the serial was told
    // wrong.
    if (taken && rules().leftOut.contains(u"fraMonthlySlNo"_s))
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
    readingDocument();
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
    m_numbering->shown(*this, *stored);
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
