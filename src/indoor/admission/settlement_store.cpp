/*
 * Works out the sums a discharge depends on, each by fresh queries for one patient code. The
 * account balance is left to the core account calculation, while the medicine, receipt and visit
 * figures are summed here in SQL. Nothing is cached, so a caller can ask again after a payment and
 * see the new figure.
 */
#include "settlement_store.h"

#include <core/calc/account_store.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

// Column and table go into the SQL text itself, so they must be names fixed in the code; only the
// patient code is bound as a value.
Money sum(const QSqlDatabase &db, const QString &column, const QString &table, const QString &code)
{
    auto row = db::run(db,
                       u"SELECT "_s + core::moneySum(column) + u" FROM "_s + table
                           + u" WHERE PatientCode = ?"_s,
                       {code});
    return row.next() ? core::summedMoney(row, 0) : Money();
}

} // namespace

std::optional<Money> dischargeBalance(const QSqlDatabase &db,
                                      const QString &patientCode,
                                      const QDateTime &discharge,
                                      QString *problem)
{
    // A blank code gives a zero balance, not a failure, so a caller sees nothing owed and no
    // problem text.
    if (patientCode.trimmed().isEmpty())
        return Money();
    core::AccountOptions options;
    options.equipmentUpTo = discharge.date();
    // The stay is charged up to the discharge, as the discharge will close it; nothing is written
    // until the discharge itself.
    options.openStayChargedAt = discharge;
    const auto account =
        core::patientAccount(db, patientCode, options, discharge.date(), discharge, problem);
    if (!account)
        return std::nullopt;
    return account->balance();
}

Money medicineBalance(const QSqlDatabase &db, const QString &patientCode)
{
    // With 500 entered and 350 received the result is 150; receiving more than was entered makes
    // it negative.
    return sum(db, u"Amount"_s, u"MedicinePending"_s, patientCode)
           - sum(db, u"Amount"_s, u"MedicineDueReceipt"_s, patientCode);
}

Money netReceipts(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db,
                       u"SELECT "_s + core::moneySum(u"ReceiptAmount"_s)
                           + u" FROM IndoorReceipt WHERE PatientCode = ? AND ReceiptAmount > 0"_s,
                       {patientCode});
    const Money receipts = row.next() ? core::summedMoney(row, 0) : Money();
    return receipts - sum(db, u"Amount"_s, u"IndoorRefund"_s, patientCode);
}

Money doctorVisitCharges(const QSqlDatabase &db, const QString &patientCode)
{
    // Both number and year join the tables: on the number alone, a bill would also pick up the
    // lines of a bill with the same number in another year.
    auto row = db::run(db,
                       u"SELECT "_s + core::moneySum(u"d.Amount"_s)
                           + u" FROM IndoorBillDetail d JOIN IndoorBill b ON b.BillNo = d.BillNo"
                             u" AND b.Year = d.Year WHERE b.PatientCode = ? AND d.TypeCode = 3"_s,
                       {patientCode});
    return row.next() ? core::summedMoney(row, 0) : Money();
}

} // namespace indoor
