#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The numbers of the prescription pad's dialogs: the values a daily check-up can be read at, and
// the total quantity of a medicine line.
namespace core {

// One value range of a daily check-up: from the start to the end in steps of the gap.
struct ValueRange
{
    double start = 0;
    double end = 0;
    double gap = 0;
};

// The values a check-up offers, ten to a column, each range beginning a new column: the start
// plus a whole number of gaps, listed while not above the end (a value that passes the end by a
// rounding only is the end itself); a gap of 0 or below lists nothing. Below a gap of 1 a value
// shows the gap's decimals, one at least ("98.0", "1.25"), else its general form ("120",
// "37.5"), with the locale's decimal separator. A column numbered but left without a value by
// one range stays empty when a later range fills the next one.
QList<QStringList> checkupValueColumns(const QList<ValueRange> &ranges,
                                       const QLocale &locale = QLocale());
// Two values of one reading are written joined: "120/80"; one alone when the second is blank.
QString checkupReading(const QString &first, const QString &second);

// The item editor's total: the daily quantity times the days (a text that is not a whole number
// counts as 0), with exactly two decimals ("15.00").
QString itemTotal(double qtyInOneDay, const QString &days);
// The in-grid total: the days the cell begins with times the daily quantity, unrounded.
double lineTotal(double qtyInOneDay, const QString &days);

// The next-visit date: the visit date plus the whole days the text begins with (a fraction is
// dropped; no number counts as 0).
QDate showAgainDate(const QDate &visit, const QString &days);

} // namespace core
