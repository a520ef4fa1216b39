#pragma once

#include <QString>

#include <optional>

// The number rules the forms and reports rely on: reading the number at the start of a text,
// rounding, and the fixed number formats of printed amounts.
namespace core {

// The number at the start of a text: blanks, tabs and line feeds are skipped anywhere, reading
// stops at the first character that cannot continue the number; no number reads as 0. The
// decimal point is always '.'.
double Val(const QString &text);

// Reads a whole text as a number, as a typed amount is read: blanks around it are ignored and
// both '.' and the workstation's own separators are accepted. nullopt when it is not a number.
std::optional<double> readNumber(const QString &text);

// Rounding at a number of decimals, after cleaning the binary noise of doubles (2.675 is
// rounded as the 2.675 that was typed, not as 2.67499999...).
double roundHalfAway(double value, int decimals = 0); // 2.5 -> 3, -2.5 -> -3
double roundHalfEven(double value, int decimals = 0); // banker's: 2.5 -> 2, 3.5 -> 4

// "##0.00;-##0.00": two decimals, halves away from zero, no grouping, a leading minus sign.
QString formatAmount(double value);
// "0": a whole number, halves away from zero.
QString formatWhole(double value);
// The general format of a number as text: up to 15 significant digits, no trailing zeros,
// no leading blank ("8", "12.5", "-2").
QString generalFormat(double value);

// '0' to '9' only (QChar::isDigit also takes the digits of other scripts).
bool isAsciiDigit(QChar c);

} // namespace core
