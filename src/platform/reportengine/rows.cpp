#include "rows.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

int Rows::column(const QString &name) const
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant Rows::value(qsizetype row, int column) const
{
    if (row < 0 || row >= values.size() || column < 0)
        return {};
    return values.at(row).value(column);
}

Rows Rows::fromQuery(QSqlQuery &query)
{
    Rows rows;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows.columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(rows.columns.size());
        for (int i = 0; i < rows.columns.size(); ++i)
            row << query.value(i);
        rows.values << row;
    }
    return rows;
}

std::optional<qint64> fixedUnits(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    double number = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = value.toDouble();
        break;
    default: {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return std::llround(number * double(fixedScale));
}

QString formatFixed(qint64 units, int decimals)
{
    const bool negative = units < 0;
    quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    if (decimals >= 0 && decimals < 4) {
        quint64 step = 1;
        for (int i = decimals; i < 4; ++i)
            step *= 10;
        magnitude = (magnitude + step / 2) / step * step;
    }
    QString fraction = u"%1"_s.arg(magnitude % quint64(fixedScale), 4, 10, QChar(u'0'));
    if (decimals < 0) {
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
    } else {
        fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    }
    QString text = QString::number(magnitude / quint64(fixedScale));
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    if (negative && magnitude != 0)
        text.prepend(u'-');
    return text;
}

QString formatValue(const QVariant &value, const Format &format)
{
    if (value.isNull())
        return {};
    const bool isText = value.metaType().id() == QMetaType::QString;
    const auto units = fixedUnits(value);
    if (!units)
        return value.toString();
    if (format.blankWhenZero && *units == 0)
        return {};
    if (isText && format.decimals < 0)
        return value.toString();
    return formatFixed(*units, format.decimals);
}

} // namespace platform::reportengine
