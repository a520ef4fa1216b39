#include "money.h"

#include "conversions.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// "[+-]digits[.digits]" with at least one digit, into ten-thousandths; the fifth decimal rounds
// half away from zero, and an amount beyond the range of Money reads as the nearest end of it
// (refused wherever it would be stored, never read as another amount). nullopt for anything else.
std::optional<qint64> decimalUnits(QStringView text)
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 largestWhole = top / Money::scale;
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+'))
        ++i;
    qint64 whole = 0;
    bool digits = false;
    bool beyond = false;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        digits = true;
        if (!beyond && whole > (largestWhole - text[i].digitValue()) / 10)
            beyond = true;
        else if (!beyond)
            whole = whole * 10 + text[i].digitValue();
    }
    qint64 fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i) {
            digits = true;
            if (places < 4)
                fraction = fraction * 10 + text[i].digitValue();
            else if (places == 4)
                roundUp = text[i].digitValue() >= 5;
            ++places;
        }
    }
    if (!digits || i != text.size())
        return std::nullopt;
    for (int place = places; place < 4; ++place)
        fraction *= 10;
    const qint64 part = fraction + (roundUp ? 1 : 0);
    const qint64 units =
        beyond || whole * Money::scale > top - part ? top : whole * Money::scale + part;
    return negative ? -units : units;
}

} // namespace

std::optional<Money> Money::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const auto units = decimalUnits(trimmed))
        return Money(*units);
    static const QRegularExpression grouped(u"^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"_s);
    if (grouped.match(trimmed).hasMatch()) {
        if (const auto units = decimalUnits(QString(trimmed).remove(u',')))
            return Money(*units);
        return std::nullopt;
    }
    const QLocale system = QLocale::system();
    if (system.decimalPoint() == u"."_s)
        return std::nullopt; // its own forms were read above
    QString local = trimmed;
    local.remove(system.groupSeparator());
    local.replace(system.decimalPoint(), u"."_s);
    local.replace(system.negativeSign(), u"-"_s);
    if (const auto units = decimalUnits(local))
        return Money(*units);
    return std::nullopt;
}

Money Money::leadingAmount(const QString &text)
{
    QString number;
    bool point = false;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto skip = [&] {
        while (i < size && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\n'))
            ++i;
    };
    skip();
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
        number += text.at(i++);
    for (skip(); i < size; skip()) {
        const QChar c = text.at(i);
        if (c == u'.' && !point)
            point = true;
        else if (!isAsciiDigit(c))
            break;
        number += c;
        ++i;
    }
    return Money(decimalUnits(number).value_or(0));
}

namespace {

// Whole ten-thousandths, halves away from zero; beyond the range its nearest end (llround's
// result would be unspecified there, in practice the smallest number: an amount of the other
// sign). Not a number gives 0.
qint64 roundedUnits(double units)
{
    if (std::isnan(units))
        return 0;
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr double limit = 9223372036854775808.0; // 2^63: every double below it converts
    if (units >= limit)
        return top;
    if (units <= -limit)
        return -top;
    return std::max(qint64(std::llround(units)), -top);
}

} // namespace

Money Money::fromDouble(double value)
{
    return Money(roundedUnits(value * double(scale)));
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

namespace {

// The units of one step at a number of decimals: 100 at two decimals.
qint64 stepOf(int decimals)
{
    qint64 step = Money::scale;
    for (int place = qBound(0, decimals, 4); place > 0; --place)
        step /= 10;
    return step;
}

} // namespace

Money Money::rounded(int decimals) const
{
    const qint64 step = stepOf(decimals);
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    const qint64 units = (magnitude + step / 2) / step * step;
    return Money(m_units < 0 ? -units : units);
}

QString Money::toFixed(int decimals) const
{
    decimals = qBound(0, decimals, 4);
    const qint64 step = stepOf(decimals);
    const qint64 units = rounded(decimals).m_units;
    const qint64 steps = (units < 0 ? -units : units) / step;
    const qint64 shift = scale / step;
    // Written from its last digit back: the decimals, the point, the whole part, the sign.
    std::array<char16_t, 32> digits;
    qsizetype at = digits.size();
    qint64 fraction = steps % shift;
    for (int place = 0; place < decimals; ++place) {
        digits[--at] = char16_t(u'0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0)
        digits[--at] = u'.';
    qint64 whole = steps / shift;
    do {
        digits[--at] = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (units < 0)
        digits[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(digits.data() + at), digits.size() - at);
}

Money Money::times(double factor) const
{
    return Money(roundedUnits(double(m_units) * factor));
}

} // namespace core
