/*
 * Builds the SQL for the refunds of three sides from one pattern. The names and joins in which the
 * sides differ come from tableOf, and the statements are put together around the aliases r for the
 * refund, p for the patient and b for the bed. A finished statement for a range of dates comes
 * from refundsOfPeriodQuery, whereas refundRows returns just the parts, which usersWithRowsQuery
 * completes with the users and the day.
 */
#include "refund_store.h"

#include <platform/db/schema.h>
#include <reports/engine/definition.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

const DateColumns refundDate{u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s};

// Where a side keeps its refunds.
struct RefundTable
{
    QString table;
    QString number;     // the refund's number within its financial year
    QString year;       // its financial year, which orders refunds of one number
    QString userNumber; // the number the user-wise detail shows
    QString joins;      // the patient (alias p) and the bed (alias b)
};

RefundTable tableOf(RefundBook::Side side)
{
    switch (side) {
    case RefundBook::Side::Outdoor:
        return {u"OutDoorRefund"_s,
                u"SlNo"_s,
                u"FYear"_s,
                u"OPDNo"_s,
                u" LEFT JOIN OutDoor p ON p.PatientCode = r.PatientCode"_s};
    case RefundBook::Side::Lab:
        // One visit number can occur in several years, so the subquery takes the latest visit not
        // after the refund: with a number 12 in May 2019 and in May 2020, a refund of April 2020
        // goes to the 2019 visit. The dates compare as joined text, which needs months and days
        // stored with two digits. Without a match the refund stays, with a blank name.
        return {u"OutDoorInvestigationOnlyRefund"_s,
                u"SlNo"_s,
                u"FYear"_s,
                u"OPDNo"_s,
                u" LEFT JOIN OutDoorInvestigationOnly p ON p.PatientCode ="
                " (SELECT l.PatientCode FROM OutDoorInvestigationOnly l WHERE l.SnoYear = r.OPDNo"
                " AND l.Year||l.Month||l.Day <= %1"
                " ORDER BY l.Year||l.Month||l.Day DESC, l.FYear DESC LIMIT 1)"_s.arg(
                    refundDate.key(u"r"_s))};
    case RefundBook::Side::Indoor:
        break;
    }
    return {u"IndoorRefund"_s,
            u"Code"_s,
            u"Year"_s,
            u"Code"_s,
            u" LEFT JOIN Indoor p ON p.Code = r.PatientCode LEFT JOIN Bed b ON b.Code = p.Bed"_s};
}

// In SQL, NULL joined to text gives NULL, so without COALESCE a missing salutation would blank the
// name as well.
const QString refundPatient = u"COALESCE(p.Salutation, '')||' '||COALESCE(p.Name, '') AS Patient"_s;

} // namespace

RefundBook indoorRefunds()
{
    // The bed flag suits this side alone: no other joins in tableOf bring in the alias b.
    return {RefundBook::Side::Indoor, true, false};
}

RefundBook outdoorRefunds()
{
    return {RefundBook::Side::Outdoor, false, true};
}

RefundBook labRefunds()
{
    return {RefundBook::Side::Lab, false, false};
}

FeederQuery refundsOfPeriodQuery(const RefundBook &book, const CollectionPeriod &period)
{
    const RefundTable refunds = tableOf(book.side);
    QString fields = u"VAL(r.%1) AS Number, %2 AS DayKey, %3 AS DateText, r.Amount,"
                     " u.UserName AS UserLogin, "_s.arg(
                         refunds.number, refundDate.key(u"r"_s), refundDate.text(u"r"_s))
                     + refundPatient;
    if (book.bed)
        fields += u", b.Name AS BedName"_s;
    if (book.uhid)
        fields += u", COALESCE(VAL(p.SnoYear), 0) AS Uhid"_s;
    // Sorting by number before year lists number 7 of both years, the earlier first, and then
    // number 8. The users are left-joined so that a refund whose user is not found is still
    // listed.
    const QString sql =
        u"SELECT %1 FROM %2 r LEFT JOIN %3 u ON u.Code = r.UserCode%4"
        " WHERE %5 BETWEEN ? AND ? ORDER BY VAL(r.%6), r.%7"_s.arg(fields,
                                                                   refunds.table,
                                                                   platform::db::quoted(u"User"_s),
                                                                   refunds.joins,
                                                                   refundDate.key(u"r"_s),
                                                                   refunds.number,
                                                                   refunds.year);
    return FeederQuery{sql, periodValues(period)};
}

DayRows refundRows(const RefundBook &book)
{
    const RefundTable refunds = tableOf(book.side);
    QString fields = u"VAL(r.%1) AS Number, r.Amount, "_s.arg(refunds.userNumber) + refundPatient;
    if (book.bed)
        fields += u", b.Name AS BedName"_s;
    // The rows sort by the refund's own number even where another is shown: outdoor and lab print
    // OPDNo but follow SlNo.
    return {refunds.table,
            refundDate,
            fields,
            refunds.joins,
            u"VAL(r.%1), r.%2"_s.arg(refunds.number, refunds.year)};
}

} // namespace reports::collections
