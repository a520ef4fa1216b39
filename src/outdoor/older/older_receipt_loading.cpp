// The older receipt forms' look-ups: a returning patient by an earlier number, a stored receipt
// by its own number, and the checks of the two number boxes.
#include "older_receipt_window.h"

#include <core/data/lookups.h>
#include <core/data/patient.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/patient_block.h>
#include <kit/pick/master_picker.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

QString invalidSerialText()
{
    return QCoreApplication::translate("outdoor", "Invalid Yearly Serial No");
}

QString olderDateText(const QDate &date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

} // namespace

// A receipt's own number can be no higher than the next one.
bool OlderReceiptWindow::txtNewSnoYear_Validate()
{
    if (core::Val(txtNewSnoYear->text()) <= core::Val(nextSerial()))
        return true;
    ui::messages().notify(tr("Invalid Yearly Serial No."));
    return false;
}

// Entering the patient's number takes up the receipt whose own number stands above it: a stored
// receipt comes back to be saved again, the next number starts a new receipt.
void OlderReceiptWindow::txtYear_GotFocus()
{
    FindPatientToModify();
    kit::SelectWholeText(txtYear);
}

// The patient's number can be no higher than the receipt's own. A new receipt then takes up the
// patient of that number, or a new patient under the next number; any other number is refused
// here, so that it stays to be corrected.
bool OlderReceiptWindow::txtYear_Validate()
{
    if (core::Val(txtNewSnoYear->text()) < core::Val(txtYear->text())) {
        ui::messages().notify(tr("Invalid Yearly Serial No."));
        return false;
    }
    // The look-up belongs to a new entry (after Cancel the desk is back in view).
    if (m_blnOldPatient || mode() != NewEntry)
        return true;
    const bool taken = FindPatient();
    if (taken && !m_blnOldPatient && mskTime)
        mskTime->setText(clock::now().time().toString(u"HH:mm"_s));
    return taken;
}

bool OlderReceiptWindow::mskTime_Validate()
{
    return timeGiven(u"mskTime"_s, tr("Invalid Time"));
}

std::optional<OlderPatient> OlderReceiptWindow::showPatient(const QString &patientNo)
{
    std::optional<OlderPatient> found;
    if (!ui::guard(u"FindPatient"_s,
                   [&] { found = findOlderPatient(db::connection(), patientNo); }))
        return std::nullopt;
    if (!found) {
        ui::messages().notify(tr("The patient of S.No. %1 is not on record.").arg(patientNo));
        return std::nullopt;
    }
    core::Patient shown = found->patient;
    shown.sex = core::sexEntry(shown.sex);
    m_block->show(shown);
    ui::guard(u"SearchInMaster"_s, [&] {
        txtRef->setText(core::nameOfCode(db::connection(), u"Doctor"_s, found->refDr));
    });
    txtRefCode->setText(found->refDr);
    return found;
}

void OlderReceiptWindow::showConsultant(const QString &conDr)
{
    m_strOldConDr = conDr;
    QString name;
    ui::guard(u"SearchInMaster"_s,
              [&] { name = core::nameOfCode(db::connection(), u"Doctor"_s, conDr); });
    txtConsultant->setText(name);
    txtConCode->setText(conDr);
}

