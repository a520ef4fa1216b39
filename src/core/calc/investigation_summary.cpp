#include "investigation_summary.h"

#include <core/text/conversions.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace core {

namespace {

constexpr int firstCategoryColumn = 2;

// The eight digits a scratch row gives its date.
QString dayDigits(const QDate &day)
{
    return day.toString(u"yyyyMMdd"_s);
}

std::optional<qint64> sumOf(const SummarySums &sums, const QString &name, const QString &day)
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

qint64 hundredths(double sum)
{
    return std::llround(roundHalfAway(sum, 2) * 100);
}

QString hundredthsText(qint64 value)
{
    if (value == 0)
        return u"0"_s;
    const QString sign = value < 0 ? u"-"_s : QString();
    const qint64 magnitude = value < 0 ? -value : value;
    QString text = QString::number(magnitude / 100);
    const qint64 cents = magnitude % 100;
    if (cents != 0) {
        text += u'.' + QString::number(cents).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return sign + text;
}

SummaryGrid summaryLayout(const QStringList &categories)
{
    SummaryGrid grid;
    grid.headings << u"Sr. No"_s << u"Date"_s << categories << u"Total"_s << u"Discount"_s
                  << u"Net"_s;
    grid.totalColumn = firstCategoryColumn + int(categories.size());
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
    const int columns = int(grid.headings.size());
    QList<qint64> columnTotals(columns, 0);
    int serial = 0;
    for (QDate day = from; day.isValid() && to.isValid() && day <= to; day = day.addDays(1)) {
        QStringList row(columns);
        row[0] = QString::number(++serial);
        row[1] = day.toString(u"dd/MM/yy"_s);
        const QString digits = dayDigits(day);
        qint64 total = 0;
        for (int i = 0; i < categories.size(); ++i) {
            const auto sum = sumOf(sums, categories.at(i), digits);
            if (!sum)
                continue;
            row[firstCategoryColumn + i] = hundredthsText(*sum);
            columnTotals[firstCategoryColumn + i] += *sum;
            total += *sum;
        }
        const auto discount = sumOf(sums, discountLineName, digits);
        if (discount)
            row[grid.discountColumn] = hundredthsText(*discount);
        const qint64 net = total + discount.value_or(0);
        row[grid.totalColumn] = hundredthsText(total);
        row[grid.netColumn] = hundredthsText(net);
        columnTotals[grid.totalColumn] += total;
        columnTotals[grid.discountColumn] += discount.value_or(0);
        columnTotals[grid.netColumn] += net;
        grid.rows << row;
    }
    QStringList totalRow(columns);
    totalRow[1] = u"Total"_s;
    for (int column = firstCategoryColumn; column < columns; ++column)
        totalRow[column] = hundredthsText(columnTotals.at(column));
    grid.rows << totalRow;
    return grid;
}

} // namespace core
