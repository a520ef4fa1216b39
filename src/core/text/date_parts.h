#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace core {

// Dates are stored as text parts "YYYY", "MM", "DD"; times as hour and minute.
struct DateParts
{
    QString year;  // "YYYY"
    QString month; // "MM"
    QString day;   // "DD"
};

// The parts a date is stored as. A date that is not one, or whose year is not one of 1 to 9999
// (which the four-digit year part cannot hold), is refused (db::Error, a refused value) rather
// than stored as parts that read back as no date.
DateParts dateParts(const QDate &date);
// What the refusal says.
QString invalidDateText();
// The date whose parts' numeric values are given; invalid unless they make a real date (a
// month "13" is no date, not January of the next year).
QDate storedDate(const QString &year, const QString &month, const QString &day);
// The eight-digit day key "YYYYMMDD" that the joined stored parts are compared with.
QString dayKey(const QDate &date);

// An hour and minute stored as text or numbers; invalid when they make no time of day.
QTime timeFromParts(double hour, double minute);

} // namespace core
