#include "search_store.h"

#include <core/text/date_parts.h>
#include <platform/db/condition.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>

#include <algorithm>
#include <optional>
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

// How the visits meet the names they are found by: the tables joined, the name tested and the
// date compared.
struct VisitSource
{
    QString from;
    db::SqlLiteral name;
    QString date;
};

// Each visit's name tested by a subquery, which no planner turns into a scan of every name
// (PostgreSQL would, underrating how many names a pattern matches, and test every name against
// every header); the date's index leads, or on PostgreSQL what it plans.
VisitSource namesByVisit(const QString &namedBy)
{
    return {
        u"OutDoorProc p JOIN OutDoor n ON n.PatientCode = p."_s + namedBy,
        namedBy == u"OldPatientCode"
            ? db::SqlLiteral(
                u"(SELECT f.Name FROM OutDoor f WHERE f.PatientCode = p.OldPatientCode)")
            : db::SqlLiteral(u"(SELECT f.Name FROM OutDoor f WHERE f.PatientCode = p.PatientCode)"),
        u"p.Year || p.Month || p.Day"_s};
}

// The headers read in the order of their serial's index, each visit's name tested as it comes:
// the first visits come at once, in the order they are shown (on SQLite the date is compared
// outside its index, so that the serial's index leads; PostgreSQL plans for its first rows).
VisitSource inSerialOrder(const QSqlDatabase &db, const QString &namedBy)
{
    if (db::isPostgres(db)) {
        // Each header's visit looked up on its own (lateral, one row at most), which the
        // planner can neither turn into a scan of every name nor weigh wrongly.
        return {u"OutDoorProc p CROSS JOIN LATERAL (SELECT * FROM OutDoor x"
                " WHERE x.PatientCode = p."_s
                    + namedBy + u" LIMIT 1) n"_s,
                u"n.Name",
                u"p.Year || p.Month || p.Day"_s};
    }
    return {u"OutDoorProc p CROSS JOIN OutDoor n ON n.PatientCode = p."_s + namedBy,
            u"n.Name",
            u"+(p.Year || p.Month || p.Day)"_s};
}

// The names read first (on SQLite, whose planner cannot weigh a name pattern, CROSS JOIN keeps
// that order; PostgreSQL plans it itself): the fastest way to every visit of a window of years.
VisitSource namesFirst(const QSqlDatabase &db, const QString &namedBy)
{
    return {(db::isPostgres(db) ? u"OutDoorProc p JOIN OutDoor n"_s
                                : u"OutDoor n CROSS JOIN OutDoorProc p"_s)
                + u" ON n.PatientCode = p."_s + namedBy,
            u"n.Name",
            u"p.Year || p.Month || p.Day"_s};
}

// The visits shown before the rest over a window of years: a screenful or two.
constexpr int firstVisits = 100;

// The visits of one source, past the one given, at most `limit` of them (0: all); the number read.
qsizetype readVisits(const QSqlDatabase &db,
                     const SearchCriteria &criteria,
                     const VisitSource &source,
                     const std::optional<FoundVisit> &after,
                     int limit,
                     const std::function<void(FoundVisit &&visit)> &take)
{
    const core::PatientColumns columns = core::outdoorPatientColumns();
    const db::Condition named = db::containsText(source.name, criteria.name);
    QVariantList values{core::dayKey(criteria.from), core::dayKey(criteria.to)};
    values += named.values;
    QString past;
    if (after) {
        past = u" AND (VAL(p.SnoYear), p.Year||p.Month||p.Day, p.PatientCode) > (?, ?, ?)"_s;
        values << db::sqlVal(after->serial) << after->dayKey << after->visitCode;
    }
    const QString sql = u"SELECT p.SnoYear, p.PatientCode, p.fYear, p.Day, p.Month, p.Year, "_s
                        + core::patientSelectList(columns, u"n"_s, u"n_"_s) + u", "_s
                        + core::patientSelectList(columns, u"o"_s, u"o_"_s) + u" FROM "_s
                        + source.from
                        + u" LEFT JOIN OutDoor o ON o.PatientCode = p.PatientCode WHERE "_s
                        + source.date + u" BETWEEN ? AND ? AND "_s + named.sql.toString() + past
                        + u" ORDER BY VAL(p.SnoYear), p.Year||p.Month||p.Day, p.PatientCode"_s
                        + (limit > 0 ? u" LIMIT %1"_s.arg(limit) : QString());
    auto rows =
        db::stream(db, sql, values, limit > 0 ? db::Planning::FirstRows : db::Planning::AllRows);
    qsizetype read = 0;
    while (db::next(rows)) {
        FoundVisit visit;
        visit.serial = db::text(rows, 0);
        visit.visitCode = db::text(rows, 1);
        visit.year = db::text(rows, 2);
        visit.date = joinedDate(rows, 3);
        visit.dayKey = db::text(rows, 5) + db::text(rows, 4) + db::text(rows, 3);
        visit.named = core::readPatient(rows, columns, u"n_"_s);
        visit.own = core::readPatient(rows, columns, u"o_"_s);
        ++read;
        take(std::move(visit));
    }
    return read;
}

} // namespace

