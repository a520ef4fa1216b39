/*
 * Checks before a discharge that the patient's bill and medicines are paid and that nothing
 * received in excess remains. settle runs the checks; each reads a balance, opens the window that
 * can settle it when there is something to settle, and reads the balance again, because a closed
 * window does not prove that the money was entered. The balance is positive when the patient owes
 * and negative when too much was received.
 */
#include "settlement.h"

#include "settlement_store.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

DischargeSettlement::DischargeSettlement(const QString &patientCode,
                                         const QString &bedCode,
                                         const QDateTime &discharge)
    : m_patientCode(patientCode)
    , m_bedCode(bedCode)
    , m_discharge(discharge)
{}

std::optional<Money> DischargeSettlement::balance()
{
    std::optional<Money> owed;
    QString problem;
    if (!ui::guard(u"dblGetBalanceAmount"_s, [&] {
            owed = dischargeBalance(db::connection(), m_patientCode, m_discharge, &problem);
        }))
        return std::nullopt;
    // No value means not known, and the callers treat it as a refusal, not as zero. A failed read
    // has returned above; here the account was read but gave no result, and problem holds the
    // reason.
    if (!owed)
        ui::messages().notify(tr("The patient's account cannot be worked out: %1. The discharge "
                                 "is not saved.")
                                  .arg(problem));
    return owed;
}

// The window that settles a check, opened modally for the patient's bed on the working date,
// with the amount; false when it is not part of the program or may not be opened.
bool DischargeSettlement::openFor(const QString &form, const QString &mode, Money amount) const
{
    core::OpenFor openFor;
    openFor.patientCode = m_patientCode;
    openFor.bedCode = m_bedCode;
    openFor.mode = mode;
    openFor.direct = true;
    openFor.closeAfterSave = true;
    openFor.date = core::globals().gdtmToday;
    openFor.amount = amount;
    return core::openWindowAndWait(form, openFor);
}

bool DischargeSettlement::blnFullBillReceipt()
{
    const auto owed = balance();
    if (!owed)
        return false;
    if (!owed->isPositive())
        return true;
    if (!openFor(u"frmIndoorReceipt"_s, u"receipt"_s, *owed)) {
        ui::messages().notify(
            tr("The patient still owes %1. Take it before the discharge.").arg(owed->toString()));
        return false;
    }
    // With 500 owed and 300 taken, 200 remains and the discharge is refused; a payment beyond the
    // bill passes here and is left to the refund check.
    const auto after = balance();
    return after && !after->isPositive();
}

bool DischargeSettlement::blnFullExtraAmountRefund()
{
    const auto owed = balance();
    if (!owed)
        return false;
    if (!owed->isNegative())
        return true;
    // The balance is negative here, so its sign is turned: -200 opens the refund window with 200.
    if (!openFor(u"frmMRefund"_s, {}, -*owed)) {
        ui::messages().notify(tr("%1 was received beyond the bill. Refund it before the discharge.")
                                  .arg((-*owed).toString()));
        return false;
    }
    const auto after = balance();
    return after && !after->isNegative();
}

bool DischargeSettlement::blnFullMedicineReceipt()
{
    Money due;
    // Used before and after the window: a successful call overwrites due, so the last line judges
    // the fresh figure.
    const auto read = [&] {
        return ui::guard(u"blnFullMedicineReceipt"_s,
                         [&] { due = medicineBalance(db::connection(), m_patientCode); });
    };
    if (!read())
        return false;
    if (!due.isPositive())
        return true;
    if (!openFor(u"frmMMedicineRecieve"_s, {}, due)) {
        ui::messages().notify(
            tr("The patient still owes %1 for medicines. Take it before the discharge.")
                .arg(due.toString()));
        return false;
    }
    return read() && !due.isPositive();
}

bool DischargeSettlement::settle(bool dueBooked)
{
    // With the due booked, paid medicines are enough and the bill is not looked at; otherwise, or
    // with medicines unpaid, the checks below run.
    const bool medicine = blnFullMedicineReceipt();
    if (dueBooked && medicine)
        return true;
    // All three run, so that every window that is needed opens in one go.
    const bool bill = blnFullBillReceipt();
    const bool medicineAgain = blnFullMedicineReceipt();
    const bool refund = blnFullExtraAmountRefund();
    return bill && medicineAgain && refund;
}

} // namespace indoor
