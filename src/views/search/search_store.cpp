#include "search_store.h"

#include <core/text/date_parts.h>
#include <platform/db/condition.h>
#include <platform/db/query.h>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

QString joinedDate(const QSqlQuery &row, int day)
{
    return db::text(row, day) + u'/' + db::text(row, day + 1) + u'/' + db::text(row, day + 2);
}

// The conditions joined by AND, with all their values in order.
db::Condition allOf(const QList<db::Condition> &conditions)
{
    db::Condition all;
    for (const db::Condition &condition : conditions)
        all = all.isBlank() ? condition : all && condition;
    return all;
}

// How the visits meet the names they are found by. Over a window of years the names are read
// first (on SQLite, whose planner cannot weigh a name pattern, CROSS JOIN keeps that order;
// PostgreSQL chooses it itself). Over a shorter window the date's index leads and each visit's
// name is tested by a subquery, which no planner turns into a scan of every name (PostgreSQL
// would, underrating how many names a pattern matches).
struct VisitSource
{
    QString from;
    db::SqlLiteral name;
};

VisitSource visitSource(const QSqlDatabase &db, const SearchCriteria &criteria)
{
    constexpr qint64 yearsOfDays = 2 * 366;
    const QString namedBy = criteria.firstVisitName ? u"OldPatientCode"_s : u"PatientCode"_s;
    if (criteria.from.daysTo(criteria.to) > yearsOfDays) {
        return {(db::isPostgres(db) ? u"OutDoorProc p JOIN OutDoor n"_s
                                    : u"OutDoor n CROSS JOIN OutDoorProc p"_s)
                    + u" ON n.PatientCode = p."_s + namedBy,
                u"n.Name"};
    }
    return {u"OutDoorProc p JOIN OutDoor n ON n.PatientCode = p."_s + namedBy,
            criteria.firstVisitName
                ? db::SqlLiteral(
                    u"(SELECT f.Name FROM OutDoor f WHERE f.PatientCode = p.OldPatientCode)")
                : db::SqlLiteral(
                    u"(SELECT f.Name FROM OutDoor f WHERE f.PatientCode = p.PatientCode)")};
}

} // namespace

QList<FoundVisit> findVisits(const QSqlDatabase &db, const SearchCriteria &criteria)
{
    const core::PatientColumns columns = core::outdoorPatientColumns();
    const VisitSource source = visitSource(db, criteria);
    const db::Condition named = db::containsText(source.name, criteria.name);
    const QString sql = u"SELECT p.SnoYear, p.PatientCode, p.fYear, p.Day, p.Month, p.Year, "_s
                        + core::patientSelectList(columns, u"n"_s, u"n_"_s) + u", "_s
                        + core::patientSelectList(columns, u"o"_s, u"o_"_s) + u" FROM "_s
                        + source.from
                        + u" LEFT JOIN OutDoor o ON o.PatientCode = p.PatientCode"
                          u" WHERE p.Year || p.Month || p.Day BETWEEN ? AND ? AND "_s
                        + named.sql.toString()
                        + u" ORDER BY VAL(p.SnoYear), p.Year || p.Month || p.Day, p.PatientCode"_s;
    auto rows = db::run(db,
                        sql,
                        QVariantList{core::dayKey(criteria.from), core::dayKey(criteria.to)}
                            + named.values);
    QList<FoundVisit> visits;
    while (rows.next()) {
        FoundVisit visit;
        visit.serial = db::text(rows, 0);
        visit.visitCode = db::text(rows, 1);
        visit.year = db::text(rows, 2);
        visit.date = joinedDate(rows, 3);
        visit.named = core::readPatient(rows, columns, u"n_"_s);
        visit.own = core::readPatient(rows, columns, u"o_"_s);
        visits << std::move(visit);
    }
    return visits;
}

QList<FoundStay> findStays(const QSqlDatabase &db, const SearchCriteria &criteria)
{
    const core::PatientColumns columns = core::indoorPatientColumns();
    QList<db::Condition> conditions{
        {u"i.DateAdmYear || i.DateAdmMonth || i.DateAdmDate BETWEEN ? AND ?",
         {core::dayKey(criteria.from), core::dayKey(criteria.to)}}};
    if (criteria.nameAlways || !criteria.name.isEmpty())
        conditions << db::containsText(u"i.Name", criteria.name);
    if (!criteria.fhName.isEmpty())
        conditions << db::containsText(u"i.FHName", criteria.fhName);
    if (!criteria.address.isEmpty())
        conditions << db::containsText(
            u"COALESCE(i.Add1, '') || COALESCE(i.Add2, '') || COALESCE(i.Add3, '')",
            criteria.address);
    const db::Condition where = allOf(conditions);
    auto rows = db::run(db,
                        u"SELECT i.Code, i.RegNo, i.IPDNo, i.Year, i.DateAdmDate, i.DateAdmMonth,"
                        u" i.DateAdmYear, i.DateDiscDate, i.DateDiscMonth, i.DateDiscYear,"
                        u" r.Name, "_s
                            + core::patientSelectList(columns, u"i"_s, u"i_"_s)
                            + u" FROM Indoor i LEFT JOIN Room r ON r.Code = i.Room"_s
                            + where.whereClause() + u" ORDER BY VAL(i.IPDNo), i.Year, i.Code"_s,
                        where.values);
    QList<FoundStay> stays;
    while (rows.next()) {
        FoundStay stay;
        stay.code = db::text(rows, 0);
        stay.regNo = db::text(rows, 1);
        stay.ipdNo = db::text(rows, 2);
        stay.year = db::text(rows, 3);
        stay.admitted = joinedDate(rows, 4);
        stay.discharged = joinedDate(rows, 7);
        stay.ward = db::text(rows, 10);
        stay.patient = core::readPatient(rows, columns, u"i_"_s);
        stays << std::move(stay);
    }
    return stays;
}

QList<AdmittedPatient> admittedPatients(const QSqlDatabase &db)
{
    auto rows = db::run(db,
                        u"SELECT i.Code, i.Name, i.FHName, r.Name, i.Add1, i.Add2, i.Add3"
                        u" FROM Indoor i LEFT JOIN Room r ON r.Code = i.Room"
                        u" WHERE TRIM(i.DateDiscDate) = '' ORDER BY i.Name, i.Code"_s);
    QList<AdmittedPatient> patients;
    while (rows.next()) {
        patients.append({db::text(rows, 0),
                         db::text(rows, 1),
                         db::text(rows, 2),
                         db::text(rows, 3),
                         db::text(rows, 4) + db::text(rows, 5) + db::text(rows, 6)});
    }
    return patients;
}

} // namespace views
