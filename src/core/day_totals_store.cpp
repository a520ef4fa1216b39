/*
 * Adds up the money of one day in two ways. Outdoor and lab figures join visit headers to their
 * charge lines, group them by type code and sort the sums into three totals; the other figures add
 * one amount column of a single table through dayTotal. Both ways join the stored year, month and
 * day as text and compare the result with dayKey. calculateDayTotals gathers the figures into one
 * result.
 */
#include "day_totals_store.h"

#include "date_parts.h"
#include "money_sql.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

struct OutdoorTotals
{
    Money drVisit;
    Money procedure;
    Money investigation;
};

// The charge lines of the day's visits of the current year, summed by line type. `header` and
// `lines` are the outdoor tables or their lab twins.
OutdoorTotals outdoorTotals(const QSqlDatabase &db,
                            const QString &header,
                            const QString &lines,
                            const QDate &day,
                            const QString &currentYear)
{
    // A line belongs to a header only when SnoYear and FYear both agree. For 5 March 2024 the
    // joined date must read 20240305; a month stored as 3 would give 2024305 and no match.
    auto query = db::run(db,
                         u"SELECT b.TypeCode, "_s + moneySum(u"b.ProcFees"_s) + u" FROM "_s + header
                             + u" h JOIN "_s + lines
                             + u" b ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"
                               " WHERE h.Year || h.Month || h.Day = ? AND h.FYear = ?"
                               " GROUP BY b.TypeCode"_s,
                         {dayKey(day), currentYear});
    OutdoorTotals totals;
    while (query.next()) {
        const QVariant type = query.value(0);
        // toInt would turn a null into 0, so a missing type is passed on as nullopt to keep it
        // apart from type code 0.
        const std::optional<int> typeCode =
            type.isNull() ? std::nullopt : std::optional(type.toInt());
        const Money amount = summedMoney(query, 1);
        // Adding, not assigning, keeps the totals right when several type codes fall under one of
        // them.
        switch (outdoorTotalOf(typeCode)) {
        case OutdoorTotal::DrVisit:
            totals.drVisit += amount;
            break;
        case OutdoorTotal::Procedure:
            totals.procedure += amount;
            break;
        case OutdoorTotal::Investigation:
            totals.investigation += amount;
            break;
        case OutdoorTotal::None:
            break;
        }
    }
    return totals;
}

// The sum of `amount` over the rows of `table` dated `day` by the three date columns; only
// amounts above 0 when `positiveOnly`.
Money dayTotal(const QSqlDatabase &db,
               const QDate &day,
               const QString &table,
               const QString &dateExpression,
               const QString &amount,
               bool positiveOnly)
{
    // Table, date and amount go into the statement as text, since SQL can bind values but not
    // names. Callers must pass fixed names, as those below do; only the day is bound.
    QString sql = u"SELECT "_s + moneySum(amount) + u" FROM "_s + table + u" WHERE "_s
                  + dateExpression + u" = ?"_s;
    // Tests each row, not the sum: amounts of 500 and -200 give 500 with the test and 300 without
    // it.
    if (positiveOnly)
        sql += u" AND "_s + amount + u" > 0"_s;
    auto query = db::run(db, sql, {dayKey(day)});
    return query.next() ? summedMoney(query, 0) : Money();
}

} // namespace

// Runs the whole grouped query and keeps one of its three totals, as do the two functions after
// it.
Money calculateTodayDrVisitColl(const QSqlDatabase &db,
                                const QDate &day,
                                const QString &currentYear)
{
    return outdoorTotals(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, day, currentYear).drVisit;
}

Money calculateTodayProcedureColl(const QSqlDatabase &db,
                                  const QDate &day,
                                  const QString &currentYear)
{
    return outdoorTotals(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, day, currentYear).procedure;
}

Money calculateTodayInvestigationColl(const QSqlDatabase &db,
                                      const QDate &day,
                                      const QString &currentYear)
{
    return outdoorTotals(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, day, currentYear)
        .investigation;
}

Money calculateTodayLabColl(const QSqlDatabase &db, const QDate &day, const QString &currentYear)
{
    // The lab lines are sorted by type in the same way, but only the investigation part is kept.
    return outdoorTotals(db,
                         u"OutDoorProcInvestigationOnly"_s,
                         u"OutDoorProcBillInvestigationOnly"_s,
                         day,
                         currentYear)
        .investigation;
}

// Takes no current year: receipts are picked by date alone, unlike the outdoor charges.
Money calculateTodayIndoorColl(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(db,
                    day,
                    u"IndoorReceipt"_s,
                    u"ReceiptDateYear || ReceiptDateMonth || ReceiptDateDay"_s,
                    u"ReceiptAmount"_s,
                    true);
}

Money calculateTodayOutdoorRefund(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(
        db, day, u"OutDoorRefund"_s, u"DateYear || DateMonth || DateDay"_s, u"Amount"_s, true);
}

// Passes false, so negative amounts lower this total, while the other sums made through dayTotal
// skip them.
Money calculateTodayIndoorRefund(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(
        db, day, u"IndoorRefund"_s, u"DateYear || DateMonth || DateDay"_s, u"Amount"_s, false);
}

Money calculateTodayExpense(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(db, day, u"Expense"_s, u"Year || Month || Day"_s, u"Amount"_s, true);
}

Money calculateTodayOtherIncome(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(db, day, u"Income"_s, u"Year || Month || Day"_s, u"Amount"_s, true);
}

Money calculateTodayMedicine(const QSqlDatabase &db, const QDate &day)
{
    return dayTotal(db, day, u"MedicineDueReceipt"_s, u"Year || Month || Day"_s, u"Amount"_s, true);
}

DayTotals calculateDayTotals(const QSqlDatabase &db, const QDate &day, const QString &currentYear)
{
    // One query fills three fields here, where the three single functions would run it three
    // times.
    const OutdoorTotals outdoor =
        outdoorTotals(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, day, currentYear);
    DayTotals totals;
    totals.drVisit = outdoor.drVisit;
    totals.procedure = outdoor.procedure;
    totals.investigation = outdoor.investigation;
    totals.indoor = calculateTodayIndoorColl(db, day);
    totals.otherIncome = calculateTodayOtherIncome(db, day);
    totals.medicine = calculateTodayMedicine(db, day);
    totals.expense = calculateTodayExpense(db, day);
    totals.outdoorRefund = calculateTodayOutdoorRefund(db, day);
    totals.indoorRefund = calculateTodayIndoorRefund(db, day);
    totals.lab = calculateTodayLabColl(db, day, currentYear);
    return totals;
}

} // namespace core
