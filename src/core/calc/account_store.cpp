#include "account_store.h"

#include "equipment_store.h"
#include "room_charge_store.h"

#include <core/session/globals.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// The three stored text columns of a date joined as the statements show them.
QString storedDate(const QString &prefix)
{
    return u"COALESCE(%1Day, '') || '/' || COALESCE(%1Month, '') || '/' || COALESCE(%1Year, '')"_s
        .arg(prefix);
}

QList<AccountRows::Bill> bills(const QSqlDatabase &db, const QString &patientCode)
{
    QList<AccountRows::Bill> rows;
    auto query = db::run(db,
                         u"SELECT BillNo, GrandTotalAmount, "_s + storedDate(u"BillDate"_s)
                             + u", Year FROM IndoorBill WHERE PatientCode = ?"
                               " ORDER BY VAL(BillNo)"_s,
                         {patientCode});
    while (query.next())
        rows.append(
            {db::text(query, 0), storedMoney(query, 1), db::text(query, 2), db::text(query, 3)});
    return rows;
}

QList<AccountRows::Equipment> equipment(const QSqlDatabase &db, const QString &patientCode)
{
    QList<AccountRows::Equipment> rows;
    // Codes that differ only in letter case are one item: keep its uses together.
    auto query = db::run(db,
                         u"SELECT c.SlNo, e.Name, "_s + equipmentUseColumns(u"c"_s, u"e"_s)
                             + u" FROM EquipmentCharges c LEFT JOIN Equipment e"
                               " ON UPPER(e.Code) = UPPER(c.EquipmentCode) WHERE c.PatientCode = ?"
                               " ORDER BY UPPER(c.EquipmentCode), c.SlNo"_s,
                         {patientCode});
    while (query.next()) {
        rows.append({equipmentUseOf(query, 2, db::integer(query, 0)),
                     equipmentTermsOf(query, 14),
                     db::text(query, 1)});
    }
    return rows;
}

QList<AccountRows::Refund>
refunds(const QSqlDatabase &db, const QString &patientCode, const AccountOptions &options)
{
    QString sql = u"SELECT Code, Amount, "_s + storedDate(u"Date"_s)
                  + u", Year FROM IndoorRefund WHERE PatientCode = ?"_s;
    QVariantList values{patientCode};
    if (options.refundsBefore) {
        sql += u" AND (COALESCE(Year, '') < ? OR (COALESCE(Year, '') = ? AND VAL(Code) < ?))"_s;
        values << options.refundsBefore->year << options.refundsBefore->year
               << options.refundsBefore->number;
    }
    if (options.refundsNumberedBelow) {
        sql += u" AND VAL(Code) < ?"_s;
        values << *options.refundsNumberedBelow;
    }
    if (!options.refundsOfYear.isEmpty()) {
        sql += u" AND Year = ?"_s;
        values << options.refundsOfYear;
    }
    QList<AccountRows::Refund> rows;
    auto query = db::run(db, sql + u" ORDER BY VAL(Code)"_s, values);
    while (query.next())
        rows.append(
            {db::text(query, 0), storedMoney(query, 1), db::text(query, 2), db::text(query, 3)});
    return rows;
}

QList<AccountRows::Receipt>
receipts(const QSqlDatabase &db, const QString &patientCode, const AccountOptions &options)
{
    QString sql = u"SELECT ReceiptNo, ReceiptAmount, DiscountAmount, "_s
                  + storedDate(u"ReceiptDate"_s)
                  + u", Year FROM IndoorReceipt WHERE PatientCode = ?"_s;
    QVariantList values{patientCode};
    if (options.leaveOutReceipt) {
        sql += u" AND NOT (VAL(ReceiptNo) = ? AND COALESCE(Year, '') = ?)"_s;
        values << options.leaveOutReceipt->number << options.leaveOutReceipt->year;
    }
    if (options.receiptsNumberedBelow) {
        sql += u" AND VAL(ReceiptNo) < ?"_s;
        values << *options.receiptsNumberedBelow;
    }
    QList<AccountRows::Receipt> rows;
    auto query = db::run(db, sql + u" ORDER BY VAL(ReceiptNo)"_s, values);
    while (query.next())
        rows.append({db::text(query, 0),
                     moneyOrZero(query, 1),
                     moneyOrZero(query, 2),
                     db::text(query, 3),
                     db::text(query, 4)});
    return rows;
}

} // namespace

std::optional<PatientAccount> patientAccount(const QSqlDatabase &db,
                                             const QString &patientCode,
                                             const AccountOptions &options,
                                             const QDate &workingDate,
                                             const QDateTime &now,
                                             QString *problem)
{
    if (options.recomputeOpenStayAt)
        updateRoomCharge(
            db, patientCode, false, *options.recomputeOpenStayAt, globals().gintCoCode);
    AccountRows rows;
    rows.bills = bills(db, patientCode);
    rows.equipment = equipment(db, patientCode);
    rows.stay =
        options.openStayChargedAt
            ? roomChargeTotalsAt(db, patientCode, *options.openStayChargedAt, globals().gintCoCode)
            : roomChargeTotals(db, patientCode);
    rows.refunds = refunds(db, patientCode, options);
    rows.receipts = receipts(db, patientCode, options);
    if (!rows.equipment.isEmpty())
        rows.runningEnd = equipmentOutMoment(db, patientCode, workingDate, now);
    return computeAccount(rows, options, problem);
}

std::optional<PatientAccount>
getPatientBillAmount(const QSqlDatabase &db, const QString &patientCode, QString *problem)
{
    AccountOptions options;
    options.equipmentUpTo = clock::today();
    return patientAccount(db, patientCode, options, globals().gdtmToday, clock::now(), problem);
}

std::optional<Money> dblGetBalanceAmountAfterDischarge(const QSqlDatabase &db,
                                                       const QString &patientCode,
                                                       QString *problem)
{
    if (patientCode.trimmed().isEmpty())
        return Money();
    AccountOptions options;
    options.equipmentUpToOwnEnd = true;
    const auto account =
        patientAccount(db, patientCode, options, globals().gdtmToday, clock::now(), problem);
    if (!account)
        return std::nullopt;
    return account->balance();
}

QString getAdmissionDischargeDate(const QSqlDatabase &db,
                                  const QString &patientCode,
                                  const QDate &workingDate)
{
    auto row = db::run(db,
                       u"SELECT DateAdmDate, DateAdmMonth, DateAdmYear, DateDiscDate,"
                       " DateDiscMonth, DateDiscYear FROM Indoor WHERE Code = ?"_s,
                       {patientCode});
    if (!row.next())
        return {};
    return admissionDischargeText(db::text(row, 0),
                                  db::text(row, 1),
                                  db::text(row, 2),
                                  db::text(row, 3),
                                  db::text(row, 4),
                                  db::text(row, 5),
                                  workingDate);
}

} // namespace core
