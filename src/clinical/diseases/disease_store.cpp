/*
 * Reads and writes the disease code on outdoor visits for a whole day's list and for a single
 * visit looked up by number and year. The readers join Disease to turn the code into a name, while
 * the writers store only the code. Both writers follow one pattern: open a transaction, update the
 * row by patient code, touch the visit's document version, then commit. The stepping functions
 * only find a number; the caller loads the visit with findCodedVisit.
 */
#include "disease_store.h"

#include <core/data/document_key.h>
#include <core/data/document_versions.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// A desk still showing the visit as it was saves over its disease no more.
void touchVisit(const QSqlDatabase &db, const QString &patientCode)
{
    core::touchDocuments(db,
                         u"OutDoor"_s,
                         u"SELECT PatientCode, SnoYear, fYear FROM OutDoor WHERE PatientCode = ?"_s,
                         {patientCode});
}

} // namespace

QList<DayVisit> dayVisits(const QSqlDatabase &db, const QDate &day)
{
    // The left join keeps visits without a disease in the list. The day is matched as joined text
    // of year, month and day, so dayKey has to give the same form. VAL sorts the serial as a
    // number; as text, 10 would come before 9.
    auto query = db::run(db,
                         u"SELECT o.Name, o.RegNo, d.Name, o.PatientCode, o.DiseaseCode"
                         u" FROM OutDoor o LEFT JOIN Disease d ON d.Code = o.DiseaseCode"
                         u" WHERE o.Year||o.Month||o.Day = ? ORDER BY VAL(o.SnoYear)"_s,
                         {core::dayKey(day)});
    QList<DayVisit> visits;
    // The columns fill DayVisit by position and all are strings, so a changed order in the SELECT
    // would still compile and put values in the wrong fields.
    while (query.next())
        visits.append({db::text(query, 0),
                       db::text(query, 1),
                       db::text(query, 2),
                       db::text(query, 3),
                       db::text(query, 4)});
    return visits;
}

QString dayVisitGoneText(const QString &name)
{
    return QCoreApplication::translate("clinical",
                                       "The visit of %1 is no longer stored: another workstation "
                                       "removed it. No disease was saved; nothing was written.")
        .arg(name.trimmed());
}

// An empty list commits without writing. If one patient code occurs twice, the later change
// stands.
void saveDiseaseCodes(const QSqlDatabase &db, const QList<DiseaseChange> &changes)
{
    db::Transaction transaction(db);
    for (const DiseaseChange &change : changes) {
        db::updateOneRow(db,
                         u"UPDATE OutDoor SET DiseaseCode = ? WHERE PatientCode = ?"_s,
                         {change.diseaseCode, change.patientCode},
                         dayVisitGoneText(change.name));
        // Touched inside the same transaction, so the new disease and the visit's new version are
        // stored together or not at all.
        touchVisit(db, change.patientCode);
    }
    transaction.commit();
}

std::optional<CodedVisit> findCodedVisit(const QSqlDatabase &db, double opdNo, const QString &year)
{
    // Both sides are compared as numbers, so a serial stored with leading zeros still matches.
    // Should several visits match, the one with the lowest patient code is taken.
    auto query = db::run(db,
                         u"SELECT o.Name, o.FHName, o.PatientCode, o.DiseaseCode, d.Name"
                         u" FROM OutDoor o LEFT JOIN Disease d ON d.Code = o.DiseaseCode"
                         u" WHERE VAL(o.SnoYear) = ? AND o.FYear = ?"
                         u" ORDER BY VAL(o.PatientCode)"_s,
                         {opdNo, year});
    if (!query.next())
        return std::nullopt;
    return CodedVisit{db::text(query, 0),
                      db::text(query, 1),
                      db::text(query, 2),
                      db::text(query, 3),
                      db::text(query, 4)};
}

// Forward takes the lowest number above the given one, backward the highest below it. With visits
// 3, 5 and 9, stepping from 5 gives 9 or 3, and gaps left by missing numbers are skipped.
QString
steppedVisitNo(const QSqlDatabase &db, const QString &year, const QString &from, bool forward)
{
    if (from.trimmed().isEmpty())
        return lastVisitNo(db, year);
    return core::firstNumberWhere(db,
                                  u"OutDoor"_s,
                                  u"SnoYear"_s,
                                  forward ? u"FYear = ? AND VAL(SnoYear) > ?"_s
                                          : u"FYear = ? AND VAL(SnoYear) < ?"_s,
                                  {year, core::Val(from)},
                                  !forward);
}

QString lastVisitNo(const QSqlDatabase &db, const QString &year)
{
    // The closing true asks for the highest number; steppedVisitNo passes !forward in the same
    // place.
    return core::firstNumberWhere(db, u"OutDoor"_s, u"SnoYear"_s, u"FYear = ?"_s, {year}, true);
}

void saveVisitDisease(const QSqlDatabase &db,
                      const QString &patientCode,
                      const QString &year,
                      const QString &diseaseCode)
{
    db::Transaction transaction(db);
    // The year is part of the condition, so a patient code paired with another year matches no row
    // and the save is refused.
    db::updateOneRow(db,
                     u"UPDATE OutDoor SET DiseaseCode = ? WHERE PatientCode = ? AND FYear = ?"_s,
                     {diseaseCode, patientCode, year},
                     core::documentGoneText(QCoreApplication::translate("clinical", "visit")));
    touchVisit(db, patientCode);
    transaction.commit();
}

// Tests for not zero rather than for 1, so any non-zero flag counts as set; a null flag does not
// match.
db::Condition outdoorDiseases()
{
    return {u"Outdoor <> 0"};
}

} // namespace clinical
