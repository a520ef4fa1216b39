#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QString>

namespace core {

// The amount charged at admission in the Brisvane edition: nothing for a free category, 10 for
// a registered patient in the chargeable shift (1), 20 for a referred one in either shift.
Money brisvaneIndoorAmount(bool freeCategory, bool registered, bool referred, int shift);

// The OPD unit on duty on a Sunday, by the day of the month ("1", "2" or "3").
QString getSundayUnit(const QDate &date);

} // namespace core
