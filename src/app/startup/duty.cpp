/*
 * Turns a date into a unit code and a time into a shift number.
 */
#include "duty.h"

#include <core/calc/rates.h>

using namespace Qt::StringLiterals;

namespace app {

QString unitOnDuty(const QDate &day)
{
    switch (day.dayOfWeek()) {
    case Qt::Monday:
    case Qt::Thursday:
        return u"1"_s;
    case Qt::Tuesday:
    case Qt::Friday:
        return u"3"_s;
    case Qt::Wednesday:
    case Qt::Saturday:
        return u"2"_s;
    case Qt::Sunday:
        return core::getSundayUnit(day);
    }
    // An invalid date has weekday 0 and ends here, with no unit.
    return {};
}

int shiftAt(const QTime &time)
{
    // 19:59 has hour 19 and gives 1; 20:00 gives 2.
    return time.hour() >= 8 && time.hour() <= 19 ? 1 : 2;
}

} // namespace app
