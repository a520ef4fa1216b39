#pragma once

#include "money.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

namespace core {

// SQL text for a money column (or expression) in whole ten-thousandths, so that an amount is
// compared with Money::units() exactly.
QString moneyUnits(const QString &column);
// SQL text for a sum of a money column in fixed point: each amount rounded to ten-thousandths
// and added as a whole number, so that the database never adds money in binary floating point.
// `column` is an identifier or expression written in code.
QString moneySum(const QString &column);
// Reads a column made by moneySum or moneyUnits (Null, no rows, reads as 0).
Money summedMoney(const QSqlQuery &query, int column);
// The largest amount a money column keeps to the ten-thousandth (99,999,999,999.9999): fifteen
// digits, as many as the column's double always holds.
inline constexpr Money largestStoredAmount = Money::fromUnits(999'999'999'999'999);
// The value bound for a money column: its exact digits (a db::Decimal), which PostgreSQL's
// NUMERIC keeps as they are and SQLite's REAL as the double nearest to them (exact again when
// read back, within the range above); an amount beyond the range is refused (db::Error, a
// refused value) before anything is written.
QVariant moneyValue(Money amount);
// The value bound for a money column given as text, as a typed amount (Money::fromText); an
// empty text is 0. A text that is no amount ("abc", "NaN"), and a number that is none (not a
// number, infinite), is refused (db::Error, a refused value), never stored as 0 or as a value
// that reads back otherwise.
QVariant typedAmountValue(const QVariant &typed);
// What that refusal says.
QString notAnAmountText(const QString &typed);
// A stored amount as the database handed it (exact digits, a number, or a text read as its
// leading amount); Null and invalid read as 0.
Money storedAmount(const QVariant &value);
// Reads a stored amount (exact digits as they are, a double to the ten-thousandth); Null stays
// empty.
std::optional<Money> storedMoney(const QSqlQuery &query, int column);
// Reads a stored amount; Null reads as 0.
Money moneyOrZero(const QSqlQuery &query, int column);

} // namespace core
