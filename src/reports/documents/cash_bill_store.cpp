/*
 * Reads cash bills, with their lines, refunds and visit, from whichever set of tables the caller
 * names. A CashBillTables value from one of the small functions selects the tables and how the
 * visit is found, and readCashBill then uses the stored serial of the header it finds to fetch the
 * lines. Bills without a refund table skip that query, and a bill without its visit is still
 * returned. readVisitUnit and visitRefunds are separate lookups on the outdoor tables.
 */
#include "cash_bill_store.h"

#include "indoor_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

// ProcCode is looked up in four masters at once, because the type decides which one it belongs to;
// the CASE then keeps the name of that one. Code 5 with type 4 takes its name from Investigation,
// even if HProc also has a code 5. The serial is compared as stored, without VAL, so it must be
// the header's own text.
QList<CashBillLine> readLines(const QSqlDatabase &conn,
                              const QString &table,
                              const QString &serial,
                              const QString &year)
{
    // The table name is put into the text because a placeholder can bind only a value; it must
    // come from the fixed names in code, not from input.
    auto query = db::run(conn,
                         u"SELECT b.TypeCode, b.ProcCode, b.ProcFees,"
                         " CASE WHEN b.TypeCode IS NULL OR b.TypeCode IN (0, 1) THEN p.Name"
                         " WHEN b.TypeCode = 4 THEN i.Name WHEN b.TypeCode = 10 THEN v.Name"
                         " WHEN b.TypeCode = 3 THEN d.Name END"
                         " FROM %1 b LEFT JOIN HProc p ON p.Code = b.ProcCode"
                         " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
                         " LEFT JOIN Vaccination v ON v.Code = b.ProcCode"
                         " LEFT JOIN Doctor d ON d.Code = b.ProcCode"
                         " WHERE b.SnoYear = ? AND b.fYear = ? ORDER BY b.SlNo"_s.arg(table),
                         {serial, year});
    QList<CashBillLine> lines;
    while (query.next()) {
        lines.append({storedType(query, 0),
                      db::text(query, 1),
                      db::text(query, 3),
                      core::moneyOrZero(query, 2)});
    }
    return lines;
}

QList<core::Money>
readRefunds(const QSqlDatabase &conn, const QString &table, double serial, const QString &year)
{
    auto query = db::run(conn,
                         u"SELECT Amount FROM %1 WHERE FYear = ? AND VAL(OPDNo) = ?"
                         " ORDER BY VAL(SlNo)"_s.arg(table),
                         {year, serial});
    QList<core::Money> refunds;
    while (query.next())
        refunds.append(core::moneyOrZero(query, 0));
    return refunds;
}

} // namespace

CashBillTables outdoorBillTables()
{
    return {u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s, u"OutDoorRefund"_s};
}

// The empty last name makes readCashBill leave the refunds empty.
CashBillTables labBillTables()
{
    return {u"OutDoorInvestigationOnly"_s,
            u"OutDoorProcInvestigationOnly"_s,
            u"OutDoorProcBillInvestigationOnly"_s,
            {}};
}

CashBillTables outdoorReceiptTables()
{
    CashBillTables tables = outdoorBillTables();
    tables.visitByPatientCode = true;
    return tables;
}

// The two flags are, in order, visitByPatientCode and visitHasEmergency; a field added between
// them in the struct would shift their meaning here.
CashBillTables consultationBillTables()
{
    return {u"OutDoorC"_s, u"OutDoorProcC"_s, u"OutDoorProcBillC"_s, {}, true, true};
}

CashBillTables dentalBillTables()
{
    return {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s, {}};
}

