/*
 * Writes the SQL that reads outdoor visits for the analyses, and rebuilds the address list they
 * choose from. Both visit queries share one field list and one order, so the same report layout
 * can print either. The SQL fragments name the visit v, the selection row m and the disease ds,
 * and a query that uses them has to declare the same aliases. Values are bound by position, so
 * each value list follows the order of the question marks in its text.
 */
#include "analysis_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <reports/engine/definition.h>
#include <reports/engine/parameters.h>

#include <QMap>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

// The visit's texts as the analyses print them.
const QString visitFields =
    u"VAL(v.SnoYear) AS Serial, v.Name AS PatientName,"
    " COALESCE(v.Age, '')||' '||COALESCE(v.AgePeriod, '') AS AgeText,"
    " SUBSTR(COALESCE(v.Add1, '')||' '||COALESCE(v.Add2, '')||' '||COALESCE(v.Add3, ''), 1, 30)"
    " AS AddressText,"
    " CASE WHEN COALESCE(v.DiseaseCode, '') = '' THEN '  ' ELSE COALESCE(ds.Name, '') END AS "
    "DiseaseText,"
    " CASE WHEN v.Sex = 'M' THEN 'Male' ELSE 'Female' END AS SexText,"
    " v.Year||v.Month||v.Day AS DayKey, v.Day||'/'||v.Month||'/'||v.Year AS DateText,"
    " 1 AS One"_s;

// Date parts and serial are compared as numbers, so serial 10 comes after 9, where text order
// would put it first.
const QString visitOrder = u"VAL(v.Year), VAL(v.Month), VAL(v.Day), VAL(v.SnoYear)"_s;

} // namespace

QString Grouping::visitMatch() const
{
    // For addresses this gives UPPER(v.Add1) = UPPER(m.Name).
    return u"UPPER(v.%1) = UPPER(m.%2)"_s.arg(visitColumn, rowColumn);
}

Grouping diseaseGrouping()
{
    return {u"Disease"_s, u"DiseaseCode"_s, u"Code"_s};
}

Grouping sexGrouping()
{
    return {u"DataForAnalysisSex"_s, u"Sex"_s, u"Code"_s};
}

Grouping addressGrouping()
{
    return {u"DataForAnalysisAddress"_s, u"Add1"_s, u"Name"_s};
}

AgeCondition ageCondition(const AgeRange &range, bool everyBound)
{
    AgeCondition condition{u"UPPER(v.AgePeriod) = UPPER(?)"_s, {range.period}};
    // A bound of 0 counts as unset unless everyBound is given. From 0 to 12 without it yields the
    // unit and "<= 12" only; with it, ">= 0" is added as well. Text and value are appended
    // together to keep them in step.
    if (everyBound || range.from > 0) {
        condition.sql += u" AND VAL(v.Age) >= ?"_s;
        condition.values << range.from;
    }
    if (everyBound || range.to > 0) {
        condition.sql += u" AND VAL(v.Age) <= ?"_s;
        condition.values << range.to;
    }
    return condition;
}

void FillAnalysisAddress(const QSqlDatabase &db, const QString &source, const QString &target)
{
    // Opened before the DELETE, so that emptying and refilling the list are one change.
    platform::db::Transaction transaction(db);
    platform::db::run(db, u"DELETE FROM "_s + platform::db::quoted(target));
    // Spellings that differ only in case are one address; the list keeps the first spelling in
    // the order of character codes, so that every backend lists the same.
    QMap<QString, QString> addresses; // by the address in capitals
    auto read =
        platform::db::run(db, u"SELECT DISTINCT Add1 FROM "_s + platform::db::quoted(source));
    while (read.next()) {
        const QString stored = read.value(0).toString();
        // A missing address and an empty one get the same key and so share one row.
        const QString address = stored.isNull() ? u""_s : stored; // stored as an empty text
        const QString key = address.toUpper();
        const auto found = addresses.constFind(key);
        // Makes the result independent of the order of reading: of "Main Road" and "MAIN ROAD" the
        // second is kept, since a capital A has a lower character code than a small one.
        if (found == addresses.cend() || address < *found)
            addresses.insert(key, address);
    }
    const QString insert = u"INSERT INTO %1 (Code, Name, Tag, Spare1, Spare2)"
                           " VALUES (?, ?, 0, ' ', ' ')"_s.arg(platform::db::quoted(target));
    QList<platform::db::Statement> rows;
    qint64 count = 0;
    // The map runs in order of its capital keys, so "Lake" and "hill" become 1 for hill and 2 for
    // Lake.
    for (const QString &address : std::as_const(addresses))
        rows.append({insert, {QString::number(++count), address}});
    transaction.commit(rows);
}

FeederQuery groupedVisitsQuery(const Grouping &grouping,
                               const QStringList &codes,
                               const CollectionPeriod &period)
{
    // The inner join drops a ticked row without visits, while the left join keeps a visit whose
    // disease code has no match. Ordering by code after name keeps two rows of the same name
    // apart, so each group's visits stay together. The codes are bound before the period, as IN
    // precedes BETWEEN.
    return FeederQuery{u"SELECT m.Code AS GroupCode, m.Name AS GroupName, %1 FROM %2 m"
                       " JOIN OutDoor v ON %3 LEFT JOIN Disease ds ON ds.Code = v.DiseaseCode"
                       " WHERE m.Code IN %4 AND %5 BETWEEN ? AND ?"
                       " ORDER BY m.Name, m.Code, %6"_s.arg(visitFields,
                                                            grouping.table,
                                                            grouping.visitMatch(),
                                                            inList(codes.size()),
                                                            plainDate.key(u"v"_s),
                                                            visitOrder),
                       codeValues(codes) + periodValues(period)};
}

FeederQuery
ageVisitsQuery(const AgeRange &range, const QString &heading, const CollectionPeriod &period)
{
    // Both bounds always apply here, so a range from 0 to 0 selects age 0 only.
    const AgeCondition age = ageCondition(range, true);
    // The heading is bound first because its question mark stands in the SELECT list, ahead of the
    // age and period conditions. The constant GroupCode makes all the visits one group.
    return FeederQuery{u"SELECT '1' AS GroupCode, CAST(? AS TEXT) AS GroupName, %1 FROM OutDoor v"
                       " LEFT JOIN Disease ds ON ds.Code = v.DiseaseCode"
                       " WHERE %2 AND %3 BETWEEN ? AND ? ORDER BY %4"_s.arg(
                           visitFields, age.sql, plainDate.key(u"v"_s), visitOrder),
                       QVariantList{heading} + age.values + periodValues(period)};
}

} // namespace reports::collections
