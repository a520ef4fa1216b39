/*
 * Works out vaccination dates from ages kept as text. The text is read as a number, rounded to
 * whole units and added to or taken from a date; whatever cannot be read ends as an invalid QDate,
 * which dueDate also accepts as its birth date and passes on as invalid.
 */
#include "vaccination_dates.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace core {

namespace {

constexpr double daysInYear = 365;
constexpr double daysInMonth = 30;

// The whole number nearest the text's number, a half going to the even one; nothing for a text
// that holds no number.
std::optional<qint64> roundedToEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::floor(value);
    const double fraction = value - whole;
    qint64 result = qint64(whole);
    // 2.5 stays 2 and 3.5 becomes 4. The floor keeps the fraction from 0 up to 1 for negative
    // values too: -2.5 gives -3 and a half, and goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

std::optional<double> ageNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QDate birthDateFromAge(const QDate &firstVisit, const QString &age, const QString &period)
{
    const auto years = ageNumber(age);
    if (!firstVisit.isValid() || !years)
        return {};
    double days = *years;
    if (period.compare(u"Years"_s, Qt::CaseInsensitive) == 0)
        days *= daysInYear;
    else if (period.compare(u"Months"_s, Qt::CaseInsensitive) == 0)
        days *= daysInMonth;
    // Rounding comes after the conversion to days, so a fraction of a year counts: "1.5" Years is
    // 547.5 days, rounded to 548.
    const auto whole = roundedToEven(days);
    return whole ? firstVisit.addDays(-*whole) : QDate();
}

DueUnit dueUnit(bool days, bool months, bool years)
{
    if (days)
        return DueUnit::Days;
    if (months)
        return DueUnit::Months;
    if (years)
        return DueUnit::Years;
    return DueUnit::None;
}

QDate dueDate(const QDate &birth, const QString &vaccineAge, DueUnit unit)
{
    const auto age = ageNumber(vaccineAge);
    if (!birth.isValid() || !age)
        return {};
    // Here the age is rounded in its own unit, before the calendar step: 2.5 months count as 2
    // months, and 1.5 years as 2 years.
    const auto whole = roundedToEven(*age);
    if (!whole)
        return {};
    switch (unit) {
    case DueUnit::Days:
        return birth.addDays(*whole);
    case DueUnit::Months:
        return birth.addMonths(int(*whole));
    case DueUnit::Years:
        return birth.addYears(int(*whole));
    case DueUnit::None:
        break;
    }
    return {};
}

} // namespace core