void streamVisits(const QSqlDatabase &db,
                  const SearchCriteria &criteria,
                  const std::function<void(FoundVisit &&visit)> &found)
{
    constexpr qint64 yearsOfDays = 2 * 366;
    const QString namedBy = criteria.firstVisitName ? u"OldPatientCode"_s : u"PatientCode"_s;
    if (criteria.from.daysTo(criteria.to) <= yearsOfDays) {
        readVisits(db, criteria, namesByVisit(namedBy), std::nullopt, 0, found);
        return;
    }
    // Over a window of years the first visits are read in the order they are shown, through the
    // index of that order, a few at a time (the first, nine more, ninety more): a statement's
    // rows reach the window once it has ended (PostgreSQL sends them when its buffer is full or
    // the statement is done). The rest, read so, would take three times as long as when the
    // names lead.
    std::optional<FoundVisit> last;
    const auto take = [&](FoundVisit &&visit) {
        last = visit;
        found(std::move(visit));
    };
    for (const int few : {1, firstVisits / 10 - 1, firstVisits - firstVisits / 10}) {
        if (readVisits(db, criteria, inSerialOrder(db, namedBy), last, few, take) < few)
            return;
    }
    readVisits(db, criteria, namesFirst(db, namedBy), last, 0, found);
}

QList<FoundVisit> findVisits(const QSqlDatabase &db, const SearchCriteria &criteria)
{
    QList<FoundVisit> visits;
    streamVisits(db, criteria, [&visits](FoundVisit &&visit) { visits << std::move(visit); });
    return visits;
}

void streamStays(const QSqlDatabase &db,
                 const SearchCriteria &criteria,
                 const std::function<void(FoundStay &&stay)> &found)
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
    auto rows =
        db::stream(db,
                   u"SELECT i.Code, i.RegNo, i.IPDNo, i.Year, i.DateAdmDate, i.DateAdmMonth,"
                   u" i.DateAdmYear, i.DateDiscDate, i.DateDiscMonth, i.DateDiscYear,"
                   u" r.Name, "_s
                       + core::patientSelectList(columns, u"i"_s, u"i_"_s)
                       + u" FROM Indoor i LEFT JOIN Room r ON r.Code = i.Room"_s
                       + where.whereClause() + u" ORDER BY VAL(i.IPDNo), i.Year, i.Code"_s,
                   where.values);
    while (db::next(rows)) {
        FoundStay stay;
        stay.code = db::text(rows, 0);
        stay.regNo = db::text(rows, 1);
        stay.ipdNo = db::text(rows, 2);
        stay.year = db::text(rows, 3);
        stay.admitted = joinedDate(rows, 4);
        stay.discharged = joinedDate(rows, 7);
        stay.ward = db::text(rows, 10);
        stay.patient = core::readPatient(rows, columns, u"i_"_s);
        found(std::move(stay));
    }
}

QList<FoundStay> findStays(const QSqlDatabase &db, const SearchCriteria &criteria)
{
    QList<FoundStay> stays;
    streamStays(db, criteria, [&stays](FoundStay &&stay) { stays << std::move(stay); });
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
