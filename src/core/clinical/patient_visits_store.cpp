/*
 * Reads what is stored about a patient's outdoor visits, starting from the code of one visit.
 * OutDoorProc links a visit's PatientCode to the OldPatientCode it shares with the patient's other
 * visits; the advice codes and the visit list go through that link, while the particulars come
 * from OutDoor itself. Nothing here writes, and a code without a row gives an empty list or
 * nullopt.
 */
#include "patient_visits.h"

#include <core/text/date_parts.h>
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

// Advice is matched on OldPatientCode, so visits that share one get the same codes, in SlNo order.
QStringList visitAdviceCodes(const QSqlDatabase &db, const QString &visitCode)
{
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

std::optional<VisitParticulars> visitParticulars(const QSqlDatabase &db, const QString &visitCode)
{
    const PatientColumns columns = outdoorPatientColumns();
    // The seven leading columns are read by position, 0 to 6, below; a new one put in among them
    // shifts those numbers.
    auto row =
        db::run(db,
                u"SELECT o.SnoYear, o.Year, o.Month, o.Day, o.RegNo, r.RegistrationNo, r.Code, "_s
                    + patientSelectList(columns, u"o"_s)
                    + u" FROM OutDoor o LEFT JOIN Registration r ON r.Code = o.RegNo"
                      " WHERE o.PatientCode = ?"_s,
                {visitCode});
    if (!row.next())
        return std::nullopt;
    VisitParticulars visit;
    visit.patient = readPatient(row, columns);
    visit.slNo = db::text(row, 0);
    visit.date = storedDate(db::text(row, 1), db::text(row, 2), db::text(row, 3));
    visit.regNo = db::text(row, 4).trimmed();
    // Column 6 is r.Code, which is null exactly when the LEFT JOIN met no registration;
    // registrationNo then keeps its default.
    if (!row.value(6).isNull())
        visit.registrationNo = db::text(row, 5);
    return visit;
}

QList<PatientVisit> patientVisitsNewestFirst(const QSqlDatabase &db, const QString &visitCode)
{
    QList<PatientVisit> visits;
    // A visit "V3" filed under "V1" lists every row whose OldPatientCode is "V1", "V3" itself
    // among them.
    const auto first = firstVisitOf(db, visitCode);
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
