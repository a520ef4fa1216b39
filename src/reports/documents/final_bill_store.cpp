/*
 * Gathers one indoor stay from the database into a FinalBillData, the value the final bills print
 * from. readFinalBill looks up the admission first and gives nothing without it; the other parts
 * are then read one by one under the patient code, so a stay without bills or receipts just has
 * empty lists. Bills, stay rows and receipts come from their tables, while the equipment rents and
 * the room, nursing and doctor sums come from the core calculators.
 */
#include "final_bill_store.h"

#include "document_text.h"
#include "indoor_store.h"

#include <core/calc/equipment_store.h>
#include <core/calc/room_charge_store.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

// The number and the financial year together pick the bill, since its number alone could also
// match a bill of another year.
QList<StayBillLine>
readFinalBillLines(const QSqlDatabase &conn, const QString &billNo, const QString &year)
{
    auto query = db::run(conn,
                         u"SELECT TypeCode, Description, Rate, Qty, Amount FROM IndoorBillDetail"
                         " WHERE BillNo = ? AND Year = ? ORDER BY SlNo"_s,
                         {billNo, year});
    QList<StayBillLine> lines;
    while (query.next()) {
        // The braces fill StayBillLine by position: the SELECT's columns, the indexes and the
        // struct's fields must change together.
        lines.append({storedType(query, 0),
                      db::text(query, 1),
                      core::moneyOrZero(query, 2),
                      db::number(query, 3),
                      core::moneyOrZero(query, 4)});
    }
    return lines;
}

// Runs one query for the bills and one more per bill for its lines. VAL sorts the numbers as
// numbers, so 10 follows 9 instead of preceding it. The first bill in this order is the one the
// statement's header names.
QList<StayBill> readBills(const QSqlDatabase &conn, const QString &patientCode)
{
    auto query = db::run(conn,
                         u"SELECT BillNo, BillDateDay, BillDateMonth, BillDateYear, Year,"
                         " DiscountAmount FROM IndoorBill WHERE PatientCode = ?"
                         " ORDER BY Year, VAL(BillNo)"_s,
                         {patientCode});
    QList<StayBill> bills;
    while (query.next()) {
        const QString billNo = db::text(query, 0);
        // Two different years are in play: column 3, from the bill's date, is kept in
        // StayBill::year, while column 4, the financial year, only serves as the key for the
        // lines.
        bills.append({billNo,
                      db::text(query, 1),
                      db::text(query, 2),
                      db::text(query, 3),
                      readFinalBillLines(conn, billNo, db::text(query, 4)),
                      core::moneyOrZero(query, 5)});
    }
    return bills;
}

// Each use's rent; the first use of an item adds the item's first-time extra.
QList<EquipmentUseRent> readEquipment(const QSqlDatabase &conn,
                                      const QString &patientCode,
                                      const QDate &discharge,
                                      const QDate &workingDate)
{
    // The left join keeps a use whose item is no longer in Equipment. The order by code and then
    // SlNo brings the uses of an item together, which the first-use test below relies on.
    auto query = db::run(conn,
                         u"SELECT c.EquipmentCode, c.SlNo, c.Rate, e.Name FROM EquipmentCharges c"
                         " LEFT JOIN Equipment e ON UPPER(e.Code) = UPPER(c.EquipmentCode)"
                         " WHERE c.PatientCode = ? ORDER BY c.EquipmentCode, c.SlNo"_s,
                         {patientCode});
    QList<EquipmentUseRent> uses;
    QString previous;
    bool first = true;
    while (query.next()) {
        const QString code = db::text(query, 0);
        // Rows coded E1, e1, E2 in that order give true, false, true. The `first` flag is needed
        // because `previous` starts empty: a first row with an empty code would otherwise count as
        // a repeat.
        const bool firstUse = first || code.compare(previous, Qt::CaseInsensitive) != 0;
        // Patient code and SlNo name the use here. When no rent comes back, the use is still
        // listed, with a rent of zero.
        const auto rent = core::calculateEquipmentRent(conn,
                                                       patientCode,
                                                       discharge,
                                                       db::integer(query, 1),
                                                       firstUse,
                                                       workingDate,
                                                       platform::clock::now());
        uses.append(
            {db::text(query, 3), core::moneyOrZero(query, 2), rent ? rent->amount : core::Money()});
        previous = code;
        first = false;
    }
    return uses;
}

