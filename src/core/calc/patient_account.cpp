/*
 * Adds up a patient's account from rows already read, in the order bills, equipment, stay,
 * refunds, receipts. Charges, refunds, receipts and discounts are kept as separate sums, with the
 * lines behind them. The first bill, equipment use or refund that cannot be priced ends the work:
 * the caller gets no account, and `problem` names the row.
 */
#include "patient_account.h"

#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace core {

namespace {

void tell(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
}

} // namespace

// Compares with the row just before, so uses must arrive grouped by equipment code: A, a, B gives
// first, not first, first, but A, B, A would count A as first twice.
bool isFirstUse(const QString &previousCode, const QString &code)
{
    return previousCode.compare(code, Qt::CaseInsensitive) != 0;
}

std::optional<PatientAccount>
computeAccount(const AccountRows &rows, const AccountOptions &options, QString *problem)
{
    PatientAccount account;
    for (const auto &bill : rows.bills) {
        if (!bill.grandTotalAmount) {
            tell(problem, u"Bill %1 has no amount."_s.arg(bill.billNo.trimmed()));
            return std::nullopt;
        }
        account.charges += *bill.grandTotalAmount;
        account.billLines.append(bill);
    }

    // Starts as nothing rather than empty text, so that the first row is a first use even if its
    // own code is empty.
    std::optional<QString> previousCode;
    for (const auto &row : rows.equipment) {
        const bool firstUse = !previousCode || isFirstUse(*previousCode, row.use.equipmentCode);
        previousCode = row.use.equipmentCode;
        QDate latest = options.equipmentUpTo;
        // Counting each use to its own end needs a valid end date, so a running use stops the
        // account. Otherwise all uses share equipmentUpTo, and a running one takes its end from
        // rows.runningEnd.
        if (options.equipmentUpToOwnEnd) {
            if (!row.use.endDate || !row.use.endDate->isValid()) {
                tell(problem,
                     u"Equipment %1 (use %2) has not been stopped."_s.arg(row.use.equipmentCode)
                         .arg(row.use.slNo));
                return std::nullopt;
            }
            latest = *row.use.endDate;
        }
        const auto rent =
            calculateEquipmentRent(row.use, row.terms, latest, rows.runningEnd, firstUse);
        if (!rent) {
            tell(problem,
                 u"Equipment %1 (use %2) has no valid start or end."_s.arg(row.use.equipmentCode)
                     .arg(row.use.slNo));
            return std::nullopt;
        }
        account.charges += rent->amount;
        account.equipmentLines.append(
            {row.use.equipmentCode, row.name, row.use.slNo, rent->period, rent->amount});
    }

    account.stay = rows.stay;
    // Only positive stay amounts enter the charges; account.stay keeps the figures as they came.
    for (const Money amount : {rows.stay.room, rows.stay.doctor, rows.stay.nursing}) {
        if (amount.isPositive())
            account.charges += amount;
    }

    for (const auto &refund : rows.refunds) {
        if (!refund.amount) {
            tell(problem, u"Refund %1 has no amount."_s.arg(refund.code.trimmed()));
            return std::nullopt;
        }
        account.refunds += *refund.amount;
        account.refundLines.append(refund);
    }

    // A receipt is listed even when neither of its amounts is positive and it adds nothing to the
    // sums.
    for (const auto &receipt : rows.receipts) {
        if (receipt.receiptAmount.isPositive())
            account.receipts += receipt.receiptAmount;
        if (receipt.discountAmount.isPositive())
            account.discounts += receipt.discountAmount;
        account.receiptLines.append(receipt);
    }
    return account;
}

QString admissionDischargeText(const QString &admDay,
                               const QString &admMonth,
                               const QString &admYear,
                               const QString &discDay,
                               const QString &discMonth,
                               const QString &discYear,
                               const QDate &workingDate)
{
    const QString admitted = admDay + u'/' + admMonth + u'/' + admYear;
    QString discharged = discDay + u'/' + discMonth + u'/' + discYear;
    // Empty discharge parts leave just "//", two characters, while even a short date such as
    // "1/2/24" has six; up to four is read as not discharged, and the working date is shown.
    if (discharged.trimmed().size() <= 4)
        discharged = platform::clock::formatDate(workingDate);
    return admitted + u" To "_s + discharged;
}

} // namespace core
