#include "checkup_values.h"

#include <core/text/conversions.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The decimals a gap below 1 is written with: its own, one at least ("0.2", "0.25").
int decimalsOf(double gap)
{
    double scaled = gap;
    int decimals = 0;
    while (decimals < 9 && std::abs(scaled - std::round(scaled)) > 1e-6) {
        scaled *= 10;
        ++decimals;
    }
    return std::max(decimals, 1);
}

} // namespace

QList<QStringList> checkupValueColumns(const QList<ValueRange> &ranges, const QLocale &locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    QList<QStringList> columns;
    int counter = 0; // runs on from one range into the next
    for (const ValueRange &range : ranges) {
        if (!(range.gap > 0) || !std::isfinite(range.start) || !std::isfinite(range.end))
            continue;
        const int decimals = range.gap < 1 ? decimalsOf(range.gap) : 0;
        const auto text = [&](double value) {
            return range.gap < 1 ? shown.toString(value, 'f', decimals)
                                 : shown.toString(value, 'g', 15);
        };
        // The k-th value counted from the start, so that no rounding piles up; a value within
        // the margin of the end is the end.
        const auto step = [&](qint64 k) { return range.start + double(k) * range.gap; };
        const double margin = range.gap * 1e-6;
        for (qint64 column = 0; step(10 * column - 1) < range.end - margin; ++column) {
            ++counter;
            for (int row = 0; row < 10; ++row) {
                const double v = step(10 * column + row);
                if (v > range.end + margin)
                    break;
                while (columns.size() < counter)
                    columns.append(QStringList());
                columns[counter - 1].append(text(v));
            }
        }
    }
    return columns;
}

QString checkupReading(const QString &first, const QString &second)
{
    return second.trimmed().isEmpty() ? first : first + u'/' + second;
}

QString itemTotal(double qtyInOneDay, const QString &days)
{
    return formatAmount(qtyInOneDay * readNumber(days).value_or(0));
}

double lineTotal(double qtyInOneDay, const QString &days)
{
    return Val(days) * qtyInOneDay;
}

QDate showAgainDate(const QDate &visit, const QString &days)
{
    const double whole = std::trunc(Val(days));
    if (!std::isfinite(whole) || std::abs(whole) > 100000)
        return visit;
    return visit.addDays(qint64(whole));
}

} // namespace core
