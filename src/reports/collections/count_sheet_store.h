#pragma once

#include "collection_store.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// What the unit editions' count sheets read: the outdoor visits with their bills' category
// lines, the admissions of the period and the units with their shifts' admissions.
namespace reports::collections::count_sheets {

struct FreeCategory
{
    QString code;
    QString name;
};
// The free outdoor categories, by name.
QList<FreeCategory> freeCategories(const QSqlDatabase &db);

// A visit as the stored texts give it.
struct VisitRow
{
    QString code;
    QString oldCode;
    QVariant sex;
    QVariant age;
    QVariant agePeriod;
};
// A bill line of a category.
struct CategoryLine
{
    QString patientCode;
    QString category;
    QString fees;
    bool free = false;
};
struct OutdoorRows
{
    QList<VisitRow> visits;
    QList<CategoryLine> lines;
};
// The outdoor visits of the period and the year that have bill lines of the year, by serial,
// and the category lines of the year of the period's visits.
OutdoorRows outdoorRows(const QSqlDatabase &db, const CollectionPeriod &period);

struct AdmissionRow
{
    bool registered = false;
    QVariant sex;
    QVariant age;
    QVariant agePeriod;
    QString category;
    QString dayKey; // "YYYYMMDD" of the admission
    int hour = 0;
    int minute = 0;
};
// The admissions of the year dated in the period, by number.
QList<AdmissionRow> admissionRows(const QSqlDatabase &db, const CollectionPeriod &period);

struct ShiftAdmission
{
    QString unit;
    bool morning = false;
    bool evening = false;
    QVariant sex;
};
// The admissions of the year dated in the period with their unit and shift, by number.
QList<ShiftAdmission> shiftAdmissions(const QSqlDatabase &db, const CollectionPeriod &period);
// The codes of the units, in number order.
QStringList unitCodes(const QSqlDatabase &db);

} // namespace reports::collections::count_sheets
