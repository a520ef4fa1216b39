#pragma once

#include "collection_store.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace reports {
struct AgeRange;
struct FeederQuery;
} // namespace reports

// What the analyses of the outdoor visits read: the groups and the age range's condition, the
// visits of each, and the address list rebuilt from the visits.
namespace reports::collections {

// What an analysis groups the outdoor visits by: the selection table whose ticked rows are the
// groups, and the column of the visit and of the row that hold the same text, letter case
// ignored.
struct Grouping
{
    QString table;       // the selection table
    QString visitColumn; // of the visit
    QString rowColumn;   // of the selection table

    // The condition between the visit v and the selection row m.
    QString visitMatch() const;
};

// A visit belongs to a ticked disease by its disease code, to a sex by its sex letter, to an
// address by its first address line (the row's name, not its running number).
Grouping diseaseGrouping();
Grouping sexGrouping();
Grouping addressGrouping();

// The condition on the visit v of an age range, with its values: the unit (letter case ignored)
// and both bounds, or (not everyBound) only the bounds above 0.
struct AgeCondition
{
    QString sql;
    QVariantList values;
};
AgeCondition ageCondition(const AgeRange &range, bool everyBound);

// Rebuilds the address list of the analyses from the visits: every first address line once,
// spellings that differ only in letter case as one (the first as stored), in order, numbered
// from 1 and unticked. One transaction: on a failure the list stays as it was.
void FillAnalysisAddress(const QSqlDatabase &db, const QString &source, const QString &target);

// The visits of the period of each selection row of the codes, by the rows' names; a row
// without visits gives nothing. Fields: GroupCode, GroupName, Serial, PatientName, AgeText,
// AddressText, DiseaseText, SexText, DayKey, DateText and One (1 on every row), by date and
// serial within a group.
FeederQuery groupedVisitsQuery(const Grouping &grouping,
                               const QStringList &codes,
                               const CollectionPeriod &period);
// The visits of the period in the age range, both bounds included, of the range's unit, as one
// group named `heading`; the same fields.
FeederQuery
ageVisitsQuery(const AgeRange &range, const QString &heading, const CollectionPeriod &period);

} // namespace reports::collections
