#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The grid of the investigation summary view: one row per day of a range, one column per
// investigation category, the day's total, discount and net, and a total row at the bottom.
namespace core {

// The category name of the scratch rows that carry a day's discount.
inline const QString discountLineName = QStringLiteral("(-) Discount  ");

// Sums of the scratch rows by category name and day (eight digits, YYYYMMDD), each rounded to
// hundredths as it is read (summedToHundredths).
using SummarySums = QHash<QString, QHash<QString, Money>>;

// A sum as the grid counts it: rounded to hundredths, halves away from zero.
Money summedToHundredths(Money sum);

// One row of the grid: the serial and date, then the amounts from the first category column on
// (nothing: a blank cell).
struct SummaryRow
{
    int serial = 0; // 0 on the total row
    QString date;   // "dd/MM/yy"; "Total" on the total row
    QList<std::optional<Money>> amounts;

    // The cells as the grid shows them: amounts in plain digits ("150", "12.5", "-3.25").
    QStringList texts() const;
};

struct SummaryGrid
{
    static constexpr int firstAmountColumn = 2;

    QStringList headings;   // "Sr. No", "Date", the categories, "Total", "Discount", "Net"
    QList<SummaryRow> rows; // the day rows, then the total row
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
