/*
 * Reads a patient's stay rows for editing and writes corrected ones back. The values read travel
 * with each change, and the update matches a row only while it still holds them, so a correction
 * made elsewhere in between is not overwritten.
 */
#include "stay_charges_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

QList<StayCharge> stayCharges(const QSqlDatabase &db, const QString &patientCode)
{
    QList<StayCharge> rows;
    auto query = db::run(
        db,
        u"SELECT rc.SlNo, rc.RoomCode, b.ShortName,"
        u" COALESCE(rc.DateOutDate, '') || COALESCE(rc.DateOutMonth, '')"
        u" || COALESCE(rc.DateOutYear, ''),"
        u" COALESCE(rc.CalculatedDays, 0), COALESCE(rc.RoomRate, 0), COALESCE(rc.RoomAmount, 0)"
        u" FROM RoomCharges rc LEFT JOIN Bed b ON b.Code = rc.RoomCode"
        u" WHERE rc.PatientCode = ? ORDER BY rc.SlNo"_s,
        {patientCode});
    while (query.next()) {
        StayCharge row;
        row.slNo = int(db::integer(query, 0));
        row.bedCode = db::text(query, 1);
        row.bedName = db::text(query, 2);
        // An open row has blank out-date texts; a closed one holds "DDMMYYYY".
        row.staying = db::text(query, 3).trimmed().size() < 7;
        row.days = db::number(query, 4);
        row.rate = core::moneyOrZero(query, 5);
        row.amount = core::moneyOrZero(query, 6);
        rows.append(row);
    }
    return rows;
}

bool saveStayCharges(const QSqlDatabase &db,
                     const QString &patientCode,
                     const QList<StayChargeChange> &changes)
{
    db::Transaction transaction(db);
    for (const auto &change : changes) {
        // Null days, rate and amount are read as 0, and the update compares them through the same
        // COALESCE; the two must stay alike, or a row holding a null could not be saved.
        const auto update =
            db::run(db,
                    u"UPDATE RoomCharges SET CalculatedDays = ?, RoomRate = ?, RoomAmount = ?"
                    u" WHERE PatientCode = ? AND SlNo = ? AND COALESCE(CalculatedDays, 0) = ?"
                    u" AND "_s
                        + core::moneyUnits(u"COALESCE(RoomRate, 0)"_s) + u" = ? AND "_s
                        + core::moneyUnits(u"COALESCE(RoomAmount, 0)"_s) + u" = ?"_s,
                    {change.days,
                     core::moneyValue(change.rate),
                     core::moneyValue(change.amount),
                     patientCode,
                     change.read.slNo,
                     change.read.days,
                     change.read.rate.units(),
                     change.read.amount.units()});
        // A row read as 3 days and meanwhile set to 4 matches nothing, so 0 rows are affected; the
        // return before the commit drops the updates already made for earlier rows. An empty list
        // of changes goes straight to the commit and gives true.
        if (update.numRowsAffected() != 1)
            return false;
    }
    transaction.commit();
    return true;
}

} // namespace indoor
