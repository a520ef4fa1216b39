#pragma once

#include <QDate>
#include <QDateTime>

namespace platform::clock {

// Today and now, as the program sees them; tests fix them.
QDate today();
QDateTime now();
void setFixed(const QDateTime &moment); // an invalid moment returns to the real clock

// The program-wide short date format.
inline constexpr auto shortDateFormat = "dd/MM/yyyy";
QString formatDate(const QDate &date);

} // namespace platform::clock