// A returning patient by an earlier number (of a receipt of either kind, or of the patient's
// registration): the patient block, the consultant and remark of that receipt, today's date and
// the fees by the validity of the patient's last paid visit.
bool OlderReceiptWindow::FindPatient()
{
    m_blnOldPatient = false;
    m_strOldConDr.clear();
    m_strLastFeesDate.clear();
    m_patientNo.clear();
    const QString typed = txtYear->text();
    std::optional<OlderReceiptMatch> match;
    std::optional<QDate> lastPaid;
    QString next;
    const bool read = ui::guard(u"FindPatient"_s, [&] {
        const auto cn = db::connection();
        match = findOlderReceipt(
            cn, typed, {OlderReceiptKind::Procedure, OlderReceiptKind::Consultation});
        if (match)
            lastPaid = lastFeePaidDate(cn, match->snoOldYear);
        next = QString::number(nextOlderSerial(cn));
    });
    if (!read)
        return false;
    if (match) {
        const auto patient = showPatient(match->snoOldYear);
        if (!patient)
            return false;
        txtYear->setText(patient->snoYear);
        dtpDate->setDate(core::globals().gdtmToday);
        txtRemarks->setText(match->remarks);
        m_patientNo = match->snoOldYear;
        m_blnOldPatient = true;
        if (m_form.consultation()) {
            if (lastPaid)
                m_strLastFeesDate = olderDateText(*lastPaid);
            showConsultant(match->conDr);
            proposeFees();
        } else {
            clearLines(); // the earlier receipt's lines are not brought over
        }
    } else {
        // A new patient: the next number, typed as the patient's at the consultation desk,
        // standing as the receipt's own at the procedure desk.
        const QString checked = m_form.consultation() ? typed : txtNewSnoYear->text();
        if (core::Val(checked) != core::Val(next)) {
            ui::messages().notify(invalidSerialText());
            return false;
        }
    }
    showNextMonthly();
    setFormMode(NewEntry);
    frame(u"fraYearlySlNo"_s)->setEnabled(false);
    calculateTotal();
    return true;
}

// The stored consultation receipt of the number typed (byPatientToo: or the earliest against the
// registration of that number): the patient's row, and the receipt's own date, numbers, fees,
// consultant and remark.
OlderReceiptWindow::Load OlderReceiptWindow::loadConsultation(const QString &typed,
                                                              bool byPatientToo)
{
    m_blnOldPatient = false;
    m_strOldConDr.clear();
    m_strLastFeesDate.clear();
    clearReceipt();
    std::optional<ConsultReceipt> receipt;
    std::optional<QDate> lastPaid;
    const bool read = ui::guard(u"FindPatientToModify"_s, [&] {
        const auto cn = db::connection();
        readingDocument();
        const auto match =
            findOlderReceipt(cn, typed, {OlderReceiptKind::Consultation}, byPatientToo);
        if (match)
            receipt = findConsultReceipt(cn, match->snoYear);
        if (receipt)
            lastPaid = lastFeePaidDate(cn, receipt->snoOldYear);
    });
    if (!read)
        return Load::Failed;
    if (!receipt)
        return Load::NotFound;
    const auto patient = showPatient(receipt->snoOldYear);
    if (!patient)
        return Load::Failed;
    const QDate date = receipt->date.isValid() ? receipt->date : patient->date;
    dtpDate->setDate(date.isValid() ? date : core::globals().gdtmToday);
    txtMonth->setText(receipt->snoMonth);
    const auto amountText = [](const std::optional<core::Money> &amount) {
        return amount ? amount->toString() : QString();
    };
    txtConsultantFees->setText(amountText(receipt->conFees));
    txtRegFees->setText(amountText(receipt->regFees));
    if (txtDiscount)
        txtDiscount->setText(amountText(receipt->discount));
    if (mskTime)
        mskTime->setText(receipt->time ? receipt->time->toString(u"HH:mm"_s) : QString());
    showConsultant(receipt->conDr);
    txtRemarks->setText(receipt->remarks);
    if (m_form.modify) {
        txtYear->setText(receipt->snoYear);
        txtFirstSno->setText(receipt->snoOldYear);
        m_strLastFeesDate = olderDateText(dtpDate->date());
    } else {
        txtNewSnoYear->setText(receipt->snoYear);
        txtYear->setText(patient->snoYear);
        if (lastPaid)
            m_strLastFeesDate = olderDateText(*lastPaid);
    }
    calculateTotal();
    m_patientNo = receipt->snoOldYear;
    m_blnOldPatient = true;
    receiptLoaded(receipt->snoYear);
    m_storedMonth = receipt->date.isValid() ? receipt->date.month() : 0;
    return Load::Loaded;
}

