#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>
#include <optional>

namespace core {

// An amount of money in fixed point: a whole number of ten-thousandths of the currency unit
// (four decimal places, enough for a quarter day of a rate in paise). Sums of money are made in
// this type, never in binary floating point.
class Money
{
public:
    static constexpr qint64 scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    // A stored amount: rounded to the nearest ten-thousandth, halves away from zero; beyond the
    // range, the nearest end of it (never an amount of the other sign); not a number reads as 0.
    static Money fromDouble(double value);
    // A whole amount, e.g. 20 for twenty rupees.
    static constexpr Money whole(qint64 amount)
    {
        constexpr qint64 largest = top / scale;
        return Money(amount > largest ? top : amount < -largest ? -top : amount * scale);
    }
    // A typed amount: the whole text, blanks around it ignored, with '.' or the workstation's
    // decimal separator and optional thousands separators ("1500", "-12.5", "1,500.50");
    // digits beyond the fourth decimal are rounded, halves away from zero; beyond the range,
    // the nearest end of it (refused wherever it would be stored). nullopt when the text is not
    // a plain number.
    static std::optional<Money> fromText(const QString &text);
    // The amount at the start of a text, read as Val reads a number (blanks skipped, reading
    // stops at the first character that cannot continue it); no number reads as 0, and one
    // beyond the range as the nearest end of it, as fromText reads it.
    static Money leadingAmount(const QString &text);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(scale); }
    // The plain number: no thousands separator, no trailing zeros, '.' as decimal point and a
    // leading minus when negative ("0", "1500", "1500.5", "-250").
    QString toString() const;
    // Fixed decimals (0 to 4), e.g. toFixed(2) "1500.50", toFixed(0) "1501" for 1500.50
    // (rounded half away from zero).
    QString toFixed(int decimals) const;
    QString toFixed2() const { return toFixed(2); }

    // The amount rounded to a number of decimals (0 to 4), halves away from zero.
    Money rounded(int decimals) const;

    // The amount times a factor such as days or hours, rounded to the nearest ten-thousandth;
    // beyond the range, the nearest end of it.
    Money times(double factor) const;

    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isPositive() const { return m_units > 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    // Sums and differences stop at the ends of the range rather than wrap round: an amount
    // that large is refused wherever it would be stored.
    constexpr Money operator-() const { return Money(m_units < -top ? top : -m_units); }
    constexpr Money operator+(Money other) const { return Money(sum(m_units, other.m_units)); }
    constexpr Money operator-(Money other) const { return *this + -other; }
    constexpr Money &operator+=(Money other) { return *this = *this + other; }
    constexpr Money &operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units)
        : m_units(units)
    {}

    // The ends of the range, alike on both sides so that every amount can be negated.
    static constexpr qint64 top = std::numeric_limits<qint64>::max();

    static constexpr qint64 sum(qint64 a, qint64 b)
    {
        if (b > 0 && a > top - b)
            return top;
        if (b < 0 && a < -top - b)
            return -top;
        return a + b;
    }

    qint64 m_units = 0;
};

} // namespace core
