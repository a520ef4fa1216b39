/*
 * Lists doctors' incentive rows for a date or serial range and writes corrected amounts back under
 * an optimistic check. Each listed row carries its stored amount, serial number and year, and a
 * change brings these three back so the update can tell whether the row is still as it was listed.
 * One refused change leaves the whole batch unwritten.
 */
#include "incentive_store.h"

#include <core/text/date_parts.h>
#include <core/text/money.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

QList<IncentiveRow> incentiveRows(const QSqlDatabase &db, const core::IncentiveRange &range)
{
    QString where;
    QVariantList values;
    // The date range wins when both flags are set. Year, month and day are joined as text, so
    // 05/03/2024 compares as 20240305 and text order is date order; both ends are included.
    if (range.byDate) {
        where = u"c.DateYear || c.DateMonth || c.DateDay BETWEEN ? AND ?"_s;
        values = {core::dayKey(range.fromDate), core::dayKey(range.toDate)};
    } else if (range.bySerial) {
        where = u"c.SLNo BETWEEN ? AND ?"_s;
        values = {range.fromSlNo, range.toSlNo};
    } else {
        // With neither range chosen the list is empty, not the whole table.
        return {};
    }
    // Left joins keep an incentive row whose doctor or stay is gone; its name is then empty.
    auto query = db::run(db,
                         u"SELECT c.SLNo, c.DateDay, c.DateMonth, c.DateYear, c.IPDNo, d.Name,"
                         " i.Name, c.BillAmount, c.PAmount, c.CAmount, c.Year FROM IndoorComm c"
                         " LEFT JOIN Doctor d ON d.Code = c.DoctorCode"
                         " LEFT JOIN Indoor i ON i.Code = c.PatientCode WHERE "_s
                             + where + u" ORDER BY c.SLNo"_s,
                         values);
    QList<IncentiveRow> rows;
    while (query.next()) {
        IncentiveRow row;
        row.slNo = db::integer(query, 0);
        row.date = db::text(query, 1) + u'/' + db::text(query, 2) + u'/' + db::text(query, 3);
        row.ipdNo = db::text(query, 4);
        row.doctorName = db::text(query, 5);
        row.patientName = db::text(query, 6);
        row.collection = core::moneyOrZero(query, 7);
        row.perPercent = core::moneyOrZero(query, 8);
        // Kept raw, unlike the two amounts above, because saveIncentives must tell Null from zero.
        row.actual = query.value(9);
        row.year = db::text(query, 10);
        rows.append(row);
    }
    return rows;
}

QList<qint64> saveIncentives(const QSqlDatabase &db, const QList<IncentiveChange> &changes)
{
    db::Transaction transaction(db);
    QList<qint64> refused;
    for (const auto &change : changes) {
        QString sql = u"UPDATE IndoorComm SET CAmount = ? WHERE SLNo = ? AND Year = ? AND "_s;
        QVariantList values{core::moneyValue(change.amount), change.slNo, change.year};
        // In SQL a comparison with NULL is never true, so a row listed without an amount needs its
        // own test.
        if (change.loaded.isNull()) {
            sql += u"CAmount IS NULL"_s;
        } else {
            sql += core::moneyUnits(u"CAmount"_s) + u" = ?"_s;
            values << core::storedAmount(change.loaded).units();
        }
        // No row matched: it is gone or its amount has changed. The loop goes on, so the caller
        // gets every refused number at once.
        if (db::run(db, sql, values).numRowsAffected() == 0)
            refused.append(change.slNo);
    }
    if (refused.isEmpty())
        transaction.commit();
    return refused;
}

} // namespace indoor
