#include "account_store.h"

#include "equipment_store.h"
#include "room_charge_store.h"

#include <core/session/globals.h>
#include <core/text/money_sql.h>
#include <platform/db/condition.h>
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

// The patients of one statement: a few hundred at most, so that their values stay well within
// what either database binds to one statement.
constexpr qsizetype patientsPerStatement = 250;

// Rows of one kind for each patient, by patient code, each patient's in the order read.
template<typename Row>
using ByPatient = QHash<QString, QList<Row>>;

db::Condition patientsIn(const db::SqlLiteral &column, const QStringList &codes)
{
    return db::isOneOf(column, QVariantList(codes.cbegin(), codes.cend()));
}

ByPatient<AccountRows::Bill> bills(const QSqlDatabase &db, const QStringList &codes)
{
    const db::Condition patients = patientsIn(u"PatientCode", codes);
    ByPatient<AccountRows::Bill> rows;
    auto query = db::run(db,
                         u"SELECT PatientCode, BillNo, GrandTotalAmount, "_s
                             + storedDate(u"BillDate"_s) + u", Year FROM IndoorBill WHERE "_s
                             + patients.sql.toString() + u" ORDER BY VAL(BillNo)"_s,
                         patients.values);
    while (query.next()) {
        rows[db::text(query, 0)].append(
            {db::text(query, 1), storedMoney(query, 2), db::text(query, 3), db::text(query, 4)});
    }
    return rows;
}

ByPatient<AccountRows::Equipment> equipment(const QSqlDatabase &db, const QStringList &codes)
{
    const db::Condition patients = patientsIn(u"c.PatientCode", codes);
    ByPatient<AccountRows::Equipment> rows;
    // Codes that differ only in letter case are one item: keep its uses together.
    auto query =
        db::run(db,
                u"SELECT c.PatientCode, c.SlNo, e.Name, "_s + equipmentUseColumns(u"c"_s, u"e"_s)
                    + u" FROM EquipmentCharges c LEFT JOIN Equipment e"
                      " ON UPPER(e.Code) = UPPER(c.EquipmentCode) WHERE "_s
                    + patients.sql.toString() + u" ORDER BY UPPER(c.EquipmentCode), c.SlNo"_s,
                patients.values);
    while (query.next()) {
        rows[db::text(query, 0)].append({equipmentUseOf(query, 3, db::integer(query, 1)),
                                         equipmentTermsOf(query, 15),
                                         db::text(query, 2)});
    }
    return rows;
}

ByPatient<AccountRows::Refund>
refunds(const QSqlDatabase &db, const QStringList &codes, const AccountOptions &options)
{
    const db::Condition patients = patientsIn(u"PatientCode", codes);
    QString sql = u"SELECT PatientCode, Code, Amount, "_s + storedDate(u"Date"_s)
                  + u", Year FROM IndoorRefund WHERE "_s + patients.sql.toString();
    QVariantList values = patients.values;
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
    ByPatient<AccountRows::Refund> rows;
    auto query = db::run(db, sql + u" ORDER BY VAL(Code)"_s, values);
    while (query.next()) {
        rows[db::text(query, 0)].append(
            {db::text(query, 1), storedMoney(query, 2), db::text(query, 3), db::text(query, 4)});
    }
    return rows;
}

ByPatient<AccountRows::Receipt>
receipts(const QSqlDatabase &db, const QStringList &codes, const AccountOptions &options)
{
    const db::Condition patients = patientsIn(u"PatientCode", codes);
    QString sql = u"SELECT PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount, "_s
                  + storedDate(u"ReceiptDate"_s) + u", Year FROM IndoorReceipt WHERE "_s
                  + patients.sql.toString();
    QVariantList values = patients.values;
    if (options.leaveOutReceipt) {
        sql += u" AND NOT (VAL(ReceiptNo) = ? AND COALESCE(Year, '') = ?)"_s;
        values << options.leaveOutReceipt->number << options.leaveOutReceipt->year;
    }
    if (options.receiptsNumberedBelow) {
        sql += u" AND VAL(ReceiptNo) < ?"_s;
        values << *options.receiptsNumberedBelow;
    }
    ByPatient<AccountRows::Receipt> rows;
    auto query = db::run(db, sql + u" ORDER BY VAL(ReceiptNo)"_s, values);
    while (query.next()) {
        rows[db::text(query, 0)].append({db::text(query, 1),
                                         moneyOrZero(query, 2),
                                         moneyOrZero(query, 3),
                                         db::text(query, 4),
                                         db::text(query, 5)});
    }
    return rows;
}

