/*
 * Gives the fixed admission amounts and the Sunday unit from plain arguments.
 */
#include "rates.h"

using namespace Qt::StringLiterals;

namespace core {

Money brisvaneIndoorAmount(bool freeCategory, bool registered, bool referred, int shift)
{
    if (freeCategory)
        return {};
    if (registered && shift == 1)
        return Money::whole(10);
    if (referred && (shift == 1 || shift == 2))
        return Money::whole(20);
    return {};
}

QString getSundayUnit(const QDate &date)
{
    if (!date.isValid())
        return {};
    const int day = date.day();
    if (day >= 29)
        return u"3"_s;
    // Alternates by week of the month: day 17 gives 16 / 7 = 2, even, so "1".
    return ((day - 1) / 7) % 2 == 0 ? u"1"_s : u"2"_s;
}

} // namespace core
