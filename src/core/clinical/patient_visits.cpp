/*
 * Finds a patient's visits and advice through the first visit's code stored in OutDoorProc.
 * patientVisitsNewestFirst asks firstVisitOf for that code and then selects the rows sharing it,
 * while visitAdviceCodes takes the same step inside a join.
 */
#include "patient_visits.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

std::optional<QString> firstVisitOf(const QSqlDatabase &db, const QString &visitCode)
{
    const auto code = db::scalar(
        db, u"SELECT OldPatientCode FROM OutDoorProc WHERE PatientCode = ?"_s, {visitCode});
    if (!code)
        return std::nullopt;
    return code->toString();
}

QStringList visitAdviceCodes(const QSqlDatabase &db, const QString &visitCode)
{
    // The inner join gives no rows both for an unknown visit and for a first visit without advice,
    // so callers cannot tell the two apart.
    auto rows = db::run(db,
                        u"SELECT a.AdviceCode FROM OutDoorProc v"
                        u" JOIN presAdvice a ON a.PatientCode = v.OldPatientCode"
                        u" WHERE v.PatientCode = ? ORDER BY a.SlNo"_s,
                        {visitCode});
    QStringList codes;
    while (rows.next())
        codes << db::text(rows, 0);
    return codes;
}

QList<PatientVisit> patientVisitsNewestFirst(const QSqlDatabase &db, const QString &visitCode)
{
    QList<PatientVisit> visits;
    const auto first = firstVisitOf(db, visitCode);
    // Without a first visit's code there is nothing to match on, so the list stays empty.
    if (!first)
        return visits;
    // The stored parts are "YYYY", "MM" and "DD": their joint text orders as the date does.
    auto rows = db::run(db,
                        u"SELECT PatientCode, Day, Month, Year FROM OutDoorProc"
                        u" WHERE OldPatientCode = ? ORDER BY Year || Month || Day DESC"_s,
                        {*first});
    while (rows.next())
        visits.append({db::text(rows, 0), db::text(rows, 1), db::text(rows, 2), db::text(rows, 3)});
    return visits;
}

} // namespace core
