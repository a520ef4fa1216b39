#pragma once

#include <QDate>
#include <QString>

// The dates of a patient's vaccination chart: the birth date worked back from the age recorded
// at the first visit, and the day each vaccine falls due from it.
namespace core {

// The first visit's date less the age in days: "Years" counts 365 days, "Months" 30 (the unit
// compared without regard to case), any other unit days; the days rounded to the nearest whole
// number, a half to the even one. Invalid without a visit date or a number of age.
QDate birthDateFromAge(const QDate &firstVisit, const QString &age, const QString &period);

// The unit a vaccine's due age counts in: the first of its three flags that is set.
enum class DueUnit { None, Days, Months, Years };
DueUnit dueUnit(bool days, bool months, bool years);

// The birth date plus the due age (rounded as above) in its unit: calendar months end on the
// target month's last day when it is shorter, and 29 February becomes 28 February in a year
// that is not a leap year. Invalid without a birth date, a unit or a due age.
QDate dueDate(const QDate &birth, const QString &vaccineAge, DueUnit unit);

} // namespace core
