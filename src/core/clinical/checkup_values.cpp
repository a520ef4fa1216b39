#include "checkup_values.h"

#include <core/text/conversions.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace core {

QList<QStringList> checkupValueColumns(const QList<ValueRange> &ranges, const QLocale &locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    QList<QStringList> columns;
    int counter = 0; // runs on from one range into the next
    for (const ValueRange &range : ranges) {
        if (!(range.gap > 0))
            continue;
        const auto text = [&](double value) {
            return range.gap < 1 ? shown.toString(value, 'f', 1) : shown.toString(value, 'g', 15);
        };
        double v = range.start - range.gap;
        while (v < range.end && std::isfinite(v)) {
            ++counter;
            for (int row = 0; row < 10; ++row) {
                v += range.gap;
                if (v > range.end)
                    continue;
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