// The accounts of a few hundred patients of distinct codes: each kind of row read for all of
// them in one statement.
void addAccounts(QHash<QString, AccountOrProblem> &accounts,
                 const QSqlDatabase &db,
                 const QStringList &codes,
                 const AccountOptions &options,
                 const QDate &workingDate,
                 const QDateTime &now)
{
    if (options.recomputeOpenStayAt) {
        for (const QString &code : codes)
            updateRoomCharge(db, code, false, *options.recomputeOpenStayAt, globals().gintCoCode);
    }
    const auto billRows = bills(db, codes);
    const auto equipmentRows = equipment(db, codes);
    QHash<QString, StayTotals> stays;
    if (options.openStayChargedAt) {
        for (const QString &code : codes) {
            stays.insert(
                code,
                roomChargeTotalsAt(db, code, *options.openStayChargedAt, globals().gintCoCode));
        }
    } else {
        stays = roomChargeTotalsOf(db, codes);
    }
    const auto refundRows = refunds(db, codes, options);
    const auto receiptRows = receipts(db, codes, options);
    QStringList withEquipment;
    for (const QString &code : codes) {
        if (equipmentRows.contains(code))
            withEquipment << code;
    }
    const auto runningEnds = withEquipment.isEmpty()
                                 ? QHash<QString, RunningEnd>()
                                 : equipmentOutMoments(db, withEquipment, workingDate, now);
    for (const QString &code : codes) {
        AccountRows rows;
        rows.bills = billRows.value(code);
        rows.equipment = equipmentRows.value(code);
        rows.stay = stays.value(code);
        rows.refunds = refundRows.value(code);
        rows.receipts = receiptRows.value(code);
        rows.runningEnd = runningEnds.value(code);
        AccountOrProblem &made = accounts[code];
        made.account = computeAccount(rows, options, &made.problem);
    }
}

} // namespace

QHash<QString, AccountOrProblem> patientAccounts(const QSqlDatabase &db,
                                                 const QStringList &patientCodes,
                                                 const AccountOptions &options,
                                                 const QDate &workingDate,
                                                 const QDateTime &now)
{
    QStringList codes = patientCodes;
    codes.removeDuplicates();
    QHash<QString, AccountOrProblem> accounts;
    accounts.reserve(codes.size());
    for (qsizetype from = 0; from < codes.size(); from += patientsPerStatement)
        addAccounts(accounts, db, codes.mid(from, patientsPerStatement), options, workingDate, now);
    return accounts;
}

std::optional<PatientAccount> patientAccount(const QSqlDatabase &db,
                                             const QString &patientCode,
                                             const AccountOptions &options,
                                             const QDate &workingDate,
                                             const QDateTime &now,
                                             QString *problem)
{
    AccountOrProblem made =
        patientAccounts(db, {patientCode}, options, workingDate, now).value(patientCode);
    if (problem && !made.account)
        *problem = made.problem;
    return made.account;
}

namespace {

AccountOptions billAmountOptions()
{
    AccountOptions options;
    options.equipmentUpTo = clock::today();
    return options;
}

} // namespace

std::optional<PatientAccount>
getPatientBillAmount(const QSqlDatabase &db, const QString &patientCode, QString *problem)
{
    return patientAccount(
        db, patientCode, billAmountOptions(), globals().gdtmToday, clock::now(), problem);
}

QHash<QString, AccountOrProblem> getPatientBillAmounts(const QSqlDatabase &db,
                                                       const QStringList &patientCodes)
{
    return patientAccounts(
        db, patientCodes, billAmountOptions(), globals().gdtmToday, clock::now());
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