// The stored receipt of the number typed, of either kind (or the earliest against the
// registration of that number), on a procedure form: the patient's row, and a procedure
// receipt's own date, numbers, discount, lines and remark; a consultation receipt brings its
// patient and remark with no lines, and the save then takes a new procedure receipt.
OlderReceiptWindow::Load OlderReceiptWindow::loadProcedure(const QString &typed)
{
    m_blnOldPatient = false;
    clearReceipt();
    std::optional<OlderReceiptMatch> match;
    std::optional<ProcReceipt> receipt;
    const bool read = ui::guard(u"FindPatientToModify"_s, [&] {
        const auto cn = db::connection();
        readingDocument();
        match = findOlderReceipt(
            cn, typed, {OlderReceiptKind::Procedure, OlderReceiptKind::Consultation});
        if (match && match->kind == OlderReceiptKind::Procedure)
            receipt = findProcReceipt(cn, match->snoYear);
    });
    if (!read)
        return Load::Failed;
    if (!match)
        return Load::NotFound;
    const auto patient = showPatient(match->snoOldYear);
    if (!patient)
        return Load::Failed;
    const QDate date = receipt && receipt->date.isValid() ? receipt->date : patient->date;
    dtpDate->setDate(date.isValid() ? date : core::globals().gdtmToday);
    txtMonth->setText(receipt ? receipt->snoMonth : patient->snoMonth);
    if (txtDiscount)
        txtDiscount->setText(match->discount ? match->discount->toString() : QString());
    showLines(receipt ? receipt->lines : QList<ProcReceiptLine>{});
    txtRemarks->setText(match->remarks);
    if (m_form.modify) {
        txtYear->setText(match->snoYear);
        txtFirstSno->setText(match->snoOldYear);
    } else {
        txtNewSnoYear->setText(match->snoYear);
        txtYear->setText(patient->snoYear);
    }
    calculateTotal();
    m_patientNo = match->snoOldYear;
    m_blnOldPatient = true;
    if (receipt) {
        receiptLoaded(receipt->snoYear);
        m_storedMonth = receipt->date.isValid() ? receipt->date.month() : 0;
    }
    return Load::Loaded;
}

OlderReceiptWindow::Load OlderReceiptWindow::loadReceipt(const QString &typed, bool byPatientToo)
{
    return m_form.consultation() ? loadConsultation(typed, byPatientToo) : loadProcedure(typed);
}

void OlderReceiptWindow::invalidSerial(QLineEdit *focus)
{
    ui::messages().notify(invalidSerialText());
    if (focus->isEnabled())
        focus->setFocus();
}

// The receipt whose own number stands in the new number's box: a stored consultation receipt is
// taken up for a new entry, a procedure receipt shown to be modified; the next number starts a
// new receipt; any other number is refused.
void OlderReceiptWindow::FindPatientToModify()
{
    const Load loaded = loadReceipt(txtNewSnoYear->text(), false);
    if (loaded == Load::Failed)
        return;
    if (loaded == Load::Loaded) {
        setFormMode(m_form.consultation() ? NewEntry : View);
        return;
    }
    if (core::Val(txtYear->text()) != core::Val(nextSerial())) {
        invalidSerial(txtNewSnoYear);
        return;
    }
    if (!m_form.consultation())
        showNextMonthly();
    setFormMode(NewEntry);
}

// The procedure desk looks its number up as the box is left, except for Cancel or Close.
void OlderReceiptWindow::txtNewSnoYear_LostFocus()
{
    const QWidget *next = QApplication::focusWidget();
    if (next == cmdCancel || next == cmdClose || mode() != View)
        return;
    FindPatientToModify();
}

// The receipt a browsing button stepped to; none: a cleared form on the next number.
void OlderReceiptWindow::FindPatientNo()
{
    if (loadReceipt(txtNewSnoYear->text(), false) == Load::NotFound)
        clearForm();
}

// The modify forms load the receipt named in the number box as the date is reached, and only
// while a receipt is being chosen, so that an edit is never loaded over. The procedure form opens
// the newest number without a receipt for an entry that stores nothing.
void OlderReceiptWindow::dtpDate_GotFocus()
{
    if (!frame(u"fraYearlySlNo"_s)->isEnabled())
        return;
    const Load loaded = loadReceipt(txtYear->text(), true);
    readRights();
    if (loaded == Load::Loaded) {
        setFormMode(Modify);
        return;
    }
    if (loaded == Load::Failed)
        return;
    if (!m_form.consultation() && core::Val(txtYear->text()) == core::Val(nextSerial())) {
        setFormMode(NewEntry);
        return;
    }
    invalidSerial(txtYear);
}

} // namespace outdoor
