/*
 * Reads the waiting list from the database: the consultants to choose from, and the lines still
 * waiting for the chosen one on a given day. Each function runs one query and copies its rows in
 * the order the SQL gives them.
 */
#include "waiting_store.h"

#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

QList<kit::DataCombo::Row> consultants(const QSqlDatabase &db)
{
    QList<kit::DataCombo::Row> rows;
    auto query =
        db::run(db, u"SELECT Code, Name FROM Doctor WHERE Consultant = 1 ORDER BY Name, Code"_s);
    while (query.next())
        rows.append({db::text(query, 0), db::text(query, 1)});
    return rows;
}

QList<WaitingLine> waitingLines(const QSqlDatabase &db,
                                const QString &doctorCode,
                                const QDate &day,
                                const QString &currentYear)
{
    // The day's bill headers lead (the date's index), their lines follow by the visit's code.
    auto query =
        db::run(db,
                u"SELECT o.Name, b.SnoYear, b.fYear, b.PatientCode FROM OutDoorProc h"
                u" JOIN OutDoorProcBill b ON b.PatientCode = h.PatientCode"
                u" LEFT JOIN OutDoor o ON o.PatientCode = b.PatientCode"
                u" WHERE h.Year || h.Month || h.Day = ? AND VAL(h.fYear) = ?"
                u" AND b.ProcCode = ? AND b.TypeCode = 3 AND COALESCE(b.ShowedToDoctor, 0) = 0"
                u" ORDER BY VAL(b.SnoYear), b.PatientCode, b.SlNo"_s,
                {core::dayKey(day), core::Val(currentYear), doctorCode});
    QList<WaitingLine> lines;
    while (query.next()) {
        // The LEFT JOIN keeps a line whose visit has no OutDoor row; the NULL name it then brings
        // is listed as a single space.
        const QString name = query.value(0).isNull() ? u" "_s : db::text(query, 0);
        // The year listed is the line's own, though the query filters on the header's. When the
        // line has none, the day supplies it: 15 June 2026 gives 2026.
        const QString year = db::text(query, 2);
        lines.append({name,
                      db::text(query, 1),
                      year.isEmpty() ? day.toString(u"yyyy"_s) : year,
                      db::text(query, 3)});
    }
    return lines;
}

} // namespace views
