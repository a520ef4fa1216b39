/*
 * Turns numeric text and doubles into Decimal values held in a QVariant, and reads them back as
 * digits or as scaled 64-bit integers. Text goes through normalised(), which tries plainDigits()
 * first and otherwise rebuilds the number, so equal numbers end as the same digits; a double is
 * printed as text and takes the same path. holding() then wraps the digits once the QVariant
 * converters are registered. Ordering and conversion to number types go through double, while
 * decimalUnits() works on the digits themselves.
 */
#include "decimal.h"

#include <QDataStream>
#include <QDebug>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit() would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// The exponents a decimal is written out for: beyond them the digits would run to thousands.
constexpr int largestExponent = 400;

// The digits as PostgreSQL writes a NUMERIC ("-1500.5000"), without its trailing zeros; nothing
// for a text written otherwise.
std::optional<QString> plainDigits(const QString &text)
{
    qsizetype i = !text.isEmpty() && text.front() == u'-' ? 1 : 0;
    const qsizetype first = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    // A needless leading zero ("007") is left to normalised(), which strips it.
    if (i == first || (text[first] == u'0' && i - first > 1))
        return std::nullopt;
    // Marks the end of what is kept: "-1500.5000" is cut after the 5, and "12.000" before the
    // point.
    qsizetype end = i;
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            if (text[i] != u'0')
                end = i + 1;
        }
    }
    if (i != text.size())
        return std::nullopt;
    if (end == first + 1 && text[first] == u'0') // zero, also "-0.000"
        return u"0"_s;
    return end == text.size() ? text : text.first(end); // as it is: no copy
}

// "[+-]digits[.digits][e[+-]digits]", with a digit at least, as its plain digits without
// needless zeros; nothing for any other text.
std::optional<QString> normalised(const QString &text)
{
    if (auto plain = plainDigits(text))
        return plain;
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    QString whole;
    QString fraction;
    for (; i < text.size() && isDigit(text[i]); ++i)
        whole += text[i];
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            fraction += text[i];
    }
    // One side of the point may be empty (".5", "5."), but not both.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool ok = false;
        const int exponent = QStringView(text).sliced(i + 1).toInt(&ok);
        if (!ok || exponent > largestExponent || exponent < -largestExponent)
            return std::nullopt;
        // toInt() has taken the whole rest as the exponent, so the check for leftover text below
        // must pass.
        i = text.size();
        if (exponent > 0) {
            // Moves the point right: "1.5e3" pads the fraction to "500" and joins it to the whole,
            // giving "1500".
            fraction = fraction.leftJustified(exponent, u'0');
            whole += fraction.left(exponent);
            fraction.remove(0, exponent);
        } else if (exponent < 0) {
            // Moves the point left: "15e-3" pads the whole to "015", which all becomes fraction,
            // giving "0.015".
            whole = whole.rightJustified(-exponent, u'0');
            fraction.prepend(whole.right(-exponent));
            whole.chop(-exponent);
        }
    }
    if (i != text.size())
        return std::nullopt;
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0')
        ++lead;
    whole.remove(0, lead);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = u"0"_s;
    QString digits = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero carries no sign, so "-0e5" and "0" give the same digits.
    if (negative && digits != u"0")
        digits.prepend(u'-');
    return digits;
}

double toDouble(const Decimal &value)
{
    return value.digits.toDouble();
}

// Readers that take a number get one, as from a double holding the same value.
bool registerConversions()
{
    QMetaType::registerConverter<Decimal, double>(&toDouble);
    QMetaType::registerConverter<Decimal, float>(
        [](const Decimal &value) { return float(toDouble(value)); });
    // Whole-number readers get the nearest value, not a truncated one: 2.5 reads as 3.
    QMetaType::registerConverter<Decimal, qlonglong>(
        [](const Decimal &value) { return qlonglong(qRound64(toDouble(value))); });
    QMetaType::registerConverter<Decimal, qulonglong>(
        [](const Decimal &value) { return qulonglong(qRound64(toDouble(value))); });
    QMetaType::registerConverter<Decimal, int>(
        [](const Decimal &value) { return int(qRound64(toDouble(value))); });
    QMetaType::registerConverter<Decimal, uint>(
        [](const Decimal &value) { return uint(qRound64(toDouble(value))); });
    QMetaType::registerConverter<Decimal, bool>(
        [](const Decimal &value) { return qRound64(toDouble(value)) != 0; });
    QMetaType::registerConverter<Decimal, QString>(
        [](const Decimal &value) { return value.digits; });
    return true;
}

QVariant holding(const QString &digits)
{
    // A static local, so the registration runs once, before the first value is wrapped.
    static const bool registered = registerConversions();
    Q_UNUSED(registered);
    return QVariant::fromValue(Decimal{digits});
}

} // namespace

bool operator<(const Decimal &a, const Decimal &b)
{
    // Numbers that differ only beyond the precision of a double count as equal here.
    return toDouble(a) < toDouble(b);
}

QVariant decimalValue(const QString &text)
{
    const auto digits = normalised(text);
    return digits ? holding(*digits) : QVariant();
}

QVariant decimalOfDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    char text[64];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3". A large or small value
    // is printed with an exponent, which normalised() writes out.
    std::snprintf(text, sizeof text, "%.15g", value);
    return decimalValue(QString::fromLatin1(text));
}

std::optional<QString> decimalDigits(const QVariant &value)
{
    // Only a variant that holds a Decimal is read; a double or a string is not converted.
    if (value.metaType() != QMetaType::fromType<Decimal>() || value.isNull())
        return std::nullopt;
    return value.value<Decimal>().digits;
}

// The number in units of 10^-decimals, rounded half away from zero: "12.345" with 2 decimals gives
// 1235, "-0.005" gives -1. Nothing when the magnitude exceeds the largest qint64.
std::optional<qint64> decimalUnits(const QString &digits, int decimals)
{
    const bool negative = digits.startsWith(u'-');
    const QStringView number = QStringView(digits).sliced(negative ? 1 : 0);
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? number : number.first(point);
    const QStringView fraction = point < 0 ? QStringView() : number.sliced(point + 1);
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    qint64 units = 0;
    const auto append = [&units](QChar digit) {
        const int value = digit.digitValue();
        // Tested before multiplying, as signed overflow is undefined.
        if (value < 0 || units > (top - value) / 10)
            return false;
        units = units * 10 + value;
        return true;
    };
    for (const QChar digit : whole) {
        if (!append(digit))
            return std::nullopt;
    }
    for (int place = 0; place < decimals; ++place) {
        // A short fraction is filled with zeros: "1.5" with 3 decimals gives 1500.
        if (!append(place < fraction.size() ? fraction[place] : u'0'))
            return std::nullopt;
    }
    // The first dropped digit alone decides the rounding; the sign is applied afterwards.
    if (decimals < fraction.size() && fraction[decimals] >= u'5') {
        if (units == top)
            return std::nullopt;
        ++units;
    }
    return negative ? -units : units;
}

QDataStream &operator<<(QDataStream &out, const Decimal &value)
{
    return out << value.digits;
}

QDataStream &operator>>(QDataStream &in, Decimal &value)
{
    return in >> value.digits;
}

QDebug operator<<(QDebug debug, const Decimal &value)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Decimal(" << value.digits << ')';
    return debug;
}

} // namespace platform::db
