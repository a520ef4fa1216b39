#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The OPD unit on duty and the shift of the Brisvane edition, offered after the login.
namespace app {

// The unit by the weekday: "1" on Monday and Thursday, "3" on Tuesday and Friday, "2" on
// Wednesday and Saturday; on a Sunday by the day of the month (getSundayUnit).
QString unitOnDuty(const QDate &day);

// 1, the chargeable shift, from 08:00 to 19:59; 2, the unchargeable one, otherwise.
int shiftAt(const QTime &time);

} // namespace app
