/*
 * Builds the summary grid purely in memory from sums that were read beforehand. summaryLayout sets
 * the headings and column places, then investigationSummary walks the days, filling each row and a
 * running list of column totals that has the same length and order as a row's amounts. The totals
 * become the last row.
 */
#include "investigation_summary.h"

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The eight digits a scratch row gives its date.
QString dayDigits(const QDate &day)
{
    return day.toString(u"yyyyMMdd"_s);
}

// Looks up without inserting, and keeps "no row" apart from a sum of zero: the first leaves a
// blank cell, the second shows an amount.
std::optional<Money> sumOf(const SummarySums &sums, const QString &name, const QString &day)
{
    const auto byDay = sums.constFind(name);
    if (byDay == sums.constEnd())
        return std::nullopt;
    const auto sum = byDay->constFind(day);
    if (sum == byDay->constEnd())
        return std::nullopt;
    return *sum;
}

} // namespace

Money summedToHundredths(Money sum)
{
    return sum.rounded(2);
}

QStringList SummaryRow::texts() const
{
    QStringList cells{serial > 0 ? QString::number(serial) : QString(), date};
    for (const auto &amount : amounts)
        cells << (amount ? amount->toString() : QString());
    return cells;
}

SummaryGrid summaryLayout(const QStringList &categories)
{
    SummaryGrid grid;
    grid.headings << u"Sr. No"_s << u"Date"_s << categories << u"Total"_s << u"Discount"_s
                  << u"Net"_s;
    // With three categories in columns 2 to 4, the total is column 5, the discount 6 and the net
    // 7.
    grid.totalColumn = SummaryGrid::firstAmountColumn + int(categories.size());
    grid.discountColumn = grid.totalColumn + 1;
    grid.netColumn = grid.totalColumn + 2;
    return grid;
}

SummaryGrid investigationSummary(const QStringList &categories,
                                 const QDate &from,
                                 const QDate &to,
                                 const SummarySums &sums)
{
    SummaryGrid grid = summaryLayout(categories);
    const qsizetype amountColumns = grid.headings.size() - SummaryGrid::firstAmountColumn;
    // Turns a grid column into an index of `amounts`, which leaves out serial and date: column 5
    // is index 3.
    const auto at = [](int column) { return column - SummaryGrid::firstAmountColumn; };
    QList<Money> columnTotals(amountColumns);
    int serial = 0;
    // An invalid `from` or `to` gives no day rows, only the total row.
    for (QDate day = from; day.isValid() && to.isValid() && day <= to; day = day.addDays(1)) {
        SummaryRow row{++serial, day.toString(u"dd/MM/yy"_s), {}};
        row.amounts.resize(amountColumns);
        const QString digits = dayDigits(day);
        Money total;
        for (int i = 0; i < categories.size(); ++i) {
            const auto sum = sumOf(sums, categories.at(i), digits);
            if (!sum)
                continue;
            row.amounts[i] = *sum;
            columnTotals[i] += *sum;
            total += *sum;
        }
        const auto discount = sumOf(sums, discountLineName, digits);
        row.amounts[at(grid.discountColumn)] = discount;
        // The discount is added with the sign it carries: a total of 500 and a discount of -50 net
        // 450.
        const Money net = total + discount.value_or(Money());
        row.amounts[at(grid.totalColumn)] = total;
        row.amounts[at(grid.netColumn)] = net;
        columnTotals[at(grid.totalColumn)] += total;
        columnTotals[at(grid.discountColumn)] += discount.value_or(Money());
        columnTotals[at(grid.netColumn)] += net;
        grid.rows << row;
    }
    SummaryRow totalRow{0, u"Total"_s, {}};
    for (const Money sum : std::as_const(columnTotals))
        totalRow.amounts << sum;
    grid.rows << totalRow;
    return grid;
}

} // namespace core