// The header decides whether there is a bill at all. Lines and refunds are read before the visit
// is checked, so a bill whose visit is gone keeps its amounts and has visit.found false.
std::optional<CashBill> readCashBill(const QSqlDatabase &conn,
                                     const CashBillTables &tables,
                                     double serial,
                                     const QString &year)
{
    const QString visitJoin = tables.visitByPatientCode
                                  ? u"v.PatientCode = h.PatientCode"_s
                                  : u"v.SnoYear = h.SnoOldYear AND v.fYear = h.fYear"_s;
    const core::PatientColumns patientColumns = tables.visitHasEmergency
                                                    ? core::consultationPatientColumns()
                                                    : core::outdoorPatientColumns();
    // The visit's join column is selected at 12 to show whether the left join found a row. NULL
    // stands in for IsEmergency where the table lacks it, which keeps the later positions the same
    // for all kinds of bill. The patient columns (%5) come after %6, so the fixed positions 0 to
    // 12 do not depend on how many there are.
    auto header = db::run(
        conn,
        u"SELECT h.SnoYear, h.Discount, d.Name, v.Year, v.Month, v.Day, h.BillFees, v.TimeHr,"
        " v.timeMin, g.RegistrationNo, %4, h.PatientCode, %6, %5 FROM %1 h"
        " LEFT JOIN %2 v ON %3"
        " LEFT JOIN Doctor d ON d.Code = v.RefDr"
        " LEFT JOIN Registration g ON g.Code = v.RegNo"
        " WHERE h.fYear = ? AND VAL(h.SnoYear) = ?"_s.arg(
            tables.header,
            tables.visit,
            visitJoin,
            tables.visitHasEmergency ? u"v.IsEmergency"_s : u"NULL"_s,
            core::patientSelectList(patientColumns, u"v"_s, u"v"_s),
            tables.visitByPatientCode ? u"v.PatientCode"_s : u"v.SnoYear"_s),
        {year, serial});
    if (!header.next())
        return std::nullopt;
    CashBill bill;
    bill.discount = core::storedMoney(header, 1);
    bill.billFees = core::storedMoney(header, 6);
    bill.patientCode = db::text(header, 11);
    // Passes the stored SnoYear text, since readLines does not compare by number, while the
    // refunds below are matched by the numeric serial.
    bill.lines = readLines(conn, tables.lines, db::text(header, 0), year);
    if (!tables.refunds.isEmpty())
        bill.refunds = readRefunds(conn, tables.refunds, serial, year);
    // The column the visit was joined on is Null only when there is no visit row.
    if (header.value(12).isNull())
        return bill;
    CashBillVisit &visit = bill.visit;
    visit.found = true;
    visit.referredBy = db::text(header, 2);
    visit.patient = core::readPatient(header, patientColumns, u"v"_s);
    visit.year = db::text(header, 3);
    visit.month = db::text(header, 4);
    visit.day = db::text(header, 5);
    visit.date = core::storedDate(visit.year, visit.month, visit.day);
    visit.hour = numberText(header, 7);
    visit.minute = numberText(header, 8);
    visit.registrationNo = db::text(header, 9);
    visit.emergency = db::yesNo(header, 10);
    return bill;
}

// Unlike readCashBill, a missing row here is an exception, so callers must be ready to catch it.
// The category comes from the line with the lowest SlNo, whose ProcCode is looked up in
// OutDoorCategory; later lines are ignored. A visit or line whose code has no master row does not
// throw.
VisitUnit readVisitUnit(const QSqlDatabase &conn, double serial, const QString &year)
{
    auto visit = db::run(conn,
                         u"SELECT v.SnoYear, v.UnitCode, u.Name FROM OutDoor v"
                         " LEFT JOIN DrUnit u ON u.Code = v.UnitCode"
                         " WHERE v.fYear = ? AND VAL(v.SnoYear) = ?"_s,
                         {year, serial});
    if (!visit.next())
        throw std::runtime_error("the visit is not in the financial year");
    auto line = db::run(conn,
                        u"SELECT c.Name FROM OutDoorProcBill b"
                        " LEFT JOIN OutDoorCategory c ON c.Code = b.ProcCode"
                        " WHERE b.SnoYear = ? AND b.fYear = ? ORDER BY b.SlNo"_s,
                        {db::text(visit, 0), year});
    if (!line.next())
        throw std::runtime_error("the visit has no bill line");
    return {db::text(visit, 2), db::text(line, 0)};
}

QList<core::Money> visitRefunds(const QSqlDatabase &conn, const QString &patientCode)
{
    QList<core::Money> refunds;
    // A blank code stops here, as it identifies no visit and could match refunds stored with a
    // blank code.
    if (patientCode.trimmed().isEmpty())
        return refunds;
    // SlNo is ordered by its number, so 10 follows 9 instead of preceding it as text would.
    auto query = db::run(conn,
                         u"SELECT Amount FROM OutDoorRefund WHERE PatientCode = ?"
                         " ORDER BY FYear, VAL(SlNo)"_s,
                         {patientCode});
    while (query.next())
        refunds.append(core::moneyOrZero(query, 0));
    return refunds;
}

} // namespace reports
