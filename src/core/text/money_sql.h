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
// The value bound for a money column. Within the range above the double bound is the exact
// amount, and both backends receive it so; an amount beyond it is refused (db::Error, a refused
// value) before anything is written.
QVariant moneyValue(Money amount);
// A stored amount as the database handed it (a number, or a text read as its leading amount);
// Null and invalid read as 0.
Money storedAmount(const QVariant &value);
// Reads a stored amount; Null stays empty.
std::optional<Money> storedMoney(const QSqlQuery &query, int column);
// Reads a stored amount; Null reads as 0.
Money moneyOrZero(const QSqlQuery &query, int column);

} // namespace core
