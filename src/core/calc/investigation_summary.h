#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The grid of the investigation summary view: one row per day of a range, one column per
// investigation category, the day's total, discount and net, and a total row at the bottom.
namespace core {

// The category name of the scratch rows that carry a day's discount.
inline const QString discountLineName = QStringLiteral("(-) Discount  ");

// Sums of the scratch rows by category name and day (eight digits, YYYYMMDD), in hundredths.
using SummarySums = QHash<QString, QHash<QString, qint64>>;

// A sum as read from the database, in hundredths: binary noise cleaned, halves away from zero.
qint64 hundredths(double sum);
// A number of hundredths as the plain text of its value ("150", "12.5", "-3.25").
QString hundredthsText(qint64 value);

struct SummaryGrid
{
    QStringList headings;    // "Sr. No", "Date", the categories, "Total", "Discount", "Net"
    QList<QStringList> rows; // the day rows, then the total row
    int totalColumn = 0;
    int discountColumn = 0;
    int netColumn = 0;
};

// The headings and column places for the categories, in their order.
SummaryGrid summaryLayout(const QStringList &categories);

// The whole grid for the days from `from` to `to`, both included (none when `from` lies after
// `to`). A category cell is blank when the category has no row that day, the discount cell
// when the day has no discount row; totals and nets are always written.
SummaryGrid investigationSummary(const QStringList &categories,
                                 const QDate &from,
                                 const QDate &to,
                                 const SummarySums &sums);

} // namespace core
