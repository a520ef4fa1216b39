// The consultation forms' fees: the registration fee by the time of day (four bands), waived
// within the validity days of the patient's last paid visit unless the hour calls for an off-hours
// fee, and the consultant's fee from the doctor master, proposed as a consultant is picked or the
// date confirmed.
#include "older_receipt_window.h"

#include <core/calc/outdoor_fees.h>
#include <core/session/globals.h>
#include <kit/lines/offers.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

core::RegistrationFees olderRegistrationFees()
{
    core::RegistrationFees fees = core::registrationFeesFromGlobals();
    fees.charged = true; // no switch of the company's turns it off on these forms
    return fees;
}

} // namespace

void OlderReceiptWindow::setAmount(QLineEdit *box, const core::Money &amount)
{
    box->setText(amount.toString());
}

bool OlderReceiptWindow::withinValidity(const QDate &visit) const
{
    const QDate last = QDate::fromString(m_strLastFeesDate, u"dd/MM/yyyy"_s);
    return m_blnOldPatient && last.isValid()
           && core::withinValidity(visit, last, core::globals().gdblRegFeesValidDays);
}

QTime OlderReceiptWindow::feeTime() const
{
    const QTime typed = mskTime ? QTime::fromString(mskTime->text(), u"HH:mm"_s) : QTime();
    return typed.isValid() ? typed : clock::now().time();
}

// The fee of the time, or within the validity only an off-hours fee.
core::Money OlderReceiptWindow::registrationFee(bool within) const
{
    const auto fees = olderRegistrationFees();
    const auto rule = core::RegistrationFeeRule::FourBands;
    return within ? core::getOffHoursRegistrationFees(rule, fees, feeTime())
                  : core::getRegistrationFees(rule, fees, feeTime());
}

QString OlderReceiptWindow::doctorFee() const
{
    const QString code = txtConCode->text().trimmed();
    if (code.isEmpty())
        return {};
    QString fee;
    ui::guard(u"SearchInMaster"_s,
              [&] { fee = kit::doctorFees(db::connection(), code).day.toString(); });
    return fee;
}

// The fees of a returning patient as found: without a paid visit the registration fee of the
// time (the consultant's fee as it stands); with one the consultant's fee again, and the
// registration fee by the validity.
void OlderReceiptWindow::proposeFees()
{
    if (m_strLastFeesDate.isEmpty()) {
        setAmount(txtRegFees, registrationFee(false));
        return;
    }
    txtConsultantFees->setText(doctorFee());
    setAmount(txtRegFees, registrationFee(withinValidity(dtpDate->date())));
}

// Confirming the date of a receipt with a consultant proposes its fees for that date, unless the
// date is left for Save, which saves the fees the boxes show; a new receipt, or one whose month
// changed, takes the month's next monthly number.
void OlderReceiptWindow::dtpDate_LostFocus()
{
    const bool saving = QApplication::focusWidget() == cmdSave;
    if (m_form.consultation() && !txtConCode->text().isEmpty() && m_blnOldPatient && !saving) {
        const bool within = withinValidity(dtpDate->date());
        txtConsultantFees->setText(within ? QString() : doctorFee());
        setAmount(txtRegFees, registrationFee(within));
        calculateTotal();
    }
    if (m_storedNumber.isEmpty() || m_storedMonth != dtpDate->date().month())
        showNextMonthly();
}

// The fees a picked consultant brings, by the way it was picked: the arrow keys bring none; at
// the desk Enter in the box and a click on the list bring the doctor's fee, and leaving the box
// waives it again for the same consultant within the validity; the modify form takes the
// consultant's fee only when the box is left.
void OlderReceiptWindow::consultantPicked(PickedBy by)
{
    if (by == PickedBy::Arrow)
        return;
    const bool within = withinValidity(dtpDate->date());
    const bool same = txtConCode->text() == m_strOldConDr;
    if (m_form.modify) {
        if (by == PickedBy::Leaving)
            txtConsultantFees->setText(within && same ? QString() : doctorFee());
        return;
    }
    const bool waived = by == PickedBy::Leaving && within && same;
    setAmount(txtRegFees, registrationFee(by == PickedBy::EnterInBox ? within : within && same));
    txtConsultantFees->setText(waived ? QString() : doctorFee());
    calculateTotal();
}

} // namespace outdoor
