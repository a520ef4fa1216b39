/*
 * Reads the results of one kind over a patient's visits in one query. The visit code is first
 * turned into the code of the patient's first visit, which the visits share, and the query then
 * joins those visits to their results.
 */
#include "result_store.h"

#include <core/clinical/patient_visits.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

QList<RecordedResult>
patientResults(const QSqlDatabase &db, const QString &visitCode, ResultKind kind)
{
    // A missing first visit and a blank one end alike in an empty list, before any result is
    // queried.
    const QString first = core::firstVisitOf(db, visitCode).value_or(QString());
    if (first.trimmed().isEmpty())
        return {};
    const bool checkups = kind == ResultKind::Checkups;
    // Both queries select code, name, day, month, year and result in this order, which the reading
    // loop relies on by position. The left join keeps results whose code has no master row.
    const QString sql =
        checkups ? u"SELECT r.DailyCheckUpCode, m.ShortName, r.DateDay, r.DateMonth, r.DateYear,"
                   u" r.Result FROM OutDoorProc v JOIN presDailyCheckup r"
                   u" ON r.PatientCode = v.PatientCode"
                   u" LEFT JOIN DailyCheckup m ON m.Code = r.DailyCheckUpCode"_s
                 : u"SELECT r.TestCode, m.Name, r.DateDay, r.DateMonth, r.DateYear, r.Result"
                   u" FROM OutDoorProc v JOIN presTest r ON r.PatientCode = v.PatientCode"
                   u" LEFT JOIN Investigation m ON m.Code = r.TestCode"_s;
    // The date parts are joined and compared as text, so 2001, 02, 03 sorts as 20010203. DESC
    // applies to the result date alone; the visits stay ascending.
    auto rows = db::run(db,
                        sql
                            + u" WHERE v.OldPatientCode = ?"
                              u" ORDER BY v.Year || v.Month || v.Day, v.PatientCode,"
                              u" r.DateYear || r.DateMonth || r.DateDay DESC, r.SlNo"_s,
                        {first});
    QList<RecordedResult> results;
    while (rows.next()) {
        results.append({db::text(rows, 0),
                        db::text(rows, 1),
                        db::text(rows, 2) + u'/' + db::text(rows, 3) + u'/' + db::text(rows, 4),
                        db::text(rows, 5)});
    }
    return results;
}

} // namespace views
