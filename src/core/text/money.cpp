#include "money.h"

#include <cmath>

namespace core {

Money Money::fromDouble(double value)
{
    return Money(qint64(std::llround(value * double(scale))));
}

QString Money::toString() const
{
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(magnitude / scale);
    qint64 fraction = magnitude % scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return m_units < 0 ? u'-' + text : text;
}

QString Money::toFixed2() const
{
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    const qint64 hundredths = (magnitude + scale / 200) / (scale / 100);
    const QString text = QString::number(hundredths / 100) + u'.'
                         + QString::number(hundredths % 100).rightJustified(2, u'0');
    return m_units < 0 && hundredths != 0 ? u'-' + text : text;
}

Money Money::times(double factor) const
{
    return Money(qint64(std::llround(double(m_units) * factor)));
}

} // namespace core
