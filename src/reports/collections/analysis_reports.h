#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace reports {
struct AgeRange;
}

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

// The age range's heading: "Between ", the bounds and the unit as the dialog shows them.
QString ageHeading(const AgeRange &range);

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

} // namespace reports::collections
