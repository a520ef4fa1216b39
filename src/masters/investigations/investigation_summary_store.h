#pragma once

#include <core/calc/investigation_summary.h>

#include <QSqlDatabase>
#include <QStringList>

// What the investigation summary view reads: the category names and the scratch rows that a
// register feeder wrote into this connection's crptFields2.
namespace masters {

// Each name of an investigation category once, in order of the name.
QStringList investigationCategoryNames(const QSqlDatabase &db);

// The sums of Col11 by Col2 (category name) and Col9 (day), for the days from fromDay to toDay
// (eight digits each, both included).
core::SummarySums
investigationSummarySums(const QSqlDatabase &db, const QString &fromDay, const QString &toDay);

} // namespace masters
