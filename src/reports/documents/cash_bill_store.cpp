#include "cash_bill_store.h"

#include "indoor_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

QList<CashBillLine> readLines(const QSqlDatabase &conn,
                              const QString &table,
                              const QString &serial,
                              const QString &year)
{
    auto query = db::run(conn,
                         u"SELECT b.TypeCode, b.ProcCode, b.ProcFees,"
                         " CASE WHEN b.TypeCode IS NULL OR b.TypeCode = 1 THEN p.Name"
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

CashBillTables labBillTables()
{
    return {u"OutDoorInvestigationOnly"_s,
            u"OutDoorProcInvestigationOnly"_s,
            u"OutDoorProcBillInvestigationOnly"_s,
            {}};
}

CashBillTables dentalBillTables()
{
    return {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s, {}};
}

std::optional<CashBill> readCashBill(const QSqlDatabase &conn,
                                     const CashBillTables &tables,
                                     double serial,
                                     const QString &year)
{
    auto header =
        db::run(conn,
                u"SELECT h.SnoYear, h.Discount, v.Salutation, v.Name, v.Age,"
                " v.AgePeriod, d.Name, v.Year, v.Month, v.Day FROM %1 h"
                " LEFT JOIN %2 v ON v.SnoYear = h.SnoOldYear AND v.fYear = h.fYear"
                " LEFT JOIN Doctor d ON d.Code = v.RefDr"
                " WHERE h.fYear = ? AND VAL(h.SnoYear) = ?"_s.arg(tables.header, tables.visit),
                {year, serial});
    if (!header.next())
        return std::nullopt;
    CashBill bill;
    bill.discount = core::storedMoney(header, 1);
    bill.visit = {db::text(header, 6),
                  db::text(header, 2),
                  db::text(header, 3),
                  db::text(header, 4),
                  db::text(header, 5),
                  core::storedDate(db::text(header, 7), db::text(header, 8), db::text(header, 9))};
    bill.lines = readLines(conn, tables.lines, db::text(header, 0), year);
    if (!tables.refunds.isEmpty())
        bill.refunds = readRefunds(conn, tables.refunds, serial, year);
    return bill;
}

} // namespace reports
