#pragma once

#include <QDate>
#include <QDateTime>

namespace platform::clock {

// Today and now, as the program sees them; tests fix them.
QDate today();
QDateTime now();
void setFixed(const QDateTime &moment); // an invalid moment returns to the real clock

// The program-wide short date format: start-up installs "dd/MM/yyyy"; only the program's own
// windows and reports follow it, the workstation's settings are never changed.
inline constexpr auto shortDateFormat = "dd/MM/yyyy";
QString dateFormat();
void setDateFormat(const QString &format); // an empty format returns to shortDateFormat
QString formatDate(const QDate &date);

} // namespace platform::clock
