#include "settlement.h"

#include "settlement_store.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <kit/window_opening.h>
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
    if (!owed)
        ui::messages().notify(tr("The patient's account cannot be worked out: %1. The discharge "
                                 "is not saved.")
                                  .arg(problem));
    return owed;
}

// The window that settles a check, opened modally for the patient's bed on the working date,
// with the amount; false when it is not part of the program or may not be opened.
bool DischargeSettlement::openFor(const QString &form, core::OpenMode mode, Money amount) const
{
    core::OpenFor openFor;
    openFor.patientCode = m_patientCode;
    openFor.bedCode = m_bedCode;
    openFor.mode = mode;
    openFor.direct = true;
    openFor.closeAfterSave = true;
    openFor.date = core::globals().gdtmToday;
    openFor.amount = amount;
    openFor.stayChargedTo = m_discharge;
    openFor.right = core::OpeningRight::Add; // it takes a receipt or gives a discount
    return kit::openWindowAndWait(form, openFor);
}

// A check on the account's balance: `owing` asks that nothing be owed (else the receipt window
// takes it), otherwise that nothing was received beyond the bill (else the refund window gives it
// back).
bool DischargeSettlement::accountSettled(bool owing)
{
    const auto unsettled = [owing](Money balance) {
        return owing ? balance.isPositive() : balance.isNegative();
    };
    const auto owed = balance();
    if (!owed)
        return false;
    if (!unsettled(*owed))
        return true;
    const auto refusal = [owing](Money balance) {
        return owing ? tr("The patient still owes %1. Take it before the discharge.")
                           .arg(balance.toString())
                     : tr("%1 was received beyond the bill. Refund it before the discharge.")
                           .arg((-balance).toString());
    };
    const Money amount = owing ? *owed : -*owed;
    const bool opened = owing ? openFor(u"frmMIndoorReceipt"_s, core::OpenMode::Receipt, amount)
                              : openFor(u"frmMRefund"_s, core::OpenMode::Plain, amount);
    if (!opened) {
        tell(refusal(*owed));
        return false;
    }
    // The window closed without settling all (cancelled, or less taken): the discharge says why.
    const auto after = balance();
    if (after && unsettled(*after))
        tell(refusal(*after));
    return after && !unsettled(*after);
}

bool DischargeSettlement::blnFullBillReceipt()
{
    return accountSettled(true);
}

bool DischargeSettlement::blnFullExtraAmountRefund()
{
    return accountSettled(false);
}

bool DischargeSettlement::blnFullMedicineReceipt()
{
    Money due;
    const auto read = [&] {
        return ui::guard(u"blnFullMedicineReceipt"_s,
                         [&] { due = medicineBalance(db::connection(), m_patientCode); });
    };
    if (!read())
        return false;
    if (!due.isPositive())
        return true;
    bool mayReceive = false;
    ui::guard(u"blnFullMedicineReceipt"_s,
              [&] { mayReceive = core::rights().may(u"T09"_s, core::Right::Add); });
    if (!mayReceive) {
        tell(tr("The patient still owes %1 for medicines, and you have no right to take medicine "
                "receipts.")
                 .arg(due.toString()));
        return false;
    }
    const auto refusal = [&due] {
        return tr("The patient still owes %1 for medicines. Take it before the discharge.")
            .arg(due.toString());
    };
    if (!openFor(u"frmMMedicineRecieve"_s, {}, due)) {
        tell(refusal());
        return false;
    }
    if (!read())
        return false;
    if (due.isPositive())
        tell(refusal());
    return !due.isPositive();
}

// A refusal is told once, however often its check runs.
void DischargeSettlement::tell(const QString &refusal)
{
    if (m_told.contains(refusal))
        return;
    m_told << refusal;
    ui::messages().notify(refusal);
}

bool DischargeSettlement::settle(bool dueBooked, Order order)
{
    if (order == Order::BillMedicineExcess) {
        const bool bill = blnFullBillReceipt();
        const bool medicine = blnFullMedicineReceipt();
        const bool refund = blnFullExtraAmountRefund();
        return bill && medicine && refund;
    }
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