// Rates fall back to zero, but the three amounts stay optional, so that an open row can be told
// from one charged at nothing. A row whose bed is missing from Bed is kept by the left join.
QList<StayRow> readStays(const QSqlDatabase &conn, const QString &patientCode)
{
    auto query =
        db::run(conn,
                u"SELECT b.Name, r.RoomRate, r.NursingRate, r.DoctorRate, r.CalculatedDays,"
                " r.RoomAmount, r.NursingAmount, r.DoctorAmount FROM RoomCharges r"
                " LEFT JOIN Bed b ON b.Code = r.RoomCode WHERE r.PatientCode = ?"
                " ORDER BY r.SlNo"_s,
                {patientCode});
    QList<StayRow> stays;
    while (query.next()) {
        stays.append({db::text(query, 0),
                      core::moneyOrZero(query, 1),
                      core::moneyOrZero(query, 2),
                      core::moneyOrZero(query, 3),
                      db::number(query, 4),
                      core::storedMoney(query, 5),
                      core::storedMoney(query, 6),
                      core::storedMoney(query, 7)});
    }
    return stays;
}

// Payment and discount are both kept optional, as one receipt row may hold either or both. The
// printing side tests each on its own.
QList<StayReceipt> readReceipts(const QSqlDatabase &conn, const QString &patientCode)
{
    auto query = db::run(conn,
                         u"SELECT ReceiptNo, ReceiptDateDay, ReceiptDateMonth, ReceiptDateYear,"
                         " ReceiptAmount, DiscountAmount FROM IndoorReceipt WHERE PatientCode = ?"
                         " ORDER BY VAL(ReceiptNo)"_s,
                         {patientCode});
    QList<StayReceipt> receipts;
    while (query.next()) {
        receipts.append(
            {db::text(query, 0),
             doc::joinedDate(db::text(query, 1), db::text(query, 2), db::text(query, 3)),
             core::storedMoney(query, 4),
             core::storedMoney(query, 5)});
    }
    return receipts;
}

} // namespace

// `discharge` goes to the equipment rents alone; `workingDate` goes there too and is also kept for
// printing.
std::optional<FinalBillData> readFinalBill(const QSqlDatabase &conn,
                                           const QString &patientCode,
                                           const QDate &discharge,
                                           const QDate &workingDate)
{
    std::optional<Admission> admission = readAdmission(conn, patientCode);
    if (!admission)
        return std::nullopt;
    FinalBillData data;
    data.admission = *admission;
    data.workingDate = workingDate;
    // Without a row the number stays empty, and the itemised bill then leaves out its top line
    // with number and date.
    auto finalBill =
        db::run(conn, u"SELECT BillNo FROM IndoorFinalBill WHERE PatientCode = ?"_s, {patientCode});
    if (finalBill.next())
        data.finalBillNo = db::text(finalBill, 0);
    data.bills = readBills(conn, patientCode);
    data.equipment = readEquipment(conn, patientCode, discharge, workingDate);
    data.stays = readStays(conn, patientCode);
    // These sums are kept beside the rows in `stays`: the itemised bill lists a section's rows
    // only when its sum here is above zero.
    data.roomRent = core::calculateRoomRent(conn, patientCode);
    data.nursing = core::calculateRoomNursingCharges(conn, patientCode);
    data.doctor = core::calculateRoomDoctorCharges(conn, patientCode);
    data.receipts = readReceipts(conn, patientCode);
    auto refunds = db::run(conn,
                           u"SELECT "_s + core::moneySum(u"Amount"_s)
                               + u" FROM IndoorRefund WHERE PatientCode = ?"_s,
                           {patientCode});
    if (refunds.next())
        data.refunds = core::summedMoney(refunds, 0);
    return data;
}

} // namespace reports
