/*
 * Reads numbers from text and rounds and formats them for display. Val takes whatever number the
 * text begins with and falls back to 0, while readNumber wants the whole text to be a number and
 * otherwise gives no value. Both rounding functions pass the scaled value through clean first, so
 * that binary noise does not decide a half.
 */
#include "conversions.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace core {

namespace {

bool isSkippedInNumber(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A double as the 15 significant digits it was typed with, so that 2.675 * 100 is 267.5.
double clean(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::strtod(QByteArray::number(value, 'g', 15).constData(), nullptr);
}

double withoutNegativeZero(double value)
{
    // Negative zero compares equal to 0.0, so it is replaced here. Otherwise -0.001 rounded to two
    // places could show as "-0.00".
    return value == 0.0 ? 0.0 : value;
}

} // namespace

double Val(const QString &text)
{
    QByteArray number;
    bool digits = false;
    bool point = false;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto skip = [&] {
        while (i < size && isSkippedInNumber(text.at(i)))
            ++i;
    };
    skip();
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
        number += char(text.at(i++).unicode());
    // Blanks are skipped between digits too, so "1 234.5" is 1234.5. A second point ends the
    // number: "1.2.3" is 1.2.
    for (skip(); i < size; skip()) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            number += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < size && QStringView(u"eEdD").contains(text.at(i))) {
        // D is accepted like E but written as "e", the form strtod reads. The exponent is
        // collected apart so that it can be dropped: "5 days" stays 5, while "1D2" is 100.
        QByteArray exponent("e");
        ++i;
        skip();
        if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
            exponent += char(text.at(i++).unicode());
        bool exponentDigits = false;
        for (skip(); i < size && isAsciiDigit(text.at(i)); skip()) {
            exponent += char(text.at(i++).unicode());
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }
    const double value = std::strtod(number.constData(), nullptr);
    // A number too large for a double, such as "1e999", comes back as 0.
    return std::isfinite(value) ? value : 0.0;
}

std::optional<double> readNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    // The C form goes first, so "1.5" means the same at each workstation; the system's locale is
    // asked only when that fails. Text after the number is refused: "12 beds" gives no value here,
    // but 12 in Val.
    double value = c.toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::system().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    // 2.675 scales to 267.5 and gives 2.68; -2.675 gives -2.68.
    return std::round(clean(value * scale)) / scale;
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = clean(value * scale);
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    double rounded = below;
    // An exact half goes to the even neighbour: 2.665 scales to 266.5 and gives 2.66, while 2.675
    // scales to 267.5 and gives 2.68.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return rounded / scale;
}

QString formatAmount(double value)
{
    return QString::number(withoutNegativeZero(roundHalfAway(value, 2)), 'f', 2);
}

QString formatWhole(double value)
{
    return QString::number(withoutNegativeZero(roundHalfAway(value, 0)), 'f', 0);
}

QString generalFormat(double value)
{
    return QString::number(withoutNegativeZero(value), 'g', 15).toUpper();
}

bool isAsciiDigit(QChar c)
{
    // Digits of other scripts are refused, because Val narrows the accepted characters to char.
    return c >= u'0' && c <= u'9';
}

} // namespace core
